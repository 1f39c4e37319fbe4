#pragma once

#include "store/status.h"

#include <QStringList>

struct TMeetInfo;

// The folder tree below the program directory `Progkat`:
//   Progkat/utoverliste.csv                 program-level athlete register
//   Progkat/<year>/Resultatliste            result-list output of the season
//   Progkat/<year>/<meet>/Rapport.ini       meet information
//   Progkat/<year>/<meet>/utoverliste.csv   the meet's athlete register
//   Progkat/<year>/<meet>/<folder>.txt      start-card folders of a one-day meet
//   Progkat/<year>/<meet>/<dd-MM>/<folder>.txt  those of a meet of several days

QString seasonPath(const QString &progkat, int year);
QString resultListPath(const QString &progkat, int year);
QString meetPath(const QString &progkat, int year, const QString &meetName);
QString meetInfoPath(const QString &meetFolder);
// The athlete register of the program directory or of a meet folder.
QString registerPath(const QString &folder);
QString folderFilePath(const QString &directory, const QString &folderName);

// Whether `path` is a symbolic link (or a Windows junction). A meet folder that is
// one leads outside the program directory: it is never listed, written or removed.
bool isLinkedFolder(const QString &path);

// Creates the season folder and its "Resultatliste" folder when they are missing.
Status createSeasonFolders(const QString &progkat, int year);

// Listings keep the order of a directory listing on the Windows file system, by name
// without regard to case, so that they are the same on every machine. Only real
// folders are taken: links and hidden entries are passed over.

// Sub-folders of Progkat whose names are digits only.
QStringList listSeasons(const QString &progkat);
// Meet folders of a season: not "Resultatliste", not names beginning with "~".
QStringList listMeets(const QString &progkat, int year);
// Start-card folders of a meet or day folder: every file whose name ends in ".txt",
// named by what comes before that ending.
QStringList listFolderFiles(const QString &directory);

// The directories holding the start-card folders of a meet: the meet folder of a
// one-day meet, else every day folder from the first to the last date.
QStringList startCardDirectories(const QString &meetFolder, const TMeetInfo &info);
// The path of every existing start-card folder file of a meet, day by day.
QStringList allFolderFilePaths(const QString &meetFolder, const TMeetInfo &info);
