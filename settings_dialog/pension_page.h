#pragma once
// PensionPage: the tab "Versorg." — pensions within the gross and the employee of 64 or older.

#include "settings_dialog/settings_page.h"

#include <memory>

namespace Ui {
class PensionPage;
}

namespace settings_dialog {

class PensionPage : public SettingsPage {
    Q_OBJECT
public:
    PensionPage(PageContext& context, QWidget* parent);
    ~PensionPage() override;

    void load() override;
    void refresh(Reload reload) override;
    void settle() override { enterPensions(); }
    void collect(ClosingValues& values) const override;

private:
    void enterPensions();

    std::unique_ptr<Ui::PensionPage> m_ui;
};

} // namespace settings_dialog
