/*
 * Puts the controls side by side in a row widget without margins. The row's minimum height is the
 * tallest of their size hints, measured once when it is built.
 */
#include "ui/common/one_place.h"

#include <QHBoxLayout>
#include <QWidget>

#include <algorithm>

QWidget *onePlace(const QList<QWidget *> &choices, QHBoxLayout **row) {
    auto *place = new QWidget;
    auto *layout = new QHBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    int height = 0;
    for (QWidget *choice : choices) {
        layout->addWidget(choice);
        height = std::max(height, choice->sizeHint().height());
    }
    place->setMinimumHeight(height);
    // The out-parameter is optional; null skips it.
    if (row)
        *row = layout;
    return place;
}
