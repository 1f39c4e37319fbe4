/*
 * Moves start-card folder files between a station and a backup area on the FTP account.
 * reserveMappe checks the club, meet and day names and builds the area's path. Both the send and
 * the fetch start from that path, check network access and look at the cancel flag between steps.
 * Fetching downloads into a temporary folder beside the local folder, then renames each file into
 * place.
 */
#include "net/usb_backup.h"

#include "net/remote_files.h"
#include "store/path_name.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace {

QString quoted(const QString &text) {
    return u'"' + text + u'"';
}

Status cancelled() {
    return Status::failure(QStringLiteral("Avbrote. Ingen lokale filer er endra."));
}

// Moves every fetched file onto the file of its name in `target`, each in one step.
Status moveInto(const QDir &staging, const QDir &target, QStringList &moved) {
    // Files are taken in name order, and a name that is not one plain path name is skipped. If a
    // rename fails, the files already moved stay in place and are listed in `moved`.
    for (const QString &name : staging.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!isOnePathName(name))
            continue;
        std::error_code error;
        // The staging folder is on the same disk as the target, so the rename replaces an existing
        // file of that name without copying it.
        std::filesystem::rename(staging.filePath(name).toStdU16String(),
                                target.filePath(name).toStdU16String(), error);
        if (error)
            return Status::failure(
                QStringLiteral("Kunne ikkje leggje fila %1 inn i %2.")
                    .arg(quoted(name), quoted(QDir::toNativeSeparators(target.path()))));
        moved << name;
    }
    return Status::success();
}

} // namespace

// Only the names are checked, because the year is a number and cannot add a path part. The day
// folder, when given, goes last, below the meet.
Result<QString> reserveMappe(const Reserveomraade &area) {
    QStringList names = {area.klubbNamn, area.meet};
    if (!area.day.isEmpty())
        names << area.day;
    if (const std::optional<QString> bad = notOnePathName(names))
        return {
            {},
            Status::failure(QStringLiteral("Namnet %1 kan ikkje brukast som mappenamn på nettet.")
                                .arg(quoted(*bad)))};
    QString folder = QStringLiteral("/KrimfeldBackup/") + area.klubbNamn + u'/' +
                     QString::number(area.year) + u'/' + area.meet;
    if (!area.day.isEmpty())
        folder += u'/' + area.day;
    return {folder, {}};
}

Status sendStartmappeTilReserve(RemoteFiles &remote, const Reserveomraade &area,
                                const QString &folderFile, const TaskProgress &progress) {
    const Result<QString> folder = reserveMappe(area);
    if (!folder.ok())
        return folder.status;
    // Cancel is checked only between steps; once the upload has started it runs to its end.
    progress.step(QStringLiteral("Sjekkar nettilgangen ..."));
    if (!remote.NettilgangOK())
        return Status::failure(
            QStringLiteral("Du har ikkje nettilgangen! Startmappa vil ikkje bli lasta opp på "
                           "nettet!"));
    if (progress.cancelled())
        return cancelled();
    progress.step(QStringLiteral("Lagar mappa %1 på nettet ...").arg(quoted(folder.value)));
    if (!remote.WEB_MappeExists(folder.value)) {
        const Status made = remote.OpprettWEBMappe(folder.value);
        if (!made.ok())
            return made;
    }
    if (progress.cancelled())
        return cancelled();
    const QString name = QFileInfo(folderFile).fileName();
    progress.step(QStringLiteral("Lastar opp %1 ...").arg(quoted(name)));
    return remote.LastOppFil(folderFile, folder.value + u'/' + name);
}

Henta hentStartmapperFraReserve(RemoteFiles &remote, const Reserveomraade &area,
                                const QString &localFolder, const TaskProgress &progress) {
    const Result<QString> folder = reserveMappe(area);
    if (!folder.ok())
        return {{}, folder.status};
    progress.step(QStringLiteral("Sjekkar nettilgangen ..."));
    if (!remote.NettilgangOK())
        return {{}, Status::failure(QStringLiteral("Du har ikkje nettilgangen!"))};
    if (progress.cancelled())
        return {{}, cancelled()};
    // An area that has not been made yet is not an error: a default Henta with no files comes
    // back.
    if (!remote.WEB_MappeExists(folder.value))
        return {};
    // Beside the folders, on the same disk, so that moving a file into place is one step;
    // a directory is never listed as a start-card folder.
    QTemporaryDir staging(QDir(localFolder).filePath(QStringLiteral(".usb-henting-XXXXXX")));
    if (!staging.isValid())
        return {{},
                Status::failure(QStringLiteral("Kunne ikkje lage ei mellombels mappe i %1.")
                                    .arg(quoted(QDir::toNativeSeparators(localFolder))))};
    progress.step(QStringLiteral("Lastar ned startmappene frå %1 ...").arg(quoted(folder.value)));
    // Every file of the area lands in staging. On failure, the staging folder and its contents are
    // deleted when `staging` goes out of scope.
    const Status fetched = remote.LastNedAlleFiler(folder.value, staging.path());
    if (!fetched.ok())
        return {{},
                Status::failure(fetched.message + QStringLiteral(" Ingen lokale filer er endra."))};
    // This is the last cancel check; once moving begins it runs to the end.
    if (progress.cancelled())
        return {{}, cancelled()};
    Henta result;
    // Anything left in staging, such as skipped names, is deleted along with the temporary folder
    // when the function returns.
    result.status = moveInto(QDir(staging.path()), QDir(localFolder), result.files);
    return result;
}
