/*
 * Moves the stations' change journals of a shared meet between a client's copy, the server copy
 * and the administrator's meet folder. A client uploads its own journal into the server folder of
 * the folder's day. The administrator lists the server's meet folder, then each local day folder
 * that also appears in that listing. It downloads every journal there except its own, through a
 * temporary folder, and passes each to takeInJournal. Each transfer is a named ShareStation step,
 * and the first failure ends the work and is returned.
 */
#include "net/share/shared_journals.h"

#include "net/remote_files.h"
#include "net/share/share_paths.h"
#include "net/share/share_station.h"
#include "net/share/shared_meet.h"
#include "net/share/synchronise.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// "" for a folder of the meet itself, else its day folder ("05-06").
QString dayOf(const QString &mappe) {
    // "05-06/Høyde" gives "05-06"; "Høyde" gives "".
    return mappe.contains(u'/') ? mappe.section(u'/', 0, 0) : QString();
}

QString remoteFolder(const ShareStation &station, const QString &kode, const QString &day) {
    return day.isEmpty() ? station.paths.stemne(kode) : station.paths.stemne(kode) + u'/' + day;
}

QString ownJournalName() {
    const FolderJournal *journal = folderJournal();
    // With no folder journal the name is empty, which lastOppEndringslogg takes as nothing to
    // send.
    return journal ? journalFileName(journal->station()) : QString();
}

Status fetchJournal(ShareStation &station, const QString &remote, const QString &local) {
    // The download lands in a temporary folder that is removed on return; only takeInJournal
    // writes to `local`.
    const QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("logg"));
    const Status got =
        station.gjer(QStringLiteral("Hentar endringsloggen %1").arg(QFileInfo(local).fileName()),
                     [&] { return station.remote.LastNedFil(remote, copy); });
    if (!got.ok())
        return got;
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Kunne ikkje lese endringsloggen som blei henta."));
    return takeInJournal(file.readAll(), local);
}

Result<QStringList> listing(ShareStation &station, const QString &remote) {
    const Status step = station.steg(QStringLiteral("Ser etter endringsloggar"));
    if (!step.ok())
        return {{}, step};
    Result<QStringList> names = station.remote.MappeInnhald(remote);
    // feil names the listing step in a failure and passes a success through unchanged.
    names.status = station.feil(names.status);
    return names;
}

// The journals among `names` in the server's folder of `day` (or of the meet).
Status takeJournals(ShareStation &station, const QString &kode, const QString &meetFolder,
                    const QString &day, const QStringList &names,
                    const std::function<void(const QString &)> &logg) {
    const QString own = ownJournalName();
    for (const QString &name : names) {
        if (!isJournalFileName(name) || name == own)
            continue; // this station's own journal went up with the meet
        // A day's journal is stored and logged as "05-06/<name>" below the meet folder, and a
        // top-level one as "<name>".
        const QString shown = day.isEmpty() ? name : day + u'/' + name;
        const Status taken = fetchJournal(station, remoteFolder(station, kode, day) + u'/' + name,
                                          QDir(meetFolder).filePath(shown));
        if (!taken.ok())
            return taken;
        logg(synkLoggLinje(shown, Retning::TilPC, shown, QStringLiteral("Endringslogg")));
    }
    return Status::success();
}

} // namespace

Status lastOppEndringslogg(ShareStation &station, const QString &kode, const QString &meet,
                           const QString &mappe) {
    const QString name = ownJournalName();
    // The journal lies beside the folder's file in the client copy. For "05-06/Høyde" that is the
    // copy's day folder 05-06; for "Høyde" it is the copy's meet folder.
    const QString local =
        QFileInfo(sharedFolderFile(station.klientkopi(meet), mappe)).dir().filePath(name);
    if (name.isEmpty() || !QFileInfo::exists(local))
        return Status::success();
    return station.gjer(QStringLiteral("Sender endringsloggen"), [&] {
        return station.remote.LastOppFil(local,
                                         remoteFolder(station, kode, dayOf(mappe)) + u'/' + name);
    });
}

Status hentEndringslogger(ShareStation &station, const QString &kode, const QString &meetFolder,
                          const std::function<void(const QString &)> &logg) {
    const Result<QStringList> top = listing(station, remoteFolder(station, kode, QString()));
    Status taken = top.status;
    if (taken.ok())
        taken = takeJournals(station, kode, meetFolder, QString(), top.value, logg);
    // Only local day folders are visited, and only those also listed at the server's top level.
    // After a failure the remaining days are skipped and that failure is returned.
    for (const QString &day : dagmapper(meetFolder)) {
        if (!taken.ok() || !top.value.contains(day))
            continue; // a day with nothing shared yet
        const Result<QStringList> names = listing(station, remoteFolder(station, kode, day));
        taken = names.ok() ? takeJournals(station, kode, meetFolder, day, names.value, logg)
                           : names.status;
    }
    return taken;
}
