#pragma once
// MainClickPanels: the mouse on the main window's panels. A click on a result panel runs the
// command the command table maps to it; the right click on the table options and the double
// clicks on the tax-class frame and the explanation line act here. It also provides the panel
// commands that only the main window can answer (the overviews, the constant rate typed in,
// the payout to the clipboard).

#include <QObject>
#include <QString>

class QLabel;

namespace app {

class CommandBoard;
class MainWindow;
struct MainPanels;

class MainClickPanels : public QObject {
    Q_OBJECT
public:
    MainClickPanels(MainWindow& window, MainPanels& panels, QLabel* explanationLine);

    void registerCommands(CommandBoard& board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterConstantRate();

    MainWindow& m_window;
    MainPanels& m_panels;
    QLabel* m_explanationLine;
};

} // namespace app
