#pragma once
// ClockPanels: the clock of the main window's lower strip — the caption "Uhrzeit", the analog
// face HG and the digital label DigZeit, moved by the one-second timer Zeit. A click on either
// clock swaps them.

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace app {

class ClockFacePanel;

class ClockPanels : public QObject {
    Q_OBJECT
public:
    // Places caption, face and digital label in parent, the face at (x, y) with size side.
    ClockPanels(QWidget* parent, int x, int y, int side);

    bool analogShown() const;
    // Shows the other clock, as a click on it does.
    void swap();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();

    QLabel* m_caption;
    ClockFacePanel* m_face;
    QLabel* m_digital;
    QTimer* m_timer;
};

} // namespace app
