/*
 * Side window that compares a married couple's tax-class combinations without changing the case.
 * The constructor takes the year values from the case once, builds the inputs, options,
 * child-allowance groups, results page and child-benefit field, then computes. Every input's
 * change signal ends in recompute. recompute reads all widgets into m_input (readInputs), runs
 * compareCouples with m_year, and hands m_result to the results page (showResults). Printing
 * reuses the stored m_input and m_result. Signals fired while the widgets are still being created
 * are dropped by recompute's null check.
 */
#include "couples/couples_window.h"

#include "couples/couples_results_page.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "engine/year_tables.h"
#include "output/document_print.h"
#include "output/print_settings.h"
#include "presentation/amount_text.h"
#include "presentation/panel_messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace couples {

namespace {

using app::qtText;
using app::setTag;
using engine::Money;

// Prepends the "DBTTip:" prefix that every tag in this file carries; the text is read as UTF-8 so
// umlauts survive.
QString tip(const char* text) {
    return QStringLiteral("DBTTip:") + QString::fromUtf8(text);
}

constexpr char kFieldHint[] = "Mit Enter oder Tabulator ins nächste Feld.";

} // namespace

// m_year is declared before m_suffix, so it is already set when m_suffix is built from
// m_year.year; all later build steps also read m_year.
CouplesWindow::CouplesWindow(app::WindowContext& context, const engine::Case& current,
                             QWidget* parent)
    : SideWindow(context, parent), m_year(CouplesYear::of(current)),
      m_suffix(presentation::CurrencySuffix(m_year.year, context.view().eurInsteadOfSymbol())) {
    setObjectName(QStringLiteral("Steuerklassenwahl"));
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    auto* outer = new QVBoxLayout(this);
    auto* validity = new QLabel(qtText(validityText(m_year.year)), this);
    validity->setObjectName(QStringLiteral("Gueltig"));
    app::setRed(validity, true);
    outer->addWidget(validity);

    auto* top = new QHBoxLayout;
    auto* inputs = new QGridLayout;
    buildInputs(inputs);
    top->addLayout(inputs);
    top->addWidget(buildOptions());
    outer->addLayout(top);
    auto* childRow = new QHBoxLayout;
    childRow->addWidget(
        buildChildren("KindFrau", QStringLiteral("Kinderfreibeträge der Ehefrau"), m_wife));
    QWidget* husbandChildren =
        buildChildren("KindMann", QStringLiteral("Kinderfreibeträge des Ehemannes"), m_husband);
    husbandChildren->setStatusTip(QStringLiteral("... und korrigieren Sie ggf. hier!"));
    childRow->addWidget(husbandChildren);
    outer->addLayout(childRow);
    auto* hint = new QLabel(QStringLiteral("Bitte geben Sie die Kinderfreibeträge ein, die der "
                                           "Partner hätte, wenn er in Steuerklasse 3 oder 4 "
                                           "wäre!!!!"),
                            this);
    app::setRed(hint, true);
    hint->setWordWrap(true);
    outer->addWidget(hint);
    // buildResults creates m_benefit, the last widget recompute waits for; until then any
    // recompute triggered while building returns at once.
    outer->addWidget(buildResults());

    auto* buttons = new QHBoxLayout;
    auto* printButton = new QPushButton(QStringLiteral("&Drucken"), this);
    printButton->setObjectName(QStringLiteral("Drucken"));
    setTag(printButton, tip("Druck dieser Übersicht mit vorheriger Abfrage!"));
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    close->setObjectName(QStringLiteral("Schliessen"));
    close->setStatusTip(QStringLiteral("Dieses Fenster wird geschlossen."));
    setTag(close, tip("Dieses Fenster wird wieder geschlossen."));
    for (QPushButton* b : {printButton, close}) {
        b->setAutoDefault(false);
    }
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    connect(printButton, &QPushButton::clicked, this, &CouplesWindow::print);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The child benefit starts at zero in fixed format. recompute then shows the first result with
    // every widget in place, and the tooltip switch is applied to the widgets just created.
    m_benefit->setText(qtText(presentation::fixedText(Money(), context.format())));
    recompute();
    applyTooltipSwitch();
}

// Lays out header row 0, the wife in row 1 and the husband in row 2, with amounts in columns 1–3,
// the special-table box in column 4 and church in column 5. m_churchHead is kept so that
// showResults can hide it.
void CouplesWindow::buildInputs(QGridLayout* grid) {
    const QString currency =
        qtText(presentation::inputCurrency(m_year.year, context().view().eurInsteadOfSymbol()));
    auto* vlHead = new QLabel(QStringLiteral("AG-Anteil an VL zus."), this);
    vlHead->setStatusTip(QStringLiteral(
        "Nur den ARBEITGEBERANTEIL der VL hier eintragen, wenn ZUSÄTZLICH zum Brutto!"));
    auto* extraHead = new QLabel(QStringLiteral("zus. Frei- beträge"), this);
    extraHead->setStatusTip(QStringLiteral(
        "Zusätzliche Freibeträge pro Jahr eingeben, sie können ggf. auch aufgeteilt werden!"));
    m_churchHead = new QLabel(QStringLiteral("Kirchen- steuer?"), this);
    grid->addWidget(new QLabel(QStringLiteral("Bruttolohn in ") + currency, this), 0, 1);
    grid->addWidget(vlHead, 0, 2);
    grid->addWidget(extraHead, 0, 3);
    grid->addWidget(m_churchHead, 0, 5);
    for (int row = 1; row <= 2; ++row) {
        SpouseBoxes& s = row == 1 ? m_wife : m_husband;
        const QString who = row == 1 ? QStringLiteral("Frau") : QStringLiteral("Mann");
        grid->addWidget(
            new QLabel(row == 1 ? QStringLiteral("Ehefrau") : QStringLiteral("Ehemann"), this), row,
            0);
        // Each amount field starts at "0", recomputes on every keystroke, moves focus on Enter and
        // gets an object name such as "LohnFrau" or "VLMann".
        const auto field = [&](const QString& name, int column, const char* tag) {
            auto* box = new QLineEdit(this);
            box->setObjectName(name + who);
            box->setMaxLength(kFieldLength);
            box->setAlignment(Qt::AlignRight);
            box->setStatusTip(QString::fromUtf8(kFieldHint));
            if (tag != nullptr) {
                setTag(box, tip(tag));
            }
            app::makeAmountBox(box);
            box->setText(QStringLiteral("0"));
            grid->addWidget(box, row, column);
            connect(box, &QLineEdit::textChanged, this, &CouplesWindow::recompute);
            // Enter moves to the next field; the buttons have autoDefault off, so Enter does not
            // trigger print or close.
            connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
            connect(box, &QLineEdit::editingFinished, this, [this, box] {
                // A text that is no number becomes 0 when the field is left.
                if (!app::parseAmount(box->text(), context().format())) {
                    box->setText(QStringLiteral("0"));
                }
            });
            return box;
        };
        s.wage = field(QStringLiteral("Lohn"), 1, nullptr);
        s.vl = field(QStringLiteral("VL"), 2,
                     "Ein NICHT im Bruttolohn enthaltener Arbeitgeberbeitrag zu "
                     "vermögensbildenen Leistungen!");
        s.extra = field(QStringLiteral("Frei"), 3,
                        "Zusätzlichen JÄHRLICHEN Freibetrag angeben (kann evtl.aufgeteilt werden!");
        // The VL fields are also checked against the pre-1999 monthly limit on each change.
        connect(s.vl, &QLineEdit::textChanged, this, [this, box = s.vl] { checkVl(box); });
        s.special = new QCheckBox(this);
        s.special->setObjectName(QStringLiteral("Bes") + who);
        setTag(s.special, tip("Ankreuzen bei besonderer Lohnsteuertabelle"));
        s.church = new QCheckBox(this);
        s.church->setObjectName(QStringLiteral("Kirche") + who);
        setTag(s.church, tip("Ankreuzen, wenn Kirchensteuer berücksichtigt werden soll!\""));
        grid->addWidget(s.special, row, 4, Qt::AlignCenter);
        grid->addWidget(s.church, row, 5, Qt::AlignCenter);
        for (QCheckBox* box : {s.special, s.church}) {
            connect(box, &QCheckBox::toggled, this, &CouplesWindow::recompute);
        }
    }
    grid->addWidget(new QLabel(QStringLiteral("x = besondere Tabelle"), this), 3, 3, 1, 3,
                    Qt::AlignRight);
}

// Nine radio options with ids 0–8 stand for 0 to 4 child allowances in steps of 0.5; readInputs
// turns the id back with 0.5*id. Id 0 reads "keine" and, for example, id 3 reads countText(1.5),
// which is "1,5".
QWidget* CouplesWindow::buildChildren(const char* prefix, const QString& caption,
                                      SpouseBoxes& boxes) {
    auto* frame = new QGroupBox(caption, this);
    setTag(frame, tip("In der Regel sind die Kinderfreibeträge für Ehefrau und Ehemann GLEICH!"));
    auto* row = new QHBoxLayout(frame);
    boxes.children = new QButtonGroup(frame);
    for (int i = 0; i <= 8; ++i) {
        const QString text =
            i == 0 ? QStringLiteral("keine") : qtText(countText(i * 0.5, context().format()));
        auto* option = new QRadioButton(text, frame);
        option->setObjectName(QString::fromLatin1(prefix) + QString::number(i));
        option->setChecked(i == 0);
        boxes.children->addButton(option, i);
        row->addWidget(option);
    }
    // Only the wife's group copies its choice to the husband and resets the child benefit; the
    // husband's group only recomputes, so his count can differ afterwards.
    if (&boxes == &m_wife) {
        connect(boxes.children, &QButtonGroup::idClicked, this, &CouplesWindow::chooseWifeChildren);
    } else {
        connect(boxes.children, &QButtonGroup::idClicked, this, &CouplesWindow::recompute);
    }
    return frame;
}

// Z-Tabelle and Soli start checked even when hidden: Z-Tabelle is shown only for 1993–1995, and
// Soli only when the year has a Soli rate.
QWidget* CouplesWindow::buildOptions() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    m_zTable = new QCheckBox(QStringLiteral("Z-Tabelle"), box);
    m_zTable->setObjectName(QStringLiteral("ZTabelle"));
    m_zTable->setChecked(true);
    m_zTable->setVisible(hasZTable(m_year.year));
    m_soli = new QCheckBox(QStringLiteral("Solibeitrag hinzurechnen"), box);
    m_soli->setObjectName(QStringLiteral("Soli"));
    m_soli->setChecked(true);
    m_soli->setVisible(m_year.soliRate > 0);
    setTag(m_soli, tip("Ankreuzen, wenn Solibeitrag mit aufsummiert werden soll!\""));
    m_churchTax = new QCheckBox(QStringLiteral("Kirchensteuer hinzurechnen"), box);
    m_churchTax->setObjectName(QStringLiteral("Kirchensteuer"));
    setTag(m_churchTax, tip("Ankreuzen, wenn Kirchensteuer mit aufsummiert werden soll!\""));
    m_rate8 = new QRadioButton(QStringLiteral("8%"), box);
    m_rate8->setObjectName(QStringLiteral("Satz8"));
    m_rate8->setChecked(true);
    m_rate9 = new QRadioButton(QStringLiteral("9%"), box);
    m_rate9->setObjectName(QStringLiteral("Satz9"));
    auto* rates = new QHBoxLayout;
    rates->addWidget(m_rate8);
    rates->addWidget(m_rate9);
    for (QWidget* w : {static_cast<QWidget*>(m_zTable), static_cast<QWidget*>(m_soli),
                       static_cast<QWidget*>(m_churchTax)}) {
        layout->addWidget(w);
    }
    layout->addLayout(rates);
    // Only m_rate8 of the two rate buttons is connected. They share a parent and switch each
    // other, so every rate change toggles m_rate8 and triggers one recompute.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(m_zTable), static_cast<QAbstractButton*>(m_soli),
          static_cast<QAbstractButton*>(m_churchTax), static_cast<QAbstractButton*>(m_rate8)}) {
        connect(b, &QAbstractButton::toggled, this, &CouplesWindow::recompute);
    }
    return box;
}

// Holds the results page, the editable monthly child benefit with its currency, a small table of
// the year's benefit amounts, and the post-1996 note.
QWidget* CouplesWindow::buildResults() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    const bool from1996 = hasChildBenefitBlock(m_year.year);
    m_results = new CouplesResultsPage(m_year.year, box);
    m_results->setObjectName(QStringLiteral("Ergebnis"));
    layout->addWidget(m_results);
    clearExplanationOver(m_results);
    auto* benefitRow = new QHBoxLayout;
    benefitRow->addWidget(
        new QLabel(QStringLiteral("Die Höhe des monatlichen Kindergeldes beträgt:"), box));
    m_benefit = new QLineEdit(box);
    m_benefit->setObjectName(QStringLiteral("Kindergeld"));
    m_benefit->setMaxLength(kFieldLength);
    m_benefit->setAlignment(Qt::AlignRight);
    m_benefit->setStatusTip(QStringLiteral("Bitte ändern, falls erforderlich!"));
    setTag(m_benefit, tip("Sie können diesen Wert korrigieren!"));
    app::makeAmountBox(m_benefit);
    connect(m_benefit, &QLineEdit::textChanged, this, &CouplesWindow::recompute);
    benefitRow->addWidget(m_benefit);
    const QString unit =
        qtText(presentation::inputCurrency(m_year.year, context().view().eurInsteadOfSymbol()));
    benefitRow->addWidget(new QLabel(unit, box));
    auto* table = new QVBoxLayout;
    const char* texts[] = {" für das erste", " für das zweite", " für das dritte Kind",
                           " für jedes weitere Kind"};
    // n = 1–3 give the first three children and n = 4 gives each further child, as childBenefitFor
    // returns them for this year.
    for (int n = 1; n <= 4; ++n) {
        table->addWidget(new QLabel(QString::number(engine::childBenefitFor(m_year.year, n)) +
                                        QLatin1Char(' ') + unit + QString::fromUtf8(texts[n - 1]),
                                    box));
    }
    benefitRow->addLayout(table);
    layout->addLayout(benefitRow);
    auto* note = new QLabel(
        QStringLiteral("Seit 1996 erfolgt der Familienleistungsausgleich entweder über das "
                       "Kindergeld (die Regel) oder über Kinderfreibeträge (bei hohen Einkommen). "
                       "Der zweite Fall erfolgt im Rahmen der Veranlagung im Folgejahr von Amts "
                       "wegen!"),
        box);
    note->setWordWrap(true);
    note->setVisible(from1996);
    layout->addWidget(note);
    return box;
}

// A field that does not parse counts as 0 here without its text being changed. Each child group
// always has one option checked, so checkedId stays within 0–8.
void CouplesWindow::readInputs() {
    const common::NumberFormat& format = context().format();
    const auto amount = [&format](const QLineEdit* box) {
        return app::parseAmount(box->text(), format).value_or(Money());
    };
    for (int i = 0; i < 2; ++i) {
        const SpouseBoxes& b = i == 0 ? m_wife : m_husband;
        Spouse& s = i == 0 ? m_input.wife : m_input.husband;
        // The values follow Spouse's member order: wage, vl, extra, special, childAllowances,
        // church.
        s = {amount(b.wage),
             amount(b.vl),
             amount(b.extra),
             b.special->isChecked(),
             0.5 * b.children->checkedId(),
             b.church->isChecked()};
    }
    m_input.zTable = m_zTable->isChecked();
    // Soli counts only if the year has a rate, because the hidden box stays checked.
    m_input.soli = m_soli->isChecked() && m_year.soliRate > 0;
    m_input.churchTax = m_churchTax->isChecked();
    // Any state other than 9% checked gives 8.
    m_input.churchRate = m_rate9->isChecked() ? 9 : 8;
    m_input.childBenefit = amount(m_benefit);
}

// Connected to every input and also public. Signals such as the fields' initial "0" fire before
// buildResults has run, and m_benefit and m_rate9 are created last among the widgets read here.
void CouplesWindow::recompute() {
    if (m_benefit == nullptr || m_rate9 == nullptr) {
        return; // still being built
    }
    readInputs();
    m_result = compareCouples(m_year, m_input);
    showResults();
}

// The per-spouse church boxes, their header and the rate buttons are visible only while church tax
// is ticked, but readInputs still reads them. The tooltip switch is applied again because
// showResult changes the sums' tags.
void CouplesWindow::showResults() {
    m_results->showResult(m_result, m_input.childBenefit, m_suffix, context().format());
    const bool church = m_churchTax->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(m_wife.church), static_cast<QWidget*>(m_husband.church),
          m_churchHead, static_cast<QWidget*>(m_rate8), static_cast<QWidget*>(m_rate9)}) {
        w->setVisible(church);
    }
    applyTooltipSwitch();
}

// The quick check lets ordinary keystrokes pass. For example, in 1998 typing "100" passes at "10"
// and is refused at "100". Setting the text to 78 fires textChanged again, and 78 is not refused,
// so the message is not repeated.
void CouplesWindow::checkVl(QLineEdit* box) {
    const std::optional<Money> vl = app::parseAmount(box->text(), context().format());
    if (!vl || !vlRefused(*vl, m_year.year)) {
        return;
    }
    // After the keystroke has been handled: the message, then 78 and the focus.
    QTimer::singleShot(0, this, [this, box] {
        // The text is parsed again because it may have changed before the deferred call runs.
        const std::optional<Money> now = app::parseAmount(box->text(), context().format());
        if (!now || !vlRefused(*now, m_year.year)) {
            return;
        }
        context().prompts().message(
            {common::MessageIcon::Exclamation,
             "Falsche Eingabe",
             {"Höchster Wert für vermögenswirksame Leistungen ist 78 DM pro Monat!"}});
        box->setText(QString::number(kMaxVlBefore1999));
        box->setFocus();
    });
}

void CouplesWindow::chooseWifeChildren(int option) {
    // The wife's choice is the husband's too, and brings the child benefit of her count.
    m_husband.children->button(option)->setChecked(true);
    // This replaces any hand-entered child benefit. For example, option 3 gives 1.5 allowances,
    // which in 2003 is 308 per the tests. setChecked on the husband's button does not emit
    // idClicked, so only this function's own calls recompute.
    m_benefit->setText(qtText(presentation::fixedText(
        defaultChildBenefit(0.5 * option, m_year.year), context().format())));
    recompute();
}

// Asks first; anything but Ok prints nothing. The print uses the last computed input and result,
// which match the widgets because every change recomputes.
void CouplesWindow::print() {
    const app::Answer answer =
        context().prompts().question({common::MessageIcon::Question,
                                      "Drucken?",
                                      {"Möchten Sie den Steuerklassenvergleich wirklich drucken?"}},
                                     app::QuestionButtons::OkCancel);
    if (answer != app::Answer::Ok) {
        return;
    }
    const output::PrintSettings settings = output::printSettingsFrom(context().settings().start);
    const CouplesPrint print{
        kWindowTitle,
        presentation::inputCurrency(m_year.year, context().view().eurInsteadOfSymbol()),
        m_suffix,
        settings.footerOn,
        settings.footerStartText,
        output::startDateText(context())};
    const std::vector<std::string> lines =
        printLines(m_year, m_input, m_result, print, context().format());
    const std::string validity = validityText(m_year.year);
    // The layout callback builds the document for the page frame it is given, from lines and a
    // validity text computed once before.
    output::printLaidOut(context(), [&](const output::PageFrame& frame) {
        return couplesDocument(kWindowTitle, validity, lines, frame);
    });
}

} // namespace couples
