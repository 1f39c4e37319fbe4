/*
 * An event filter on the whole application turns an unmodified F1 press on any widget into a
 * trigger of that widget's window's help action. helpOf takes the first enabled action named
 * Hjelp1 whose nearest widget owner belongs to that same window. The key is consumed only when
 * such an action is found.
 */
#include "ui/common/help_key.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

HelpKey::HelpKey(QObject *parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject *watched, QEvent *event) {
    // Shift+F1, Ctrl+F1 and key releases pass through unchanged.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1 ||
        static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier)
        return false;
    QAction *help = helpOf(static_cast<QWidget *>(watched)->window());
    if (!help)
        return false;
    help->trigger();
    return true;
}

// The window's own help action, not one of a window it holds.
QAction *HelpKey::helpOf(QWidget *window) {
    for (QAction *help : window->findChildren<QAction *>(QStringLiteral("Hjelp1"))) {
        QObject *owner = help->parent();
        // An action may hang under non-widget objects, so the walk climbs to the nearest widget.
        while (owner && !owner->isWidgetType())
            owner = owner->parent();
        if (owner && static_cast<QWidget *>(owner)->window() == window && help->isEnabled())
            return help;
    }
    return nullptr;
}
