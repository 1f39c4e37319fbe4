#pragma once

#include <QList>

class QHBoxLayout;
class QWidget;

// One row for controls that show by turns (log-on or log-off, a client's button or an
// administrator's): the row keeps the height of its tallest control while none shows,
// so what lies below stays where the user expects it. `row`, when given, receives the
// row's layout for controls added later.
QWidget *onePlace(const QList<QWidget *> &choices, QHBoxLayout **row = nullptr);
