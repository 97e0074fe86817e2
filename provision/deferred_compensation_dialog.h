#pragma once
// The deferred-compensation dialog BAV: one monthly amount of a U-Kasse, a LAZ-Konto, a
// Pensionskasse or a Pensionsfonds, for the settings dialog's working case. It only asks; the
// caller writes what was taken over.

#include "app_shared/side_window.h"
#include "provision/deferred_compensation.h"

#include <optional>

class QLineEdit;

namespace provision {

class DeferredCompensationDialog : public app::SideWindow {
    Q_OBJECT
public:
    DeferredCompensationDialog(app::WindowContext& context, const engine::Case& edited,
                               DialogKind kind, QWidget* parent);

    // The amount taken over with "&Übernehmen" (an empty box is 0); empty after "&Abbrechen".
    std::optional<engine::Money> takenOver() const { return m_takenOver; }

private:
    void takeOver();

    QLineEdit* m_amount = nullptr;
    std::optional<engine::Money> m_takenOver;
};

} // namespace provision
