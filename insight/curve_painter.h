#pragma once
// Paints the curves of the "Verlauf" window on any paint device — the window, a PNG picture or a
// PDF page alike: the payout above, the burdens in percent below, the jumps with their causes,
// the ranges where the payout falls, an overlaid second year and the cursor.

#include "insight/curve_logic.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace insight {

struct ChartSeries {
    bool payout = true;
    bool average = true;
    bool marginalEmployee = true;
    bool marginalEmployer = true;
    bool staircase = true;
    bool smoothed = true;
};

// One year's curve with its smoothed lines; factor turns its amounts into the currency of the
// main curve (1, or the DM/EUR factor when the overlaid year has the other currency).
struct ChartCurve {
    Curve curve;
    std::vector<std::optional<double>> smoothedEmployee;
    std::vector<std::optional<double>> smoothedEmployer;
    double factor = 1;
    QString name; // "2004"
};

struct ChartInput {
    const ChartCurve* main = nullptr;
    const ChartCurve* overlay = nullptr;
    ChartSeries series;
    QString title;
    std::optional<std::size_t> cursor; // a point of the main curve
};

// Where the two panels lie in a frame and how gross maps to x.
struct ChartGeometry {
    QRectF payoutArea;
    QRectF burdenArea;
    double grossFrom = 0;
    double grossTo = 1;
    double xOf(double gross) const;
    double grossAt(double x) const;
};
ChartGeometry chartGeometry(const QRectF& frame, const ChartInput& input);

// The smoothed lines of a curve: the secant over 1/200 of the range, at least twenty steps, so
// that neither table steps nor cent roundings show in them.
ChartCurve chartCurve(Curve curve, double factor, QString name);

void paintChart(QPainter& painter, const QRectF& frame, const ChartInput& input);

} // namespace insight
