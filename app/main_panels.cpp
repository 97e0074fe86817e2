/*
 * Builds the whole main work area by hand: every label, panel, bar, option group, edit and button
 * gets a fixed pixel place, an object name and a status tip, and many also get a tag through
 * setTag. The MainPanels fields keep pointers to the widgets that other code fills or watches; the
 * amount panels are stored in amounts at their AmountPanel index. Every widget is created with the
 * work area or one of its frames as parent, which deletes it. Small helpers make labels, sunken
 * panels, bars and options; makeRising and TightOptionStyle change how two kinds of control
 * behave.
 */
#include "app/main_panels.h"

#include "app/clock_panels.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "presentation/main_labels.h"
#include "presentation/product_info.h"
#include "presentation/year_captions.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QProxyStyle>
#include <QWheelEvent>

namespace app {

namespace {

// The work area is laid out in pixels (15 twips each): a left column of allowances, the two
// gross bars, a right column of deductions with the one-off panels beside it, and below them
// the frames, the comment and the lower strip with month, date and clock.
constexpr int kRow = 17;
// Panels are one pixel lower than a row of 17, which leaves a one-pixel gap between stacked
// panels.
constexpr int kPanelHeight = 16;
// Left column: the caption runs from x 4 for 196 pixels and its panel starts at x 202, two pixels
// after the caption's end.
constexpr int kLeftLabelX = 4;
constexpr int kLeftLabelW = 196;
constexpr int kLeftPanelX = 202;
constexpr int kLeftPanelW = 72;
// Right column: caption from x 318 for 160 pixels, panel from x 480 for 82, so it ends at 562; the
// third column starts three pixels later at 565 and ends at 634.
constexpr int kRightLabelX = 318;
constexpr int kRightLabelW = 160;
constexpr int kRightPanelX = 480;
constexpr int kRightPanelW = 82;
constexpr int kExtraX = 565;
constexpr int kExtraW = 69;
// The first row starts below the year options, which take y 3 to 21.
constexpr int kTop = 26;

// Today in the system's short date form; a system in another language still gets the German
// form, as every other text of the window is German.
QString shortDate(QDate today) {
    // Only the language is tested: a German locale of another country keeps its own short date
    // form.
    QLocale locale = QLocale::system();
    if (locale.language() != QLocale::German) {
        locale = QLocale(QLocale::German, QLocale::Germany);
    }
    return locale.toString(today, QLocale::ShortFormat);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect place,
                  const QString& status = {}) {
    // The parent owns the new label; the returned pointer is only for the caller's use.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setStatusTip(status);
    return label;
}

QLabel* makePanel(QWidget* parent, const QString& name, QRect place, const QString& status = {}) {
    // A panel is a label without a caption of its own, sunken, right-aligned for amounts and
    // filled with the Base colour, so it looks like a value field.
    QLabel* panel = makeLabel(parent, name, {}, place, status);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);
    return panel;
}

QRect leftLabel(int row) {
    // Row 3 lies at y 26 + 3 · 17 = 77; a caption and the panel of its row share the same y and
    // height.
    return {kLeftLabelX, kTop + row * kRow, kLeftLabelW, kPanelHeight};
}
QRect leftPanel(int row) {
    return {kLeftPanelX, kTop + row * kRow, kLeftPanelW, kPanelHeight};
}

// Right column rows in pixels from the top; the health slider and the grey note take room
// under their rows.
constexpr int kRightRows[] = {26, 43, 60, 77, 94, 111, 128, 157, 174, 191, 208, 225, 253};

// Rows 0 to 6 lie 17 apart, from 26 to 128. Row 7 comes 29 pixels later at 157, making room for
// the health slider under row 6, and row 12 comes 28 pixels after row 11 at 253, making room for
// the grey note.
QRect rightLabel(int row, int width = kRightLabelW) {
    return {kRightLabelX, kRightRows[row], width, kPanelHeight};
}
QRect rightPanel(int row) {
    return {kRightPanelX, kRightRows[row], kRightPanelW, kPanelHeight};
}
// The third column holds the one-off panels, the VL panel, the sliding-zone note and the view
// button on the right column's rows.
QRect extra(int row) {
    return {kExtraX, kRightRows[row], kExtraW, kPanelHeight};
}

// Event filter that turns wheel turns into value steps itself, so a turn upwards raises the value
// although the bar is drawn inverted.
class WheelRaises : public QObject {
public:
    using QObject::QObject;

protected:
    // Only wheel events are taken; all others pass. The watched object is taken to be a
    // QScrollBar, which holds because the filter is installed only in makeRising.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) {
            return false;
        }
        auto* bar = static_cast<QScrollBar*>(watched);
        // angleDelta counts eighths of a degree, 120 per usual notch. One notch up with three
        // scroll lines and a single step of 1 adds 3; a delta smaller than 120 gives 0 notches and
        // leaves the value as it is. setValue keeps the result within the bar's range.
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        bar->setValue(bar->value() +
                      notches * QApplication::wheelScrollLines() * bar->singleStep());
        // Returning true keeps the bar from also handling the wheel itself.
        return true;
    }
};

// Status tip shared by the panels whose right click opens the overview of employer and employee
// contributions.
const QString kOverview = QStringLiteral("Klick rechts für Übersicht der Abgaben von AG und AN!");

// The gross bars have their largest value at the top, and up raises everywhere: the arrows,
// the track, the keys and the wheel. Qt's inverted appearance only moves the handle; the
// actions are mirrored here before their value is taken.
void makeRising(QScrollBar* bar) {
    bar->setInvertedAppearance(true);
    // When actionTriggered comes, the slider position already holds the action's result while
    // value() still holds the old value. Setting the position to the old value plus the mirrored
    // step makes that the new value: at 1000, a single step add yields 999.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        int step = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            step = -bar->singleStep();
            break;
        case QAbstractSlider::SliderSingleStepSub:
            step = bar->singleStep();
            break;
        case QAbstractSlider::SliderPageStepAdd:
            step = -bar->pageStep();
            break;
        case QAbstractSlider::SliderPageStepSub:
            step = bar->pageStep();
            break;
        // Moves, drags and jumps to the minimum or maximum keep their own effect.
        default:
            return;
        }
        bar->setSliderPosition(bar->value() + step);
    });
    // The wheel scrolls by value, not by action: turned up, the gross rises.
    bar->installEventFilter(new WheelRaises(bar));
}

// Every bar steps by 1 and pages by 10 unless the caller changes this, as the month bar does.
QScrollBar* makeBar(QWidget* parent, const QString& name, Qt::Orientation orientation, int min,
                    int max, QRect place) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(min, max);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setGeometry(place);
    return bar;
}

// The option joins the group under id, the number the group's id() and button() use in the other
// panel code.
QRadioButton* makeOption(QWidget* parent, QButtonGroup* group, const QString& name, int id,
                         const QString& text, QRect place, const QString& status = {}) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    option->setGeometry(place);
    option->setStatusTip(status);
    group->addButton(option, id);
    return option;
}

// Six tax-class options share a frame of 172 pixels: with the style's usual gap between the
// circle and its digit, each digit stood as close to the next circle as to its own ("1○ 2●3").
// Their style keeps the digit beside its own circle; its owner must outlive the options.
class TightOptionStyle : public QProxyStyle {
public:
    // A proxy over a new instance of the application's current style, looked up by its name, so
    // only the metric below differs. setParent hands the style to owner, which deletes it.
    explicit TightOptionStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
        setParent(owner);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // Two pixels between a circle and its digit.
        if (metric == PM_RadioButtonLabelSpacing) {
            return 2;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

MainPanels::MainPanels(QWidget* area, const QDate& today) : workArea(area) {
    using presentation::AmountPanel;
    QWidget* w = area;

    // Left column: the allowances of the class and the gauges.
    childAllowanceLabel = makeLabel(w, QStringLiteral("lblKinderfreibetraege"), {}, leftLabel(0));
    // Object names of clickable panels matter: MainClickPanels passes the name of a pressed panel
    // to the command table. Captions made without text here, such as this row's caption, get their
    // year's wording from MainDisplayPanels::showYear.
    childAllowances = makePanel(w, QStringLiteral("Kinderfreibeträge"), leftPanel(0));
    makeLabel(w, QStringLiteral("lblVorsorgepauschale"),
              qtText(presentation::kLabelVorsorgepauschale), leftLabel(1));
    vorsorgepauschale = makePanel(w, QStringLiteral("Vorsorgepauschale"), leftPanel(1));
    setTag(vorsorgepauschale,
           QStringLiteral("DBTTip:Wird gemäß EStG aus zu versteuerndem Brutto berechnet."));
    makeLabel(w, QStringLiteral("lblSonderausgaben"), qtText(presentation::kLabelSpecialExpenses),
              leftLabel(2));
    specialExpenses = makePanel(w, QStringLiteral("Sonderausgaben"), leftPanel(2));
    makeLabel(w, QStringLiteral("lblWerbungskosten"), qtText(presentation::kLabelEmployeeAllowance),
              leftLabel(3));
    employeeAllowance = makePanel(w, QStringLiteral("Werbungskosten"), leftPanel(3));
    householdLabel = makeLabel(w, QStringLiteral("lblHaushaltsfreibetrag"), {}, leftLabel(4));
    householdAllowance = makePanel(w, QStringLiteral("Haushaltsfreibetrag"), leftPanel(4));
    setTag(householdAllowance, QStringLiteral("DBTTip:Nur in Steuerklasse 2."));
    pensionReliefLabel = makeLabel(w, QStringLiteral("lblAlterWert"),
                                   qtText(presentation::kLabelPensionRelief), leftLabel(5));
    // A click on this panel is turned into a command by MainClickPanels; its status tip asks for
    // it.
    pensionRelief = makePanel(w, QStringLiteral("AlterWert"), leftPanel(5),
                              QStringLiteral("Klicken für Eingabe!"));
    setTag(pensionRelief, QStringLiteral("DBTTip:Bei Versorgungsbezügen und/oder bei "
                                         "Altersrentnern: Mausklick für Eingabe"));
    makeLabel(w, QStringLiteral("lblGrundfreibetrag"),
              qtText(presentation::kLabelPersonalAllowance), leftLabel(6), QStringLiteral(" "));
    personalAllowance = makePanel(w, QStringLiteral("Grundfreibetrag"), leftPanel(6));
    makeLabel(w, QStringLiteral("lblSonstFreiBetrag"), qtText(presentation::kLabelCardAllowance),
              leftLabel(7),
              QStringLiteral("z. B. Freibeträge für Behinderte, Hinterbliebene, umgerechnetes "
                             "Baukindergeld..."));
    cardAllowance = makePanel(w, QStringLiteral("SonstFreiBetrag"), leftPanel(7));
    // The hand cursor marks the panels that react to a click.
    cardAllowance->setCursor(Qt::PointingHandCursor);
    setTag(
        cardAllowance,
        QStringLiteral("DBTTip:Monatsfreibetrag eingeben, um Monatsnetto korrekt zu berechnen!"));
    QLabel* sumLabel = makeLabel(w, QStringLiteral("lblSummeFreibetraege"),
                                 qtText(presentation::kLabelAllowanceSum), leftLabel(8));
    sumLabel->setStyleSheet(QStringLiteral("color: blue;"));
    allowanceSum = makePanel(w, QStringLiteral("SummeFreibeträge"), leftPanel(8));
    const QString ratioStatus = QStringLiteral("Durchschnittssteuersatz (Lohnsteuer/Einkommen)");
    // The last three rows sit four pixels lower to set them apart from the allowances: row 9 at y
    // 26 + 153 + 4 = 183.
    makeLabel(w, QStringLiteral("lblProzent"), qtText(presentation::kLabelTaxRatio),
              leftLabel(9).translated(0, 4), ratioStatus);
    taxRatio = makePanel(w, QStringLiteral("Prozent"), leftPanel(9).translated(0, 4), ratioStatus);
    marginalRateLabel =
        makeLabel(w, QStringLiteral("lblGrenzsteuersatz"), qtText(presentation::kLabelMarginalRate),
                  leftLabel(10).translated(0, 4));
    // Two of these panels keep the object names they have here.
    marginalRate = makePanel(w, QStringLiteral("niftometer11"), leftPanel(10).translated(0, 4));
    makeLabel(w, QStringLiteral("lblNachAbgaben"), qtText(presentation::kLabelNetRatio),
              leftLabel(11).translated(0, 4));
    netRatio = makePanel(w, QStringLiteral("niftometer22"), leftPanel(11).translated(0, 4));

    // The gross bars: the top end is the largest value.
    // The unit captions sit centred over their bars in a small plain face, so that "DM" and
    // "Pfg" stay apart in the 19 pixels each bar has.
    grossCaption = makeLabel(w, QStringLiteral("lblGeldEinheit"), {}, QRect(277, kTop, 22, 14));
    // Both captions are filled by showYear; here they get only their place, a smaller plain font
    // and centred text.
    centsCaption = makeLabel(w, QStringLiteral("lblPfgEinheit"), {}, QRect(296, kTop, 22, 14));
    for (QLabel* caption : {grossCaption, centsCaption}) {
        QFont font = caption->font();
        font.setBold(false);
        font.setPointSizeF(font.pointSizeF() * 0.85);
        caption->setFont(font);
        caption->setAlignment(Qt::AlignCenter);
    }
    // Ranges are 0 to 30000 for the whole amount and 0 to 100 for the cents. Both bars are 190
    // pixels high and start 16 pixels below the captions.
    grossBar = makeBar(w, QStringLiteral("GeldEingabe"), Qt::Vertical, 0, 30000,
                       QRect(280, kTop + 16, 16, 190));
    centsBar = makeBar(w, QStringLiteral("PfgEingabe"), Qt::Vertical, 0, 100,
                       QRect(299, kTop + 16, 16, 190));
    // makeRising leaves the ranges set above as they are and only mirrors the direction of the
    // actions and the wheel.
    makeRising(grossBar);
    makeRising(centsBar);
    setTag(grossBar, QStringLiteral("DBTTip:Maximaler Wert 30.000"));

    // Right column: the deductions, each with its one-off panel beside it.
    const auto amountPanel = [&](AmountPanel which, QRect place, const QString& status) {
        // Names each amount panel from kAmountPanelNames and stores it in amounts at its enum
        // index, so index i of amounts and of the texts is always the same panel.
        QLabel* panel =
            makePanel(w, qtText(presentation::kAmountPanelNames[static_cast<std::size_t>(which)]),
                      place, status);
        amounts[static_cast<std::size_t>(which)] = panel;
        return panel;
    };
    QLabel* grossLabel =
        makeLabel(w, QStringLiteral("lblBrutto"), qtText(presentation::kLabelGross), rightLabel(0));
    setTag(grossLabel, QStringLiteral("DBTTip:Bei Beginn/Ende einer Tätigkeit mitten im Monat, "
                                      "ist die tageweise Berechnung anzuwenden (manuell)!"));
    // The gross panel takes clicks; its tag and status tip come from showYear.
    amountPanel(AmountPanel::BruttoEinkommen, rightPanel(0), {})->setCursor(Qt::PointingHandCursor);
    makeLabel(w, QStringLiteral("lblVorteil"), qtText(presentation::kLabelBenefitInKind),
              rightLabel(1));
    setTag(amountPanel(AmountPanel::VorteilsGeld, rightPanel(1),
                       QStringLiteral("Ist steuer- und SV-pflichtig!")),
           QStringLiteral("DBTTip:Ist steuer- und SV-pflichtig. Der Betrag wird in der "
                          "Gesamtrechnung wieder abgezogen, da die \"geldwerte\" Leistung nicht "
                          "in Geld ausbezahlt wird."));
    makeLabel(w, QStringLiteral("lblLohnsteuer"), qtText(presentation::kLabelWageTax),
              rightLabel(2));
    amountPanel(AmountPanel::Steuern, rightPanel(2),
                QStringLiteral("Kinderfreibeträge werden ab 1996 nicht mehr berücksichtigt! - "
                               "Klick rechts für Abgabenübersicht!"));
    makeLabel(w, QStringLiteral("lblSoli"), qtText(presentation::kLabelSoli), rightLabel(3));
    amountPanel(AmountPanel::SoliBei, rightPanel(3), {});
    makeLabel(w, QStringLiteral("lblKirchensteuer"), qtText(presentation::kLabelChurchTax),
              rightLabel(4));
    amountPanel(AmountPanel::KirchSteuer, rightPanel(4), {});
    makeLabel(w, QStringLiteral("lblPauschal"), qtText(presentation::kLabelFlatTaxes),
              rightLabel(5),
              QStringLiteral("Pauschalierte Lohnsteuer, davon pauschalierte Kirchensteuer und "
                             "Solidaritätszuschlag bei Direktversicherung"));
    amountPanel(AmountPanel::PauschAnz, rightPanel(5), kOverview);
    // The health caption is only 88 pixels wide, ending at 406, to leave room for the rate text at
    // 410 to 462 and the percent sign at 464 to 478, before the panel at 480.
    kvLabel = makeLabel(w, QStringLiteral("lblKrankenvers"), qtText(presentation::kLabelHealth),
                        rightLabel(6, 88));
    healthRate = makeLabel(w, QStringLiteral("SatzKrankK"), {}, QRect(410, kRightRows[6], 52, 16),
                           QStringLiteral("Änderung des Beitragssatzes über den Regler: Pfeil "
                                          "+/- 0,1%, Zwischenraum +/- 1%"));
    healthRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeLabel(w, QStringLiteral("lblProzentKK"), QStringLiteral("%"),
              QRect(464, kRightRows[6], 14, 16));
    // The slider under row 6 counts tenths of a percent from 0 to 300: a step of 1 is 0.1 % and a
    // page of 10 is 1 %, as its status tip says.
    healthSlider = makeBar(w, QStringLiteral("HBildlauf1"), Qt::Horizontal, 0, 300,
                           QRect(kRightLabelX, kRightRows[6] + 17, 158, 11));
    setTag(healthSlider, QStringLiteral("DBTTip:Einstellen des korrekten "
                                        "Krankenversicherungsbeitrags (Freiw. + priv. Vers. über "
                                        "Einstellungen!)"));
    QLabel* kv =
        amountPanel(AmountPanel::KrankBei, rightPanel(6),
                    QStringLiteral("Bei Abweichungen in SV-Einstellungen-individuell "
                                   "exakte Werte eingeben! - Klick für KK-Beitragssätze!"));
    kv->setCursor(Qt::PointingHandCursor);
    // Shared by the health and care panels.
    const QString aboveCeilingTag =
        QStringLiteral("DBTTip:Oberhalb der Bemessungsgrenze wird automatisch oder mit "
                       "voreingestellten Konstanten gerechnet!");
    setTag(kv, aboveCeilingTag);
    rvLabel = makeLabel(w, QStringLiteral("lblRentenvers"), qtText(presentation::kLabelPension),
                        rightLabel(7));
    amountPanel(AmountPanel::RentBei, rightPanel(7), kOverview);
    avLabel = makeLabel(w, QStringLiteral("lblArbeitslosenvers"),
                        qtText(presentation::kLabelUnemployment), rightLabel(8));
    amountPanel(AmountPanel::ArbeitslosBei, rightPanel(8), kOverview);
    pvLabel = makeLabel(w, QStringLiteral("lblPflegevers"), qtText(presentation::kLabelCare),
                        rightLabel(9));
    setTag(amountPanel(AmountPanel::PflegeBei, rightPanel(9), kOverview), aboveCeilingTag);
    makeLabel(w, QStringLiteral("lblVermoegen"), qtText(presentation::kLabelCapitalForming),
              rightLabel(10));
    setTag(amountPanel(AmountPanel::VermLeistu, rightPanel(10), {}),
           QStringLiteral("DBTTip:Wird vom Arbeitgeber an Bank oder Bausparkasse überwiesen."));
    makeLabel(w, QStringLiteral("lblSonstiges"), qtText(presentation::kLabelOtherAdjustments),
              rightLabel(11),
              QStringLiteral("Vorschuß, Rückzahlung, Pfändung, sonstige nicht SV-/steuerlich "
                             "wirksame Be- und Abzüge"));
    // The note lies at y 240 to 252, under row 11 and just above row 12 at 253.
    QLabel* note = makeLabel(w, QStringLiteral("lblNichtEnthalten"),
                             QStringLiteral("(bei Abgaben nicht enthalten)"),
                             QRect(kRightLabelX, kRightRows[11] + 15, 160, 12));
    note->setStyleSheet(QStringLiteral("color: grey; font-size: 7pt; font-weight: normal;"));
    setTag(amountPanel(AmountPanel::SonstigZuegli, rightPanel(11), {}),
           QStringLiteral("DBTTip:RECHTER Mausklick, um eine Übersicht der einzelnen Beträge zu "
                          "erhalten."));
    payoutLabel = makeLabel(w, QStringLiteral("lblAuszahlung"), qtText(presentation::kLabelPayout),
                            rightLabel(12), QStringLiteral(" "));
    // Both payout panels take row 12; the employee one is shown first, and showViewButton later
    // shows one and hides the other.
    amountPanel(AmountPanel::NettoE, rightPanel(12),
                QStringLiteral("Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage"))
        ->setCursor(Qt::PointingHandCursor);
    QLabel* cost = amountPanel(
        AmountPanel::NettoP, rightPanel(12),
        QStringLiteral("Klicken für Hochrechnung auf Brutto bei begrenzten Personalkosten!"));
    cost->setCursor(Qt::PointingHandCursor);
    setTag(cost, QStringLiteral("DBTTip:Diese Personalkosten entstehen dem Arbeitgeber durch die "
                                "Beschäftigung des Arbeitnehmers. Klick RECHTS für Details!"));
    cost->hide();
    // Only the payout caption is made bold.
    for (QLabel* payout : {payoutLabel}) {
        QFont bold = payout->font();
        bold.setBold(true);
        payout->setFont(bold);
    }

    // One-off panels beside gross, taxes and contributions; VL under Einmal 0.
    const int oneOffRows[8] = {0, 2, 3, 4, 6, 7, 8, 9};
    // The one-off panels stand beside gross (row 0), wage tax, soli and church tax (rows 2 to 4)
    // and the four contributions (rows 6 to 9); VL takes row 1, beside the benefit in kind.
    const char* const oneOffTags[8] = {
        "DBTTip:Höhe der Einmalzahlung, wie Weihnachtsgeld oder Urlaubsgeld.",
        "DBTTip:Lohnsteuer aus Einmalzahlung",
        "DBTTip:Soli-Zuschlag aus Einmalzahlung",
        "DBTTip:Kirchensteuer aus Einmalzahlung",
        "DBTTip:Beitrag aus Einmalzahlung!",
        "DBTTip:Beitrag aus Einmalzahlung!",
        "DBTTip:Beitrag aus Einmalzahlung!",
        "DBTTip:Beitrag aus Einmalzahlung!"};
    for (int i = 0; i < 8; ++i) {
        // The eight one-off enum values follow Einmal0 without a gap; both this loop and
        // showResult count on that order.
        const auto which = static_cast<AmountPanel>(static_cast<int>(AmountPanel::Einmal0) + i);
        QLabel* panel = amountPanel(
            which, extra(oneOffRows[i]),
            i == 0 ? QStringLiteral("Höhe der ZUSÄTZLICHEN Sonderzahlung!")
                   : QStringLiteral("Abgaben durch die einmalige Sonderzahlung! Im angezeigten "
                                    "Gesamtwert bereits enthalten!!"));
        setTag(panel, QString::fromUtf8(oneOffTags[i]));
        // Hidden until showResult shows them for a case with a one-off payment.
        panel->hide();
    }
    QLabel* vl = amountPanel(AmountPanel::VL, extra(1), {});
    setTag(vl, QStringLiteral("DBTTip:Arbeitgeberanteil an vermögenswirksamen Leistungen."));
    vl->hide();

    // The sliding-zone note takes the free third-column place on row 5 and is hidden until
    // showResult shows it.
    slidingZone =
        makeLabel(w, QStringLiteral("lblGleitzone"), QStringLiteral("Gleitzone!"), extra(5));
    slidingZone->setStyleSheet(QStringLiteral("color: grey;"));
    slidingZone->hide();
    // The marker wraps its text within 72 by 30 pixels below the right column and stays hidden
    // while its text is empty.
    marginalMarker = makeLabel(w, QStringLiteral("lblGeringfuegig"), {}, QRect(472, 276, 72, 30));
    marginalMarker->setWordWrap(true);
    marginalMarker->setStyleSheet(QStringLiteral("color: red;"));
    marginalMarker->hide();

    // The first caption fits the employee view; showViewButton sets caption, tip and tag again for
    // each view. The button is one pixel taller above and below than a panel.
    viewButton = new QPushButton(QStringLiteral("&Arbeitgeber"), w);
    viewButton->setObjectName(QStringLiteral("Command1"));
    viewButton->setGeometry(extra(12).adjusted(0, -1, 0, 1));

    // Year options along the top; the Euro button at the top right.
    years = new QButtonGroup(w);
    // Option i gets id i and sits at x 2 + 42 · i: the fifth option, id 4, starts at x 170.
    // showYear selects the option whose id is the year minus 1992.
    for (std::size_t i = 0; i < presentation::kYearOptionCount; ++i) {
        const QString caption = qtText(presentation::yearOptionCaption(i));
        QRadioButton* option =
            makeOption(w, years, QStringLiteral("Option3D1_%1").arg(i), static_cast<int>(i),
                       caption, QRect(2 + 42 * static_cast<int>(i), 3, 42, 18),
                       qtText(presentation::yearOptionStatus(stdText(caption))));
        option->setStyleSheet(QStringLiteral("QRadioButton { spacing: 1px; }"));
        // Only the last option gets this tag.
        if (i + 1 == presentation::kYearOptionCount) {
            setTag(option, QStringLiteral("DBTTip:Werte sind geschätzt, können teilweise in der "
                                          "INI-Datei (Programm 'Werte anpassen' eingestellt "
                                          "werden!"));
        }
    }
    // The Euro button is checkable and ends at x 634, the right edge of the third column.
    euroButton = new QPushButton(QStringLiteral("Euro"), w);
    euroButton->setObjectName(QStringLiteral("EURO_Knopf"));
    euroButton->setCheckable(true);
    euroButton->setGeometry(594, 2, 40, 20);
    euroButton->setStatusTip(qtText(presentation::kEuroDisplayExplanation));
    setTag(euroButton,
           QStringLiteral("DBTTip:Umschalten auf Anzeige in Euro (NUR ZUR INFORMATION)"));

    // Tax class, with the hidden controls of the constant-rate mode and of the relief and
    // child-benefit boxes in the same frame.
    taxClassFrame = new QGroupBox(QStringLiteral("Steuerklasse"), w);
    // The frame is 172 pixels wide, so six options of 27 pixels fit in it.
    taxClassFrame->setObjectName(QStringLiteral("fraSteuerklasse"));
    taxClassFrame->setGeometry(4, 236, 172, 52);
    setTag(taxClassFrame,
           QStringLiteral("DBTTip:Doppelklick für Rechnung mit dem Anfangssteuersatz."));
    taxClasses = new QButtonGroup(w);
    const char* const classStatus[6] = {
        "z. B. Ledige oder Verheiratete mit nur einem Einkommen, wenn Ehegatte nicht "
        "einkommensteuerpflichtig",
        "Alleinerziehende mit Kindern",
        "z.B. bei Doppelverdienern für den >60% verdienenden; oder wenn Ehegatte steuerpfltg. "
        "ohne Einkommen",
        "z. B. doppelverdienende Verheiratete mit etwa gleich hohem Einkommen",
        "z. B. bei verheirateten Doppelverdienern für den weniger verdienenden (< 40% des "
        "Gesamteinkommens)",
        "z. B. bei zweitem oder weiterem Arbeitsverhältnis mit Lohnsteuerkarte"};
    // Owned by the work area and made after the frame, so it outlives the options using it.
    auto* tight = new TightOptionStyle(w);
    // Each option's id is its class, so the profile's tax class checks it directly and button(2)
    // is class 2. Class 6 starts at 6 + 27 · 5 = 141 and ends at 168, inside the frame.
    for (int i = 1; i <= 6; ++i) {
        makeOption(taxClassFrame, taxClasses, QStringLiteral("Steuerklasse%1").arg(i), i,
                   QString::number(i), QRect(6 + 27 * (i - 1), 16, 27, 16),
                   QString::fromUtf8(classStatus[i - 1]))
            ->setStyle(tight);
    }
    // The rate field takes the place of the first class options and is shown instead of them in
    // the constant-rate mode.
    constantRate = makeLabel(taxClassFrame, QStringLiteral("Anfangsfeld"), {}, QRect(6, 16, 60, 16),
                             QStringLiteral("Klick, um Steuersatz zu ändern (z.B. Nullsetzen)"));
    constantRate->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    constantRate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    constantRate->setCursor(Qt::PointingHandCursor);
    setTag(constantRate,
           QStringLiteral("DBTTip:Klick, um einen anderen konstanten Steuersatz einzugeben!"));
    constantRate->hide();
    noSoli = new QCheckBox(QStringLiteral("ohne Soli"), taxClassFrame);
    noSoli->setObjectName(QStringLiteral("chkOhneSoli"));
    noSoli->setGeometry(76, 16, 90, 16);
    noSoli->hide();
    // The relief box and the child-benefit box share one place; by showYear's year ranges, 1993 to
    // 1995 against 1996 onwards, at most one of them is shown.
    reliefBox = new QCheckBox(QStringLiteral("Z-Tabelle"), taxClassFrame);
    reliefBox->setObjectName(QStringLiteral("chkZTabelle"));
    reliefBox->setGeometry(6, 33, 100, 16);
    setTag(reliefBox, QStringLiteral("DBTTip:Zur Freistellung des Existenzminimums!"));
    reliefBox->hide();
    childBenefitBox = new QCheckBox(QStringLiteral("Kindergeld"), taxClassFrame);
    childBenefitBox->setObjectName(QStringLiteral("chkKindergeld"));
    childBenefitBox->setGeometry(6, 33, 100, 16);
    childBenefitBox->setStatusTip(
        QStringLiteral("Lohnsteuerberechnung immer ohne Kinderfreibeträge! "
                       "Familienleistungsausgleich erfolgt über das Kindergeld!"));
    setTag(childBenefitBox, QStringLiteral("DBTTip:Darf nicht abgeschaltet werden! Dann Anzeige "
                                           "der Bemessung für Soli und Kirchensteuer, NICHT "
                                           "Lohnsteuer!"));
    childBenefitBox->hide();

    tableFrame = new QGroupBox(QStringLiteral("Tabelle"), w);
    tableFrame->setObjectName(QStringLiteral("fraTabelle"));
    tableFrame->setGeometry(4, 290, 172, 34);
    setTag(tableFrame, QStringLiteral("DBTTip:Art der zu verwendenden Lohnsteuertabelle!"));
    // Table option ids are 0 for the general and 1 for the special table.
    tables = new QButtonGroup(w);
    const QString tableTag = QStringLiteral(
        "DBTTip:Linker Mausklick und SV-Werte bleiben; RECHTER Mausklick für SV-Werte NULL!");
    setTag(makeOption(tableFrame, tables, QStringLiteral("VorPausch0"), 0,
                      QStringLiteral("allgemeine"), QRect(6, 15, 82, 16)),
           tableTag);
    setTag(makeOption(tableFrame, tables, QStringLiteral("VorPausch1"), 1,
                      QStringLiteral("besondere"), QRect(88, 15, 80, 16)),
           tableTag);

    childFrame = new QGroupBox(QStringLiteral("Kinderfreibeträge"), w);
    childFrame->setObjectName(QStringLiteral("fraKinder"));
    childFrame->setGeometry(180, 236, 134, 86);
    children = new QButtonGroup(w);
    // The first column holds "keine" and "mehr" and is the wider one.
    constexpr int kChildColumns[3] = {4, 56, 96};
    // Ten options in rows of three: option i goes to column i % 3 and row i / 3, so "mehr" (9)
    // starts the fourth row at x 4, y 65, and the edit for more children stands right of it.
    const char* const childCaptions[10] = {"keine", "0,5", "1",   "1,5", "2",
                                           "2,5",   "3",   "3,5", "4",   "mehr"};
    for (int i = 0; i < 10; ++i) {
        makeOption(childFrame, children, QStringLiteral("Kinder%1").arg(i), i,
                   QString::fromUtf8(childCaptions[i]),
                   QRect(kChildColumns[i % 3], 14 + 17 * (i / 3), i % 3 == 0 ? 52 : 40, 16));
    }
    moreChildren = new QLineEdit(childFrame);
    moreChildren->setObjectName(QStringLiteral("MehrKind"));
    moreChildren->setGeometry(58, 64, 44, 17);
    setTag(moreChildren, QStringLiteral("DBTTip:Anzahl nicht begrenzt, ggf. erfolgt Rundung auf "
                                        "--,5."));
    moreChildren->hide();

    makeLabel(w, QStringLiteral("lblKommentar"), QStringLiteral("Kommentar:"),
              QRect(4, 326, 80, 14));
    makeLabel(w, QStringLiteral("lblID"), QStringLiteral("ID-Nr.:"), QRect(180, 326, 44, 14));
    // A new case starts with the ID "1".
    caseId = new QLineEdit(QStringLiteral("1"), w);
    caseId->setObjectName(QStringLiteral("ID"));
    caseId->setGeometry(226, 324, 88, 17);
    caseId->setStatusTip(
        QStringLiteral("Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc."));
    setTag(caseId, QStringLiteral("DBTTip:Personalnummer zur Zuordnung von Datensätzen in der "
                                  "exportierten Datei!"));
    comment = new QPlainTextEdit(w);
    comment->setObjectName(QStringLiteral("Kommentar"));
    comment->setGeometry(4, 342, 310, 47);
    // The comment box is small, so its scroll bar always shows that more lines may follow.
    comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    courier.setBold(false);
    comment->setFont(courier);
    // The box is only a few lines high: a slim margin keeps three of them in view.
    comment->document()->setDocumentMargin(1);
    comment->setStatusTip(QStringLiteral("Diese Erläuterung wird gespeichert! Zeilenende mit "
                                         "'enter' abschließen! Tabulator mit Strg+TAB!"));
    setTag(comment, QStringLiteral("DBTTip:Text wird mit maximal 6 Zeilen gedruckt. Kann z. B. "
                                   "Adresse enthalten oder Bemerkungen zum Fall."));

    // Lower strip: month, date, weekday, icon, version and the clock.
    monthBar = makeBar(w, QStringLiteral("Monatsgeber"), Qt::Horizontal, 1, 12,
                       QRect(kRightLabelX, 278, 150, 16));
    // The month bar runs from 1 to 12; a page step of 1 makes a click on the track move one month,
    // like the arrows.
    monthBar->setPageStep(1);
    setTag(monthBar, QStringLiteral("DBTTip:Berechnungsmonat - Bitte z. B. 1999 beachten, weil "
                                    "sich ab 1.4. der RV-Beitrag änderte!"));
    monthCaption = new QLineEdit(w);
    monthCaption->setObjectName(QStringLiteral("Monat"));
    monthCaption->setGeometry(kRightLabelX, 296, 150, 17);
    monthCaption->setAlignment(Qt::AlignCenter);
    monthCaption->setStatusTip(
        QStringLiteral("Berechnungsmonat, berücksichtigt auch unterjährige Änderungen!"));
    setTag(monthCaption, QStringLiteral("DBTTip:Automatisch eingetragener Berechnungsmonat, "
                                        "überschreibbar, wird so automatisch in die Überschrift "
                                        "eines Ausdrucks übernommen!"));
    const QString dateStatus = QStringLiteral("Zeit ist Geld! - Haben Sie heute noch etwas vor?");
    date = makeLabel(w, QStringLiteral("lblDatum"), shortDate(today),
                     QRect(kRightLabelX, 318, 150, 15), dateStatus);
    // QDate counts Monday as day 1, so dayOfWeek() - 1 indexes this table; an invalid date leaves
    // the weekday empty.
    static const char* const kWeekdays[7] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                             "Freitag", "Samstag",  "Sonntag"};
    weekday =
        makeLabel(w, QStringLiteral("lblWochentag"),
                  today.isValid() ? QString::fromUtf8(kWeekdays[today.dayOfWeek() - 1]) : QString(),
                  QRect(kRightLabelX, 334, 150, 15), dateStatus);
    icon = makeLabel(w, QStringLiteral("Anzeige1"), {}, QRect(kRightLabelX, 352, 32, 32),
                     qtText(presentation::kMakerNotice));
    setTag(icon, QStringLiteral("DBTTip:Aktualisierungen gibt es auf der Homepage des Autors."));
    version = makeLabel(w, QStringLiteral("lblVersion"),
                        QStringLiteral("V ") + qtText(presentation::kVersion),
                        QRect(kRightLabelX + 38, 368, 80, 15));
    setTag(version, QStringLiteral("DBTTip:Version des Programms"));
    // The clock takes the lower right corner beside the month bar.
    clock = new ClockPanels(w, 547, 290, 87);
}

} // namespace app
