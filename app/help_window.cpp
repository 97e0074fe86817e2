#include "app/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// The pages are compiled into the program; in a static library their resource needs an
// explicit start.
static void initHelpResource() {
    Q_INIT_RESOURCE(help);
}

namespace app {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    initHelpResource();
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Gehaltora - Hilfe"));
    resize(640, 520);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HilfeText"));
    m_browser->setOpenExternalLinks(true);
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
    layout->addWidget(m_browser);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    m_browser->setSource(contentsPage());
}

QUrl HelpWindow::contentsPage() {
    return QUrl(QStringLiteral("qrc:/help/inhalt.html"));
}

} // namespace app
