#pragma once

#include "store/status.h"
#include "store/task_progress.h"

#include <QStringList>

class RemoteFiles;

// The backup area on the FTP account, where stick stations send finished start-card
// folders and the secretariat fetches them:
//   /KrimfeldBackup/<club>/<year>/<meet>[/<day folder>]/<folder>.txt
struct Reserveomraade {
    QString klubbNamn;
    int year = 0;
    QString meet;
    QString day; // the day folder's name for a meet of several days, else empty
};

// The area's folder, or a failed status when the club, meet or day name is not one plain
// name (they come from files and must not lead the path elsewhere).
Result<QString> reserveMappe(const Reserveomraade &area);

// Sends the folder file (`Aktiv_Startmappe`) into the area, making its folders when
// missing. The file reaches its name only once it is whole on the server. Without
// network access: "Du har ikkje nettilgangen! Startmappa vil ikkje bli lasta opp på nettet!".
Status sendStartmappeTilReserve(RemoteFiles &remote, const Reserveomraade &area,
                                const QString &folderFile, const TaskProgress &progress);

// The folders fetched from the area, by file name.
struct Henta {
    QStringList files;
    Status status;
};

// Fetches every file of the area into `localFolder` (the meet folder of a one-day meet,
// else the day's folder), replacing files of the same names. Everything is fetched into a
// folder of its own first and moved into place only when every file has come, so a
// failure or a cancel leaves the local files as they were. Without network access:
// "Du har ikkje nettilgangen!". An area that does not exist yet gives no files.
Henta hentStartmapperFraReserve(RemoteFiles &remote, const Reserveomraade &area,
                                const QString &localFolder, const TaskProgress &progress);
