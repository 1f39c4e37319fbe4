#pragma once

#include "store/folder_file.h"

#include <QStringList>

// One field of every athlete, in their order.
inline QStringList fieldOf(const QList<TDeltakar> &athletes, QString TDeltakar::*field) {
    QStringList values;
    for (const TDeltakar &a : athletes)
        values << a.*field;
    return values;
}

inline QStringList numbers(const QList<TDeltakar> &athletes) {
    return fieldOf(athletes, &TDeltakar::Starnr);
}
