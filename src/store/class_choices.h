#pragma once

#include "store/clock.h"
#include "store/folder_file.h"

#include <QList>
#include <QStringList>

// The classes offered when an athlete's class is changed by hand, in the order
// shown; `age` includes the season correction and `letter` is the first letter of
// the athlete's present class.
QStringList FinnMogelegeKlassar(int age, const QString &letter);

// A class that every athlete of a mixed-age folder can compete in.
struct FellesKlasse {
    bool funnen = false; // all rows share one sex, so the class can be offered
    QString klasse;      // the own class of the oldest athlete
};

// The common class of the rows of a folder. The sex comes from the first letter
// of each class, so every row must carry a class; the oldest age gets 1 added
// while the new-season option is ticked.
FellesKlasse FinnFellesKlasse(const QList<TDeltakar> &rows, const Clock &clock, bool nySesong);
