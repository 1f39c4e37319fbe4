/*
 * Builds the paths of the program's folder tree and lists its seasons, meets and start-card folder
 * files. Every listing goes through entries, which leaves out links and hidden entries and sorts
 * by name without regard to case, with ties broken by code point, instead of keeping the
 * platform's own order. allFolderFilePaths joins startCardDirectories and listFolderFiles into the
 * full paths of a meet's existing folder files.
 */
#include "store/meet_tree.h"

#include "store/day_names.h"
#include "store/meet_info.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

const QString meetInfoFile = QStringLiteral("Rapport.ini");
const QString registerFile = QStringLiteral("utoverliste.csv");
const QString folderSuffix = QStringLiteral(".txt");

// Names in the order NTFS lists them; names equal but for case by code points.
QStringList inListingOrder(QStringList names) {
    // e.g. "b", "a", "A" sort to "A", "a", "b": the case-free compare ties "a" with "A", and the
    // code-point compare puts the capital first.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

QStringList entries(const QString &directory, QDir::Filters filters) {
    return inListingOrder(QDir(directory).entryList(filters | QDir::NoSymLinks, QDir::Unsorted));
}

QStringList subFolders(const QString &directory) {
    return entries(directory, QDir::Dirs | QDir::NoDotAndDotDot);
}

// Only ASCII digits count, so "2025" is a season and "2025 gammal" is not.
bool isDigitsOnly(const QString &name) {
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

QString seasonPath(const QString &progkat, int year) {
    return QDir(progkat).filePath(QString::number(year));
}

QString resultListPath(const QString &progkat, int year) {
    return QDir(seasonPath(progkat, year)).filePath(QStringLiteral("Resultatliste"));
}

QString meetPath(const QString &progkat, int year, const QString &meetName) {
    return QDir(seasonPath(progkat, year)).filePath(meetName);
}

QString meetInfoPath(const QString &meetFolder) {
    return QDir(meetFolder).filePath(meetInfoFile);
}

QString registerPath(const QString &folder) {
    return QDir(folder).filePath(registerFile);
}

QString folderFilePath(const QString &directory, const QString &folderName) {
    return QDir(directory).filePath(folderName + folderSuffix);
}

bool isLinkedFolder(const QString &path) {
    const QFileInfo info(path);
    return info.isSymLink() || info.isJunction();
}

Status createSeasonFolders(const QString &progkat, int year) {
    const QString folder = resultListPath(progkat, year);
    if (QDir().mkpath(folder))
        return Status::success();
    return Status::failure(QStringLiteral("Kunne ikkje opprette mappa \"%1\".").arg(folder));
}

QStringList listSeasons(const QString &progkat) {
    QStringList seasons;
    for (const QString &name : subFolders(progkat))
        if (isDigitsOnly(name))
            seasons << name;
    return seasons;
}

QStringList listMeets(const QString &progkat, int year) {
    QStringList meets;
    // This comparison is case-sensitive, unlike nameRefusal, which refuses any casing of
    // "Resultatliste" for a meet.
    for (const QString &name : subFolders(seasonPath(progkat, year)))
        if (name != QLatin1String("Resultatliste") && !name.startsWith(QLatin1Char('~')))
            meets << name;
    return meets;
}

QStringList listFolderFiles(const QString &directory) {
    QStringList folders;
    for (const QString &name : entries(directory, QDir::Files))
        if (name.endsWith(folderSuffix) && name.size() > folderSuffix.size())
            folders << name.chopped(folderSuffix.size());
    return folders;
}

QStringList startCardDirectories(const QString &meetFolder, const TMeetInfo &info) {
    // A one-day meet keeps its folders directly in the meet folder. Otherwise there is one
    // directory for each name dayFolderNames gives, whether or not it exists.
    if (info.Eindagstemne())
        return {meetFolder};
    QStringList directories;
    for (const QString &day : dayFolderNames(info.firstDate, info.lastDate))
        directories << QDir(meetFolder).filePath(day);
    return directories;
}

QStringList allFolderFilePaths(const QString &meetFolder, const TMeetInfo &info) {
    QStringList paths;
    QSet<QString> seen;
    for (const QString &directory : startCardDirectories(meetFolder, info))
        for (const QString &folder : listFolderFiles(directory)) {
            const QString path = folderFilePath(directory, folder);
            // A path met twice is listed once, and only entries that are still regular files when
            // checked are kept.
            if (!seen.contains(path) && QFileInfo(path).isFile()) {
                seen.insert(path);
                paths << path;
            }
        }
    return paths;
}
