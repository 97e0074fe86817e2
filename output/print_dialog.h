#pragma once
// The print dialog "Drucken" (Druck): titles and last line on the tab "Texte", report kind,
// EUR column, margins, style and size on "Gestaltung". It works on a copy of the case's print
// fields; the caller takes them over for the three taking-over buttons.

#include "app_shared/side_window.h"
#include "output/print_settings.h"

#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace output {

struct PrintFields {
    std::string text1;
    std::string text2;
    std::string lastLine;
    int option = 1;
    int style = 0;
    bool operator==(const PrintFields&) const = default;
};

PrintFields printFieldsOf(const engine::IncomeProfile& profile);

enum class PrintChoice { Nothing, Saved, Preview, Print };

class PrintDialog : public app::SideWindow {
    Q_OBJECT
public:
    // settings are the run's print settings; the size takes effect at once, margins and the
    // EUR option when a taking-over button is pressed.
    PrintDialog(app::WindowContext& context, PrintSettings& settings, QWidget* parent);

    PrintChoice choice() const { return m_choice; }
    PrintFields fields() const;

private:
    void chooseKind(int kind);
    void finish(PrintChoice choice);

    PrintSettings& m_settings;
    PrintChoice m_choice = PrintChoice::Nothing;
    bool m_dmYear = false;
    bool m_untitled = false;
    QLineEdit* m_title1 = nullptr;
    QLineEdit* m_title2 = nullptr;
    QLineEdit* m_lastLine = nullptr;
    QButtonGroup* m_kinds = nullptr;
    QButtonGroup* m_styles = nullptr;
    QButtonGroup* m_sizes = nullptr;
    QCheckBox* m_euro = nullptr;
    QScrollBar* m_left = nullptr;
    QScrollBar* m_top = nullptr;
};

} // namespace output
