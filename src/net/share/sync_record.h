#pragma once

#include "store/status.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// What each folder's file held when the administrator's station and the server last
// agreed on it (after sharing and after each synchronisation), kept in the season folder
// beside the working files of the folder list. A local file that differs from it has
// been changed on this station since.
class SyncRecord {
  public:
    SyncRecord(const QString &sesong, const QString &kode);

    // Reads the record; a missing or unreadable record knows no folder.
    void les();
    // Notes what the folder's file holds now.
    void merk(const QString &mappe, const QString &file);
    Status skriv() const;
    // The file has been changed here since it was last noted (false when never noted).
    bool endraHer(const QString &mappe, const QString &file) const;

  private:
    QString path;
    QHash<QString, QByteArray> digests;
};

// The SHA-256 of a file's content, empty when it cannot be read.
QByteArray fileDigest(const QString &file);
