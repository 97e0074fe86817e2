/*
 * Builds the clock of the lower strip from three sibling widgets placed directly in the parent.
 * ClockPanels is a plain QObject that owns only the timer; the labels and the face belong to the
 * parent widget. Each timer tick passes the current time to both clocks, so the hidden one stays
 * current. One event filter on the face and the digital label turns any mouse press on either into
 * swap(), which shows one clock and hides the other.
 */
#include "app/clock_panels.h"

#include "app/clock_hands.h"
#include "app_shared/tooltip_panels.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QTime>

namespace app {

// The face is drawn once into a picture; every tick paints the picture and the hands on it.
class ClockFacePanel : public QWidget {
public:
    // m_time starts as a null QTime until the first setTime.
    explicit ClockFacePanel(QWidget* parent) : QWidget(parent) {}

    void setTime(const QTime& time) {
        m_time = time;
        // Only schedules a repaint; the hands are recomputed in paintEvent from the stored time.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The face is rebuilt only when the widget's size differs from the picture's. This covers
        // the first paint, when the pixmap is still empty, and any later resize. Ticks between
        // resizes reuse the picture.
        if (m_face.size() != size()) {
            drawFace();
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPixmap(0, 0, m_face);
        for (const ClockLine& hand :
             clockHands(m_time.hour(), m_time.minute(), m_time.second(), width(), height())) {
            // Round caps soften the ends of the thick hour hand.
            painter.setPen(QPen(Qt::black, hand.width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(hand.x1, hand.y1), QPointF(hand.x2, hand.y2));
        }
    }

private:
    void drawFace() {
        m_face = QPixmap(size());
        // The picture is filled with the window colour so the face blends into the strip behind
        // it.
        m_face.fill(palette().color(QPalette::Window));
        QPainter painter(&m_face);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ClockLine& mark : clockFaceMarks(width(), height())) {
            painter.setPen(QPen(Qt::black, mark.width));
            painter.drawLine(QPointF(mark.x1, mark.y1), QPointF(mark.x2, mark.y2));
        }
    }

    QPixmap m_face;
    QTime m_time;
};

ClockPanels::ClockPanels(QWidget* parent, int x, int y, int side)
    : QObject(parent), m_caption(new QLabel(QStringLiteral("Uhrzeit"), parent)),
      m_face(new ClockFacePanel(parent)), m_digital(new QLabel(parent)), m_timer(new QTimer(this)) {
    m_caption->setObjectName(QStringLiteral("lblUhrzeit"));
    m_caption->setAlignment(Qt::AlignCenter);
    // The 14-pixel caption sits directly above the face, across the same width.
    m_caption->setGeometry(x, y - 14, side, 14);
    m_face->setObjectName(QStringLiteral("HG"));
    m_face->setGeometry(x, y, side, side);
    m_face->setCursor(Qt::PointingHandCursor);
    m_face->setStatusTip(QStringLiteral("Klick für digitale Anzeige!"));
    setTag(m_face, QStringLiteral("DBTTip:Mausklick für digitale Anzeige!"));
    m_digital->setObjectName(QStringLiteral("DigZeit"));
    // The 24-pixel digital label is centred vertically over the face's area, so both clocks take
    // the same place.
    m_digital->setGeometry(x, y + side / 2 - 12, side, 24);
    m_digital->setAlignment(Qt::AlignCenter);
    m_digital->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_digital->setCursor(Qt::PointingHandCursor);
    m_digital->setStatusTip(QStringLiteral("Klick für analoge Anzeige!"));
    // The analog face is the one shown at start.
    m_digital->hide();
    // Both widgets send their events to this object first; eventFilter below takes only mouse
    // presses.
    m_face->installEventFilter(this);
    m_digital->installEventFilter(this);

    m_timer->setObjectName(QStringLiteral("Zeit"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ClockPanels::tick);
    m_timer->start();
    // Sets the time once at once, so neither clock is empty during the first second before the
    // timer fires.
    tick();
}

bool ClockPanels::analogShown() const {
    // isHidden, unlike isVisible, does not depend on the parent being shown. The answer is
    // therefore right even before the window appears.
    return !m_face->isHidden();
}

void ClockPanels::swap() {
    const bool analog = !analogShown();
    m_face->setVisible(analog);
    m_digital->setVisible(!analog);
    setTag(m_face, analog ? QStringLiteral("DBTTip:Mausklick für digitale Anzeige!")
                          : QStringLiteral("DBTTip:Mausklick für analoge Anzeige!"));
    // A tooltip is refreshed only when the face already has one. A face without a tooltip keeps
    // none after the tag changes.
    if (!m_face->toolTip().isEmpty()) {
        m_face->setToolTip(tooltipOfTag(tagOf(m_face)));
    }
}

bool ClockPanels::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_face || watched == m_digital) && event->type() == QEvent::MouseButtonPress) {
        swap();
        // Returning true consumes the press, so the clicked widget never sees it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ClockPanels::tick() {
    const QTime now = QTime::currentTime();
    m_face->setTime(now);
    m_digital->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

} // namespace app
