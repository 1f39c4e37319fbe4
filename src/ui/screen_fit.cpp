#include "ui/screen_fit.h"

#include <QScreen>
#include <QWidget>

void fitToScreen(QWidget *window, QSize natural) {
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame =
        window->frameGeometry().size() != window->size()
            ? QMargins(0, window->frameGeometry().height() - window->height(), 0, 0)
            : QMargins();
    if (natural.width() > area.width() || natural.height() + frame.top() > area.height()) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        window->setGeometry(area);
        return;
    }
    window->resize(natural);
    window->move(area.center() - QPoint(natural.width() / 2, (natural.height() + frame.top()) / 2));
}
