/*
 * A non-modal dialog that shows a TraceView as a tree under a bold heading, with buttons to copy,
 * print and close. A guarded static pointer holds the single window: showTrace creates it on first
 * use, points it at a panel and raises it. Closing the window deletes it, and the pointer becomes
 * null. The window's refresh is connected to the model's recalculated signal, so the chosen figure
 * is rebuilt after every recalculation. Copy and print use the view as last built.
 */
#include "insight/trace_window.h"

#include "app_shared/qt_text.h"
#include "output/document_print.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace insight {

namespace {

// The one window of a context (a run has one main window and so one context).
QPointer<TraceWindow>& sharedWindow() {
    // QPointer clears itself when the window is deleted, so a closed window is never reused.
    static QPointer<TraceWindow> window;
    return window;
}

} // namespace

TraceWindow::TraceWindow(app::WindowContext& context, QWidget* parent)
    : SideWindow(context, parent) {
    setObjectName(QStringLiteral("Berechnungsweg"));
    setWindowTitle(app::qtText(kTraceTitle));
    // Not modal, so the main window stays usable and QApplication::activeModalWidget, which makes
    // link inputs wait, doesn't count this window.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("Betrag"));
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);

    m_steps = new QTreeWidget(this);
    m_steps->setObjectName(QStringLiteral("Schritte"));
    m_steps->setHeaderHidden(true);
    m_steps->setColumnCount(1);
    m_steps->setIndentation(14);
    // Long lines scroll sideways rather than being cut short.
    m_steps->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_steps->header()->setStretchLastSection(false);
    m_steps->setStatusTip(QStringLiteral(
        "Jeder Schritt mit dem Betrag, der Rechenart, der Rundung und der Rechtsgrundlage; "
        "darunter eingerückt, woraus er entsteht"));
    layout->addWidget(m_steps, 1);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setStatusTip(QString::fromUtf8(tip));
        buttons->addWidget(b);
        return b;
    };
    connect(button("Kopieren", "&Kopieren", "Den Berechnungsweg als Text in die Zwischenablage"),
            &QPushButton::clicked, this, &TraceWindow::copy);
    connect(button("Drucken", "&Drucken", "Den Berechnungsweg drucken"), &QPushButton::clicked,
            this, &TraceWindow::print);
    buttons->addStretch(1);
    connect(button("Schliessen", "&Schließen", "Das Fenster schließen"), &QPushButton::clicked,
            this, &QDialog::close);
    layout->addLayout(buttons);
    resize(860, 560);
    clearExplanationOver(this);
    applyTooltipSwitch();
    // Until showFigure sets a panel, m_panel is empty and refresh yields an empty view.
    connect(&context.model(), &app::CaseModel::recalculated, this, &TraceWindow::refresh);
}

void TraceWindow::showFigure(const QString& panel) {
    m_panel = panel;
    refresh();
}

void TraceWindow::refresh() {
    const app::WindowContext& c = context();
    m_view = traceViewOf(c.model().currentCase(), m_panel.toStdString(), c.format(),
                         c.view().eurInsteadOfSymbol());
    m_heading->setText(app::qtText(m_view.heading));
    m_steps->clear();
    // Each line hangs under the nearest line above it one level up; the lines come depth
    // first, so that line is the last one kept for that level.
    std::vector<QTreeWidgetItem*> levels;
    for (const presentation::TraceTextLine& line : m_view.lines) {
        const auto depth = static_cast<std::size_t>(line.depth);
        // Example for depths 0, 1, 2, 1: the first item is top-level, the second hangs under it,
        // the third under the second, and the fourth under the first again. A depth that skips a
        // level becomes top-level.
        auto* item = depth == 0 || depth > levels.size() ? new QTreeWidgetItem(m_steps)
                                                         : new QTreeWidgetItem(levels[depth - 1]);
        item->setText(0, app::qtText(line.text));
        if (!line.step) {
            item->setForeground(0, QColor(80, 80, 80));
        }
        // Dropping the deeper entries before adding this item keeps levels[d] the latest item at
        // depth d.
        levels.resize(depth);
        levels.push_back(item);
    }
    m_steps->expandAll();
}

void TraceWindow::copy() {
    // Copies the view already shown; nothing is recalculated.
    QApplication::clipboard()->setText(app::qtText(traceCopyText(m_view)));
}

void TraceWindow::print() {
    // The date is taken once; tracePages lays the lines out against the page frame that
    // printLaidOut passes.
    const std::string date = output::startDateText(context());
    output::printLaidOut(context(), [this, &date](const output::PageFrame& frame) {
        return tracePages(m_view, frame, date);
    });
}

TraceWindow* showTrace(app::WindowContext& context, const QString& panel) {
    // A panel without a figure changes nothing: no window is created, and an open one keeps its
    // figure.
    if (!traceFieldOfPanel(panel.toStdString())) {
        return nullptr;
    }
    QPointer<TraceWindow>& window = sharedWindow();
    if (!window) {
        window = new TraceWindow(context, context.parent());
        // Closing deletes the window, which nulls the shared pointer so the next call builds a new
        // one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showFigure(panel);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QString shownTracePanel() {
    const TraceWindow* window = sharedWindow();
    // Empty before the first window opens and after a window is closed.
    return window != nullptr ? window->panel() : QString();
}

} // namespace insight
