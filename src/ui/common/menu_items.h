#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// Adds an item with its caption, object name and shortcut to a menu.
inline QAction *menuItem(QMenu *menu, const QString &caption, const char *name,
                         const QKeySequence &shortcut = {}) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}
