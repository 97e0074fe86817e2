/*
 * Shows the comparison as a fixed-size dialog: a header of notes and column headings, a grid of
 * row labels and right-aligned cell labels, and a row of buttons. The constructor builds all
 * widgets once and then calls fill(), which writes the texts of comparisonView() into the labels;
 * fill() runs again whenever a list choice or the EUR toggle changes. In Provision mode the three
 * list positions are read from the ini file when the window opens and written back in
 * closeWindow(). Esc, a window close and "&Schließen" all end in closeWindow(), guarded by
 * m_closing.
 */
#include "provision/comparison_window.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "common/ini_file.h"
#include "common/program_home.h"
#include "common/setting_key.h"
#include "engine/year_tables.h"
#include "provision/provision_print.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace provision {

using app::qtText;

namespace {

// Ini keys under kSectionVergleich for the three list positions, indexed by the same slot as
// m_choice.
constexpr std::array<const char*, 3> kChoiceKeys = {"Reihe1", "Reihe2", "Reihe3"};
// Grid rows 0–2 are taken by the header, the wage-mode heading and the column headings.
constexpr std::size_t kGridRow0 = 3; // first amount row of the grid

// Creates a label owned by parent; an empty name leaves the object name unset, and bold changes
// only this label's own font.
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

// Any mode other than Provision and WageIncrease gets the LAZ caption; the calculation year is
// appended after " - ".
QString caption(ComparisonMode mode, engine::CalcYear year) {
    const char* text = mode == ComparisonMode::Provision
                           ? "Vergleich zur Altersvorsorge (Basis sind die Einstellungen im "
                             "Hauptfenster)"
                       : mode == ComparisonMode::WageIncrease
                           ? "Vergleich von Lohnerhöhungen (Basis sind die Einstellungen im "
                             "Hauptfenster)"
                           : "Vergleich zu Lebensarbeitszeit-Konto";
    return QString::fromUtf8(text) + QStringLiteral(" - ") + QString::number(year.year());
}

// The grid column of a window column: the columns stand in the order 0, 1, 3, 2.
int gridColumn(std::size_t column) {
    // Grid column 0 holds the row labels, hence the +1; with the order 0, 1, 3, 2, column 3 is
    // found at index 2 and lands in grid column 3, column 2 in grid column 4.
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (kShownColumnOrder[i] == column) {
            return static_cast<int>(i) + 1;
        }
    }
    // A column number not in the order falls back to the grid column of column 0.
    return 1;
}

} // namespace

ComparisonWindow::ComparisonWindow(app::WindowContext& context, ComparisonData data,
                                   QWidget* parent)
    : SideWindow(context, parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("vergl"));
    setWindowTitle(caption(m_data.mode, m_data.base.profile().Year));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Only the Provision comparison has selectable lists; the other modes keep m_choice as it is.
    if (m_data.mode == ComparisonMode::Provision) {
        // The stored choice is read once, when the window opens.
        const common::IniFile ini(common::iniFilePath(context.programHome()));
        const bool lazHidden = context.view().hideLazComparison();
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string stored = ini.readString(common::kSectionVergleich, kChoiceKeys[i],
                                                      std::to_string(kDefaultChoice[i]), 10);
            // If the stored text is not a number or is out of range, std::stoll throws and the
            // default position stays; clampedChoice then bounds it by the entries currently
            // listed.
            long long position = static_cast<long long>(kDefaultChoice[i]);
            try {
                position = std::stoll(stored);
            } catch (...) {
            }
            m_choice[i] = clampedChoice(position, lazHidden);
        }
    }
    auto* outer = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    outer->addWidget(area);
    // The grid becomes area's layout; buildHeader and buildGrid fetch it again through
    // area->layout(), so it must exist before they run.
    auto* grid = new QGridLayout(area);
    grid->setHorizontalSpacing(12);
    buildHeader(area);
    buildGrid(area);
    // buildButtons appends to this window's outer layout, so the buttons sit below the grid area.
    buildButtons();
    // Filling before setFixedSize lets the size hint include the real cell texts; afterwards the
    // window cannot be resized.
    fill();
    setFixedSize(sizeHint());
    applyTooltipSwitch();
}

void ComparisonWindow::buildHeader(QWidget* area) {
    auto* grid = static_cast<QGridLayout*>(area->layout());
    const engine::IncomeProfile& p = m_data.base.profile();
    const bool dm = p.Year.isDm();
    const TextStyle s = style();
    const bool wage = m_data.mode == ComparisonMode::WageIncrease;

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(label(area, QStringLiteral("Monatsbrutto:"), {}, true));
    m_gross = label(area, {}, QStringLiteral("Brutto"), true);
    top->addWidget(m_gross);
    top->addSpacing(24);
    top->addWidget(label(area, qtText(taxClassLabel(p, context().format())),
                         QStringLiteral("Steuerklasse"), true));
    top->addStretch();
    // The notes stand in a line of their own below.
    auto* second = new QHBoxLayout;
    second->setSpacing(24);
    // The flat-tax, church-tax and direct-insurance notes appear only outside the wage-increase
    // comparison.
    if (!wage) {
        auto* flat =
            label(area,
                  p.FlatTaxEmployeeBorne ? QStringLiteral("Pauschalsteuer trägt der Arbeitnehmer")
                                         : QStringLiteral("Pauschalsteuer trägt der Arbeitgeber"),
                  QStringLiteral("PauschNotiz"));
        // Red marks the case where the employer bears the flat tax.
        app::setRed(flat, !p.FlatTaxEmployeeBorne);
        auto* church = label(area,
                             p.FlatChurchTaxApplies
                                 ? QStringLiteral("Keine Befreiung von pauschaler Kirchensteuer")
                                 : QStringLiteral("Befreiung von pauschaler Kirchensteuer"),
                             QStringLiteral("KirchNotiz"));
        const Money limit =
            Money::fromDouble(engine::YearAllowances::of(p.Year).directInsuranceLimit);
        auto* dv =
            label(area,
                  QStringLiteral("Hinweis: Monatlicher Höchstbeitrag zur\nDirektversicherung: ") +
                      qtText(s.wholeAmount(limit)),
                  QStringLiteral("DVNotiz"));
        // The direct-insurance note turns red once the amount exceeds the year's monthly limit.
        app::setRed(dv, m_data.amount > limit);
        auto* notes = new QVBoxLayout;
        notes->setSpacing(0);
        notes->addWidget(flat);
        notes->addWidget(church);
        notes->addStretch();
        dv->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        second->addLayout(notes);
        second->addWidget(dv);
        second->addStretch();
    }
    // Non-DM years show the SV-free limit; DM years instead get the EUR toggle, so the two never
    // appear together.
    if (!dm) {
        auto* sv = label(area,
                         QStringLiteral("SV-Frei bis 2008:\n") +
                             qtText(s.wholeAmount(svFreeLimit(m_data.base))) +
                             QStringLiteral("  pro Monat"),
                         QStringLiteral("SVFrei"), true);
        app::setRed(sv, true);
        sv->setVisible(!wage);
        // Kept aside here and placed later in the loop below, under the second list in place of
        // its sub-heading.
        if (m_data.mode == ComparisonMode::Laz) {
            // The LAZ comparison has an empty heading over its second comparison column.
            m_svFreeInHeading = sv;
        } else {
            top->addWidget(sv);
        }
    } else {
        m_euroButton = new QPushButton(
            QStringLiteral("Umschalten auf Anzeige in Euro (NUR ZUR INFORMATION)"), area);
        m_euroButton->setObjectName(QStringLiteral("EUR_Knopf"));
        m_euroButton->setCheckable(true);
        // Toggling only flips m_euroView and refills; the widgets themselves stay unchanged.
        connect(m_euroButton, &QPushButton::toggled, this, [this](bool on) {
            m_euroView = on;
            fill();
        });
        auto* euro = new QVBoxLayout;
        euro->addWidget(m_euroButton);
        euro->addWidget(label(area,
                              QStringLiteral("Rundungsdifferenzen bei Umrechnung in Euro möglich!"),
                              QStringLiteral("EuroNotiz")));
        second->addStretch();
        second->addLayout(euro);
    }
    auto* header = new QVBoxLayout;
    header->addLayout(top);
    header->addLayout(second);
    // The replacement note is shown only when replacedByVariants returns a text and the mode is
    // not wage increase.
    if (const std::optional<std::string> replaced = replacedByVariants(m_data.base, s);
        replaced && !wage) {
        auto* line = label(area, qtText(*replaced), QStringLiteral("Ersetzt"));
        app::setRed(line, true);
        header->addWidget(line);
    }
    // The header spans grid row 0 over the label column and all four cell columns.
    grid->addLayout(header, 0, 0, 1, 5);
    if (wage) {
        grid->addWidget(label(area, QStringLiteral("Änderungen der Abgaben bei Lohnerhöhungen"),
                              QStringLiteral("Ueberschrift"), true),
                        1, 0);
    }

    // Headings of the columns.
    const QString reference =
        QStringLiteral("Beitrag in eine private Lebensversicherung durch den Arbeitnehmer:");
    auto* heading0 = label(area, wage ? QStringLiteral("\n\nBisheriges Monatsbrutto") : reference,
                           QStringLiteral("Kopf0"), true);
    heading0->setWordWrap(true);
    heading0->setMaximumWidth(170);
    grid->addWidget(heading0, 2, gridColumn(0), Qt::AlignBottom);
    const std::array<QString, 3> wageHeadings = {QStringLiteral("Erste Lohnerhöhung"),
                                                 QStringLiteral("Zweite Lohnerhöhung"),
                                                 QStringLiteral("Dritte Lohnerhöhung")};
    const std::array<QString, 3> lazHeadings = {QStringLiteral("Entgeltumwandlung ->"), QString(),
                                                QStringLiteral("<- Entgeltumwandlung")};
    const std::array<QString, 3> lazLists = {QStringLiteral("Direktversicherung"),
                                             QStringLiteral("Unterstützungskasse"),
                                             QStringLiteral("LAZ-Konto")};
    // The number of list entries depends on whether the LAZ comparison is hidden, matching the
    // bound clampedChoice uses.
    const std::size_t entries = listEntries(context().view().hideLazComparison());
    for (std::size_t i = 0; i < 3; ++i) {
        auto* box = new QVBoxLayout;
        if (wage) {
            box->addWidget(label(area, wageHeadings[i], QStringLiteral("Kopf%1").arg(i + 1), true));
        } else {
            auto* list = new QComboBox(area);
            list->setObjectName(QStringLiteral("Liste%1").arg(i + 1));
            // In LAZ mode each list holds a single fixed entry and is disabled, so chooseVariant
            // is never connected there.
            if (m_data.mode == ComparisonMode::Laz) {
                list->addItem(lazLists[i]);
                list->setEnabled(false);
            } else {
                for (std::size_t e = 0; e < entries; ++e) {
                    list->addItem(qtText(kVariantNames[e]));
                }
                list->setCurrentIndex(static_cast<int>(m_choice[i]));
                // QComboBox::activated fires only on user selection, so the setCurrentIndex call
                // above does not trigger chooseVariant.
                connect(list, &QComboBox::activated, this,
                        [this, i](int position) { chooseVariant(i, position); });
            }
            m_lists[i] = list;
            m_subHeadings[i] =
                label(area, m_data.mode == ComparisonMode::Laz ? lazHeadings[i] : QString(),
                      QStringLiteral("Unterkopf%1").arg(i + 1));
            box->addWidget(list);
            box->addWidget(m_subHeadings[i]);
            // m_svFreeInHeading is non-null only in LAZ mode of a non-DM year, as set earlier in
            // this function.
            if (i == 1 && m_svFreeInHeading != nullptr) {
                m_subHeadings[i]->hide();
                box->addWidget(m_svFreeInHeading);
            }
        }
        // Slot i goes to column kChoiceColumns[i]: slot 1 to column 3 and slot 2 to column 2, so
        // the second list stands in the last grid column.
        grid->addLayout(box, 2, gridColumn(kChoiceColumns[i]), Qt::AlignBottom);
    }
}

void ComparisonWindow::buildGrid(QWidget* area) {
    auto* grid = static_cast<QGridLayout*>(area->layout());
    const bool wage = m_data.mode == ComparisonMode::WageIncrease;
    const bool laz = m_data.mode == ComparisonMode::Laz;
    const bool hide = context().view().hideEmployerEffect();
    const std::array<const char*, kRowCount> labels = {
        "Lohnsteuer:",
        "Solidaritätszuschlag:",
        "Kirchensteuer:",
        "Pauschalsteuern:",
        "Krankenversicherung:",
        "Rentenversicherung:",
        "Arbeitslosenvers.:",
        "Pflegeversicherung:",
        wage ? "Lohnerhöhung" : (laz ? "nom. Einzahlung" : "Altersvorsorge:"),
        wage ? "Monatsbrutto" : "effektiver Aufwand:",
        "Verfügbar:",
        "Einfluß auf das verfügbare Netto:",
        laz ? "Einzahlung eff." : "Personalkosten:",
        "Einfluß auf die Personalkosten:"};
    for (std::size_t r = 0; r < kRowCount; ++r) {
        const Row row = static_cast<Row>(r);
        // Rows from Payout onwards are bold, and in wage mode also the Monatsbrutto row.
        const bool bold =
            r >= static_cast<std::size_t>(Row::Payout) || (wage && row == Row::EffectiveCost);
        auto* rowLabel =
            label(area, QString::fromUtf8(labels[r]), QStringLiteral("Zeile%1").arg(r), bold);
        const bool costRow = row == Row::EmployerCost || row == Row::CostChange;
        // Cost rows are hidden when the employer effect is hidden, except that LAZ always shows
        // its EmployerCost row; CostChange never appears in LAZ. Example: LAZ with hiding on gives
        // EmployerCost shown and CostChange hidden.
        const bool shown = !(costRow && hide && !(laz && row == Row::EmployerCost)) &&
                           !(laz && row == Row::CostChange);
        rowLabel->setVisible(shown);
        if (laz && row == Row::EmployerCost) {
            app::setRed(rowLabel, true);
        }
        const int gridRow = static_cast<int>(kGridRow0 + r);
        grid->addWidget(rowLabel, gridRow, 0);
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            auto* cell = label(area, {}, QStringLiteral("Zelle_%1_%2").arg(r).arg(c), bold);
            cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setMinimumWidth(120);
            // In wage mode the Lohnerhöhung cell of column 0 stays hidden even though the row is
            // shown.
            cell->setVisible(shown && !(wage && row == Row::Provision && c == 0));
            if (laz && row == Row::EmployerCost) {
                // The LAZ EmployerCost row is tinted throughout, and column number 2 additionally
                // carries a red border.
                cell->setStyleSheet(c == 2
                                        ? QStringLiteral("background:#c8d8ff;border:1px solid red")
                                        : QStringLiteral("background:#c8d8ff"));
            }
            // m_cells is indexed by row and column number exactly like ComparisonView::cells, so
            // fill copies the texts one to one.
            m_cells[r][c] = cell;
            grid->addWidget(cell, gridRow, gridColumn(c));
        }
    }
    const int after = static_cast<int>(kGridRow0 + kRowCount);
    auto* netLabel = label(area, QStringLiteral("Netto ohne Umwandlung:"),
                           QStringLiteral("NettoOhneName"), true);
    m_netWithout = label(area, {}, QStringLiteral("NettoOhne"), true);
    m_netWithout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The net-without-conversion line appears outside wage mode only when the employer effect is
    // hidden or in LAZ, and sits under column 0 in grid column 1.
    const bool netShown = !wage && (hide || laz);
    netLabel->setVisible(netShown);
    m_netWithout->setVisible(netShown);
    grid->addWidget(netLabel, after, 0);
    grid->addWidget(m_netWithout, after, 1);
}

void ComparisonWindow::buildButtons() {
    auto* row = new QHBoxLayout;
    const std::array<std::pair<QString, QString>, 5> buttons = {{
        {QStringLiteral("Als &Grafik speichern"), QStringLiteral("GrafikSpeichern")},
        {QStringLiteral("Gr&afik -> Zwischenablage"), QStringLiteral("GrafikZwischenablage")},
        {QStringLiteral("&Drucken"), QStringLiteral("Drucken")},
        {QStringLiteral("Text -> &Zwischenablage"), QStringLiteral("TextZwischenablage")},
        {QStringLiteral("&Schließen"), QStringLiteral("Schliessen")},
    }};
    std::array<QPushButton*, 5> made{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        made[i] = new QPushButton(buttons[i].first, this);
        made[i]->setObjectName(buttons[i].second);
        // Without auto-default, no button becomes the dialog's default when it takes focus, so
        // Enter does not trigger it.
        made[i]->setAutoDefault(false);
        row->addWidget(made[i]);
    }
    // The connections rely on the order of the buttons array.
    connect(made[0], &QPushButton::clicked, this, &ComparisonWindow::savePicture);
    connect(made[1], &QPushButton::clicked, this, &ComparisonWindow::copyPicture);
    connect(made[2], &QPushButton::clicked, this, &ComparisonWindow::print);
    connect(made[3], &QPushButton::clicked, this, &ComparisonWindow::copyText);
    connect(made[4], &QPushButton::clicked, this, &ComparisonWindow::closeWindow);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

TextStyle ComparisonWindow::style() const {
    // Style depends on the year, the EUR-label setting and the number format; it is rebuilt on
    // every call so settings are read fresh.
    return TextStyle{m_data.base.profile().Year, context().view().eurInsteadOfSymbol(),
                     context().format()};
}

ComparisonView ComparisonWindow::view() const {
    // The view is recomputed from the current choice and EUR flag each time; nothing is cached.
    return comparisonView(m_data, m_choice, m_euroView, style());
}

void ComparisonWindow::chooseVariant(std::size_t list, int position) {
    // The combo box position is clamped again because the entry count can depend on a setting that
    // might differ from when the lists were filled.
    m_choice[list] = clampedChoice(position, context().view().hideLazComparison());
    fill();
}

void ComparisonWindow::fill() {
    const ComparisonView v = view();
    m_gross->setText(qtText(v.gross));
    m_netWithout->setText(qtText(v.netWithoutConversion));
    for (std::size_t r = 0; r < kRowCount; ++r) {
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            m_cells[r][c]->setText(qtText(v.cells[r][c]));
        }
    }
    // Sub-headings change with the choice only in Provision mode; LAZ keeps the fixed headings set
    // in buildHeader.
    if (m_data.mode == ComparisonMode::Provision) {
        for (std::size_t i = 0; i < 3; ++i) {
            m_subHeadings[i]->setText(qtText(subHeading(m_choice[i])));
        }
    }
}

std::string ComparisonWindow::exportText() const {
    // Text and print both build a fresh view, so they match what the window currently shows,
    // including the EUR view.
    return comparisonText(m_data, m_choice, view(), context().view().hideEmployerEffect());
}

output::Document ComparisonWindow::printDocument() const {
    return comparisonDocument(m_data, m_choice, view(), context().view().hideEmployerEffect(),
                              printSettings(context()), printDate(context()), style());
}

void ComparisonWindow::copyText() {
    // The clipboard is cleared first so that no other format of earlier content remains next to
    // the new text.
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(qtText(exportText()));
}

void ComparisonWindow::print() {
    // Anything other than Ok cancels printing without output.
    if (context().prompts().question(provisionMessage(MessageId::PrintQuestion),
                                     app::QuestionButtons::OkCancel) != app::Answer::Ok) {
        return;
    }
    putOut(context(), printDocument());
}

void ComparisonWindow::savePicture() {
    saveWindowPicture(context(), *this);
}

void ComparisonWindow::copyPicture() {
    copyWindowPicture(*this);
}

void ComparisonWindow::closeWindow() {
    // Only Provision mode stores its positions, as decimal strings under the same keys the
    // constructor reads.
    if (m_data.mode == ComparisonMode::Provision) {
        const common::IniFile ini(common::iniFilePath(context().programHome()));
        std::array<std::string, 3> values;
        std::array<common::IniEntry, 3> entries;
        for (std::size_t i = 0; i < 3; ++i) {
            values[i] = std::to_string(m_choice[i]);
            entries[i] = common::IniEntry{common::kSectionVergleich, kChoiceKeys[i], values[i]};
        }
        // A failed write keeps the old choices; the window closes all the same.
        (void)ini.writeStrings(entries);
    }
    // Set before accepting so that any close event from here on is passed to SideWindow instead of
    // being rerouted.
    m_closing = true;
    QDialog::accept();
}

void ComparisonWindow::reject() {
    // Esc closes as "&Schließen" does.
    closeWindow();
}

void ComparisonWindow::closeEvent(QCloseEvent* event) {
    if (!m_closing) {
        event->ignore();
        // A close that does not come from closeWindow is ignored and replaced by closeWindow, so
        // the choices are saved on every way out.
        closeWindow();
        return;
    }
    SideWindow::closeEvent(event);
}

} // namespace provision
