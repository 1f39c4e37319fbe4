/*
 * Creates, renames and removes meet folders in a season folder, checks names with the name_check
 * functions and reports each refusal through UserDialogs. Deletion runs in a fixed order: confirm,
 * refuse a bad name or a linked folder, clear save leftovers, refuse while start-card folders
 * remain, refuse when the folder holds anything unexpected, then remove the day folders, the two
 * meet files and the folder itself. Removal uses rmdir, which only takes empty folders, so content
 * that appears after the checks makes it fail and is not lost.
 */
#include "store/meet_ops.h"

#include "store/day_names.h"
#include "store/meet_info.h"
#include "store/meet_tree.h"
#include "store/name_check.h"
#include "store/save_leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A name that stands for one folder inside the season folder, never for the
// season folder itself or the program directory above it.
bool isMeetFolderName(const QString &name) {
    // "." and ".." would make the meet path the season folder or the program directory.
    // isValidName already keeps "/" and "\" out, so no name can reach any further.
    return isValidName(name) && !isBlankName(name) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// Moving a folder onto another one would merge or replace it. A name that differs
// only by case names the same folder on a case-insensitive file system.
bool isTakenByAnother(const QDir &season, const QString &oldName, const QString &newName) {
    // e.g. renaming "vår" to "Vår" on a case-insensitive system: exists() finds the new name, but
    // both infos are the same folder, so the rename goes ahead.
    return season.exists(newName) &&
           QFileInfo(season.filePath(newName)) != QFileInfo(season.filePath(oldName));
}

// The warning for a name that passes the character check but cannot be a meet.
bool refusedMeetName(const QString &name, UserDialogs &dialogs) {
    const QString refusal = nameRefusal(name, NameKind::Meet);
    if (!refusal.isEmpty())
        dialogs.warning(refusal);
    return !refusal.isEmpty();
}

QString quoted(const QString &name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Hidden and system entries are included, so a hidden file in a meet or day folder counts as
// content and blocks deletion.
QStringList allEntries(const QString &directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot);
}

// A day folder that does not exist counts as empty.
bool isEmptyDay(const QString &meetFolder, const QString &day) {
    return allEntries(QDir(meetFolder).filePath(day)).isEmpty();
}

bool stillHasFolders(const QString &meetFolder, const TMeetInfo &info, const QStringList &days) {
    // In a one-day meet only ".txt" files count as start-card folders; in a day folder any entry
    // at all counts.
    if (info.Eindagstemne())
        return !listFolderFiles(meetFolder).isEmpty();
    for (const QString &day : days)
        if (!isEmptyDay(meetFolder, day))
            return true;
    return false;
}

// True when the meet folder holds nothing but its meet information, its athlete
// register and the given (empty) day folders, so that removing them empties it.
bool holdsOnlyMeetFiles(const QString &meetFolder, const QStringList &days) {
    if (!QFileInfo(meetFolder).isDir())
        return false;
    const QDir meet(meetFolder);
    for (const QString &entry : allEntries(meetFolder)) {
        const QFileInfo file(meet.filePath(entry));
        // A subfolder must be one of the given day folders. With an empty day list, as from
        // dropNewMeet or for a one-day meet, any subfolder refuses. A link is refused even under a
        // known name.
        const bool known = file.isDir() ? days.contains(entry)
                                        : entry == QLatin1String("Rapport.ini") ||
                                              entry == QLatin1String("utoverliste.csv");
        if (!known || file.isSymLink())
            return false;
    }
    return true;
}

bool removeFileIfThere(const QString &path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
}

bool removeMeetFolder(const QString &seasonFolder, const QString &name, const QStringList &days) {
    const QString meetFolder = QDir(seasonFolder).filePath(name);
    const QDir meet(meetFolder);
    // Day folders go first because the meet folder's rmdir fails while they exist. A failure part
    // way leaves the earlier removals done.
    for (const QString &day : days)
        if (meet.exists(day) && !meet.rmdir(day))
            return false;
    return removeFileIfThere(meetInfoPath(meetFolder)) &&
           removeFileIfThere(registerPath(meetFolder)) && QDir(seasonFolder).rmdir(name);
}

bool cannotDelete(UserDialogs &dialogs) {
    dialogs.warning(QStringLiteral("Klarer ikke å slette stevne!"));
    return false;
}

} // namespace

bool createMeet(const QString &progkat, int year, const QString &typed, UserDialogs &dialogs) {
    const QString name = trimmedName(typed);
    if (!isValidName(name)) {
        dialogs.warning(
            QStringLiteral("Stevnenavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < > | @"));
        return false;
    }
    if (refusedMeetName(name, dialogs))
        return false;
    const QString season = seasonPath(progkat, year);
    // isMeetFolderName catches what nameRefusal lets through: a typed name of blanks only trims to
    // "" and fails here. mkdir also fails when the meet already exists.
    if (!isMeetFolderName(name) || !QDir().mkpath(season) || !QDir(season).mkdir(name)) {
        dialogs.warning(QStringLiteral("Kan ikke opprette nytt stevne"));
        return false;
    }
    return true;
}

bool renameMeet(const QString &progkat, int year, const QString &oldName, const QString &typed,
                UserDialogs &dialogs) {
    const QString newName = trimmedName(typed);
    if (!isValidName(newName)) {
        dialogs.warning(
            QStringLiteral("Stevnenavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < > |"));
        return false;
    }
    if (refusedMeetName(newName, dialogs))
        return false;
    // The comparison is case-sensitive, so "vår" to "Vår" is not the same name and goes on to the
    // rename.
    if (newName == oldName)
        return true;
    QDir season(seasonPath(progkat, year));
    if (!isMeetFolderName(oldName) || !isMeetFolderName(newName) ||
        isTakenByAnother(season, oldName, newName) || !season.rename(oldName, newName)) {
        dialogs.error(QStringLiteral("Stevnenavnet kunne ikke endres"));
        return false;
    }
    return true;
}

bool dropNewMeet(const QString &progkat, int year, const QString &name) {
    const QString season = seasonPath(progkat, year);
    // Shows no dialog. Because no day folders are allowed, the meet is dropped only while it holds
    // nothing but the two meet files.
    return holdsOnlyMeetFiles(QDir(season).filePath(name), {}) &&
           removeMeetFolder(season, name, {});
}

bool deleteMeet(const QString &progkat, int year, const QString &name, const TMeetInfo &info,
                UserDialogs &dialogs) {
    if (!dialogs.confirm(QStringLiteral("Er du helt sikker på at du vil slette stevnet ") +
                         quoted(name) + QStringLiteral("!?")))
        return false;
    const QString meetFolder = meetPath(progkat, year, name);
    if (!isMeetFolderName(name) || isLinkedFolder(meetFolder))
        return cannotDelete(dialogs);
    // Runs before the checks, so whatever it removes does not count as content of the meet.
    removeMeetSaveLeftovers(meetFolder);
    // The day list comes from the dates in `info`, so a day folder outside those dates counts as
    // unexpected and blocks removal.
    const QStringList days =
        info.Eindagstemne() ? QStringList() : dayFolderNames(info.firstDate, info.lastDate);
    if (stillHasFolders(meetFolder, info, days)) {
        dialogs.warning(QStringLiteral("Alle startkortmappene må slettes før stevne ") +
                        quoted(name) + QStringLiteral(" kan slettes!"));
        return false;
    }
    if (!holdsOnlyMeetFiles(meetFolder, days) ||
        !removeMeetFolder(seasonPath(progkat, year), name, days))
        return cannotDelete(dialogs);
    dialogs.information(QStringLiteral("Stevnet ") + quoted(name) +
                        QStringLiteral(" er nå slettet."));
    return true;
}
