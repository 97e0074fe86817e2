#include "settings_dialog/settings_page.h"

#include "app/shared/amount_input.h"
#include "app/shared/qt_text.h"
#include "settings_dialog/dialog_texts.h"

namespace settings_dialog {

QString SettingsPage::currency() const {
    return app::qtText(currencyName(profile().Year, settings().eurInsteadOfSymbol));
}

QString SettingsPage::boxNumber(double value) const {
    return app::qtText(boxText(value, format()));
}

QString SettingsPage::boxNumber(float value) const {
    return app::qtText(boxText(value, format()));
}

double SettingsPage::number(const QLineEdit* box) const {
    const std::optional<engine::Money> typed = app::parseAmount(box->text(), format());
    return typed ? typed->toDouble() : 0.0;
}

} // namespace settings_dialog
