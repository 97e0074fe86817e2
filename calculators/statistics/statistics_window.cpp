/*
 * StatisticsWindow shows a finished StatisticsTable and never recomputes it, only reformats it.
 * The constructor builds a grid with one caption column and one column per year, fills it from
 * statisticsRows and sizes it to fit its contents. Toggling Inflation refills the grid with the
 * net index deflated or nominal. The red line below explains what the mouse is over: cellEntered
 * feeds it for the grid, and eventFilter for the checkbox, the buttons and the line itself.
 * runStatisticsCommand refuses cases with a one-off payment, asks for the gross and whether raises
 * count, runs the statistics on the current case and shows the window modally.
 */
#include "calculators/statistics/statistics_window.h"

#include "app_shared/ask_number.h"
#include "app_shared/external_programs.h"
#include "app_shared/qt_text.h"
#include "app_shared/window_picture.h"
#include "common/program_home.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace calculators {

namespace {

using app::qtText;
using app::stdText;

} // namespace

StatisticsWindow::StatisticsWindow(app::WindowContext& context, StatisticsTable table,
                                   QWidget* parent)
    : SideWindow(context, parent), m_table(std::move(table)) {
    setObjectName(QStringLiteral("Statistik"));
    setWindowTitle(qtText(statisticsCaption(m_table.raises)));
    auto* outer = new QVBoxLayout(this);

    // Sixteen rows match the rows returned by statisticsRows; the extra column holds the captions.
    m_grid = new QTableWidget(16, static_cast<int>(kStatisticsYears) + 1, this);
    m_grid->setObjectName(QStringLiteral("Tabelle"));
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    // Without mouse tracking, Qt emits cellEntered only while a button is held, and the
    // explanation line would not follow the mouse.
    m_grid->setMouseTracking(true);
    // The empty first label sits over the caption column.
    QStringList years{QString()};
    for (std::size_t i = 0; i < kStatisticsYears; ++i) {
        years << QString::number(kStatisticsFirstYear + static_cast<int>(i));
    }
    m_grid->setHorizontalHeaderLabels(years);
    connect(m_grid, &QTableWidget::cellEntered, this, &StatisticsWindow::explainCell);
    outer->addWidget(m_grid);

    auto* below = new QHBoxLayout;
    auto* state = new QLabel(qtText(m_table.stateName), this);
    state->setObjectName(QStringLiteral("Bundesland"));
    auto* classes = new QLabel(qtText(classLine(m_table, context.format())), this);
    classes->setObjectName(QStringLiteral("Steuerklasse"));
    m_inflation = new QCheckBox(QStringLiteral("Inflation"), this);
    m_inflation->setObjectName(QStringLiteral("Inflation"));
    // Filtered so that entering the checkbox shows kInflationExplanation.
    m_inflation->installEventFilter(this);
    // Each toggle rebuilds every item, so the net index and its colours follow the checkbox.
    connect(m_inflation, &QCheckBox::toggled, this, &StatisticsWindow::fill);
    below->addWidget(state);
    below->addSpacing(24);
    below->addWidget(classes);
    below->addStretch(1);
    below->addWidget(m_inflation);
    outer->addLayout(below);

    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("Erlaeuterung"));
    m_line->setStyleSheet(QStringLiteral("color: red"));
    m_line->setMouseTracking(true);
    // Entering the line itself shows kExplanationDefault.
    m_line->installEventFilter(this);
    outer->addWidget(m_line);

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    // Each button is filtered too, so entering a button clears the explanation line.
    const auto button = [this, buttons](const char* name, const char* label) {
        auto* b = new QPushButton(QString::fromUtf8(label), this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto default off, no button becomes the dialog's default while focused.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* text = button("TextZwischenablage", "Text -> &Zwischenablage");
    QPushButton* save = button("GrafikSpeichern", "Als &Grafik speichern");
    QPushButton* picture = button("GrafikZwischenablage", "Gr&afik -> Zwischenablage");
    QPushButton* calculator = button("Rechner", "Taschen&rechner");
    buttons->addStretch(1);
    QPushButton* close = button("Schliessen", "&Schließen");
    connect(text, &QPushButton::clicked, this, &StatisticsWindow::copyText);
    connect(save, &QPushButton::clicked, this, &StatisticsWindow::savePicture);
    connect(picture, &QPushButton::clicked, this, &StatisticsWindow::pictureToClipboard);
    connect(calculator, &QPushButton::clicked, this, [] { app::startDesktopCalculator(); });
    // Accepting the dialog ends the modal run started in runStatisticsCommand.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // fill must run before resizeColumnsToContents, or the widths would fit empty cells.
    fill();
    m_grid->resizeColumnsToContents();
    // The minimum size is the sum of all column widths and row heights plus the header and a
    // 4-pixel margin, so the whole table shows at once.
    int width = m_grid->verticalHeader()->width() + 4;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        width += m_grid->columnWidth(c);
    }
    int height = m_grid->horizontalHeader()->height() + 4;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        height += m_grid->rowHeight(r);
    }
    m_grid->setMinimumSize(width, height);
    applyTooltipSwitch();
}

// Creates new items on every call; the grid takes ownership of each item set.
void StatisticsWindow::fill() {
    const std::vector<StatisticsRow> rows =
        statisticsRows(m_table, m_inflation->isChecked(), context().view().eurInsteadOfSymbol(),
                       context().format());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        auto* caption = new QTableWidgetItem(qtText(rows[r].caption));
        m_grid->setItem(row, 0, caption);
        for (std::size_t i = 0; i < kStatisticsYears; ++i) {
            auto* cell = new QTableWidgetItem(qtText(rows[r].cells[i]));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Plain keeps the default foreground; green is a dark green, not Qt::green.
            if (rows[r].colours[i] == CellColour::Red) {
                cell->setForeground(QColor(Qt::red));
            } else if (rows[r].colours[i] == CellColour::Green) {
                cell->setForeground(QColor(0, 128, 0));
            }
            m_grid->setItem(row, static_cast<int>(i) + 1, cell);
        }
    }
}

// The caption is read back from column 0 of the grid, so the explanation depends on the grid text
// matching the captions rowExplanation knows.
void StatisticsWindow::explainCell(int row, int column) {
    QTableWidgetItem* caption = m_grid->item(row, 0);
    // Column 0 is treated as the first year; column c above 0 is 1992 + c − 1, so column 3 is
    // 1994.
    const int year = column == 0 ? kStatisticsFirstYear : kStatisticsFirstYear + column - 1;
    // A row without a caption item clears the line.
    m_line->setText(caption == nullptr
                        ? QString()
                        : qtText(rowExplanation(stdText(caption->text()), year,
                                                m_inflation->isChecked(), context().format())));
}

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == m_line) {
            m_line->setText(qtText(kExplanationDefault));
        } else if (watched == m_inflation) {
            m_line->setText(qtText(kInflationExplanation));
        } else if (watched->isWidgetType() && watched != this) {
            // Any other filtered widget, in practice the buttons, clears the line.
            m_line->clear();
        }
    }
    // A mouse move reported for the window itself clears the line too.
    if (event->type() == QEvent::MouseMove && watched == this) {
        m_line->clear();
    }
    // Every event still goes on to SideWindow, so nothing is swallowed here.
    return SideWindow::eventFilter(watched, event);
}

void StatisticsWindow::copyText() {
    // Uses the checkbox state at the moment of copying, so the text matches the grid as shown.
    QGuiApplication::clipboard()->setText(
        qtText(statisticsClipboardText(m_table, m_inflation->isChecked(),
                                       context().view().eurInsteadOfSymbol(), context().format())));
}

void StatisticsWindow::savePicture() {
    // The picture is grabbed before the file dialog opens, so the dialog is not part of it.
    const QImage picture = app::grabWindowPicture(*this);
    if (picture.isNull()) {
        context().prompts().message(common::Message{common::MessageIcon::Stop,
                                                    std::string(app::kTitleFailure),
                                                    {"Grafik kann nicht erstellt werden!"}});
        return;
    }
    // The suggested folder is the Grafiken entry of the start folders in the settings.
    const std::string& folder = context().settings().start.folders[static_cast<std::size_t>(
        common::StorageFolder::Grafiken)];
    const QString path = context().prompts().saveFileName(app::FileDialogRequest{
        QStringLiteral("Grafik speichern"), qtText(folder),
        QStringLiteral("Bitmap-Dateien (*.bmp)"), QStringLiteral("bmp"), true});
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) {
        return;
    }
    const common::Status saved =
        app::savePictureAsBmp(picture, std::filesystem::path(path.toStdString()));
    // On failure, the message shows the path and the status text.
    if (!saved) {
        context().prompts().message(common::Message{common::MessageIcon::Stop,
                                                    std::string(app::kTitleFailure),
                                                    {stdText(path), saved.message()}});
    }
}

void StatisticsWindow::pictureToClipboard() {
    // Unlike savePicture, the grab runs inside the callback given to runAfterPicturePause rather
    // than at once.
    app::runAfterPicturePause(*this, [this] {
        const QImage picture = app::grabWindowPicture(*this);
        if (picture.isNull()) {
            context().prompts().message(common::Message{common::MessageIcon::Stop,
                                                        std::string(app::kTitleFailure),
                                                        {"Grafik kann nicht erstellt werden!"}});
            return;
        }
        app::putPictureOnClipboard(picture);
    });
}

void runStatisticsCommand(app::WindowContext& context) {
    app::CaseModel& model = context.model();
    app::Prompts& prompts = context.prompts();
    // Any one-off payment in the case stops the command before any prompt.
    if (model.profile().OneOffPayment > 0) {
        prompts.message(common::Message{common::MessageIcon::Stop,
                                        std::string(app::kTitleRefused),
                                        {std::string(kOneOffRefusal)}});
        return;
    }
    const StatisticsPrompt prompt =
        statisticsPrompt(context.view().eurInsteadOfSymbol(), context.format());
    const std::optional<double> gross = app::askNumber(
        prompts, presentation::InputRequest{prompt.text, prompt.title, prompt.defaultText},
        context.format());
    // A cancelled prompt or a negative number ends the command silently.
    if (!gross || *gross < 0) {
        return;
    }
    // The default button is No, so raises count only if the user answers Yes.
    const bool raises = prompts.question(common::Message{common::MessageIcon::Question,
                                                         std::string(kRaisesTitle),
                                                         {std::string(kRaisesQuestion)}},
                                         app::QuestionButtons::YesNoDefaultNo) == app::Answer::Yes;
    // Runs on the current case, which runStatistics copies before any change.
    StatisticsOutcome outcome =
        runStatistics(model.currentCase(), engine::Money::fromDouble(*gross), raises);
    // The limit message replaces the window.
    if (const auto* refusal = std::get_if<common::Message>(&outcome)) {
        prompts.message(*refusal);
        return;
    }
    // The table is moved out of the outcome into the window.
    StatisticsWindow window(context, std::get<StatisticsTable>(std::move(outcome)),
                            context.parent());
    context.runModal(window);
}

} // namespace calculators
