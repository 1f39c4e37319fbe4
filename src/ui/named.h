#pragma once

#include <QString>

// Gives a new control its object name (the name tests and key paths find it by) and
// returns it, so a control is made and named in one expression.
template <class W> W *named(W *widget, const QString &name) {
    widget->setObjectName(name);
    return widget;
}
