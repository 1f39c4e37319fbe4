#pragma once

#include "store/status.h"

#include <QList>
#include <QString>
#include <QStringList>

// Several files below one folder replaced as one change: either every file keeps
// its old contents or every file gets its new ones, even when the program is killed
// on the way. Each new file is first written whole beside the old one (name +
// ".ny"); then a marker in the root folder names them all; only then is each put in
// place of the old one, and the marker removed last. The next start, or the next
// choice of the meet, finishes a change whose marker is there and throws away new
// files that have none.
class FileTransaction {
  public:
    explicit FileTransaction(QString root);

    // `path` lies below the root folder.
    void add(const QString &path, const QStringList &lines);
    bool isEmpty() const { return files_.isEmpty(); }
    // Writes every file, each folder file (".txt") noted in the journal first; on failure
    // names the file, and the old files stand unless
    // the failure came while they were put in place (then the next start finishes).
    Status commit() const;

  private:
    struct File {
        QString path;
        QStringList lines;
    };
    QString root_;
    QList<File> files_;
};

// Finishes or rolls back a change that was cut off below `root`.
Status completeFileTransaction(const QString &root);
