/*
 * Paints the curve chart: a payout panel above a burden panel sharing one gross axis, with a main
 * curve and an optional dashed overlay whose amounts are multiplied by its factor. chartCurve
 * packs a Curve with its factor, name and smoothed marginals, chartGeometry splits the frame into
 * the two panels and fixes the gross range from the main curve, and ChartGeometry's xOf and
 * grossAt map between gross and pixels. paintChart draws in layers: background and title, falling
 * shading, grid and axis labels, then the curves clipped to the panels with the overlay beneath
 * the main curve, the jump marks, the cursor and finally the legend.
 */
#include "insight/curve_painter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace insight {

namespace {

constexpr double kTitleHeight = 26;
constexpr double kLegendHeight = 22;
constexpr double kLeftMargin = 64;
constexpr double kRightMargin = 16;
// The burden panel spans −10 % to 110 %, so the 0 % and 100 % grid lines and curves at those
// values sit inside the frame rather than on its edge.
constexpr double kBurdenLow = -0.1;
constexpr double kBurdenHigh = 1.1;

const QColor kPayoutColour(20, 60, 160);
const QColor kAverageColour(0, 130, 60);
const QColor kEmployeeColour(200, 30, 30);
const QColor kEmployerColour(230, 130, 0);
const QColor kFallingColour(255, 215, 215);
const QColor kFallingMark(220, 0, 0);
const QColor kLimitColour(90, 90, 90);

using ValueOf = std::function<std::optional<double>(std::size_t)>;

double amount(engine::Money m) {
    return m.toDouble();
}

// A tick step of 1, 2 or 5 times a power of ten that gives about count ticks over span.
double niceStep(double span, int count) {
    // Worked case: a span of 10300 over 8 ticks gives raw 1287.5 and power 1000; 1000 is too
    // small, so 2000 is returned. An empty or negative span falls back to 1.
    if (span <= 0) {
        return 1;
    }
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    return 10 * power;
}

QString wholeNumber(double v) {
    return QLocale(QLocale::German, QLocale::Germany).toString(v, 'f', 0);
}

double payoutTop(const ChartInput& input) {
    // Starting at 1 keeps the payout range nonzero when every payout is zero, since yIn divides by
    // high − low; the result carries 5 % headroom above the highest payout of either curve.
    double top = 1;
    for (const ChartCurve* c : {input.main, input.overlay}) {
        if (c == nullptr) {
            continue;
        }
        for (const CurvePoint& p : c->curve.points) {
            top = std::max(top, amount(p.payout) * c->factor);
        }
    }
    return top * 1.05;
}

double yIn(const QRectF& area, double value, double low, double high) {
    const double y = area.bottom() - (value - low) / (high - low) * area.height();
    // Values far outside the panel are clamped to 4 pixels beyond it, so steep segments still
    // point the right way and the clip rectangle cuts them at the edge.
    return std::clamp(y, area.top() - 4, area.bottom() + 4);
}

// A line through the points; where they crowd (more than two a pixel column), one vertical
// stroke a column from its least to its greatest value. staircase draws each interval's value
// flat over the interval (the value belongs to the interval ending at the point).
void drawSeries(QPainter& painter, const ChartGeometry& g, const ChartCurve& c,
                const ValueOf& value, const QRectF& area, double low, double high, bool staircase) {
    const std::vector<CurvePoint>& points = c.curve.points;
    // Crowded means more than two points per pixel column of the panel, where a plain polyline
    // would draw many overlapping segments.
    const bool crowded = static_cast<double>(points.size()) > 2 * area.width();
    QPolygonF line;
    const auto flush = [&] {
        if (line.size() > 1) {
            painter.drawPolyline(line);
        }
        line.clear();
    };
    long column = 0;
    double lo = 0;
    double hi = 0;
    double last = 0;
    bool open = false;
    const auto closeColumn = [&] {
        if (open) {
            const double x = static_cast<double>(column);
            // Going low, then high, then to the column's last value makes the polyline carry on to
            // the next column from where this one really ended.
            line << QPointF(x, lo) << QPointF(x, hi) << QPointF(x, last);
        }
        open = false;
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<double> v = value(i);
        // A missing or non-finite value breaks the line, so no segment is drawn across a gap such
        // as the empty marginal at the first point.
        if (!v || !std::isfinite(*v)) {
            closeColumn();
            flush();
            continue;
        }
        const double y = yIn(area, *v, low, high);
        const double x = g.xOf(amount(points[i].gross) * c.factor);
        if (!crowded) {
            // In staircase mode the point's value is drawn flat from the previous point's x,
            // because the marginal stored at a point belongs to the interval ending there; crowded
            // curves skip this and are drawn per column.
            if (staircase && i > 0) {
                line << QPointF(g.xOf(amount(points[i - 1].gross) * c.factor), y);
            }
            line << QPointF(x, y);
            continue;
        }
        const long here = std::lround(x);
        if (!open || here != column) {
            closeColumn();
            column = here;
            lo = hi = y;
            open = true;
        }
        lo = std::min(lo, y);
        hi = std::max(hi, y);
        last = y;
    }
    closeColumn();
    flush();
}

void drawAxes(QPainter& painter, const ChartGeometry& g, double payoutHigh) {
    painter.setPen(QPen(QColor(225, 225, 225), 1));
    const double xStep = niceStep(g.grossTo - g.grossFrom, 8);
    const QFontMetricsF metrics(painter.font());
    // Gridlines start at the first multiple of xStep at or above grossFrom; the 1e-9 tolerance
    // keeps a tick at grossTo from being lost to the accumulated rounding of the repeated
    // additions.
    for (double x = std::ceil(g.grossFrom / xStep) * xStep; x <= g.grossTo + 1e-9; x += xStep) {
        const double px = g.xOf(x);
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(px, g.payoutArea.top()), QPointF(px, g.payoutArea.bottom()));
        painter.drawLine(QPointF(px, g.burdenArea.top()), QPointF(px, g.burdenArea.bottom()));
        painter.setPen(Qt::black);
        const QString text = wholeNumber(x);
        painter.drawText(QPointF(px - metrics.horizontalAdvance(text) / 2,
                                 g.burdenArea.bottom() + metrics.ascent() + 3),
                         text);
    }
    const double yStep = niceStep(payoutHigh, 5);
    for (double v = 0; v <= payoutHigh; v += yStep) {
        const double py = yIn(g.payoutArea, v, 0, payoutHigh);
        painter.setPen(QPen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(g.payoutArea.left(), py), QPointF(g.payoutArea.right(), py));
        painter.setPen(Qt::black);
        const QString text = wholeNumber(v);
        painter.drawText(QPointF(g.payoutArea.left() - metrics.horizontalAdvance(text) - 4,
                                 py + metrics.ascent() / 2 - 1),
                         text);
    }
    for (int percent = 0; percent <= 100; percent += 20) {
        const double py = yIn(g.burdenArea, percent / 100.0, kBurdenLow, kBurdenHigh);
        // The 0 % line is drawn darker than the others so that negative burdens stand out.
        painter.setPen(QPen(percent == 0 ? QColor(160, 160, 160) : QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(g.burdenArea.left(), py), QPointF(g.burdenArea.right(), py));
        painter.setPen(Qt::black);
        const QString text = QString::number(percent) + QStringLiteral(" %");
        painter.drawText(QPointF(g.burdenArea.left() - metrics.horizontalAdvance(text) - 4,
                                 py + metrics.ascent() / 2 - 1),
                         text);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(g.payoutArea);
    painter.drawRect(g.burdenArea);
    painter.drawText(QPointF(g.payoutArea.left() + 6, g.payoutArea.top() + metrics.ascent() + 2),
                     QStringLiteral("Auszahlung"));
    painter.drawText(QPointF(g.burdenArea.left() + 6, g.burdenArea.top() + metrics.ascent() + 2),
                     QStringLiteral("Belastung"));
}

// Every fall gets a red mark on the upper edge of both panels; a fall wider than a few pixels
// is shaded over the whole height as well. Falls at table steps come every few units, so the
// shading alone would cover everything.
void drawFalling(QPainter& painter, const ChartGeometry& g, const ChartCurve& c) {
    for (const FallingRange& r : c.curve.falling) {
        const double x0 = g.xOf(amount(r.from) * c.factor);
        // A fall narrower than a pixel is widened to one pixel so its mark stays visible.
        const double x1 = std::max(g.xOf(amount(r.to) * c.factor), x0 + 1);
        for (const QRectF& area : {g.payoutArea, g.burdenArea}) {
            // Only falls wider than 3 pixels are shaded over the panel; the 5-pixel mark on the
            // top edge is drawn for every fall.
            if (x1 - x0 > 3) {
                painter.fillRect(QRectF(x0, area.top(), x1 - x0, area.height()), kFallingColour);
            }
            painter.fillRect(QRectF(x0, area.top(), x1 - x0, 5), kFallingMark);
        }
    }
}

// Every cause except None, TableStep and CentRounding counts as a limit.
bool isLimit(JumpCause cause) {
    return cause != JumpCause::None && cause != JumpCause::TableStep &&
           cause != JumpCause::CentRounding;
}

// Limits as dashed lines with their names; table steps and cent roundings as ticks on the
// lower edge (one per pixel column), since they come every few units.
void drawJumps(QPainter& painter, const ChartGeometry& g, const Curve& curve) {
    const QFontMetricsF metrics(painter.font());
    double lastLabelX = -1e9;
    // lastTick holds the pixel column of the last tick drawn, so many table steps or cent
    // roundings in one column produce a single tick.
    int lastTick = -1;
    for (const CurvePoint& p : curve.points) {
        if (p.jump == JumpCause::None) {
            continue;
        }
        const double x = g.xOf(amount(p.gross));
        if (!isLimit(p.jump)) {
            const int column = static_cast<int>(std::lround(x));
            if (column != lastTick) {
                // Table steps get darker ticks than cent roundings.
                painter.setPen(QPen(p.jump == JumpCause::TableStep ? QColor(120, 120, 120)
                                                                   : QColor(190, 190, 190),
                                    1));
                painter.drawLine(QPointF(x, g.burdenArea.bottom()),
                                 QPointF(x, g.burdenArea.bottom() - 5));
                lastTick = column;
            }
            continue;
        }
        painter.setPen(QPen(kLimitColour, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, g.payoutArea.top()), QPointF(x, g.burdenArea.bottom()));
        // Labels are turned by 90 degrees, so the text height is their width on screen; a label
        // that would start within that width of the previous one is skipped while its dashed line
        // is still drawn.
        if (x - lastLabelX < metrics.height() + 2) {
            continue; // the same limit seen at both ends of its interval
        }
        lastLabelX = x;
        const std::string_view label = jumpCauseText(p.jump);
        // The string_view is not null-terminated, so its length is passed explicitly.
        const QString text = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
        painter.save();
        painter.translate(x + 2, g.burdenArea.top() + 8);
        painter.rotate(90);
        const QRectF box(0, -metrics.ascent() - 1, metrics.horizontalAdvance(text) + 4,
                         metrics.height() + 1);
        // A half-transparent white box behind the label keeps it readable over the gridlines and
        // curves.
        painter.fillRect(box, QColor(255, 255, 255, 210));
        painter.setPen(kLimitColour);
        painter.drawText(QPointF(2, 0), text);
        painter.restore();
    }
}

void drawCurve(QPainter& painter, const ChartGeometry& g, const ChartCurve& c, const ChartSeries& s,
               double payoutHigh, bool dashed) {
    const std::vector<CurvePoint>& points = c.curve.points;
    // Overlay curves are drawn with dashed pens in the same colours as the main curve, telling
    // them apart by line style only.
    const auto pen = [&](QColor colour, double width, int alpha) {
        colour.setAlpha(alpha);
        return QPen(colour, width, dashed ? Qt::DashLine : Qt::SolidLine);
    };
    const auto staircase = [&](bool on, const QColor& colour, auto member) {
        if (on && s.staircase && !dashed) { // an overlaid year shows its lines only
            // Staircases are drawn at an alpha of 50 out of 255, faint enough that the smoothed
            // lines on top of them stay readable.
            painter.setPen(pen(colour, 1, 50));
            drawSeries(
                painter, g, c, [&](std::size_t i) { return points[i].*member; }, g.burdenArea,
                kBurdenLow, kBurdenHigh, true);
        }
    };
    const auto smooth = [&](bool on, const QColor& colour,
                            const std::vector<std::optional<double>>& line) {
        // The smoothed lines exist only for curves of at least two points; the size test skips a
        // curve without them.
        if (on && s.smoothed && line.size() == points.size()) {
            painter.setPen(pen(colour, 2, 255));
            drawSeries(
                painter, g, c, [&](std::size_t i) { return line[i]; }, g.burdenArea, kBurdenLow,
                kBurdenHigh, false);
        }
    };
    // The combs of the staircases first, the lines people read on top.
    staircase(s.marginalEmployer, kEmployerColour, &CurvePoint::marginalEmployer);
    staircase(s.marginalEmployee, kEmployeeColour, &CurvePoint::marginalEmployee);
    smooth(s.marginalEmployer, kEmployerColour, c.smoothedEmployer);
    smooth(s.marginalEmployee, kEmployeeColour, c.smoothedEmployee);
    if (s.average) {
        painter.setPen(pen(kAverageColour, 2, 255));
        drawSeries(
            painter, g, c, [&](std::size_t i) { return points[i].averageBurden; }, g.burdenArea,
            kBurdenLow, kBurdenHigh, false);
    }
    if (s.payout) {
        painter.setPen(pen(kPayoutColour, 2, 255));
        drawSeries(
            painter, g, c,
            [&](std::size_t i) -> std::optional<double> {
                // Payouts are multiplied by the curve's factor, matching payoutTop, so both curves
                // share the scale of the payout panel.
                return amount(points[i].payout) * c.factor;
            },
            g.payoutArea, 0, payoutHigh, false);
    }
}

void drawLegend(QPainter& painter, const QRectF& frame, const ChartInput& input) {
    const QFontMetricsF metrics(painter.font());
    double x = frame.left() + kLeftMargin;
    const double y = frame.bottom() - kLegendHeight / 2;
    // Entries run left to right, each advancing x by its swatch, gaps and text width, so the
    // entries present decide where the next one lands.
    const auto entry = [&](const QColor& colour, const QString& text, Qt::PenStyle style) {
        painter.setPen(QPen(colour, 2, style));
        painter.drawLine(QPointF(x, y), QPointF(x + 22, y));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + 26, y + metrics.ascent() / 2 - 1), text);
        x += 34 + metrics.horizontalAdvance(text);
    };
    const ChartSeries& s = input.series;
    if (s.payout) {
        entry(kPayoutColour, QStringLiteral("Auszahlung"), Qt::SolidLine);
    }
    if (s.average) {
        entry(kAverageColour, QStringLiteral("Durchschnittsbelastung"), Qt::SolidLine);
    }
    if (s.marginalEmployee) {
        entry(kEmployeeColour, QStringLiteral("Grenzbelastung Arbeitnehmer"), Qt::SolidLine);
    }
    if (s.marginalEmployer) {
        entry(kEmployerColour, QStringLiteral("Grenzbelastung Arbeitgeber"), Qt::SolidLine);
    }
    if (input.overlay != nullptr) {
        entry(Qt::darkGray, QStringLiteral("gestrichelt: ") + input.overlay->name, Qt::DashLine);
    }
    // The falling swatch is always drawn last, whatever series are enabled.
    painter.fillRect(QRectF(x, y - 6, 22, 12), kFallingColour);
    painter.fillRect(QRectF(x, y - 6, 22, 4), kFallingMark);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x + 26, y + metrics.ascent() / 2 - 1),
                     QStringLiteral("Auszahlung fällt"));
}

} // namespace

double ChartGeometry::xOf(double gross) const {
    // A linear map from grossFrom to grossTo onto the panel's width; chartGeometry ensures grossTo
    // is above grossFrom, so the division has a nonzero denominator.
    return payoutArea.left() + (gross - grossFrom) / (grossTo - grossFrom) * payoutArea.width();
}

double ChartGeometry::grossAt(double x) const {
    // The inverse of xOf, turning a pixel x back into gross.
    return grossFrom + (x - payoutArea.left()) / payoutArea.width() * (grossTo - grossFrom);
}

ChartGeometry chartGeometry(const QRectF& frame, const ChartInput& input) {
    ChartGeometry g;
    const double left = frame.left() + kLeftMargin;
    const double width = std::max(10.0, frame.width() - kLeftMargin - kRightMargin);
    const double top = frame.top() + kTitleHeight;
    // 40 pixels are set aside for the 20-pixel gap between the panels and for the gross labels
    // below the burden panel; the minimum keeps panels from collapsing in a tiny frame.
    const double usable = std::max(40.0, frame.height() - kTitleHeight - kLegendHeight - 40);
    // The payout panel takes 40 % of the usable height and the burden panel below it 60 %.
    g.payoutArea = QRectF(left, top, width, usable * 0.4);
    g.burdenArea = QRectF(left, top + usable * 0.4 + 20, width, usable * 0.6);
    if (input.main != nullptr && !input.main->curve.points.empty()) {
        g.grossFrom = amount(input.main->curve.points.front().gross);
        g.grossTo = amount(input.main->curve.points.back().gross);
    }
    // Without a main curve, or with one whose first and last gross are equal, the range is widened
    // by one so xOf never divides by zero.
    if (g.grossTo <= g.grossFrom) {
        g.grossTo = g.grossFrom + 1;
    }
    return g;
}

ChartCurve chartCurve(Curve curve, double factor, QString name) {
    ChartCurve c;
    c.curve = std::move(curve);
    if (c.curve.points.size() >= 2) {
        const engine::Money span = c.curve.points.back().gross - c.curve.points.front().gross;
        // The step is read from the first two points, which matches the range's step because only
        // the last point can be closer to its neighbour.
        const engine::Money step = c.curve.points[1].gross - c.curve.points[0].gross;
        // Wide enough to span several table steps, so that the line shows the trend and not
        // whether a window happens to hold one step more.
        const engine::Money width =
            std::max(engine::Money::fromUnits(span.units() / 80), step * 20);
        c.smoothedEmployee = smoothedMarginal(c.curve, width, false);
        c.smoothedEmployer = smoothedMarginal(c.curve, width, true);
    }
    c.factor = factor;
    c.name = std::move(name);
    return c;
}

void paintChart(QPainter& painter, const QRectF& frame, const ChartInput& input) {
    // The outer save is undone on both exits, the early return for a missing or empty main curve
    // and the normal end.
    painter.save();
    painter.fillRect(frame, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const ChartGeometry g = chartGeometry(frame, input);
    painter.setPen(Qt::black);
    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.save();
    painter.setFont(titleFont);
    painter.drawText(
        QRectF(frame.left() + kLeftMargin, frame.top(), g.payoutArea.width(), kTitleHeight),
        Qt::AlignLeft | Qt::AlignVCenter, input.title);
    painter.restore();
    // Without points the frame shows only its background and title.
    if (input.main == nullptr || input.main->curve.points.empty()) {
        painter.restore();
        return;
    }
    const double payoutHigh = payoutTop(input);
    drawFalling(painter, g, *input.main);
    drawAxes(painter, g, payoutHigh);
    painter.save();
    // Clipping to both panels keeps the clamped overshoot of yIn and the dashed jump lines inside
    // the chart area.
    painter.setClipRect(g.payoutArea.united(g.burdenArea));
    if (input.overlay != nullptr) {
        drawCurve(painter, g, *input.overlay, input.series, payoutHigh, true);
    }
    drawCurve(painter, g, *input.main, input.series, payoutHigh, false);
    drawJumps(painter, g, input.main->curve);
    painter.restore();
    // The cursor index is checked against the main curve, so a stale index from an earlier, longer
    // curve draws nothing.
    if (input.cursor && *input.cursor < input.main->curve.points.size()) {
        const CurvePoint& p = input.main->curve.points[*input.cursor];
        const double x = g.xOf(amount(p.gross));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(x, g.payoutArea.top()), QPointF(x, g.burdenArea.bottom()));
        painter.setBrush(kPayoutColour);
        painter.drawEllipse(QPointF(x, yIn(g.payoutArea, amount(p.payout), 0, payoutHigh)), 3, 3);
    }
    drawLegend(painter, frame, input);
    painter.restore();
}

} // namespace insight
