/*
 * Gives a window its natural size on its own screen, or on the primary screen when it has none. If
 * the screen's available area is smaller in either dimension, the window fills that area and is
 * maximised instead.
 */
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void plasserPaaSkjerm(QWidget *vindauge, QSize naturleg, bool oppeTilVenstre) {
    QScreen *skjerm = vindauge->screen() ? vindauge->screen() : QGuiApplication::primaryScreen();
    const QRect omraade = skjerm->availableGeometry();
    if (omraade.width() < naturleg.width() || omraade.height() < naturleg.height()) {
        vindauge->setGeometry(omraade);
        vindauge->setWindowState(vindauge->windowState() | Qt::WindowMaximized);
        return;
    }
    vindauge->setWindowState(vindauge->windowState() & ~Qt::WindowMaximized);
    // For a 1920x1040 area at the origin and an 800x600 window, the centre (959, 519) minus (400,
    // 300) places the top-left corner at (559, 219).
    const QPoint topp = oppeTilVenstre
                            ? omraade.topLeft()
                            : omraade.center() - QPoint(naturleg.width(), naturleg.height()) / 2;
    vindauge->setGeometry(QRect(topp, naturleg));
}
