#pragma once
// The printer choice "Druckerauswahl" (Form7): every installed printer by name and the entry
// "PDF-Datei", the current printer preselected; "&OK" makes the choice the program's printer
// until it ends.

#include "app_shared/side_window.h"

#include <QStringList>

class QComboBox;

namespace output {

inline constexpr char kPdfPrinter[] = "PDF-Datei";

// The printers to offer: the installed ones and "PDF-Datei" last.
QStringList printerChoices();
// The printer a print goes to: the chosen one while it is still installed, else the system's
// default printer, else "PDF-Datei".
QString effectivePrinter(const QString& chosen);

class PrinterChoiceDialog : public app::SideWindow {
    Q_OBJECT
public:
    PrinterChoiceDialog(app::WindowContext& context, const QStringList& printers,
                        const QString& current, QWidget* parent);
    QString chosen() const;

private:
    QComboBox* m_list = nullptr;
};

} // namespace output
