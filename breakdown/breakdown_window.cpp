/*
 * A dialog that computes a Breakdown once from the current case, when it is built, and lays it out
 * in a grid. The employee cells are filled once. The employer cells are kept in m_employerCells
 * and refilled by showEmployerBlock whenever the correction checkbox toggles. The table copy, the
 * green branch-total labels and printing all read the same stored breakdown, and corrected()
 * chooses which employer block and employee total they use.
 */
#include "breakdown/breakdown_window.h"

#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "common/atomic_write.h"
#include "output/document_print.h"
#include "output/print_painter.h"
#include "output/printer_choice_dialog.h"
#include "presentation/amount_text.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace breakdown {

namespace {

using app::qtText;
using app::setTag;

constexpr char kFlatTaxTag[] = "DBTTip:Auch pauschale Kirchensteuer und pauschaler Soli!";
// The same text as the correction lines of the printed page.
constexpr char kCorrectionCaption[] = "Einmalzahlung erfolgte Netto (AG trägt Beiträge,";
constexpr char kCorrectionNote[] = "Korrektur für Nacherhebungsverfahren von Beiträgen)";

// A label that runs an action when clicked: the green branch totals.
class ClickLabel : public QLabel {
public:
    // clicked is called without a check, so it must hold a callable.
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
        : QLabel(text, parent), m_clicked(std::move(clicked)) {}

protected:
    // Only a left click runs the action; any other button is ignored.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            m_clicked();
        }
    }

private:
    std::function<void()> m_clicked;
};

// A sunken, right-aligned value panel at least 86 pixels wide. The object name identifies the cell
// by row and column.
QLabel* cell(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(86);
    return label;
}

QLabel* caption(QWidget* parent, const QString& text, bool bold = false) {
    auto* label = new QLabel(text, parent);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

BreakdownWindow::BreakdownWindow(app::WindowContext& context, QWidget* parent)
    : SideWindow(context, parent), m_case(context.model().currentCase()) {
    setObjectName(QStringLiteral("Aufteilung"));
    setWindowTitle(QStringLiteral("Aufteilung der Abgaben"));
    // When the model holds a net one-off state, its result before the payment switches the
    // breakdown to net mode; otherwise the ordinary one-off parts are used.
    const auto& shown = context.model().netOneOff();
    m_breakdown = computeBreakdown(
        m_case,
        shown ? std::optional<NetOneOffBefore>(NetOneOffBefore{shown->before}) : std::nullopt);
    const Breakdown& b = m_breakdown;
    const TextOptions text = textOptions();
    const auto amount = [&](engine::Money m) {
        return qtText(presentation::AmountText(m, text.suffix, text.format));
    };

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    outer->addLayout(grid);
    const QString middle = qtText(b.middleHeader());
    int row = 0;
    // The block caption goes in column 1 and "Monat" in column 2. The middle header (which alone
    // gets the object name) and "= Summe" fill columns 3 and 4, but only with a one-off payment.
    // Column 0 is left for the green totals.
    const auto headers = [&](const QString& block, const QString& name) {
        grid->addWidget(caption(this, block, true), row, 1);
        auto* month = caption(this, QStringLiteral("Monat"), true);
        month->setAlignment(Qt::AlignRight);
        grid->addWidget(month, row, 2);
        if (b.hasOneOff) {
            auto* m = caption(this, middle, true);
            m->setObjectName(name);
            m->setAlignment(Qt::AlignRight);
            grid->addWidget(m, row, 3);
            auto* sum = caption(this, QStringLiteral("= Summe"), true);
            sum->setAlignment(Qt::AlignRight);
            grid->addWidget(sum, row, 4);
        }
        ++row;
    };
    headers(QStringLiteral("Arbeitnehmer"), QStringLiteral("KopfAN"));
    for (std::size_t i = 0; i < kEmployeeRows; ++i) {
        // The two sum rows, Steuersumme and SV-AN, are shown in bold.
        QLabel* label = caption(this, qtText(kEmployeeCaptions[i]), i == TaxSum || i == SvEmployee);
        if (i == FlatTax) {
            setTag(label, QString::fromUtf8(kFlatTaxTag));
        } else if (i == Chamber) {
            setTag(label, QStringLiteral("DBTTip:Nur Bremen und Saarland."));
        }
        grid->addWidget(label, row, 1);
        const engine::Money values[3] = {b.employee[i].month, b.employee[i].middle,
                                         b.employee[i].sum};
        // There is one value cell per row without a one-off payment and three with one. Employee
        // cells are named AN<row>_<column>.
        for (int c = 0; c < (b.hasOneOff ? 3 : 1); ++c) {
            QLabel* value = cell(this, QStringLiteral("AN%1_%2").arg(i).arg(c));
            value->setText(amount(values[c]));
            grid->addWidget(value, row, 2 + c);
        }
        ++row;
    }
    // An empty row of at least 8 pixels separates the employee block from the employer block.
    grid->setRowMinimumHeight(row++, 8);
    headers(QStringLiteral("Arbeitgeber"), QStringLiteral("KopfAG"));
    // The window shows the employer's contributions first, the flat taxes after their sum.
    const std::size_t windowOrder[kEmployerRows] = {
        EmployerKv,      EmployerRv, EmployerAv, EmployerPv, SvEmployer,
        EmployerFlatTax, Levy1,      Levy2,      Bg,         NonWageCost};
    int green = 0;
    // Grid rows follow windowOrder, but cells are stored by enum index. That lets
    // showEmployerBlock fill them by index regardless of display order.
    for (const std::size_t i : windowOrder) {
        QLabel* label =
            caption(this, qtText(kEmployerCaptions[i]), i == SvEmployer || i == NonWageCost);
        if (i == EmployerFlatTax) {
            setTag(label, QString::fromUtf8(kFlatTaxTag));
        }
        grid->addWidget(label, row, 1);
        // Without a one-off payment only column 0 gets a cell. showEmployerBlock writes only
        // through entries that hold a label.
        for (int c = 0; c < (b.hasOneOff ? 3 : 1); ++c) {
            m_employerCells[i][static_cast<std::size_t>(c)] =
                cell(this, QStringLiteral("AG%1_%2").arg(i).arg(c));
            grid->addWidget(m_employerCells[i][static_cast<std::size_t>(c)], row, 2 + c);
        }
        // Green totals go on the rows KV, RV, AV, PV and SV-AG. Because windowOrder lists the four
        // branches before SV-AG, green indices 0 to 3 match branchTotals and index 4 takes
        // svTotal. The flat-tax row is excluded explicitly, since its index 0 is also below
        // SvEmployer.
        if (i != EmployerFlatTax && i <= SvEmployer) {
            const int index = green++;
            const engine::Money total =
                index < 4 ? b.branchTotals[static_cast<std::size_t>(index)] : b.svTotal;
            // Clicking a branch total copies all four branch lines plus "ges."; clicking the SV-AG
            // total copies only svTotal.
            auto* label5 = new ClickLabel(qtText(fixedTotal(total, text.format)), this,
                                          [this, index] { copyBranchTotals(index); });
            label5->setObjectName(QStringLiteral("Gesamt%1").arg(index));
            label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label5->setStyleSheet(QStringLiteral("color: #008000;"));
            label5->setCursor(Qt::PointingHandCursor);
            label5->setStatusTip(index < 4 ? QStringLiteral("Gesamtbeitrag AN und AG (Klick: "
                                                            "alle Zweige in die Zwischenablage)")
                                           : QStringLiteral("Gesamtbeitrag zur Sozialversicherung "
                                                            "(Klick: in die Zwischenablage)"));
            grid->addWidget(label5, row, 0);
        }
        ++row;
    }

    m_correction = new QCheckBox(QString::fromUtf8(kCorrectionCaption), this);
    m_correction->setObjectName(QStringLiteral("Korrektur"));
    setTag(m_correction, QStringLiteral("DBTTip:Die zusätzlichen AN-Beiträge zur SV aus einer "
                                        "Nettoeinmalzahlung werden dem AG zugerechnet."));
    auto* note = new QLabel(QString::fromUtf8(kCorrectionNote), this);
    note->setObjectName(QStringLiteral("KorrekturHinweis"));
    note->setIndent(20);
    outer->addWidget(m_correction);
    outer->addWidget(note);
    // Without a one-off payment the checkbox and its note are hidden. corrected() also checks
    // hasOneOff, so a checked state has no effect in that case.
    m_correction->setVisible(b.hasOneOff);
    note->setVisible(b.hasOneOff);
    connect(m_correction, &QCheckBox::toggled, this, &BreakdownWindow::showEmployerBlock);

    // Narrow, the buttons stand one below the other; wide, side by side.
    QBoxLayout* buttons = b.hasOneOff ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                      : static_cast<QBoxLayout*>(new QVBoxLayout);
    // The three buttons are laid out side by side with a one-off payment and stacked without one;
    // each one carries its tag.
    const auto button = [&](const char* name, const char* label, const char* tag) {
        auto* pushButton = new QPushButton(QString::fromUtf8(label), this);
        pushButton->setObjectName(QString::fromLatin1(name));
        setTag(pushButton, QString::fromUtf8(tag));
        buttons->addWidget(pushButton);
        return pushButton;
    };
    connect(button("Zwischenablage", "&Zwischenablage",
                   "DBTTip:Die komplette Tabelle wird in die Zwischenablage kopiert!"),
            &QPushButton::clicked, this, &BreakdownWindow::copyTable);
    connect(button("Drucken", "&Drucken", "DBTTip:Die komplette Tabelle wird gedruckt!"),
            &QPushButton::clicked, this, &BreakdownWindow::print);
    connect(button("Schliessen", "&Schließen", "DBTTip:Das Fenster wird geschlossen."),
            &QPushButton::clicked, this, &QDialog::accept);
    outer->addLayout(buttons);
    // The dialog keeps the size its layout asks for, which differs between the one-column and
    // three-column tables.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The employer cells are created empty, so this first fill is needed. It runs after
    // m_correction exists because corrected() dereferences it.
    showEmployerBlock();
    clearExplanationOver(this);
    applyTooltipSwitch();
}

// The currency suffix depends on the case's year and on the view's flag for writing EUR instead of
// the symbol.
TextOptions BreakdownWindow::textOptions() const {
    return TextOptions{
        presentation::CurrencySuffix(m_case.profile().Year, context().view().eurInsteadOfSymbol()),
        context().format()};
}

bool BreakdownWindow::corrected() const {
    return m_correction->isChecked() && m_breakdown.hasOneOff;
}

// Goes through all three columns of every row; cells that were not created are skipped.
void BreakdownWindow::showEmployerBlock() {
    const TextOptions text = textOptions();
    const auto& block = m_breakdown.employerBlock(corrected());
    for (std::size_t i = 0; i < kEmployerRows; ++i) {
        const engine::Money values[3] = {block[i].month, block[i].middle, block[i].sum};
        for (std::size_t c = 0; c < 3; ++c) {
            if (QLabel* label = m_employerCells[i][c]) {
                label->setText(
                    qtText(presentation::AmountText(values[c], text.suffix, text.format)));
            }
        }
    }
}

QString BreakdownWindow::tableText() const {
    return qtText(clipboardText(m_breakdown, corrected(), textOptions()));
}

void BreakdownWindow::copyTable() {
    QGuiApplication::clipboard()->setText(tableText());
}

// Indices below 4 copy the whole branch-totals text, and index 4 copies only the SV total.
void BreakdownWindow::copyBranchTotals(int label) {
    QGuiApplication::clipboard()->setText(
        label < 4 ? qtText(branchTotalsText(m_breakdown, context().format()))
                  : qtText(fixedTotal(m_breakdown.svTotal, context().format())));
}

// Builds the print request from the current state: clamped print settings from the start settings,
// the correction state, and the comment only when requested. The date is the settings' start date
// in the system's short format, and the benefit in kind is formatted like the other amounts.
output::Document BreakdownWindow::page(bool withComment, const output::PageFrame& frame) const {
    PrintRequest request;
    request.text = textOptions();
    request.settings = output::clamped(output::printSettingsFrom(context().settings().start));
    request.corrected = corrected();
    request.comment = withComment ? m_case.profile().Comment : std::string();
    request.printDate = app::stdText(
        QLocale::system().toString(context().settings().startDate, QLocale::ShortFormat));
    request.benefitInKindText = presentation::AmountText(
        engine::Money::fromDouble(engine::fourDecimals(m_case.profile().BenefitInKind)),
        request.text.suffix, request.text.format);
    return printDocument(m_case, m_breakdown, request, frame);
}

// The comment question comes first. Cancel prints nothing, Yes includes the comment, and No prints
// without it. The page itself is laid out inside the callback from the frame that printLaidOut
// hands over.
void BreakdownWindow::print() {
    const app::Answer answer = context().prompts().question(
        common::Message{common::MessageIcon::Exclamation,
                        "Drucken?",
                        {"Soll der im Hauptfenster eingetragene Kommentar-Text mitgedruckt "
                         "werden?"}},
        app::QuestionButtons::YesNoCancel);
    if (answer == app::Answer::Cancel) {
        return;
    }
    const bool withComment = answer == app::Answer::Yes;
    output::printLaidOut(context(), [this, withComment](const output::PageFrame& frame) {
        return page(withComment, frame);
    });
}

} // namespace breakdown
