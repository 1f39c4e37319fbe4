#pragma once

#include "store/athlete_register.h"
#include "store/status.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The folder files of a meet held in memory while start numbers change, so that
// every file is read and checked before any is written. Only the start-number
// field of matching athlete lines changes; every other line and field stays as
// it was, and only files with a changed line are written back.
class FolderRenumbering {
  public:
    // Reads every file; fails naming the first file that cannot be read.
    static Result<FolderRenumbering> read(const QStringList &paths);

    // Whether any athlete line has this first name, last name and club.
    bool hasAthlete(const QString &fornamn, const QString &etternamn, const QString &klubb) const;
    // Sets `number` as the start number of every athlete line with this first
    // and last name.
    void renumber(const QString &fornamn, const QString &etternamn, const QString &number);
    // Whether an athlete line has his start number, first and last name.
    bool standsIn(const TUtovernode &athlete) const;
    // Gives those lines the start number, names, club and birth year of `after`;
    // the other fields stay.
    void follow(const TUtovernode &before, const TUtovernode &after);
    Status writeChanged() const;

  private:
    struct File {
        QString path;
        QStringList lines;
        bool changed = false;
    };
    QList<File> files_;
    QSet<QString> athletes_; // first name, last name and club of every athlete line
};
