/*
 * Lists the classes an athlete may be moved to, by age and sex letter. Also finds one class that
 * covers every athlete of a mixed folder, based on the oldest age.
 */
#include "store/class_choices.h"

#include "store/catalogue.h"
#include "store/classes.h"

#include <algorithm>

namespace {

QStringList yearClassesUpTo(int from, int to, const QString &letter) {
    QStringList classes;
    for (int a = from; a <= to; ++a)
        classes << (a <= 9 ? letter + QStringLiteral("-Rekr.")
                           : letter + u'-' + QString::number(a));
    return classes;
}

} // namespace

QStringList FinnMogelegeKlassar(int age, const QString &letter) {
    const QString junior = TilJuniorBokstav(letter);
    const QString senior = TilSeniorBokstav(letter);
    const QStringList adult{senior + u'J', senior + u'S'};
    if (age <= 9)
        return yearClassesUpTo(age, 12, letter);
    if (age <= 14)
        return yearClassesUpTo(age, 17, letter);
    // Age 16 with letter "K" gives J-16, J-17, J-18/19, KJ, KS.
    if (age <= 17)
        return yearClassesUpTo(age, 17, junior) << junior + QStringLiteral("-18/19") << adult;
    if (age <= 19)
        return QStringList{junior + QStringLiteral("-18/19")} << adult;
    if (age <= 23)
        return adult;
    if (age <= 89) {
        // Rounds down to a five-year band: age 42 with letter "M" gives "MS" and "M40-44".
        const int lower = 5 * (age / 5);
        return {senior + u'S', senior + QString::number(lower) + u'-' + QString::number(lower + 4)};
    }
    return {senior + u'S', senior + QStringLiteral("90+")};
}

FellesKlasse FinnFellesKlasse(const QList<TDeltakar> &rows, const Clock &clock, bool nySesong) {
    if (rows.isEmpty())
        return {};
    const QString sex = kjonnFraKlasse(rows.first().Klasse);
    int oldest = FinnAlder(rows.first().FAar, clock);
    for (const TDeltakar &row : rows) {
        // A single row without a class, or of the other sex, means there is no common class.
        if (row.Klasse.isEmpty() || kjonnFraKlasse(row.Klasse) != sex)
            return {};
        oldest = std::max(oldest, FinnAlder(row.FAar, clock));
    }
    if (nySesong && oldest != 0)
        ++oldest;
    return {true, FinnEigenKlasse(oldest, sex)};
}
