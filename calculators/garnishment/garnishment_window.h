#pragma once
// GarnishmentWindow: "Pfändungstabelle nach §850 ZPO", the garnishable part of the net income
// of the case for 0 to 5 or more dependants. Closing with "&Schließen" settles the garnishment;
// the caller applies it to net adjustment 1 (applyGarnishment).

#include "app_shared/side_window.h"
#include "calculators/garnishment/garnishment.h"
#include "engine/case.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace calculators {

class GarnishmentWindow : public app::SideWindow {
    Q_OBJECT
public:
    GarnishmentWindow(app::WindowContext& context, const engine::Case& edited, QWidget* parent);

    // After "&Schließen": Apply, Reset or Keep and the amount entered; Keep after "&Abbrechen".
    GarnishmentClose decision() const { return m_decision; }
    engine::Money entered() const { return m_entered; }

private:
    void recompute();
    void close();

    const engine::Case& m_case;
    std::array<QRadioButton*, kMaxDependants + 1> m_dependants{};
    QLabel* m_garnishable = nullptr;
    QLineEdit* m_entry = nullptr;
    engine::Money m_amount;
    GarnishmentClose m_decision = GarnishmentClose::Keep;
    engine::Money m_entered;
};

} // namespace calculators
