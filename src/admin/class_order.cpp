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

bool klasseKjemEtter(const QString &upper, const QString &lower) {
    const int a = letterRank(upper), b = letterRank(lower);
    if (a < 0 || b < 0)
        return false;
    if (a != b)
        return a > b;
    const int ga = groupRank(upper), gb = groupRank(lower);
    if (ga != gb)
        return ga > gb;
    return ga == 2 && QString::compare(upper, lower) > 0;
}
