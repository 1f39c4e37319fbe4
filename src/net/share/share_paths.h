#pragma once

#include <QString>

// Where a shared meet lives on the club's FTP account:
//   /Krimfeld/<club>/info.txt         the club's administrator account
//   /Krimfeld/<club>/StemneInfo.txt   one line per shared meet: meet;code;state
//   /Krimfeld/<club>/<code>/          the server copy of the meet (day folders mirrored)
//   /Krimfeld/<club>/<code>.txt       its folder list: folder;taken;returned
//   /Krimfeld/<club>/<name>.laas/     a lock on one of the files above, while it is rewritten
struct SharePaths {
    explicit SharePaths(const QString &klubbNamn);

    QString klubb; // the club folder
    QString info() const;
    QString stemneInfo() const;
    QString stemne(const QString &kode) const;
    QString mappeliste(const QString &kode) const;
    QString fil(const QString &kode, const QString &mappe) const; // a folder's file in the meet
    QString laas(const QString &namn) const;
};

// Exactly four decimal digits.
bool isConnectionCode(const QString &text);

// A start-card folder as a shared meet's folder list names it: its name in a one-day
// meet, "dd-MM/name" in a meet of several days. Names from the server must pass this
// before they become local paths.
bool isSharedFolderName(const QString &name);

// A day folder's name: "dd-MM".
bool isDayFolderName(const QString &name);

// A meet name from the server that can name the client's copy folder.
bool isSharedMeetName(const QString &name);

// The folder of a station's copy of a shared meet it works on as a client.
QString clientCopyName(const QString &meet);

// A folder's file below a meet folder, for either form of its name.
QString sharedFolderFile(const QString &meetFolder, const QString &mappe);
