#pragma once
// HelpWindow: the German help pages of the calculator, opened at the contents page.

#include <QTextBrowser>
#include <QWidget>

namespace app {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The page shown first.
    static QUrl contentsPage();
    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace app
