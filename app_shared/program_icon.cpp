#include "app_shared/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace app {

namespace {

QPixmap paintedIcon(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = side / 16.0;
    const QRectF note(margin, side * 0.2, side - 2 * margin, side * 0.6);
    painter.setPen(QPen(QColor(0, 64, 0), side / 32.0 + 0.5));
    painter.setBrush(QColor(170, 220, 170));
    painter.drawRoundedRect(note, side / 12.0, side / 12.0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(side / 2);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 160));
    painter.drawText(note, Qt::AlignCenter, QString(QChar(0x20AC)));
    return pixmap;
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64}) {
        icon.addPixmap(paintedIcon(side));
    }
    return icon;
}

} // namespace app
