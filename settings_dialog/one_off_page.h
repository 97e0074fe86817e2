#pragma once
// OneOffPage: the tab "Einmal" — the one-off payment with its refusal for marginal jobs, the
// methods "auto" and "genau", the month of the payment, the March clause and the exact method's
// fields with their defaults on a double click on "genau".

#include "settings_dialog/settings_page.h"

#include <memory>

namespace Ui {
class OneOffPage;
}

namespace settings_dialog {

class OneOffPage : public SettingsPage {
    Q_OBJECT
public:
    OneOffPage(PageContext& context, QWidget* parent);
    ~OneOffPage() override;

    void load() override;
    void refresh(Reload reload) override;
    void settle() override;
    void collect(ClosingValues& values) const override;

    // The month box into the case: asks for a month while the box holds none.
    void settleMonth();
    // The payment box into the case: a marginal job or the sliding zone refuses it.
    void settleOneOff();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseMethod(int method);
    void showExactValues();
    void showView(bool opening);

    std::unique_ptr<Ui::OneOffPage> m_ui;
    bool m_settling = false;
};

} // namespace settings_dialog
