#pragma once
// ChurchPage: the tab "Kirche" — liability, rate, cap, flat rate and the minimum church tax,
// all preset by the state chosen on the first tab.

#include "settings_dialog/settings_page.h"

#include <memory>

class QButtonGroup;

namespace Ui {
class ChurchPage;
}

namespace settings_dialog {

class ChurchPage : public SettingsPage {
    Q_OBJECT
public:
    ChurchPage(PageContext& context, QWidget* parent);
    ~ChurchPage() override;

    void load() override;
    void refresh(Reload reload) override;
    void collect(ClosingValues& values) const override;

private:
    std::unique_ptr<Ui::ChurchPage> m_ui;
    QButtonGroup* m_rates = nullptr;
    QButtonGroup* m_caps = nullptr;
    QButtonGroup* m_flatRates = nullptr;
};

} // namespace settings_dialog
