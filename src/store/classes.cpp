/*
 * Turns birth-year text into ages, and ages with a sex letter into class names. Every age function
 * parses the year through tolkFodselsaar, so text that is not an integer from 0 to 9999 gives 0 or
 * nothing. The three class rules share youthClass and veteranBand and differ only in their age
 * cut-offs and in which senior classes they reach.
 */
#include "store/classes.h"

#include "store/catalogue.h"

std::optional<int> tolkFodselsaar(const QString &birthYear) {
    bool ok = false;
    const int year = birthYear.toInt(&ok);
    // Bounding the year keeps today's year minus it well inside int range.
    return ok && year >= 0 && year <= 9999 ? std::optional<int>(year) : std::nullopt;
}

bool isPlausibleBirthYear(const QString &birthYear) {
    const std::optional<int> year = tolkFodselsaar(birthYear);
    return year && *year >= 1900 && *year <= 2099;
}

int FinnAlder(const QString &birthYear, const Clock &clock) {
    const std::optional<int> year = tolkFodselsaar(birthYear);
    return year ? clock.today().year() - *year : 0;
}

std::optional<int> sesongAlder(const QString &birthYear, const Clock &clock, bool nySesong) {
    const std::optional<int> year = tolkFodselsaar(birthYear);
    if (!year)
        return std::nullopt;
    // Ticking nySesong moves every athlete up one year: someone whose age would be 14 is counted
    // as 15.
    return clock.today().year() - *year + (nySesong ? 1 : 0);
}

namespace {

QString youthClass(int age, const QString &sex) {
    // Ages 9 and below are recruits, and older youths get a class per year: 12 with "G" gives
    // "G-12".
    return age <= 9 ? sex + QStringLiteral("-Rekr.") : sex + u'-' + QString::number(age);
}

QString veteranBand(int age, const QString &senior) {
    // Integer division rounds down to the band's start: age 47 gives lower 45, so the class is
    // senior + "45-49".
    const int lower = 5 * (age / 5);
    return senior + QString::number(lower) + u'-' + QString::number(lower + 4);
}

} // namespace

QString FinnKlasse(int age, const QString &sex) {
    const QString senior = TilSeniorBokstav(sex);
    if (age <= 17)
        return youthClass(age, sex);
    if (age <= 19)
        return sex + QStringLiteral("-18/19");
    if (age <= 22)
        return senior + u'J';
    if (age <= 34)
        return senior + u'S';
    if (age <= 89)
        return veteranBand(age, senior);
    return senior + QStringLiteral("90+");
}

QString FinnEigenKlasse(int age, const QString &sex) {
    const QString senior = TilSeniorBokstav(sex);
    if (age <= 17)
        return youthClass(age, sex);
    if (age <= 20)
        return sex + QStringLiteral("-18/19");
    if (age <= 22)
        return senior + u'J';
    return senior + u'S';
}

// Ages 18 and 19 get their own year class here, and every age from 35 up gets a five-year band
// with no "90+" cap: 93 gives senior + "90-94".
QString FinnKlasseVedOppdatering(int age, const QString &sex) {
    const QString senior = TilSeniorBokstav(sex);
    if (age <= 19)
        return youthClass(age, sex);
    if (age <= 22)
        return senior + u'J';
    if (age <= 34)
        return senior + u'S';
    return veteranBand(age, senior);
}
