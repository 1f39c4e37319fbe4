#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Modal dialogs and pop-up menus run their own event loop; a test answers them
// from a timer. `naarVist` waits for the visible window with the given object
// name (the topmost modal window, when it is modal) and then hands it to `gjer`,
// which fills it in and closes it. The window is handed over once it is active,
// as it is for a user: before that its shortcuts do not answer (a busy machine can
// run the timer first); one that is never activated is handed over after 400 looks.
inline void naarVist(const QString &namn, std::function<void(QWidget *)> gjer) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto blikk = std::make_shared<int>(0); // looks at the window while it is not active
    QObject::connect(timer, &QTimer::timeout, [timer, blikk, namn, gjer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != namn || !w->isVisible())
                continue;
            // A modal window is handled once no other modal window stands over it.
            if (w->isModal() && QApplication::activeModalWidget() != w)
                continue;
            if (!w->isActiveWindow() && ++*blikk < 400)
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

// Closes the open pop-up menu with Esc and waits until `settled` holds. A
// window system makes `window` active again once the menu is gone; the
// offscreen platform leaves the menu active (and does so late), so the window
// is made active here while waiting.
inline bool escapeFromMenu(QWidget *window, const std::function<bool()> &settled) {
    QWidget *menu = QApplication::activePopupWidget();
    if (!menu)
        return false;
    QTest::keyClick(menu, Qt::Key_Escape);
    return QTest::qWaitFor([&] {
        if (QApplication::activePopupWidget())
            return false;
        QApplication::setActiveWindow(window);
        return settled();
    });
}
