#pragma once

#include <QAction>
#include <QMenu>

// Adds an item with its caption and object name to a pop-up menu.
inline QAction *menuItem(QMenu *menu, const char *caption, const char *name) {
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
