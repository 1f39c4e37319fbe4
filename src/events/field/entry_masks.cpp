#include "events/field/entry_masks.h"

#include <QStringList>

QString merkeMaske(const QString &lagraMerke, bool over10) {
    if (lagraMerke == QLatin1String("-") || lagraMerke == QLatin1String("x"))
        return {};
    if (over10 || lagraMerke.indexOf(u',') == 2)
        return QStringLiteral("99,99;4");
    return QStringLiteral("9,99;4");
}

QString vindMaske(const QString &lagraVind, bool medvind) {
    const bool minus = lagraVind.isEmpty() ? !medvind : lagraVind.startsWith(u'-');
    return minus ? QStringLiteral("\\-9,9;4") : QStringLiteral("\\+9,9;4");
}

bool vindKanNoterast(const QString &oevelse, bool utandors) {
    return utandors && (oevelse == QLatin1String("Lengde") || oevelse == QLatin1String("Tresteg"));
}

bool over10KanVeljast(const QString &oevelse) {
    static const QStringList utan{QStringLiteral("Lengde"), QStringLiteral("Lengde uten tilløp")};
    return !utan.contains(oevelse);
}
