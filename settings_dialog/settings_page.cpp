/*
 * Gives every settings page its amount texts, in the currency of the case's year and the dialog's
 * number format. It also reads boxes back as numbers and wires tool buttons whose windows change
 * the working copy through edit, so that every page follows the change.
 */
#include "settings_dialog/settings_page.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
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

void SettingsPage::offerTool(QAbstractButton* button, const char* id, int kind) {
    const app::WindowContext* window = settings().window;
    // Without a window context, as in tests of a single page, no tool is found and the button
    // stays disabled.
    const app::CaseTool* tool =
        window == nullptr ? nullptr : window->caseTool(QString::fromLatin1(id));
    button->setEnabled(tool != nullptr);
    if (tool == nullptr) {
        return;
    }
    connect(button, &QAbstractButton::clicked, this, [this, tool, kind] {
        // Reload::Everything is used because the tool may change any part of the case.
        edit([tool, kind](engine::Case& c) { (*tool)(c, kind); }, Reload::Everything);
    });
}

double SettingsPage::number(const QLineEdit* box) const {
    const std::optional<engine::Money> typed = app::parseAmount(box->text(), format());
    // Text that does not parse as an amount gives 0.
    return typed ? typed->toDouble() : 0.0;
}

} // namespace settings_dialog
