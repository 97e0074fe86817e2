/*
 * Shows one case's monthly pay before and after converting a fixed amount into a chosen provision
 * variant, as a grid of labels whose texts all come from beforeAfterView. The constructor reads
 * the stored choice from the ini file, builds the grid and buttons, and fills the cells once.
 * After that, each combo selection goes through choose, which clamps the position and refills the
 * cells. Printing and the clipboard text do not read the labels: they rebuild the view from m_data
 * and m_choice. Both reject and closeEvent lead to closeWindow, which writes the choice back
 * before the dialog is accepted.
 */
#include "provision/before_after_window.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/setting_key.h"
#include "provision/provision_print.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace provision {

using app::qtText;

namespace {

// An empty name leaves the object name unset; bold only changes the label's own font copy.
QLabel* label(QWidget* parent, const QString& text, const QString& name = {}, bool bold = false) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) {
        l->setObjectName(name);
    }
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Amount cells start empty; fill writes their text later. The fixed minimum width keeps the
// columns from jumping when amounts change length.
QLabel* cell(QWidget* parent, const QString& name, bool bold = false) {
    auto* l = label(parent, {}, name, bold);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(120);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// The window choice is mapped to a slot through kBeforeAfterVariants and then to a display name.
// The choice is used as an index without a check, so callers pass an already clamped value such as
// m_choice.
QString variantName(std::size_t choice) {
    return qtText(kVariantNames[slotOf(kBeforeAfterVariants[choice])]);
}

} // namespace

BeforeAfterWindow::BeforeAfterWindow(app::WindowContext& context, BeforeAfterData data,
                                     QWidget* parent)
    : SideWindow(context, parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("Vornach"));
    setWindowTitle(QStringLiteral("Vorher-Nachher-Vergleich - ") +
                   QString::number(m_data.base.profile().Year.year()));
    // CustomizeWindowHint drops the default frame buttons and only the title is added back. The
    // window therefore has no close box, and closing goes through the buttons, Escape, or
    // closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The stored choice is read once, when the window opens.
    const common::IniFile ini(common::iniFilePath(context.programHome()));
    // The default is 0 when the key is missing. std::stoll throws on text that is not a number or
    // that overflows, and the catch keeps that 0.
    long long stored = 0;
    try {
        stored = std::stoll(ini.readString(common::kSectionVorNach, "Wahl", "0", 10));
    } catch (...) {
    }
    // The stored value is clamped into the valid choices: a negative value becomes 0, and a value
    // past the end becomes the last choice.
    m_choice = static_cast<std::size_t>(
        std::clamp(stored, 0LL, static_cast<long long>(kBeforeAfterChoices) - 1));

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    int row = 0;
    grid->addWidget(label(this, QStringLiteral("Name:")), row, 0);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Name"));
    grid->addWidget(m_name, row++, 1, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Monatsbrutto:"), {}, true), row, 0);
    auto* gross = cell(this, QStringLiteral("Brutto"), true);
    gross->setText(qtText(style().amount(m_data.base.profile().GrossMonthly)));
    grid->addWidget(gross, row++, 1);
    // The four lines (tax class, GKV rate, church tax rate, state) go into one framed box that
    // spans rows 0 to 2 of column 3.
    const std::array<std::string, 4> info =
        caseInformation(m_data.base.profile(), context.format());
    auto* box =
        new QLabel(qtText(info[0] + "\n" + info[1] + "\n" + info[2] + "\n" + info[3]), this);
    box->setObjectName(QStringLiteral("Info"));
    box->setFrameShape(QFrame::Box);
    grid->addWidget(box, 0, 3, 3, 1);
    grid->addWidget(label(this, QStringLiteral("Entgeltumwandlung in")), row, 0);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("Wahl"));
    // The items are added in choice order, so a combo index equals the window choice.
    for (std::size_t i = 0; i < kBeforeAfterChoices; ++i) {
        m_list->addItem(variantName(i));
    }
    m_list->setCurrentIndex(static_cast<int>(m_choice));
    // activated is sent only for user selections, not for the setCurrentIndex call above, so the
    // constructor fills the cells just once.
    connect(m_list, &QComboBox::activated, this, &BeforeAfterWindow::choose);
    grid->addWidget(m_list, row++, 1, 1, 2);
    grid->addWidget(label(this, QStringLiteral("vorher"), {}, true), row, 1, Qt::AlignRight);
    grid->addWidget(label(this, QStringLiteral("nachher"), {}, true), row++, 2, Qt::AlignRight);
    m_amountLabel = label(this, {}, QStringLiteral("AnlageName"));
    m_amount = cell(this, QStringLiteral("Anlage"));
    grid->addWidget(m_amountLabel, row, 0);
    grid->addWidget(m_amount, row++, 2);
    // The labels follow the row order of the view: the eight amounts from rowAmounts, then the
    // payout row.
    const std::array<const char*, kBeforeAfterRowCount> labels = {
        "Lohnsteuer:",        "Solidaritätszuschlag:", "Kirchensteuer:",
        "Pauschalsteuern:",   "Krankenversicherung:",  "Rentenversicherung:",
        "Arbeitslosenvers.:", "Pflegeversicherung:",   "Nettoentgelt:"};
    for (std::size_t r = 0; r < kBeforeAfterRowCount; ++r) {
        const bool bold = r == static_cast<std::size_t>(BeforeAfterRow::Payout);
        grid->addWidget(label(this, QString::fromUtf8(labels[r]), {}, bold), row, 0);
        // The object names carry the row index, for example Vorher0 to Vorher8.
        m_before[r] = cell(this, QStringLiteral("Vorher%1").arg(r), bold);
        m_after[r] = cell(this, QStringLiteral("Nachher%1").arg(r), bold);
        grid->addWidget(m_before[r], row, 1);
        grid->addWidget(m_after[r], row++, 2);
    }
    m_outlayLabel = label(this, {}, QStringLiteral("AufwandName"));
    m_outlay = cell(this, QStringLiteral("Aufwand"));
    grid->addWidget(m_outlayLabel, row, 0);
    grid->addWidget(m_outlay, row++, 2);
    grid->addWidget(label(this, QStringLiteral("Steuer- und SV-Ersparnis"), {}, true), row, 0);
    m_saving = cell(this, QStringLiteral("Ersparnis"), true);
    grid->addWidget(m_saving, row++, 2);
    // The warning line is added only when replacedByVariants returns text. It is red and spans the
    // first three columns.
    if (const std::optional<std::string> replaced = replacedByVariants(m_data.base, style())) {
        auto* line = label(this, qtText(*replaced), QStringLiteral("Ersetzt"));
        app::setRed(line, true);
        line->setWordWrap(true);
        grid->addWidget(line, row++, 0, 1, 3);
    }

    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("&Drucken"), this);
    print->setObjectName(QStringLiteral("Drucken"));
    auto* text = new QPushButton(QStringLiteral("Text -> &Zwischenablage"), this);
    text->setObjectName(QStringLiteral("TextZwischenablage"));
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    close->setObjectName(QStringLiteral("Schliessen"));
    // With autoDefault off, pressing Enter in the name field does not trigger print or any other
    // button.
    for (QPushButton* b : {print, text, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &BeforeAfterWindow::print);
    connect(text, &QPushButton::clicked, this, &BeforeAfterWindow::copyText);
    connect(close, &QPushButton::clicked, this, &BeforeAfterWindow::closeWindow);
    // fill runs before setFixedSize, so the size hint already includes the amount texts. The
    // window size then stays fixed across later refills.
    fill();
    setFixedSize(sizeHint());
    m_name->setFocus();
    applyTooltipSwitch();
}

// The style is rebuilt on each call from the case year, the current EUR display setting and the
// number format. A changed setting therefore shows up at the next fill, export or print.
TextStyle BeforeAfterWindow::style() const {
    return TextStyle{m_data.base.profile().Year, context().view().eurInsteadOfSymbol(),
                     context().format()};
}

std::string BeforeAfterWindow::name() const {
    return app::stdText(m_name->text());
}

// The position is clamped as well, so -1 or an index past the list still yields a valid choice.
void BeforeAfterWindow::choose(int position) {
    m_choice = static_cast<std::size_t>(
        std::clamp(position, 0, static_cast<int>(kBeforeAfterChoices) - 1));
    fill();
}

// The whole view is recomputed and every label is rewritten. The variant name also appears in the
// amount and outlay row labels.
void BeforeAfterWindow::fill() {
    const BeforeAfterView v = beforeAfterView(m_data, m_choice, style());
    const QString variant = variantName(m_choice);
    m_amountLabel->setText(QStringLiteral("Umwandlung = Anlage in ") + variant);
    m_outlayLabel->setText(QStringLiteral("Nettoaufwand für ") + variant);
    m_amount->setText(qtText(v.amount));
    for (std::size_t r = 0; r < kBeforeAfterRowCount; ++r) {
        m_before[r]->setText(qtText(v.before[r]));
        m_after[r]->setText(qtText(v.after[r]));
    }
    m_outlay->setText(qtText(v.outlay));
    m_saving->setText(qtText(v.saving));
}

// The export uses the current name text and choice, and the view is computed again instead of
// copied from the labels.
std::string BeforeAfterWindow::exportText() const {
    return beforeAfterText(m_data, m_choice, beforeAfterView(m_data, m_choice, style()), name());
}

output::Document BeforeAfterWindow::printDocument() const {
    return beforeAfterDocument(m_data, m_choice, beforeAfterView(m_data, m_choice, style()), name(),
                               printSettings(context()), printDate(context()), style());
}

void BeforeAfterWindow::copyText() {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(qtText(exportText()));
}

void BeforeAfterWindow::print() {
    putOut(context(), printDocument());
}

// The choice is written as a decimal string, which the constructor parses with std::stoll the next
// time the window opens.
void BeforeAfterWindow::closeWindow() {
    const common::IniFile ini(common::iniFilePath(context().programHome()));
    // A failed write keeps the old choice; the window closes all the same.
    (void)ini.writeString(common::kSectionVorNach, "Wahl", std::to_string(m_choice));
    // Setting m_closing tells closeEvent that the choice is already stored, so it lets a later
    // close event pass instead of starting closeWindow again.
    m_closing = true;
    QDialog::accept();
}

// Escape also goes through closeWindow, so the choice is stored on every way out.
void BeforeAfterWindow::reject() {
    closeWindow();
}

void BeforeAfterWindow::closeEvent(QCloseEvent* event) {
    // The first close request is ignored and handed to closeWindow, which stores the choice and
    // accepts the dialog.
    if (!m_closing) {
        event->ignore();
        closeWindow();
        return;
    }
    SideWindow::closeEvent(event);
}

} // namespace provision
