#pragma once
// OtherItemsPage: the tab "Sonst2" — the employer's levies, short-term employment, the tax-free
// item, the automatic child benefit, the three net adjustments with the kind of adjustment 2,
// and the buttons of the deferred-compensation and garnishment windows.

#include "settings_dialog/settings_page.h"

#include <array>
#include <memory>

namespace Ui {
class OtherItemsPage;
}

namespace settings_dialog {

class OtherItemsPage : public SettingsPage {
    Q_OBJECT
public:
    OtherItemsPage(PageContext& context, QWidget* parent);
    ~OtherItemsPage() override;

    void load() override;
    void refresh(Reload reload) override;
    void collect(ClosingValues& values) const override;

private:
    void showAdjustment3();

    std::unique_ptr<Ui::OtherItemsPage> m_ui;
    std::array<QLineEdit*, 3> m_names{};
    std::array<QLineEdit*, 3> m_amounts{};
    // Whether the deferred-compensation window is there to be opened at all.
    bool m_deferredToolOffered = false;
};

} // namespace settings_dialog
