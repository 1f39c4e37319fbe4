/*
 * The client's side of a shared meet. lagKlientkopi builds a local copy from the server's
 * Rapport.ini and day folders, and hentStartmappe needs that copy before it can put a folder file
 * into it. Folders are claimed and given back by rewriting the meet's folder list under its lock
 * through omskrivFil: hentStartmappe downloads the folder file inside the lock before marking the
 * folder taken, and avsluttStartmapper uploads every file first, then marks the folders given
 * back, then deletes the local files. lastOppStartmappe sends the folder's journal before the
 * folder file.
 */
#include "net/share/share_client.h"

#include "net/remote_files.h"
#include "net/share/remote_rewrite.h"
#include "net/share/share_files.h"
#include "net/share/share_station.h"
#include "net/share/shared_journals.h"
#include "net/share/shared_meet.h"
#include "store/meet_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

const QString mappelista = QStringLiteral("mappelista");

// Passed as the message for a missing list, so client rewrites never create a folder list.
QString ukjendKode() {
    return QStringLiteral("Mappelista til stevnet finst ikkje på nettet. Er stevnet slutt å dele?");
}

} // namespace

Status lagKlientkopi(ShareStation &station, const QString &kode, const QString &meet) {
    const QString copy = station.klientkopi(meet);
    // Rapport.ini is put in place last, so its presence marks a copy that was fully made; nothing
    // is fetched or remade then.
    if (QFileInfo::exists(meetInfoPath(copy)))
        return Status::success();
    const QTemporaryDir work;
    const QString info = work.filePath(QStringLiteral("Rapport.ini"));
    Status got = station.gjer(QStringLiteral("Hentar stevneinformasjonen"), [&] {
        return station.remote.LastNedFil(
            station.paths.stemne(kode) + QStringLiteral("/Rapport.ini"), info);
    });
    // The listing runs even if the download failed; in that case the download's failure is the one
    // returned.
    const Result<QStringList> days = station.remote.MappeInnhald(station.paths.stemne(kode));
    if (got.ok() && !days.ok())
        got = station.feil(days.status);
    if (!got.ok())
        return got;
    // Only names that pass isDayFolderName become folders; mkpath also makes the copy's own
    // folder.
    for (const QString &day : days.value)
        if (isDayFolderName(day) && !QDir().mkpath(QDir(copy).filePath(day)))
            return Status::failure(QStringLiteral("Kunne ikkje lage mappa %1.").arg(day));
    return putInPlace(info, meetInfoPath(copy));
}

Result<QStringList> ledigeMapper(ShareStation &station, const QString &kode) {
    Result<QStringList> free;
    const Result<QStringList> lines = lesFil(station, station.paths.mappeliste(kode), mappelista);
    free.status = lines.status;
    for (const MappeLinje &line : lesMappeliste(lines.value))
        if (line.teken == u"0" && isSharedFolderName(line.mappe))
            free.value << line.mappe;
    return free;
}

Status hentStartmappe(ShareStation &station, const QString &kode, const QString &meet,
                      const QString &mappe) {
    // The name is checked before any network access or local path is built from it.
    if (!isSharedFolderName(mappe))
        return Status::failure(QStringLiteral("Ugyldig namn på startmappe: %1").arg(mappe));
    Status made = lagKlientkopi(station, kode, meet);
    if (!made.ok())
        return made;
    // This folder outlives omskrivFil, so the file downloaded inside the lock is still there when
    // it is put in place below.
    const QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("mappe.txt"));
    const Status taken = omskrivFil(
        station, station.paths.mappeliste(kode), mappelista, false, ukjendKode(),
        [&](const QStringList &lines) -> Result<QStringList> {
            QList<MappeLinje> mapper = lesMappeliste(lines);
            const qsizetype line = finnMappe(mapper, mappe);
            // A folder missing from the list, or whose `teken` is not "0", fails, and the list
            // stays unchanged.
            if (line < 0 || mapper[line].teken != u"0")
                return {{},
                        Status::failure(QStringLiteral("Startmappa «%1» er alt henta av ein "
                                                       "annan.")
                                            .arg(mappe))};
            // The download happens inside the lock, so if it fails the folder is never marked
            // taken.
            const Status got = station.gjer(QStringLiteral("Hentar startmappa %1").arg(mappe), [&] {
                return station.remote.LastNedFil(station.paths.fil(kode, mappe), file);
            });
            if (!got.ok())
                return {{}, got};
            mapper[line].teken = mapper[line].levert = QStringLiteral("1");
            return {skrivMappeliste(mapper), {}};
        });
    if (!taken.ok())
        return taken;
    return putInPlace(file, sharedFolderFile(station.klientkopi(meet), mappe));
}

Status lastOppStartmappe(ShareStation &station, const QString &kode, const QString &meet,
                         const QString &mappe) {
    // The journal first, so that whatever the server's folder holds has its entries there.
    const Status journal = lastOppEndringslogg(station, kode, meet, mappe);
    if (!journal.ok())
        return journal;
    return station.gjer(QStringLiteral("Sender startmappa %1").arg(mappe), [&] {
        return station.remote.LastOppFil(sharedFolderFile(station.klientkopi(meet), mappe),
                                         station.paths.fil(kode, mappe));
    });
}

// Stops at the first upload that fails, before the list or any local file is touched.
Status avsluttStartmapper(ShareStation &station, const QString &kode, const QString &meet,
                          const QStringList &mapper) {
    for (const QString &mappe : mapper) {
        const Status sent = lastOppStartmappe(station, kode, meet, mappe);
        if (!sent.ok())
            return sent;
    }
    const Status given =
        omskrivFil(station, station.paths.mappeliste(kode), mappelista, false, ukjendKode(),
                   [&](const QStringList &lines) -> Result<QStringList> {
                       QList<MappeLinje> list = lesMappeliste(lines);
                       for (const QString &mappe : mapper) {
                           qsizetype line = finnMappe(list, mappe);
                           if (line < 0) {
                               // A folder absent from the list is appended, so the list shows it
                               // given back.
                               list.append({mappe});
                               line = list.size() - 1;
                           }
                           // `teken` "0" with `levert` "1" marks the folder given back, and
                           // ledigeMapper offers it again.
                           list[line].teken = QStringLiteral("0");
                           list[line].levert = QStringLiteral("1");
                       }
                       return {skrivMappeliste(list), {}};
                   });
    if (!given.ok())
        return given;
    // Local files are removed only after the list is updated; the first removal that fails stops
    // the loop and leaves the folders after it in place.
    for (const QString &mappe : mapper)
        if (!QFile::remove(sharedFolderFile(station.klientkopi(meet), mappe)))
            return Status::failure(QStringLiteral("Kunne ikkje fjerne startmappa %1 frå denne "
                                                  "maskina.")
                                       .arg(mappe));
    return Status::success();
}

QStringList klientmapper(ShareStation &station, const QString &meet) {
    return delteMapper(station.klientkopi(meet));
}

Status hentUtoverliste(ShareStation &station, const QString &kode, const QString &meet) {
    const QString remote = station.paths.stemne(kode) + QStringLiteral("/utoverliste.csv");
    const QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("utoverliste.csv"));
    // Only a listing that succeeds without the file shows it missing.
    Result<QStringList> names;
    // The listing runs inside gjer and is kept in `names`, so its contents can be checked after
    // the step.
    Status got = station.gjer(QStringLiteral("Ser etter utøverlista"), [&] {
        names = station.remote.MappeInnhald(station.paths.stemne(kode));
        return names.status;
    });
    // Only a successful listing without the file counts as missing; a failed listing returns its
    // own status.
    if (got.ok() && !names.value.contains(QStringLiteral("utoverliste.csv")))
        return Status::failure(QStringLiteral("Det finst ingen utøverliste fil"));
    if (got.ok())
        got = station.gjer(QStringLiteral("Hentar utøverlista"),
                           [&] { return station.remote.LastNedFil(remote, file); });
    // The copy's register is replaced only after the download has succeeded.
    return got.ok() ? putInPlace(file, registerPath(station.klientkopi(meet))) : got;
}
