/*
 * Shows the wage-tax table as a non-modal dialog with three tabs (display choices, value range,
 * print titles), a button row and a grid backed by WageTaxTableModel. Each choice writes into
 * m_request and calls compute(), which reads start and step back from the text fields, picks the
 * corner text and resets the model with a page computed from m_year, the year values copied once
 * in the constructor. Paging, start snapping and the end field work only on the field texts and
 * m_period, the period's defaults cached by choosePeriod. Copy and print rebuild their texts from
 * the model's current page, the title fields and the grid's corner head.
 */
#include "tables/wage_tax_table_window.h"

#include "app_shared/amount_input.h"
#include "app_shared/qt_text.h"
#include "app_shared/tooltip_panels.h"
#include "output/document_print.h"
#include "output/print_painter.h"
#include "output/print_settings.h"
#include "tables/table_display_page.h"
#include "tables/table_print.h"
#include "tables/wage_tax_table_model.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tables {

namespace {

using app::qtText;
using app::setTag;
using engine::Money;

// Builds a tag text with the "DBTTip:" prefix; chooseView adds the same prefix by hand to
// valueTag's text.
QString tip(const char* text) {
    return QStringLiteral("DBTTip:") + QString::fromUtf8(text);
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// m_year is taken from the case here and never refreshed, so later changes to the case do not
// reach an open table.
WageTaxTableWindow::WageTaxTableWindow(app::WindowContext& context, const engine::Case& current,
                                       QWidget* parent)
    : SideWindow(context, parent), m_year(YearSnapshot::of(current)) {
    setObjectName(QStringLiteral("Lohnsteuertabelle"));
    // A fixed dialog border without a control box: "&Schließen" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // With this attribute the window is deleted when it closes, which "&Schließen" does through
    // QDialog::close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Register"));
    m_tabs->addTab(buildDisplayTab(), QStringLiteral("Darstellung"));
    m_tabs->addTab(buildValuesTab(), QStringLiteral("Werte"));
    m_tabs->addTab(buildPrintTab(), QStringLiteral("Drucken"));
    outer->addWidget(m_tabs);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& caption,
                                        const char* status, const char* tag) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // No push button becomes the dialog's default, so Enter in the start or step field is left
        // to those fields' returnPressed handlers instead of clicking a button.
        b->setAutoDefault(false);
        b->setStatusTip(QString::fromUtf8(status));
        // Only "&Schließen" is built without a tag.
        if (tag != nullptr) {
            setTag(b, tip(tag));
        }
        buttons->addWidget(b);
        return b;
    };
    QPushButton* copy = button("Ablage", QStringLiteral("&Ablage"),
                               "Kopiert markierten Bereich in die Zwischenablage, vorher aufs "
                               "linke obere Feld geklickt, die ganze Tabelle!",
                               "Der markierte Bereich wird in die Zwischenablage kopiert!");
    QPushButton* back =
        button("Zurueck", QStringLiteral("<< |"), "In der Tabelle um 50 Zeilen zurück",
               "In der Tabelle 50 Zeilen zurück anzeigen.");
    QPushButton* on = button("Weiter", QStringLiteral("| >>"),
                             "In der Tabelle um 50 Zeilen weiter (letzte Zeile wird erste).",
                             "In der Tabelle 50 weitere Zeilen anzeigen.");
    QPushButton* close = button("Schliessen", QStringLiteral("&Schließen"), "", nullptr);
    outer->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, &WageTaxTableWindow::copySelection);
    connect(back, &QPushButton::clicked, this, &WageTaxTableWindow::pageBack);
    connect(on, &QPushButton::clicked, this, &WageTaxTableWindow::pageOn);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    m_model = new WageTaxTableModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Tabelle"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setStatusTip(
        QStringLiteral("Diese Tabelle können Sie mit 51 Zeilen pro Seite drucken!"));
    setTag(m_grid, tip("Felder oder Tabelle nach Markieren in Zwischenablage kopierbar (Button "
                       "\"Ablage\")!"));
    // The top-left cell selects the whole table.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Section 0 is the wage column's head, the corner. selectAll marks only selectable cells,
        // so the selection runs from row 1, column 1 to the end, which makes copyText take the
        // head row and the wage column too: the whole table.
        if (section == 0) {
            m_grid->selectAll();
        }
    });
    outer->addWidget(m_grid, 1);
    setFixedSize(470, 640);

    // Opening: the month table of the year with its defaults, tax, general view, class 3; the
    // official steps end with 2003.
    if (!hasOfficialSteps(m_year.year)) {
        // Unchecked as well as hidden, so every later isChecked() test treats such a year as
        // having no official steps and the step field stays editable.
        m_official->setChecked(false);
        m_official->hide();
    }
    m_step->setEnabled(!m_official->isChecked());
    m_title1->setText(qtText(firstViewCaption()));
    m_title2->setText(QStringLiteral("allgemeine Tabelle"));
    // Must run after all three tabs exist, since it connects their widgets.
    connectControls();
    // Runs last because compute() needs m_model and m_grid; it fills start and step with the month
    // defaults and computes the first page.
    choosePeriod(Period::Month);
    applyTooltipSwitch();
}

QWidget* WageTaxTableWindow::buildDisplayTab() {
    m_display = new TableDisplayPage(m_year.year);
    clearExplanationOver(m_display);
    clearExplanationOver(m_display->frame());
    connect(m_display, &TableDisplayPage::periodChosen, this,
            [this](int id) { choosePeriod(static_cast<Period>(id)); });
    connect(m_display, &TableDisplayPage::childrenViewChosen, this, [this](bool children) {
        chooseView(children ? TableView::Children : TableView::General);
    });
    connect(m_display, &TableDisplayPage::classChosen, this, &WageTaxTableWindow::chooseClass);
    return m_display;
}

QWidget* WageTaxTableWindow::buildValuesTab() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Wertebereich"), page);
    frame->setStatusTip(QStringLiteral(
        "Sie können die Art der Tabelle wählen, ihren Anfangswert und ihre Stufung"));
    auto* grid = new QGridLayout(frame);
    m_special = new QCheckBox(QStringLiteral("bes.Tab."), frame);
    m_special->setObjectName(QStringLiteral("besTab"));
    setTag(m_special, tip("Ankreuzen für besondere Lohnsteuertabelle!"));
    grid->addWidget(m_special, 0, 0);
    const char* names[] = {"Steuer", "Soli", "KiSt8", "KiSt9"};
    const QString captions[] = {QStringLiteral("Steuer"), QStringLiteral("Soli-Z."),
                                QStringLiteral("KiSt 8%"), QStringLiteral("KiSt 9%")};
    auto* valueGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        QRadioButton* b = option(frame, names[i], captions[i]);
        // The button ids are cast to TableValue in the idClicked handler below, so they follow its
        // order Tax, Soli, Church8, Church9.
        valueGroup->addButton(b, i);
        // Two per row below the checkbox row: i = 0 and 1 go to row 1, i = 2 and 3 to row 2, even
        // i in column 0.
        grid->addWidget(b, 1 + i / 2, i % 2);
        m_values[static_cast<std::size_t>(i)] = b;
    }
    m_values[0]->setChecked(true);
    if (m_year.year.year() >= 1996) {
        m_values[0]->setStatusTip(
            QStringLiteral("Nicht die Lohnsteuer, sondern Berechnungsgrundlage für Solibeitrag und "
                           "Kirchensteuer!"));
    }
    m_values[1]->setStatusTip(QStringLiteral("Angezeigt wird Solidaritätszuschleg"));
    for (int i : {2, 3}) {
        m_values[static_cast<std::size_t>(i)]->setStatusTip(
            QStringLiteral("Angezeigt wird Kirchensteuer zu 8% bzw. 9%"));
    }
    m_official = new QCheckBox(QStringLiteral("amtlich"), frame);
    m_official->setObjectName(QStringLiteral("amtlich"));
    // Checked by default; the constructor unchecks and hides it for years without official steps.
    m_official->setChecked(true);
    m_official->setStatusTip(
        QStringLiteral("Tabelle mit der amtlichen Stufung der maximalen "
                       "Werte des Bruttolohns für die angegebene Lohnsteuer."));
    setTag(m_official, tip("Wenn angekreuzt, die gesetzlich festgelegte Stufung. Zur "
                           "Übersichtsdarstellung abschaltbar, um Tabellenwerte in größerer "
                           "Stufung darzustellen."));
    grid->addWidget(m_official, 0, 1);
    const auto field = [frame, grid](const char* name, const char* caption, int row) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(name));
        // At most kFieldLength characters, which keeps the amounts small enough that start plus 50
        // steps cannot overflow.
        box->setMaxLength(kFieldLength);
        box->setAlignment(Qt::AlignRight);
        app::makeAmountBox(box);
        grid->addWidget(new QLabel(QString::fromUtf8(caption), frame), row, 2);
        grid->addWidget(box, row, 3);
        return box;
    };
    m_start = field("BruttoAb", "Brutto ab", 0);
    m_start->setStatusTip(QStringLiteral("Mit der [enter]-Taste startet die Berechnung"));
    m_step = field("Sprung", "Sprung", 1);
    m_end = field("Bis", "bis", 2);
    // Read-only: updateEndValue keeps it at start + 50 steps.
    m_end->setReadOnly(true);
    auto* calculate = new QPushButton(QStringLiteral("&Berechne"), frame);
    calculate->setObjectName(QStringLiteral("Berechne"));
    calculate->setAutoDefault(false);
    grid->addWidget(calculate, 3, 3);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    clearExplanationOver(page);
    connect(valueGroup, &QButtonGroup::idClicked, this, [this](int id) {
        m_request.value = static_cast<TableValue>(id);
        updateSecondTitle();
        compute();
    });
    connect(calculate, &QPushButton::clicked, this, &WageTaxTableWindow::compute);
    return page;
}

QWidget* WageTaxTableWindow::buildPrintTab() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Überschrift"), page);
    frame->setStatusTip(QStringLiteral(
        "Als erste Zeile der Tabelle erscheint als Titel immer 'Lohnsteuertabelle'."));
    auto* layout = new QVBoxLayout(frame);
    // Both title lines are free text; copy and print take them as they stand, and the window
    // rewrites them when the view, class, value or "bes.Tab." choice changes.
    m_title1 = new QLineEdit(frame);
    m_title1->setObjectName(QStringLiteral("Titel1"));
    m_title2 = new QLineEdit(frame);
    m_title2->setObjectName(QStringLiteral("Titel2"));
    auto* printButton = new QPushButton(QStringLiteral("&Drucken"), frame);
    printButton->setObjectName(QStringLiteral("Drucken"));
    printButton->setAutoDefault(false);
    layout->addWidget(m_title1);
    layout->addWidget(m_title2);
    layout->addWidget(printButton, 0, Qt::AlignLeft);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    clearExplanationOver(page);
    connect(printButton, &QPushButton::clicked, this, &WageTaxTableWindow::print);
    return page;
}

void WageTaxTableWindow::connectControls() {
    // Any click on the tab bar rewrites the second title line from the current request, replacing
    // a hand-edited text.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this] { updateSecondTitle(); });
    connect(m_special, &QCheckBox::clicked, this, [this](bool on) {
        m_request.special = on;
        updateSecondTitle();
        compute();
    });
    connect(m_official, &QCheckBox::clicked, this, &WageTaxTableWindow::switchOfficialSteps);
    // The end field follows every keystroke in start or step, without recomputing the table.
    connect(m_start, &QLineEdit::textChanged, this, &WageTaxTableWindow::updateEndValue);
    connect(m_step, &QLineEdit::textChanged, this, &WageTaxTableWindow::updateEndValue);
    // Enter in the start field snaps the start from 2001 on or with official steps, then
    // recomputes the page.
    connect(m_start, &QLineEdit::returnPressed, this, [this] {
        if (m_year.year.year() >= 2001 || m_official->isChecked()) {
            snapStartField();
        }
        compute();
    });
    // Leaving the field snaps only with official steps and does not recompute; the page changes on
    // Enter, "&Berechne" or another choice.
    connect(m_start, &QLineEdit::editingFinished, this, [this] {
        if (m_official->isChecked()) {
            snapStartField();
        }
    });
    // Enter in the step field recomputes with the new step, snapping the start first when official
    // steps are on.
    connect(m_step, &QLineEdit::returnPressed, this, [this] {
        if (m_official->isChecked()) {
            snapStartField();
        }
        compute();
    });
}

// Text that does not parse counts as 0 cents, so an empty or garbled field gives a zero start.
Money WageTaxTableWindow::startValue() const {
    return fieldAmount(app::parseAmount(m_start->text(), context().format()));
}

Money WageTaxTableWindow::stepValue() const {
    return fieldAmount(app::parseAmount(m_step->text(), context().format()));
}

void WageTaxTableWindow::setStartText(Money start) {
    m_start->setText(qtText(fieldText(start, context().format())));
}

void WageTaxTableWindow::compute() {
    const output::BusyCursor busy;
    // The request always takes start and step from the fields as they are now, so typed but
    // unconfirmed values take effect too.
    m_request.start = startValue();
    m_request.step = stepValue();
    // The "Stkl. K" corner appears only in the children view after a class was picked; switching
    // official steps clears m_classChosen and brings back "bis" or "bei".
    const std::string corner = m_request.view == TableView::Children && m_classChosen
                                   ? classCornerText(m_request.childClass)
                                   : cornerText(m_official->isChecked());
    m_model->setPage(computePage(m_year, m_request, context().format()),
                     headerRow(m_request.view, corner, context().format()), context().format());
    // Matches the page's column count: 6 value columns in the children view, 5 otherwise.
    const int columns = m_request.view == TableView::Children ? 6 : 5;
    // Before the window is first laid out the grid has no width of its own yet.
    const int width = m_grid->width() > 200 ? m_grid->viewport()->width() : 420;
    m_grid->setColumnWidth(0, 73);
    for (int column = 1; column <= columns; ++column) {
        // The wage column keeps 73 pixels and the rest is shared evenly after 2 more: at the
        // fallback width 420, (420 − 73 − 2) / 5 = 69 per column in the general view, 345 / 6 = 57
        // in the children view.
        m_grid->setColumnWidth(column, (width - 73 - 2) / columns);
    }
}

void WageTaxTableWindow::choosePeriod(Period period) {
    m_request.period = period;
    // m_period keeps the period's defaults for snapping, paging back and switching official steps
    // on.
    m_period = periodValues(period, m_year.year);
    setWindowTitle(qtText(tableCaption(period, m_year.year)));
    // The blockers keep the two setText calls from firing updateEndValue twice; the end is set
    // once afterwards.
    const QSignalBlocker blockStart(m_start);
    const QSignalBlocker blockStep(m_step);
    // A new period always restarts at its default start and step, dropping what was typed.
    m_start->setText(qtText(fieldText(m_period.defaultStart, context().format())));
    m_step->setText(qtText(fieldText(m_period.defaultStep, context().format())));
    updateEndValue();
    compute();
}

void WageTaxTableWindow::chooseView(TableView view) {
    m_request.view = view;
    // The class choice is shown only in the children view.
    m_display->showClasses(view == TableView::Children);
    m_values[0]->setText(qtText(taxOptionCaption(view, m_year.year)));
    // Only the children view from 1996 on gets a tag for the Tax option; otherwise the tag is
    // cleared.
    const bool baseTax = view == TableView::Children && m_year.year.year() >= 1996;
    setTag(m_values[0], baseTax ? QStringLiteral("DBTTip:") +
                                      qtText(valueTag(TableValue::Tax, view, m_year.year))
                                : QString());
    applyTooltipSwitch();
    updateFirstTitle();
    compute();
}

void WageTaxTableWindow::chooseClass(int childClass) {
    m_request.childClass = childClass;
    // From now on compute() shows the class in the corner, until official steps are switched.
    m_classChosen = true;
    updateFirstTitle();
    compute();
}

void WageTaxTableWindow::updateFirstTitle() {
    m_title1->setText(qtText(firstTitle(m_request.view, m_request.childClass, m_year.year)));
}

void WageTaxTableWindow::updateSecondTitle() {
    m_title2->setText(
        qtText(secondTitle(m_request.value, m_request.view, m_request.special, m_year.year)));
}

void WageTaxTableWindow::switchOfficialSteps(bool on) {
    m_classChosen = false;
    // Switching on: step back to the period default, start snapped to the official grid (the box
    // already reads checked when clicked fires), end refreshed. Switching off keeps start and step
    // and only frees the step field.
    if (on) {
        m_step->setText(qtText(fieldText(m_period.defaultStep, context().format())));
        snapStartField();
        updateEndValue();
    }
    m_step->setEnabled(!on);
    compute();
}

void WageTaxTableWindow::snapStartField() {
    // snapStart leaves the start alone while the step is not positive and never goes below the
    // period's default start.
    setStartText(snapStart(startValue(), stepValue(), m_period.defaultStart, m_year.year,
                           m_official->isChecked()));
}

void WageTaxTableWindow::updateEndValue() {
    // An emptied field shows "0" (makeAmountBox), and the end value follows every change.
    m_end->setText(qtText(fieldText(endValue(startValue(), stepValue()), context().format())));
}

void WageTaxTableWindow::pageOn() {
    // The old end becomes the new start, so the last row reappears as the first: start 1000.00 and
    // step 10.00 give end 1500.00, and the next page runs from 1500.00 to 2000.00.
    setStartText(endValue(startValue(), stepValue()));
    compute();
}

void WageTaxTableWindow::pageBack() {
    // Fifty steps back; if that lands at or below 0 the start becomes the default start with
    // official steps, or 0 without them.
    setStartText(
        previousStart(startValue(), stepValue(), m_period.defaultStart, m_official->isChecked()));
    compute();
}

std::string WageTaxTableWindow::selectionText() const {
    // Starts as an empty rectangle (first beyond any cell, last 0) so the loop widens it to
    // exactly the marked cells.
    GridSelection selection{kRows + 1, 0, kMaxColumns + 1, 0};
    const QModelIndexList selected = m_grid->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        // Model row r is row r + 1 for copyText, whose row 0 is the head; columns already count
        // the wage column as 0. Marking model rows 4–6 in columns 2–3 gives rows 5–7, columns 2–3.
        selection.firstRow = std::min(selection.firstRow, index.row() + 1);
        selection.lastRow = std::max(selection.lastRow, index.row() + 1);
        selection.firstColumn = std::min(selection.firstColumn, index.column());
        selection.lastColumn = std::max(selection.lastColumn, index.column());
    }
    if (selected.isEmpty()) {
        // Nothing marked: the grid's current cell, as the old grid always had one.
        const QModelIndex current = m_grid->currentIndex();
        const int row = current.isValid() ? current.row() + 1 : 1;
        // A current cell in the wage column is moved to column 1, since that column holds no
        // values to copy on its own; without any current cell, row 1, column 1 is copied.
        const int column = current.isValid() ? std::max(1, current.column()) : 1;
        selection = {row, row, column, column};
    }
    const common::NumberFormat& format = context().format();
    // The corner is read from the model's head so the copied head row matches what the grid shows.
    const std::string corner = m_model->headerData(0, Qt::Horizontal).toString().toStdString();
    return copyText(app::stdText(windowTitle()), app::stdText(m_title1->text()),
                    app::stdText(m_title2->text()), headerRow(m_request.view, corner, format),
                    m_model->page(), selection, format);
}

void WageTaxTableWindow::copySelection() {
    const output::BusyCursor busy;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(qtText(selectionText()));
}

void WageTaxTableWindow::print() {
    const app::Answer answer = context().prompts().question(
        {common::MessageIcon::Question, "Drucken?", {"Möchten Sie die Tabelle wirklich drucken?"}},
        app::QuestionButtons::OkCancel);
    // Anything but Ok prints nothing.
    if (answer != app::Answer::Ok) {
        return;
    }
    const output::PrintSettings settings = output::printSettingsFrom(context().settings().start);
    const common::NumberFormat& format = context().format();
    const std::string corner = m_model->headerData(0, Qt::Horizontal).toString().toStdString();
    // Takes the window caption and both title lines as they stand and the rows built by printRows
    // from the model's current page; the last two fields are the footers, left empty unless
    // footers are on.
    TablePrint print{app::stdText(windowTitle()),
                     app::stdText(m_title1->text()),
                     app::stdText(m_title2->text()),
                     printRows(headerRow(m_request.view, corner, format), m_model->page(), format),
                     {},
                     {}};
    if (settings.footerOn) {
        print.footer1 = settings.footerStartText;
        // The second footer line is printedOn applied to the context's start date text.
        print.footer2 = printedOn(output::startDateText(context()));
    }
    // The callback builds the document for a page frame it is given, always from the same
    // TablePrint.
    output::printLaidOut(context(), [&print](const output::PageFrame& frame) {
        return tableDocument(print, frame);
    });
}

} // namespace tables
