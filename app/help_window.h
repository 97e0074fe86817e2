#pragma once
// HelpWindow: the German help pages of the calculator, opened at the contents page.

#include <QUrl>
#include <QWidget>

namespace app {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The page shown first.
    static QUrl contentsPage();
};

} // namespace app
