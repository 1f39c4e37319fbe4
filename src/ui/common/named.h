#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

// Gives a new control its object name (the name tests and key paths find it by) and
// returns it, so a control is made and named in one expression.
template <class W> W *named(W *widget, const QString &name) {
    widget->setObjectName(name);
    return widget;
}

// A label that shows names, clubs, paths or messages as they are written: a first name
// "<b>x</b>" is shown as those characters, never as formatting.
template <class L> L *plain(L *label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QRadioButton *radio(const char *caption, const char *name) {
    return named(new QRadioButton(QString::fromUtf8(caption)), name);
}

// A dialog's button that Enter never presses: Enter belongs to the dialog's fields.
inline QPushButton *dialogButton(const char *caption, const char *name) {
    auto *b = named(new QPushButton(QString::fromUtf8(caption)), name);
    b->setAutoDefault(false);
    return b;
}
