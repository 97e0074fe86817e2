#pragma once
// MainClickPanels: the mouse on the main window's panels — the left and right clicks of the
// result panels, the right click on the table options, the double clicks on the tax-class frame
// and the explanation line — and the input boxes those clicks open.

#include <QObject>
#include <QString>

class QLabel;

namespace app {

class MainWindow;
struct MainPanels;

class MainClickPanels : public QObject {
    Q_OBJECT
public:
    MainClickPanels(MainWindow& window, MainPanels& panels, QLabel* explanationLine);

    void enterTaxCardAllowance();
    void enterConstantRate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void panelClicked(QLabel* panel, Qt::MouseButton button);
    // The settings command whose tab takes the value of panel; empty for other panels.
    QString settingsCommandOf(QLabel* panel) const;

    MainWindow& m_window;
    MainPanels& m_panels;
    QLabel* m_explanationLine;
};

} // namespace app
