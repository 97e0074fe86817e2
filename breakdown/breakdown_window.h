#pragma once
// BreakdownWindow: "Aufteilung der Abgaben", the deductions of the current case split into the
// month, the one-off part (or the monthly difference of a small net one-off payment) and the
// sum, with the green branch totals, the correction box, the clipboard and the print. A
// snapshot of the case as the window opened.

#include "app_shared/side_window.h"
#include "breakdown/breakdown.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace breakdown {

class BreakdownWindow : public app::SideWindow {
    Q_OBJECT
public:
    BreakdownWindow(app::WindowContext& context, QWidget* parent);

    const Breakdown& breakdown() const { return m_breakdown; }
    bool corrected() const;
    // The whole table as the button "&Zwischenablage" copies it.
    QString tableText() const;
    // The page as "&Drucken" prints it, with or without the comment.
    output::Document page(bool withComment, const output::PageFrame& frame) const;

private:
    void showEmployerBlock();
    void copyTable();
    void copyBranchTotals(int label);
    void print();
    TextOptions textOptions() const;

    engine::Case m_case;
    Breakdown m_breakdown;
    std::array<std::array<QLabel*, 3>, kEmployerRows> m_employerCells{};
    QCheckBox* m_correction = nullptr;
};

} // namespace breakdown
