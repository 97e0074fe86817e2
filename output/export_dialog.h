#pragma once
// The export dialog "Datenexport" (export): create a CSV file, with or without the line of
// field names, or append to one after a backup; the field separator is kept in GEHALTOR.INI
// the moment it is chosen.

#include "app_shared/side_window.h"
#include "output/csv_record.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace output {

enum class ExportChoice { Nothing, Create, Append };

class ExportDialog : public app::SideWindow {
    Q_OBJECT
public:
    ExportDialog(app::WindowContext& context, CsvSeparator separator, QWidget* parent);

    ExportChoice choice() const { return m_choice; }
    bool withHeader() const;
    CsvSeparator separator() const;

private:
    void showKind(bool create);

    ExportChoice m_choice = ExportChoice::Nothing;
    QButtonGroup* m_header = nullptr;
    QButtonGroup* m_separators = nullptr;
    QGroupBox* m_names = nullptr;
    QPushButton* m_create = nullptr;
    QPushButton* m_append = nullptr;
};

} // namespace output
