#include "admin/class_order.h"

namespace {

// Rank of the class's first letter; -1 for a class this order does not place.
int letterRank(const QString &klasse) {
    static const QString letters = QStringLiteral("GMJK");
    return klasse.isEmpty() ? -1 : int(letters.indexOf(klasse[0]));
}

// Rank inside the letter: 0 for the classes that come first and keep their
// order among themselves, then 1 and, for the classes ordered by text, 2.
int groupRank(const QString &klasse) {
    if (klasse[0] == u'G' || klasse[0] == u'J')
        return klasse.size() > 2 && klasse[2] == u'R' ? 0 : 2;
    if (klasse.size() > 1 && klasse[1] == u'J')
        return 0;
    return klasse.size() > 1 && klasse[1] == u'S' ? 1 : 2;
}

} // namespace

KlasseRang klasseRang(const QString &klasse) {
    KlasseRang rang{klasse, letterRank(klasse)};
    if (rang.bokstav >= 0)
        rang.gruppe = groupRank(klasse);
    return rang;
}

bool klasseKjemEtter(const KlasseRang &upper, const KlasseRang &lower) {
    if (upper.bokstav < 0 || lower.bokstav < 0)
        return false;
    if (upper.bokstav != lower.bokstav)
        return upper.bokstav > lower.bokstav;
    if (upper.gruppe != lower.gruppe)
        return upper.gruppe > lower.gruppe;
    if (upper.gruppe != 2)
        return false;
    if (upper.tekst >= 0 && lower.tekst >= 0)
        return upper.tekst > lower.tekst;
    return QString::compare(upper.klasse, lower.klasse) > 0;
}

bool klasseKjemEtter(const QString &upper, const QString &lower) {
    return klasseKjemEtter(klasseRang(upper), klasseRang(lower));
}
