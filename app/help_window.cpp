/*
 * A help window: a text browser on the help pages built into the program, with Back, Contents and
 * Close buttons above it.
 */
#include "app/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The pages are compiled into the program; in a static library their resource needs an
// explicit start.
static void initHelpResource() {
    // Q_INIT_RESOURCE must be used outside any namespace, which is why this wrapper stands at file
    // level and the constructor calls it.
    Q_INIT_RESOURCE(help);
}

namespace app {

// Qt::Window makes it a separate top-level window even though it has a parent.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    initHelpResource();
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Gehaltora - Hilfe"));
    resize(640, 520);
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HilfeText"));
    // Links that lead outside the built-in pages open in the system's browser instead of in this
    // view.
    browser->setOpenExternalLinks(true);
    auto* back = new QPushButton(QStringLiteral("&Zurück"), this);
    auto* contents = new QPushButton(QStringLiteral("&Inhalt"), this);
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    // home() returns to the first page the browser was given, which is the contents page set
    // below.
    connect(contents, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // This source is set last, after the buttons are connected, so it becomes the first entry in
    // the history that Back and Contents use.
    browser->setSource(contentsPage());
}

QUrl HelpWindow::contentsPage() {
    return QUrl(QStringLiteral("qrc:/help/inhalt.html"));
}

} // namespace app
