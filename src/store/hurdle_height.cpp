/*
 * Picks a default hurdle height from the distance read off the event name, the age and a boy/girl
 * flag. Under 200 m a ladder of age limits applies, while 200, 300 and 400 m have their own rules,
 * and any other distance gives an empty text.
 */
#include "store/hurdle_height.h"

namespace {

// The integer before " meter"; 110 when there is none.
int distanceOf(const QString &event) {
    // A name without " meter" gives -1 here, and left(-1) returns the whole name, so both cut and
    // ok are tested: "60 meter hekk" gives 60 and "Hekk" gives 110.
    const int cut = event.indexOf(QLatin1String(" meter"));
    bool ok = false;
    const int distance = event.left(cut).toInt(&ok);
    return cut >= 0 && ok ? distance : 110;
}

QString shortHurdles(int age, bool boy) {
    if (age <= 11)
        return QStringLiteral("68,0cm");
    if (age <= 13)
        return QStringLiteral("76,2cm");
    // Girls from 14 on get 76,2cm up to 17 and 84,0cm from 18.
    if (!boy)
        return age <= 17 ? QStringLiteral("76,2cm") : QStringLiteral("84,0cm");
    if (age <= 15)
        return QStringLiteral("84,0cm");
    if (age <= 17)
        return QStringLiteral("91,4cm");
    return age <= 19 ? QStringLiteral("100,0cm") : QStringLiteral("106,7cm");
}

QString hurdles300(int age, bool boy) {
    if (age <= 15 || !boy)
        return QStringLiteral("76,2cm");
    return age <= 17 ? QStringLiteral("84,0cm") : QStringLiteral("91,4cm");
}

QString hurdles400(int age, bool boy) {
    if (!boy)
        return QStringLiteral("76,2cm");
    return age <= 17 ? QStringLiteral("84,0cm") : QStringLiteral("91,4cm");
}

} // namespace

QString FinnHekkehoyde(const QString &event, int age, const QString &sex) {
    const bool boy = sex == QLatin1String("G");
    const int distance = distanceOf(event);
    if (distance < 200)
        return shortHurdles(age, boy);
    switch (distance) {
    case 200:
        return age <= 13 ? QStringLiteral("68,0cm") : QStringLiteral("76,2cm");
    case 300:
        return hurdles300(age, boy);
    case 400:
        return hurdles400(age, boy);
    }
    return {};
}
