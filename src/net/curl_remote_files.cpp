/*
 * Carries out the program's file and folder operations on the FTP account. Each public method
 * opens its own FtpSession from the account settings and limits and drops it on return, so no
 * connection or current folder carries from one call to the next. Curl codes become Status
 * messages through outcome, which joins a Norwegian lead-in and the session's reason. The helpers
 * upload from a local file, download through a SavedFile committed only when whole, and empty a
 * remote folder tree. The methods handling many files stop at the first failure, keeping what was
 * done before it.
 */
#include "net/curl_remote_files.h"

#include "net/ftp_session.h"
#include "store/saved_file.h"
#include "store/user_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Deeper folder trees than this are not emptied (a guard against a looping listing).
constexpr int deepestFolder = 32;

// Joins lead-in and reason: a lead-in w and reason r give w, ": ", r and a full stop.
Status outcome(const FtpSession &session, CURLcode code, const QString &what) {
    if (code == CURLE_OK)
        return Status::success();
    return Status::failure(what + QStringLiteral(": ") + session.reason(code) + u'.');
}

QString quoted(const QString &text) {
    return u'"' + text + u'"';
}

// A name from a server listing that is safe to use as one local or remote name.
bool plainName(const QString &name) {
    // Refuses "." and "..", and any name with a slash, backslash or colon, so a listing entry can
    // only name something directly inside the folder listed.
    return name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(u':');
}

// The path up to and including the "/" before the last name ("" when there is none).
QString parentOf(QString path) {
    // Trailing slashes are dropped first: "/a/b/" gives "/a/", "b" gives "" and "/" stays "/".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path.left(path.lastIndexOf(u'/') + 1);
}

Status uploadFile(FtpSession &session, const QString &local, const QString &remote) {
    QFile source(local);
    // A local file that cannot be opened fails before anything is sent.
    if (!source.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Kunne ikkje lese fila %1.").arg(quoted(local)));
    return outcome(
        session, session.upload(remote, source),
        QStringLiteral("Kunne ikkje laste opp %1 til %2").arg(quoted(local), quoted(remote)));
}

// Downloads into a temporary file that replaces the local file only when it is whole.
// Where the server gives no size at all, a download shorter than the local file it would
// replace cannot be told from a broken one and is not taken.
Status downloadFile(FtpSession &session, const QString &remote, SavedFile &target, CURLcode &code) {
    // code goes back to the caller so it can tell a missing remote file from other failures. It
    // stays CURLE_OK when the size guard refuses.
    const QString what = QStringLiteral("Kunne ikkje laste ned %1 til %2")
                             .arg(quoted(remote), quoted(target.path()));
    bool sizeChecked = false;
    code = session.download(remote, target.device(), &sizeChecked);
    if (code != CURLE_OK) {
        // Asked before cancel: when the disk refused the bytes, that message is returned in place
        // of the curl reason.
        const Status disk = target.written(); // a download the disk refused says why
        target.cancel();
        return disk.ok() ? outcome(session, code, what) : disk;
    }
    const QFileInfo old(target.path());
    // Applies only when the server gave no size: with a local file of 2000 bytes, a download of
    // 1500 is refused and the local file kept. A download of 2000 or more, or any download where
    // no local file exists, is committed.
    if (!sizeChecked && old.exists() && target.device().size() < old.size()) {
        target.cancel();
        return Status::failure(what + QStringLiteral(": FTP-tenaren oppgir ikkje storleiken, og "
                                                     "fila som kom var kortare enn den lokale; "
                                                     "den lokale fila er ikkje bytt ut."));
    }
    return target.commit();
}

// Deletes everything below the folder: what cannot be deleted as a file but can be
// entered is a folder, emptied and removed.
CURLcode emptyFolder(FtpSession &session, const QString &folder, int depth) {
    // A failed listing leaves code set, and the loop ends at its first turn. Each later step's
    // code is tested at the top of the next turn, so the first failure stops the walk.
    QStringList names;
    CURLcode code = session.list(folder, names);
    for (const QString &name : names) {
        if (code != CURLE_OK)
            break;
        if (!plainName(name))
            continue;
        const QString path = folder + u'/' + name;
        const QString deletion = QStringLiteral("DELE ") + path;
        // DELE is tried first; only a name that resists it is tried as a folder.
        if (session.commands({deletion}) == CURLE_OK)
            continue;
        if (session.enterFolder(path) != CURLE_OK) { // a file the server would not delete
            // The DELE is sent again so that its failure code becomes the result.
            code = session.commands({deletion});
            break;
        }
        // At depth deepestFolder a further subfolder gives CURLE_QUOTE_ERROR instead of a deeper
        // call, which stops the whole deletion. A subfolder is removed with RMD only once it has
        // been emptied.
        code = depth < deepestFolder ? emptyFolder(session, path, depth + 1) : CURLE_QUOTE_ERROR;
        if (code == CURLE_OK)
            code = session.commands({QStringLiteral("RMD ") + path});
    }
    return code;
}

} // namespace

CurlRemoteFiles::CurlRemoteFiles(const InstallSettings &settings, UserDialogs &dialogs,
                                 CurlLimits limits)
    : account(settings), dialogs(dialogs), limits(std::move(limits)) {}

Status CurlRemoteFiles::checkConnection() {
    FtpSession session(account, limits);
    // Entering the empty path serves as the test. Its failure reaches the user as a full sentence
    // from curlFailureSentence rather than through outcome.
    const CURLcode code = session.enterFolder(QString());
    return code == CURLE_OK ? Status::success()
                            : Status::failure(curlFailureSentence(session.failure(code)));
}

bool CurlRemoteFiles::FilenEksisterer(const QString &Filnamn) {
    FtpSession session(account, limits);
    return session.commands({QStringLiteral("TYPE I"), QStringLiteral("SIZE ") + Filnamn}) ==
           CURLE_OK;
}

bool CurlRemoteFiles::WEB_MappeExists(const QString &Mappe) {
    FtpSession session(account, limits);
    // Only CURLE_REMOTE_ACCESS_DENIED counts as missing; any other failure, such as no connection,
    // gives true.
    return session.enterFolder(Mappe) != CURLE_REMOTE_ACCESS_DENIED;
}

Status CurlRemoteFiles::OpprettWEBMappe(const QString &Mappe) {
    FtpSession session(account, limits);
    QStringList steps;
    // Builds one MKD per level and keeps a leading slash: "/a/b" gives "*MKD /a" then "*MKD /a/b".
    QString path = Mappe.startsWith(u'/') ? QStringLiteral("/") : QString();
    for (const QString &part : Mappe.split(u'/', Qt::SkipEmptyParts)) {
        path += part;
        // The star lets a command fail without stopping the series, so levels that already exist
        // do no harm.
        steps << QStringLiteral("*MKD ") + path;
        path += u'/';
    }
    const QString what =
        QStringLiteral("Kunne ikkje opprette mappa %1 på nettet").arg(quoted(Mappe));
    const CURLcode code = session.commands(steps);
    if (code != CURLE_OK)
        return outcome(session, code, what);
    if (session.enterFolder(Mappe) != CURLE_OK) // every MKD was let fail: the last one tells why
        return Status::failure(
            what + QStringLiteral(": FTP-tenaren nekta å opprette henne, eller kontoen manglar "
                                  "løyve."));
    return Status::success();
}

Status CurlRemoteFiles::LastOppFil(const QString &FraFil, const QString &TilFil) {
    FtpSession session(account, limits);
    return uploadFile(session, FraFil, TilFil);
}

Status CurlRemoteFiles::LastNedFil(const QString &FraFil, const QString &TilFil) {
    // The local target is opened before connecting, so a path that cannot be written fails without
    // any network use.
    SavedFile target(TilFil);
    if (const Status opened = target.open(); !opened.ok())
        return opened;
    FtpSession session(account, limits);
    CURLcode code = CURLE_OK;
    return downloadFile(session, FraFil, target, code);
}

Status CurlRemoteFiles::LastOppAlleFiler(const QString &WEB_Mappe, const QString &PC_Mappe) {
    const QDir local(PC_Mappe);
    if (!local.exists())
        return Status::failure(QStringLiteral("Fann ikkje mappa %1.").arg(quoted(PC_Mappe)));
    FtpSession session(account, limits);
    const Status entered =
        outcome(session, session.enterFolder(WEB_Mappe),
                QStringLiteral("Fann ikkje mappa %1 på nettet").arg(quoted(WEB_Mappe)));
    if (!entered.ok())
        return entered;
    // Only plain files go up, hidden ones included, in name order; subfolders are not sent. All go
    // through the one session entered above.
    for (const QString &name : local.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const Status sent = uploadFile(session, local.filePath(name), WEB_Mappe + u'/' + name);
        if (!sent.ok())
            return sent;
    }
    return Status::success();
}

Status CurlRemoteFiles::LastNedAlleFiler(const QString &WEB_Mappe, const QString &PC_Mappe) {
    const QDir local(PC_Mappe);
    if (!local.exists())
        return Status::failure(QStringLiteral("Fann ikkje mappa %1.").arg(quoted(PC_Mappe)));
    FtpSession session(account, limits);
    QStringList names;
    const Status listed =
        outcome(session, session.list(WEB_Mappe, names),
                QStringLiteral("Fann ikkje mappa %1 på nettet").arg(quoted(WEB_Mappe)));
    if (!listed.ok())
        return listed;
    for (const QString &name : names) {
        if (!plainName(name))
            continue;
        SavedFile target(local.filePath(name));
        if (const Status opened = target.open(); !opened.ok())
            return opened;
        const QString remote = WEB_Mappe + u'/' + name;
        CURLcode code = CURLE_OK;
        const Status got = downloadFile(session, remote, target, code);
        if (code == CURLE_REMOTE_FILE_NOT_FOUND) // a folder, or a file gone since the listing
            continue;
        // A failed file ends the loop; files already downloaded stay in place.
        if (!got.ok())
            return got;
    }
    return Status::success();
}

Status CurlRemoteFiles::Slett_fil(const QString &Filnamn) {
    FtpSession session(account, limits);
    return outcome(session, session.commands({QStringLiteral("DELE ") + Filnamn}),
                   QStringLiteral("Kunne ikkje slette %1 på nettet").arg(quoted(Filnamn)));
}

Status CurlRemoteFiles::SlettWEBFil(const QString &Mappe, const QString &Fil) {
    const Status deleted = Slett_fil(Mappe + u'/' + Fil);
    // The message is shown to the user and also returned.
    if (!deleted.ok())
        dialogs.information(deleted.message);
    return deleted;
}

Status CurlRemoteFiles::Slett_Dir(const QString &MappeTre, const QString &Mappe) {
    FtpSession session(account, limits);
    // After emptying, the folder removed is Mappe inside the parent of MappeTre: "/x/y" with "y"
    // gives "RMD /x/y".
    CURLcode code = emptyFolder(session, MappeTre, 0);
    if (code == CURLE_OK)
        code = session.commands({QStringLiteral("RMD ") + parentOf(MappeTre) + Mappe});
    return outcome(session, code,
                   QStringLiteral("Kunne ikkje slette mappa %1 på nettet").arg(quoted(MappeTre)));
}

Status CurlRemoteFiles::LagMappe(const QString &Mappe) {
    FtpSession session(account, limits);
    // A single MKD without the star, so any refusal is reported. Nested paths are made by
    // OpprettWEBMappe.
    return outcome(session, session.commands({QStringLiteral("MKD ") + Mappe}),
                   QStringLiteral("Kunne ikkje opprette mappa %1 på nettet").arg(quoted(Mappe)));
}

Status CurlRemoteFiles::FjernTomMappe(const QString &Mappe) {
    FtpSession session(account, limits);
    return outcome(session, session.commands({QStringLiteral("RMD ") + Mappe}),
                   QStringLiteral("Kunne ikkje fjerne mappa %1 på nettet").arg(quoted(Mappe)));
}

Result<QStringList> CurlRemoteFiles::MappeInnhald(const QString &Mappe) {
    FtpSession session(account, limits);
    Result<QStringList> names;
    // The status tells whether the listing worked; value holds the names the session wrote into
    // it.
    names.status = outcome(session, session.list(Mappe, names.value),
                           QStringLiteral("Fann ikkje mappa %1 på nettet").arg(quoted(Mappe)));
    return names;
}
