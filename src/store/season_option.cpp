/*
 * Builds the new-season texts from today's year, and the caption names the following year, so 2024
 * gives 2025.
 */
#include "store/season_option.h"

QString NySesong::labelText() const {
    return QStringLiteral("Fra 1/11-") + QString::number(today_.year()) +
           QStringLiteral(" er det ny sesong !!");
}

QString NySesong::caption() const {
    return QStringLiteral("Beregn alder utfra at det er ") + QString::number(today_.year() + 1) +
           u'.';
}
