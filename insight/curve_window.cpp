/*
 * Runs the "Verlauf" window: the range boxes, series switches, comparison-year list, chart area,
 * cursor line and save buttons. recompute() checks the three amounts, samples the main curve and,
 * if a comparison year is picked, the overlay curve in that year's currency, then asks for a
 * repaint. The chart area never holds curves itself: on every paint and mouse move it calls
 * input(), which hands it pointers to m_main and m_overlay, the current switches and m_cursor.
 * Mouse moves go to showCursorAt(), which picks the nearest sampled point and writes its figures
 * below the chart. save() renders the same input without the cursor into PNG or PDF bytes and
 * writes them to a file.
 */
#include "insight/curve_window.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "app_shared/window_picture.h"
#include "common/atomic_write.h"
#include "common/program_home.h"
#include "presentation/amount_text.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <filesystem>
#include <string>
#include <variant>

namespace insight {

// The painted chart; the mouse over it moves the cursor.
class CurveChartArea : public QWidget {
public:
    // Both callbacks are called again on every paint and every mouse move, so the chart always
    // follows the window's current curves and switches without being told of changes.
    CurveChartArea(std::function<ChartInput()> input, std::function<void(double)> hovered,
                   QWidget* parent)
        : QWidget(parent), m_input(std::move(input)), m_hovered(std::move(hovered)) {
        // Without mouse tracking, move events would only arrive while a button is held, and the
        // cursor would not follow a plain hover.
        setMouseTracking(true);
        setMinimumSize(760, 480);
        setObjectName(QStringLiteral("Diagramm"));
        setStatusTip(QStringLiteral("Maus über das Diagramm bewegen: die genauen Werte erscheinen "
                                    "unter dem Diagramm."));
    }
    // The geometry is built from the same rect and input that paintEvent uses, so an x position
    // maps to the gross drawn at that spot.
    double grossAt(double x) const { return chartGeometry(QRectF(rect()), m_input()).grossAt(x); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintChart(painter, QRectF(rect()), m_input());
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_hovered(grossAt(event->position().x())); }

private:
    std::function<ChartInput()> m_input;
    std::function<void(double)> m_hovered;
};

namespace {

using engine::Money;

// Indexed by tax class minus one in title(), after the class is clamped to 1..6.
constexpr std::array<const char*, 6> kClassNames = {"I", "II", "III", "IV", "V", "VI"};

QLineEdit* amountBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    app::makeAmountBox(box);
    box->setMaximumWidth(110);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// Every series starts switched on; the constructor switches the staircase off afterwards.
QCheckBox* seriesBox(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
}

// The gross range in the currency of another year: DM and EUR converted at the official factor.
Money converted(Money amount, engine::CalcYear from, engine::CalcYear to) {
    // The currency changes only when exactly one of the two years counts in DM. Going from DM to
    // EUR divides by the factor, going from EUR to DM multiplies by it, and the result is rounded
    // to whole cents with llround.
    if (from.isDm() == to.isDm()) {
        return amount;
    }
    const double factor = static_cast<double>(engine::EurFactor);
    return Money::fromCents(static_cast<std::int64_t>(
        std::llround(amount.toDouble() * (from.isDm() ? 1 / factor : factor) * 100)));
}

} // namespace

// m_range is derived from m_case in the initializer list; this works because m_case is declared
// before m_range. The range boxes are then filled from it.
CurveWindow::CurveWindow(app::WindowContext& context, QWidget* parent)
    : app::SideWindow(context, parent), m_case(context.model().currentCase()),
      m_range(defaultCurveRange(m_case)) {
    setObjectName(QStringLiteral("Verlauf"));
    setWindowTitle(QStringLiteral("Verlauf"));

    auto* layout = new QVBoxLayout(this);
    auto* entries = new QHBoxLayout;
    const common::NumberFormat& format = context.format();
    m_from = amountBox(QStringLiteral("Von"), this);
    m_to = amountBox(QStringLiteral("Bis"), this);
    m_step = amountBox(QStringLiteral("Schritt"), this);
    m_from->setText(app::qtText(presentation::fixedText(m_range.from, format)));
    m_to->setText(app::qtText(presentation::fixedText(m_range.to, format)));
    m_step->setText(app::qtText(presentation::fixedText(m_range.step, format)));
    // The unit label follows the case's own year, so it reads DM or EUR according to that year.
    const QString unit = app::qtText(
        presentation::CurrencySuffix(m_case.profile().Year, context.view().eurInsteadOfSymbol()));
    entries->addWidget(new QLabel(QStringLiteral("Brutto von"), this));
    entries->addWidget(m_from);
    entries->addWidget(new QLabel(QStringLiteral("bis"), this));
    entries->addWidget(m_to);
    entries->addWidget(new QLabel(QStringLiteral("in Schritten von"), this));
    entries->addWidget(m_step);
    entries->addWidget(new QLabel(unit.trimmed(), this));
    auto* compute = new QPushButton(QStringLiteral("&Berechnen"), this);
    compute->setObjectName(QStringLiteral("Berechnen"));
    compute->setDefault(true);
    entries->addWidget(compute);
    entries->addSpacing(16);
    entries->addWidget(new QLabel(QStringLiteral("Vergleichsjahr"), this));
    m_secondYear = new QComboBox(this);
    m_secondYear->setObjectName(QStringLiteral("Vergleichsjahr"));
    m_secondYear->addItem(QStringLiteral("keines"), 0);
    // The list skips the case's own year. The first entry carries 0, which recompute() reads as
    // "no overlay".
    for (int year = 1992; year <= 2005; ++year) {
        if (year != m_case.profile().Year.year()) {
            m_secondYear->addItem(QString::number(year), year);
        }
    }
    entries->addWidget(m_secondYear);
    entries->addStretch(1);
    layout->addLayout(entries);

    auto* series = new QHBoxLayout;
    m_payout = seriesBox(QStringLiteral("Auszahlung"), QStringLiteral("Auszahlung"), this);
    m_average =
        seriesBox(QStringLiteral("Durchschnitt"), QStringLiteral("Durchschnittsbelastung"), this);
    m_employee = seriesBox(QStringLiteral("GrenzAN"), QStringLiteral("Grenzbelastung AN"), this);
    m_employer = seriesBox(QStringLiteral("GrenzAG"), QStringLiteral("Grenzbelastung AG"), this);
    m_staircase = seriesBox(QStringLiteral("Treppe"), QStringLiteral("Treppe"), this);
    m_smoothed = seriesBox(QStringLiteral("Geglaettet"), QStringLiteral("geglättet"), this);
    // Over a wide range in small steps the staircase is a dense comb of table steps: it is there
    // to be switched on for a close look, the smoothed line is what a first look reads.
    m_staircase->setChecked(false);
    m_staircase->setStatusTip(QStringLiteral("Grenzbelastung von Punkt zu Punkt, mit jeder "
                                             "Tabellenstufe"));
    m_employee->setStatusTip(QStringLiteral("1 − Δ Auszahlung / Δ Brutto"));
    m_employer->setStatusTip(QStringLiteral("1 − Δ Auszahlung / Δ Personalkosten"));
    // Toggling a series only repaints. The switches are read fresh in input(), so no curve is
    // computed again.
    for (QCheckBox* box : {m_payout, m_average, m_employee, m_employer, m_staircase, m_smoothed}) {
        series->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &CurveWindow::repaintChart);
    }
    series->addStretch(1);
    layout->addLayout(series);

    // The lambdas capture this. They stay valid because the chart area is a child widget that is
    // destroyed together with the window.
    m_chart = new CurveChartArea([this] { return input(); },
                                 [this](double gross) { showCursorAt(gross); }, this);
    layout->addWidget(m_chart, 1);
    m_cursorLine = new QLabel(this);
    m_cursorLine->setObjectName(QStringLiteral("Cursor"));
    m_cursorLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two text lines: one for the main curve and one for the overlaid year.
    m_cursorLine->setMinimumHeight(2 * m_cursorLine->fontMetrics().height() + 4);
    m_cursorLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_cursorLine);

    auto* buttons = new QHBoxLayout;
    auto* png = new QPushButton(QStringLiteral("Als &PNG speichern …"), this);
    png->setObjectName(QStringLiteral("AlsPng"));
    auto* pdf = new QPushButton(QStringLiteral("Als P&DF speichern …"), this);
    pdf->setObjectName(QStringLiteral("AlsPdf"));
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    close->setObjectName(QStringLiteral("Abbrechen"));
    buttons->addWidget(png);
    buttons->addWidget(pdf);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(compute, &QPushButton::clicked, this, &CurveWindow::recompute);
    // Changing the comparison year also re-reads the range boxes, so an invalid entry brings up
    // its message here as well.
    connect(m_secondYear, &QComboBox::currentIndexChanged, this, &CurveWindow::recompute);
    connect(png, &QPushButton::clicked, this, [this] { save(false); });
    connect(pdf, &QPushButton::clicked, this, [this] { save(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Fills m_main before the first paint, so the chart never draws an empty default curve.
    recompute();
    applyTooltipSwitch();
}

CurveWindow::~CurveWindow() = default;

void CurveWindow::recompute() {
    const common::NumberFormat& format = context().format();
    const std::optional<Money> from = app::parseAmount(m_from->text(), format);
    const std::optional<Money> to = app::parseAmount(m_to->text(), format);
    const std::optional<Money> step = app::parseAmount(m_step->text(), format);
    // If any box cannot be parsed, the window keeps its previous curves, range and cursor.
    if (!from || !to || !step) {
        context().prompts().message(
            common::Message{common::MessageIcon::Exclamation,
                            std::string(app::kTitleInputRequired),
                            {"Bitte für „von“, „bis“ und „Schritt“ je einen Betrag eingeben!"}});
        return;
    }
    // The result holds either a usable CurveRange or a refusal text, which is shown unchanged. The
    // tests show refusals for an empty or reversed range, a negative start, a step below one cent,
    // and too many points.
    const auto checked = checkedCurveRange(*from, *to, *step);
    if (const auto* refusal = std::get_if<std::string>(&checked)) {
        context().prompts().message(common::Message{
            common::MessageIcon::Exclamation, std::string(app::kTitleRefused), {*refusal}});
        return;
    }
    m_range = std::get<CurveRange>(checked);
    const app::BusyCursor busy;
    const engine::CalcYear year = m_case.profile().Year;
    m_main = chartCurve(computeCurve(m_case, m_range), 1, QString::number(year.year()));
    // The overlay is cleared first, so it stays empty when no year is picked or its converted
    // range collapses.
    m_overlay.reset();
    if (const int other = m_secondYear->currentData().toInt(); other != 0) {
        const engine::CalcYear second = engine::CalcYear::fromYear(other);
        const engine::Case overlayCase = caseInYear(m_case, second);
        // A step of a few cents can round to zero in the other currency; the one-cent floor keeps
        // the step positive.
        CurveRange range{converted(m_range.from, year, second), converted(m_range.to, year, second),
                         max(converted(m_range.step, year, second), Money::fromCents(1))};
        // The overlaid amounts in the currency of the main curve.
        const double eur = static_cast<double>(engine::EurFactor);
        // This factor is the inverse of converted(). converted() carries the main range into the
        // second year's currency, while this factor brings the overlay's amounts back into the
        // main currency for painting.
        const double factor = year.isDm() == second.isDm() ? 1 : (second.isDm() ? 1 / eur : eur);
        // Rounding can make the converted bounds equal; in that case no overlay is drawn.
        if (range.to > range.from) {
            m_overlay =
                chartCurve(computeCurve(overlayCase, range), factor, QString::number(other));
        }
    }
    // The old cursor index refers to the replaced curve, so it is dropped together with its text.
    m_cursor.reset();
    m_cursorLine->clear();
    repaintChart();
}

void CurveWindow::showCursorAt(double gross) {
    if (m_main.curve.points.empty()) {
        return;
    }
    // The hovered x is mapped to a gross amount and snapped to the nearest sampled point; that
    // index is what the painter marks.
    const std::size_t index = nearestPoint(m_main.curve, Money::fromDouble(gross));
    m_cursor = index;
    const common::NumberFormat& format = context().format();
    const bool eurLetters = context().view().eurInsteadOfSymbol();
    QString text = app::qtText(
        cursorText(m_main.curve.points[index],
                   presentation::CurrencySuffix(m_main.curve.year, eurLetters), format));
    if (m_overlay && !m_overlay->curve.points.empty()) {
        const CurvePoint& point = m_main.curve.points[index];
        // The overlay's factor maps overlay amounts into the main currency, so dividing by it
        // turns the main point's gross back into the overlay year's currency before searching.
        const std::size_t other = nearestPoint(
            m_overlay->curve, Money::fromDouble(point.gross.toDouble() / m_overlay->factor));
        text += QStringLiteral("\n") + m_overlay->name + QStringLiteral(": ") +
                app::qtText(cursorText(
                    m_overlay->curve.points[other],
                    presentation::CurrencySuffix(m_overlay->curve.year, eurLetters), format));
    }
    m_cursorLine->setText(text);
    // A repaint is needed because the cursor mark is part of the painted chart, not of the label.
    m_chart->update();
}

void CurveWindow::repaintChart() {
    m_chart->update();
}

QString CurveWindow::title() const {
    const engine::IncomeProfile& p = m_case.profile();
    // The clamp keeps the array index in range even for a tax class outside 1..6.
    const int index = std::clamp(p.TaxClass, 1, 6) - 1;
    return QStringLiteral("Verlauf %1, Steuerklasse %2, %3")
        .arg(p.Year.year())
        .arg(QString::fromLatin1(kClassNames[static_cast<std::size_t>(index)]))
        .arg(p.EastStates ? QStringLiteral("Ost") : QStringLiteral("West"));
}

ChartInput CurveWindow::input() const {
    ChartInput in;
    in.main = &m_main;
    // These pointers point into the window's own members. They stay valid only until the next
    // recompute() replaces m_main or m_overlay, which is why input() is called anew for each
    // paint.
    in.overlay = m_overlay ? &*m_overlay : nullptr;
    in.series =
        ChartSeries{m_payout->isChecked(),   m_average->isChecked(),   m_employee->isChecked(),
                    m_employer->isChecked(), m_staircase->isChecked(), m_smoothed->isChecked()};
    in.title = title();
    in.cursor = m_cursor;
    return in;
}

QByteArray CurveWindow::pngBytes() const {
    // The picture size is fixed, independent of the window. RGB32 carries no transparency, so the
    // image is filled white before painting.
    QImage image(1600, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ChartInput in = input();
        // Saved pictures show the curves without the hover cursor.
        in.cursor.reset();
        paintChart(painter, QRectF(image.rect()), in);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A4 landscape with 10 mm margins. The painter draws into its viewport, the printable area left
// inside those margins.
QByteArray CurveWindow::pdfBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        // At 96 dots per inch, the page in device units is about the size of a screen window, so
        // the painter's fixed sizes come out at a similar scale on paper and on screen.
        writer.setResolution(96);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("Gehaltora"));
        QPainter painter(&writer);
        ChartInput in = input();
        in.cursor.reset();
        paintChart(painter, QRectF(painter.viewport()), in);
    }
    return bytes;
}

void CurveWindow::save(bool pdf) {
    // Save dialogs open in the folder the settings keep for graphics.
    const std::string& folder = context().settings().start.folders[static_cast<std::size_t>(
        common::StorageFolder::Grafiken)];
    const QString path = context().prompts().saveFileName(app::FileDialogRequest{
        pdf ? QStringLiteral("Verlauf als PDF speichern")
            : QStringLiteral("Verlauf als PNG speichern"),
        app::qtText(folder),
        pdf ? QStringLiteral("PDF-Dateien (*.pdf)") : QStringLiteral("PNG-Dateien (*.png)"),
        pdf ? QStringLiteral("pdf") : QStringLiteral("png"), true});
    // An empty path means the dialog was cancelled; nothing is rendered or written.
    if (path.isEmpty()) {
        return;
    }
    const app::BusyCursor busy;
    const QByteArray bytes = pdf ? pdfBytes() : pngBytes();
    // If writing fails, the reason from the status is shown together with the path.
    const common::Status saved = common::writeFileAtomically(
        std::filesystem::path(path.toStdString()),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!saved) {
        context().prompts().message(common::Message{common::MessageIcon::Stop,
                                                    std::string(app::kTitleFailure),
                                                    {app::stdText(path), saved.message()}});
    }
}

} // namespace insight
