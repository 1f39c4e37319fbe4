#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Modal dialogs and pop-up menus run their own event loop; a test answers them
// from a timer. `naarVist` waits for the visible window with the given object
// name (the topmost modal window, when it is modal) and then hands it to `gjer`,
// which fills it in and closes it.
inline void naarVist(const QString &namn, std::function<void(QWidget *)> gjer) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, namn, gjer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != namn || !w->isVisible())
                continue;
            // A modal window is handled once no other modal window stands over it.
            if (w->isModal() && QApplication::activeModalWidget() != w)
                continue;
            timer->stop();
            timer->deleteLater();
            gjer(w);
            if (w->isVisible())
                w->close();
            return;
        }
    });
    timer->start();
}

// The control `namn` of a window; the test fails loudly when it is missing.
template <class W> W *kontroll(QObject *vindauge, const char *namn) {
    W *w = vindauge->findChild<W *>(QString::fromLatin1(namn));
    if (!w)
        qFatal("no control %s", namn);
    return w;
}
