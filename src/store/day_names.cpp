/*
 * Gives the days of a multi-day meet two forms, a line for the window and a day-folder name, and
 * maps a line back to its folder name. meetDays supplies the dates that dayLines and
 * dayFolderNames format.
 */
#include "store/day_names.h"

QString weekdayName(QDate date) {
    static const QStringList names{"Mandag", "Tirsdag", "Onsdag", "Torsdag",
                                   "Fredag", "Lørdag",  "Søndag"};
    const int day = date.dayOfWeek();
    // dayOfWeek gives 1 for Monday through 7 for Sunday, and 0 for an invalid date, which yields
    // an empty name.
    return day >= 1 && day <= 7 ? names.at(day - 1) : QString();
}

QString dayFolderName(QDate date) {
    return date.toString(QStringLiteral("dd-MM"));
}

QString dayLine(QDate date) {
    return weekdayName(date) + QLatin1Char(' ') + date.toString(QStringLiteral("dd/MM"));
}

QString dayFolderOfLine(const QString &line) {
    // When the line has no blank, indexOf gives -1 and the whole line is kept.
    QString folder = line.mid(line.indexOf(QLatin1Char(' ')) + 1);
    const qsizetype slash = folder.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        folder[slash] = QLatin1Char('-');
    return folder;
}

QList<QDate> meetDays(QDate first, QDate last) {
    QList<QDate> days;
    // An invalid date at either end gives no days.
    if (!first.isValid() || !last.isValid())
        return days;
    for (QDate day = first; day <= last; day = day.addDays(1))
        days << day;
    return days;
}

QStringList dayLines(QDate first, QDate last) {
    QStringList lines;
    for (const QDate day : meetDays(first, last))
        lines << dayLine(day);
    return lines;
}

QStringList dayFolderNames(QDate first, QDate last) {
    QStringList names;
    for (const QDate day : meetDays(first, last))
        names << dayFolderName(day);
    return names;
}
