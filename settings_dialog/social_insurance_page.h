#pragma once
// SocialInsurancePage: the tab "Sozialvers." — Knappschaft, holiday compensation, East or West
// and the state, ceilings and rates with their double clicks and the two area buttons, the
// marginal limit with the options window, and the voluntary health and care insurance.

#include "settings_dialog/settings_page.h"
#include "settings_dialog/social_insurance_view.h"

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class SocialInsurancePage;
}

namespace settings_dialog {

class SocialInsurancePage : public SettingsPage {
    Q_OBJECT
public:
    SocialInsurancePage(PageContext& context, QWidget* parent);
    ~SocialInsurancePage() override;

    void load() override;
    void refresh(Reload reload) override;
    void collect(ClosingValues& values) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
    void fillStates(const SocialInsuranceView& view);
    void showVoluntaryValues();
    void chooseScheme(int scheme);
    void openMarginalOptions();

    std::unique_ptr<Ui::SocialInsurancePage> m_ui;
    std::array<QLabel*, kSvRowCount> m_rates{};
    std::array<QLabel*, kSvRowCount> m_ceilings{};
};

} // namespace settings_dialog
