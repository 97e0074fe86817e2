#pragma once
// CapitalFormingPage: the tab "Vermögen" — the capital-forming benefits in 13 DM or 10 EUR steps
// or another amount, the employer's share within them and whether it is in the gross shown.

#include "settings_dialog/settings_page.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class CapitalFormingPage;
}

namespace settings_dialog {

class CapitalFormingPage : public SettingsPage {
    Q_OBJECT
public:
    CapitalFormingPage(PageContext& context, QWidget* parent);
    ~CapitalFormingPage() override;

    void load() override;
    void refresh(Reload reload) override;
    void settle() override;
    void collect(ClosingValues& values) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseTotal(int option);
    void enterOtherTotal();
    void chooseShare(int option);
    void enterOtherShare();
    void showOptions();

    std::unique_ptr<Ui::CapitalFormingPage> m_ui;
    QButtonGroup* m_totals = nullptr;
    QButtonGroup* m_shares = nullptr;
    int m_shareOption = 0; // the share chosen before the current click
};

} // namespace settings_dialog
