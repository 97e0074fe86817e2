#pragma once
// CurveWindow: "Verlauf" — the payout and the average and marginal burdens of the current case
// over a gross range the user picks, as a staircase and a smoothed line, with the jumps and their
// causes, the ranges where the payout falls, a cursor with the exact figures, a second year laid
// over it, and the picture saved as PNG or PDF.

#include "app_shared/side_window.h"
#include "insight/curve_painter.h"

#include <QByteArray>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace insight {

class CurveChartArea;

class CurveWindow : public app::SideWindow {
    Q_OBJECT
public:
    CurveWindow(app::WindowContext& context, QWidget* parent);
    ~CurveWindow() override;

    const ChartCurve& mainCurve() const { return m_main; }
    const std::optional<ChartCurve>& overlayCurve() const { return m_overlay; }
    // The chart as it stands, rendered as a PNG picture or a one-page PDF.
    QByteArray pngBytes() const;
    QByteArray pdfBytes() const;

private:
    void recompute();
    void showCursorAt(double gross);
    void repaintChart();
    void save(bool pdf);
    ChartInput input() const;
    QString title() const;

    engine::Case m_case;
    CurveRange m_range;
    ChartCurve m_main;
    std::optional<ChartCurve> m_overlay;
    std::optional<std::size_t> m_cursor;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QLineEdit* m_step = nullptr;
    QCheckBox* m_payout = nullptr;
    QCheckBox* m_average = nullptr;
    QCheckBox* m_employee = nullptr;
    QCheckBox* m_employer = nullptr;
    QCheckBox* m_staircase = nullptr;
    QCheckBox* m_smoothed = nullptr;
    QComboBox* m_secondYear = nullptr;
    QLabel* m_cursorLine = nullptr;
    CurveChartArea* m_chart = nullptr;
};

} // namespace insight
