/*
 * Shows the hourly-wage calculator as a dialog of entry boxes in a grid and keeps its totals
 * current. Every edit reads all boxes back into a table with table(), and recompute passes that
 * table to computeHourlyWage, storing the result in m_totals and showing it. transfer checks and
 * writes m_totals and copyToClipboard copies it, so it must stay in step with the boxes. Edits of
 * hours and surcharge hours set m_hoursEdited, and leaving such a box runs checkHours once.
 * Ü&bernehmen writes the gross and its tax-free part into the edited case and closes; the other
 * buttons load, save or copy without touching the case.
 */
#include "calculators/hourly_wage/hourly_wage_window.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "calculators/entry_number.h"
#include "common/program_home.h"
#include "presentation/amount_text.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace calculators {

namespace {

using app::qtText;
using app::setTag;
using app::stdText;

constexpr char kWageTip[] = "Vorgabewerte für die Stundenlöhne können Sie in INI-Datei mit "
                            "Programm 'Werte anpassen' festlegen!";
constexpr char kNoTransferTip[] =
    "DBTTip:Kein Wert wird übernommen und die Berechnung nicht verändert.";

// A right-aligned box that holds at most 12 characters, the same count as kEntryBoxLength, which
// tableFault checks.
QLineEdit* entryBox(QWidget* parent, const QString& name, int width = 58) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    box->setMaxLength(12);
    return box;
}

// Digits, backspace, "," and "."; a typed period becomes the decimal comma; entering the box
// selects its text.
void makeNumberBox(QLineEdit* box, const common::NumberFormat& format, bool periodToComma) {
    // makeAmountBox has to run before the disconnect below. A box's own textEdited slots must be
    // connected after this call, since the disconnect removes every textEdited connection made so
    // far.
    box->setValidator(new app::AmountValidator(box));
    app::makeAmountBox(box);
    // makeAmountBox puts "0" into an emptied box; here an empty box stays empty and counts 0.
    QObject::disconnect(box, &QLineEdit::textEdited, nullptr, nullptr);
    if (periodToComma) {
        const QString decimal = qtText(format.decimal);
        // Connected before buildLayout's recompute slots, so Qt runs it first and recompute
        // already sees the comma. setText does not emit textEdited, so the replacement does not
        // trigger itself. setText also moves the cursor to the end, so it is put back where it
        // was.
        QObject::connect(box, &QLineEdit::textEdited, box, [box, decimal](QString text) {
            if (text.contains(QLatin1Char('.'))) {
                const int cursor = box->cursorPosition();
                box->setText(text.replace(QLatin1Char('.'), decimal));
                box->setCursorPosition(cursor);
            }
        });
    }
}

// A sunken, right-aligned panel that shows a computed amount and cannot be edited.
QLabel* amountLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(110);
    return label;
}

} // namespace

// The widgets must exist before show fills them, and show ends with recompute, so labels and
// m_totals are current from the start.
HourlyWageWindow::HourlyWageWindow(app::WindowContext& context, const HourlyWageTable& opening,
                                   QWidget* parent)
    : SideWindow(context, parent) {
    setObjectName(QStringLiteral("Stundenlohnrechner"));
    setWindowTitle(QStringLiteral("Stundenlohnrechner"));
    buildLayout();
    show(opening);
    applyTooltipSwitch();
}

void HourlyWageWindow::buildLayout() {
    const common::NumberFormat& format = context().format();
    auto* outer = new QVBoxLayout(this);
    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("Ueberschrift"));
    outer->addWidget(m_title);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    outer->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("Stunden"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Stundenlohn"), this), 0, 1);
    auto* lineSum = new QLabel(QStringLiteral("Zeilensumme"), this);
    lineSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(lineSum, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Davon Stunden mit Zuschlägen:"), this), 0, 3, 1,
                    static_cast<int>(Table::kColumns));
    auto* percentCaption = new QLabel(QStringLiteral("Zuschläge in %"), this);
    percentCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(percentCaption, 1, 0, 1, 3);
    // Percentage boxes get no validator or period handling, unlike the hour, wage and amount
    // boxes.
    for (std::size_t k = 0; k < Table::kColumns; ++k) {
        QLineEdit* percent = entryBox(this, QStringLiteral("Zuschlag%1").arg(k + 1));
        // Any key; what is no number becomes "0" when the box is left.
        connect(percent, &QLineEdit::textEdited, this, &HourlyWageWindow::recompute);
        // editingFinished also comes when the box loses focus. Only a text that is no number is
        // replaced, and since such a text already counted as 0, the totals shown stay the same.
        connect(percent, &QLineEdit::editingFinished, this, [this, percent] {
            if (!entryNumber(stdText(percent->text()), context().format())) {
                percent->setText(QStringLiteral("0"));
                recompute();
            }
        });
        m_percents[k] = percent;
        grid->addWidget(percent, 1, 3 + static_cast<int>(k));
    }
    setTag(m_percents[0], QStringLiteral("DBTTip:Diese Zuschläge in Prozent können Sie ändern!"));
    setTag(m_percents[4], QStringLiteral("DBTTip:Diese Zuschläge in Prozent können Sie ändern!"));

    // Any edit of hours or surcharge hours marks the table for checkHours, which runs when such a
    // box is left; wage edits only recompute and never trigger the check.
    const auto hoursChanged = [this] {
        m_hoursEdited = true;
        recompute();
    };
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        const int row = 2 + static_cast<int>(i);
        m_hours[i] = entryBox(this, QStringLiteral("Stunden%1").arg(i + 1));
        m_wages[i] = entryBox(this, QStringLiteral("Stundenlohn%1").arg(i + 1));
        m_amounts[i] = amountLabel(this, QStringLiteral("Zeilensumme%1").arg(i + 1));
        // Called before the connects below, because makeNumberBox removes any textEdited
        // connection made earlier.
        makeNumberBox(m_hours[i], format, true);
        makeNumberBox(m_wages[i], format, true);
        m_wages[i]->setStatusTip(QString::fromUtf8(kWageTip));
        connect(m_hours[i], &QLineEdit::textEdited, this, hoursChanged);
        connect(m_hours[i], &QLineEdit::editingFinished, this, &HourlyWageWindow::checkHours);
        connect(m_wages[i], &QLineEdit::textEdited, this, &HourlyWageWindow::recompute);
        grid->addWidget(m_hours[i], row, 0);
        grid->addWidget(m_wages[i], row, 1);
        grid->addWidget(m_amounts[i], row, 2);
        for (std::size_t k = 0; k < Table::kColumns; ++k) {
            QLineEdit* box =
                entryBox(this, QStringLiteral("Zuschlagstunden%1_%2").arg(k + 1).arg(i + 1));
            // Surcharge-hour boxes get no period-to-comma replacement; only hours, wages and
            // constant amounts do.
            makeNumberBox(box, format, false);
            connect(box, &QLineEdit::textEdited, this, hoursChanged);
            connect(box, &QLineEdit::editingFinished, this, &HourlyWageWindow::checkHours);
            m_surchargeHours[k][i] = box;
            grid->addWidget(box, row, 3 + static_cast<int>(k));
        }
    }
    const int boxRow = 2 + static_cast<int>(Table::kLines);
    auto* freeCaption = new QLabel(QStringLiteral("diese Spalte ist steuerfrei:"), this);
    freeCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(freeCaption, boxRow, 0, 1, 5);
    for (std::size_t c = 0; c < Table::kTaxFreeColumns; ++c) {
        auto* box = new QCheckBox(QStringLiteral("frei"), this);
        // Numbered from kFirstTaxFreeColumn so that each name matches its surcharge column. Grid
        // column 5 + c lies under surcharge grid column 3 + k with k = c + 2, so the first box
        // sits under the third surcharge column.
        box->setObjectName(QStringLiteral("SpalteFrei%1").arg(c + Table::kFirstTaxFreeColumn));
        setTag(box, QStringLiteral("DBTTip:Angekreuzt wird die gesamte Spalte als steuerfrei "
                                   "berechnet!"));
        connect(box, &QCheckBox::toggled, this, &HourlyWageWindow::recompute);
        m_columnFree[c] = box;
        grid->addWidget(box, boxRow, 5 + static_cast<int>(c));
    }

    outer->addSpacing(8);
    outer->addWidget(new QLabel(
        QStringLiteral("Geben Sie hier konstante Teile des Bruttoeinkommens ein (mit Benennung):"),
        this));
    auto* parts = new QGridLayout;
    outer->addLayout(parts);
    for (std::size_t c = 0; c < Table::kConstantParts; ++c) {
        const int row = static_cast<int>(c);
        m_constantNames[c] = new QLineEdit(this);
        m_constantNames[c]->setObjectName(QStringLiteral("FestName%1").arg(c + 1));
        m_constantAmounts[c] = entryBox(this, QStringLiteral("FestBetrag%1").arg(c + 1), 90);
        makeNumberBox(m_constantAmounts[c], format, true);
        m_constantFree[c] = new QCheckBox(QStringLiteral("steuerfrei"), this);
        m_constantFree[c]->setObjectName(QStringLiteral("FestFrei%1").arg(c + 1));
        connect(m_constantAmounts[c], &QLineEdit::textEdited, this, &HourlyWageWindow::recompute);
        connect(m_constantFree[c], &QCheckBox::toggled, this, &HourlyWageWindow::recompute);
        parts->addWidget(m_constantNames[c], row, 0);
        parts->addWidget(m_constantAmounts[c], row, 1);
        parts->addWidget(m_constantFree[c], row, 2);
    }
    parts->setColumnStretch(0, 1);

    auto* totals = new QGridLayout;
    outer->addLayout(totals);
    m_gross = amountLabel(this, QStringLiteral("Brutto"));
    m_taxFree = amountLabel(this, QStringLiteral("Steuerfrei"));
    setTag(m_taxFree, QStringLiteral("DBTTip:Wert wird im Einstellungen-Dialog Sonst2 "
                                     "eingetragen und kann dort überschrieben werden!"));
    totals->addWidget(new QLabel(QStringLiteral("Brutto:"), this), 0, 1, Qt::AlignRight);
    totals->addWidget(m_gross, 0, 2);
    totals->addWidget(new QLabel(QStringLiteral("davon steuerfrei:"), this), 1, 1, Qt::AlignRight);
    totals->addWidget(m_taxFree, 1, 2);
    totals->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    outer->addSpacing(6);
    outer->addLayout(buttons);
    const auto button = [this, buttons](const char* name, const char* text, const char* tag) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, pressing Enter while an entry box has the focus presses none of
        // these buttons.
        b->setAutoDefault(false);
        setTag(b, QString::fromUtf8(tag));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* take = button("Uebernehmen", "Ü&bernehmen",
                               "DBTTip:Der Bruttowert und der steuerfreie Wert werden in die "
                               "Berechnung übernommen.");
    QPushButton* cancel = button("Abbrechen", "&Abbrechen", kNoTransferTip);
    QPushButton* load = button("SchemaLaden", "Schema &laden", kNoTransferTip);
    QPushButton* save = button("SchemaSpeichern", "Schema &speichern", kNoTransferTip);
    QPushButton* clip = button("Zwischenablage", "&Zwischenablage", kNoTransferTip);
    connect(take, &QPushButton::clicked, this, &HourlyWageWindow::transfer);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(load, &QPushButton::clicked, this, &HourlyWageWindow::load);
    connect(save, &QPushButton::clicked, this, &HourlyWageWindow::save);
    connect(clip, &QPushButton::clicked, this, &HourlyWageWindow::copyToClipboard);
}

// Reads every box back as the text it shows, non-numbers included; recompute, checkHours,
// transfer, save and the clipboard all work from this table.
HourlyWageTable HourlyWageWindow::table() const {
    Table t;
    t.title = stdText(m_title->text());
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        t.hours[i] = stdText(m_hours[i]->text());
        t.wages[i] = stdText(m_wages[i]->text());
        for (std::size_t k = 0; k < Table::kColumns; ++k) {
            t.surchargeHours[k][i] = stdText(m_surchargeHours[k][i]->text());
        }
    }
    for (std::size_t c = 0; c < Table::kConstantParts; ++c) {
        t.constantNames[c] = stdText(m_constantNames[c]->text());
        t.constantAmounts[c] = stdText(m_constantAmounts[c]->text());
        t.constantTaxFree[c] = m_constantFree[c]->isChecked();
    }
    for (std::size_t k = 0; k < Table::kColumns; ++k) {
        t.surchargePercents[k] = stdText(m_percents[k]->text());
    }
    for (std::size_t c = 0; c < Table::kTaxFreeColumns; ++c) {
        t.columnTaxFree[c] = m_columnFree[c]->isChecked();
    }
    return t;
}

// The checkboxes are blocked so their toggled signal does not recompute once per box. setText does
// not emit textEdited, so the line edits need no blocker, and the single recompute at the end
// brings labels and m_totals in line with the new table.
void HourlyWageWindow::show(const Table& t) {
    const QSignalBlocker titleBlock(m_title);
    m_title->setText(qtText(t.title));
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        m_hours[i]->setText(qtText(t.hours[i]));
        m_wages[i]->setText(qtText(t.wages[i]));
        for (std::size_t k = 0; k < Table::kColumns; ++k) {
            m_surchargeHours[k][i]->setText(qtText(t.surchargeHours[k][i]));
        }
    }
    for (std::size_t c = 0; c < Table::kConstantParts; ++c) {
        m_constantNames[c]->setText(qtText(t.constantNames[c]));
        m_constantAmounts[c]->setText(qtText(t.constantAmounts[c]));
        const QSignalBlocker block(m_constantFree[c]);
        m_constantFree[c]->setChecked(t.constantTaxFree[c]);
    }
    for (std::size_t k = 0; k < Table::kColumns; ++k) {
        m_percents[k]->setText(qtText(t.surchargePercents[k]));
    }
    for (std::size_t c = 0; c < Table::kTaxFreeColumns; ++c) {
        const QSignalBlocker block(m_columnFree[c]);
        m_columnFree[c]->setChecked(t.columnTaxFree[c]);
    }
    recompute();
}

// Depends on the case's year and a view setting, so it is built anew on each use.
QString HourlyWageWindow::currencySuffix() const {
    return qtText(presentation::CurrencySuffix(context().model().year(),
                                               context().view().eurInsteadOfSymbol()));
}

// m_totals is kept for transfer and copyToClipboard; a line without a number shows an empty label
// rather than 0.
void HourlyWageWindow::recompute() {
    const common::NumberFormat& format = context().format();
    m_totals = computeHourlyWage(table(), format);
    const std::string suffix = stdText(currencySuffix());
    for (std::size_t i = 0; i < Table::kLines; ++i) {
        m_amounts[i]->setText(
            m_totals.lineAmounts[i]
                ? qtText(presentation::AmountText(*m_totals.lineAmounts[i], suffix, format))
                : QString());
    }
    m_gross->setText(qtText(presentation::AmountText(m_totals.gross, suffix, format)));
    m_taxFree->setText(qtText(presentation::AmountText(m_totals.taxFree, suffix, format)));
}

void HourlyWageWindow::checkHours() {
    if (!m_hoursEdited) {
        return;
    }
    // Cleared before the check, so the message appears once per edit even if further
    // editingFinished signals arrive before the next edit.
    m_hoursEdited = false;
    if (surchargeHoursExceedHours(table(), context().format())) {
        context().prompts().message(common::Message{common::MessageIcon::Exclamation,
                                                    std::string(kHoursCheckTitle),
                                                    {std::string(kHoursCheckText)}});
    }
}

void HourlyWageWindow::transfer() {
    // Both refusals return before the case is edited, so a refused transfer changes nothing.
    if (const std::optional<std::string> fault = tableFault(table(), context().format())) {
        context().prompts().message(
            common::Message{common::MessageIcon::Stop, std::string(app::kTitleRefused), {*fault}});
        return;
    }
    // Uses m_totals from the last recompute, which every edit triggers, so it matches the boxes.
    if (m_totals.gross >= kHourlyGrossLimit) {
        context().prompts().message(common::Message{common::MessageIcon::Stop,
                                                    std::string(app::kTitleRefused),
                                                    {std::string(kGrossTooLargeText)}});
        return;
    }
    const engine::Money gross = m_totals.gross;
    // The profile's tax-free field is set as a float, converted from the exact total through
    // double.
    const float taxFree = static_cast<float>(m_totals.taxFree.toDouble());
    // Gross and tax-free part change in one edit of the model; accept then closes the dialog,
    // which the caller can tell apart from the reject of &Abbrechen.
    context().model().edit([gross, taxFree](engine::Case& c) {
        c.profile().TaxFreeMonthly = taxFree;
        c.setGross(gross);
    });
    accept();
}

namespace {

// Open and save dialogs both start in the configured hours folder and filter *.stt files, with stt
// as the suffix.
app::FileDialogRequest tableDialog(const app::WindowContext& context, const char* title) {
    const std::string& folder =
        context.settings().start.folders[static_cast<std::size_t>(common::StorageFolder::Stunden)];
    return app::FileDialogRequest{QString::fromUtf8(title), qtText(folder),
                                  QStringLiteral("Stundentafel-Dateien (*.stt)"),
                                  QStringLiteral("stt"), true};
}

} // namespace

void HourlyWageWindow::load() {
    const QString path =
        context().prompts().openFileName(tableDialog(context(), "Stundentafel laden"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    const profiles::HourlyWageRead read =
        profiles::readHourlyWageFile(std::filesystem::path(path.toStdString()));
    if (!read.status) {
        // Nothing of a file that cannot be read whole is taken over.
        context().prompts().message(common::Message{common::MessageIcon::Exclamation,
                                                    std::string(app::kTitleFailure),
                                                    {stdText(path), read.status.message()}});
        return;
    }
    if (const std::optional<std::string> fault = tableFault(read.table, context().format())) {
        // The boxes could not show the file as it is: nothing of it is taken over.
        context().prompts().message(common::Message{common::MessageIcon::Exclamation,
                                                    std::string(app::kTitleFailure),
                                                    {stdText(path), *fault}});
        return;
    }
    show(read.table);
    // show has replaced every box and recomputed; setting the flag makes checkHours warn at once
    // if the loaded surcharge hours exceed the hours.
    m_hoursEdited = true;
    checkHours();
}

void HourlyWageWindow::save() {
    const QString path =
        context().prompts().saveFileName(tableDialog(context(), "Stundentafel speichern"));
    if (path.isEmpty()) {
        return;
    }
    // Saves the boxes' texts as shown, non-numbers included; on failure a message is shown and the
    // window stays open.
    const common::Status saved =
        profiles::writeHourlyWageFile(std::filesystem::path(path.toStdString()), table());
    if (!saved) {
        context().prompts().message(common::Message{common::MessageIcon::Stop,
                                                    std::string(app::kTitleFailure),
                                                    {stdText(path), saved.message()}});
    }
}

void HourlyWageWindow::copyToClipboard() {
    // Copies the totals of the last recompute together with the boxes' current texts.
    const std::string text =
        hourlyWageClipboardText(table(), m_totals, stdText(currencySuffix()), context().format());
    QGuiApplication::clipboard()->setText(qtText(text));
}

} // namespace calculators
