#pragma once

#include "store/athlete_register.h"
#include "store/status.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class FileTransaction;

// The folder files of a meet held in memory while start numbers change, so that
// every file is read and checked before any is written. An athlete is found in the
// folders by first name, last name and club together, through an index built once.
// Only the start-number field of matching athlete lines changes; every other line
// and field stays as it was, and only files with a changed line are written back.
class FolderRenumbering {
  public:
    // Reads every file; fails naming the first file that cannot be read.
    static Result<FolderRenumbering> read(const QStringList &paths);

    // Whether any athlete line has this first name, last name and club.
    bool hasAthlete(const QString &fornamn, const QString &etternamn, const QString &klubb) const;
    // Sets `number` as the start number of every athlete line with this first
    // name, last name and club.
    void renumber(const QString &fornamn, const QString &etternamn, const QString &klubb,
                  const QString &number);
    // Hands every changed file to the change that writes them all as one.
    void addChangedTo(FileTransaction &transaction) const;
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
    struct Line {
        int file, line;
    };
    QList<File> files_;
    QHash<QString, QList<Line>> lines_; // first name, last name and club -> athlete lines
};
