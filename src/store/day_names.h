#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

// A meet of several days keeps each day's start-card folders in a day folder named
// by day and month ("05-06"); the main window shows a day as its weekday name and
// day "/" month ("Lørdag 05/06").

QString weekdayName(QDate date);
QString dayFolderName(QDate date);
QString dayLine(QDate date);
// "Lørdag 05/06" gives "05-06": everything up to the first blank is dropped and the
// first "/" becomes "-".
QString dayFolderOfLine(const QString &line);

// Every date from `first` to `last`; empty when `last` is before `first`.
QList<QDate> meetDays(QDate first, QDate last);
QStringList dayLines(QDate first, QDate last);
QStringList dayFolderNames(QDate first, QDate last);
