/*
 * Small rules for the horizontal entry card: the wind sign to show, and which options an event
 * allows, decided from stored wind text and the event name alone.
 */
#include "events/field/entry_masks.h"

#include <QStringList>

QChar vindforteikn(const QString &lagraVind, bool medvind) {
    const bool minus = lagraVind.isEmpty() ? !medvind : lagraVind.startsWith(u'-');
    return minus ? u'-' : u'+';
}

bool vindKanNoterast(const QString &oevelse, bool utandors) {
    return utandors && (oevelse == QLatin1String("Lengde") || oevelse == QLatin1String("Tresteg"));
}

bool over10KanVeljast(const QString &oevelse) {
    static const QStringList utan{QStringLiteral("Lengde"), QStringLiteral("Lengde uten tilløp")};
    return !utan.contains(oevelse);
}
