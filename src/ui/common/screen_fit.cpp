#include "ui/common/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// The room the window manager's frame takes around a window: measured once the
// window has been shown, else a title bar and thin borders.
QSize ramme(const QWidget *vindauge) {
    const QSize maalt = vindauge->frameGeometry().size() - vindauge->geometry().size();
    if (vindauge->testAttribute(Qt::WA_WState_Created) && !maalt.isEmpty())
        return maalt;
    return {8, vindauge->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8};
}

} // namespace

void plasserPaaSkjerm(QWidget *vindauge, QSize naturleg, bool oppeTilVenstre) {
    QScreen *skjerm = vindauge->screen() ? vindauge->screen() : QGuiApplication::primaryScreen();
    const QRect omraade = skjerm->availableGeometry();
    const QSize kant = ramme(vindauge);
    const QSize heil = naturleg + kant;
    // A window's position is that of its frame: the title bar stays on the screen.
    if (omraade.width() < heil.width() || omraade.height() < heil.height()) {
        vindauge->resize(omraade.size() - kant);
        vindauge->move(omraade.topLeft());
        vindauge->setWindowState(vindauge->windowState() | Qt::WindowMaximized);
        return;
    }
    vindauge->setWindowState(vindauge->windowState() & ~Qt::WindowMaximized);
    vindauge->resize(naturleg);
    vindauge->move(oppeTilVenstre ? omraade.topLeft()
                                  : omraade.center() - QPoint(heil.width(), heil.height()) / 2);
}

void plasserPaaSkjerm(QWidget *vindauge) {
    plasserPaaSkjerm(vindauge, vindauge->size().expandedTo(vindauge->minimumSizeHint()));
}
