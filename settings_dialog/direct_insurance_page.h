#pragma once
// DirectInsurancePage: the tab "Sonst1" — benefit in kind, direct insurance with its cap and
// kind, the flat-tax and church exemptions, the chamber contribution and a deviating SV gross.

#include "settings_dialog/settings_page.h"

#include <memory>

namespace Ui {
class DirectInsurancePage;
}

namespace settings_dialog {

class DirectInsurancePage : public SettingsPage {
    Q_OBJECT
public:
    DirectInsurancePage(PageContext& context, QWidget* parent);
    ~DirectInsurancePage() override;

    void load() override;
    void refresh(Reload reload) override;
    void collect(ClosingValues& values) const override;

private:
    void wire();
    void showChamber();
    void switchCap(bool on);
    void switchSvGross(bool on);

    std::unique_ptr<Ui::DirectInsurancePage> m_ui;
};

} // namespace settings_dialog
