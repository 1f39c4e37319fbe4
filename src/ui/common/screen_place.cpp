/*
 * Lays a window out to its contents, then fits it inside the available area of the screen under
 * the requested point, or of the primary screen.
 */
#include "ui/common/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeOnScreen(QWidget *window, QPoint topLeft) {
    window->adjustSize();
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize size = window->size().boundedTo(area.size());
    window->resize(size);
    // QRect::right() is left + width - 1, hence the + 1. With an area from 0 to 1919 and a window
    // 800 wide, an x of 1500 becomes 1120.
    const int x = qBound(area.left(), topLeft.x(), area.right() - size.width() + 1);
    const int y = qBound(area.top(), topLeft.y(), area.bottom() - size.height() + 1);
    window->move(x, y);
}
