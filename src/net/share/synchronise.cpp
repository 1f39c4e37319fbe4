/*
 * Synchronises the administrator's meet folder with the server copy of a shared meet. Inside
 * omskrivFil's rewrite of the meet's folder list, plan compares the server's lines with the local
 * folders. Run::transfer then uploads new and free folders, downloads the others, and replaces
 * local files only after every transfer succeeds; the new list goes back to omskrivFil. Afterwards
 * the sync record is rewritten, deleted folders are removed on the server, the other journals are
 * fetched and delUtoverliste runs. On any failure, Run::told says what stands on this station.
 */
#include "net/share/synchronise.h"

#include "net/remote_files.h"
#include "net/share/remote_rewrite.h"
#include "net/share/share_admin.h"
#include "net/share/share_files.h"
#include "net/share/share_station.h"
#include "net/share/shared_journals.h"
#include "net/share/shared_meet.h"
#include "net/share/sync_record.h"
#include "store/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace {

QString column(const QString &text) {
    // Up to 30 characters are padded to 31, so columns stay aligned; a longer text runs on
    // unpadded.
    return text.size() > 30 ? text : text.leftJustified(31);
}

struct Plan {
    QList<MappeLinje> list;    // the new folder list
    QList<MappeLinje> lestFor; // each line of `list` as read from the server (or empty)
    QStringList nye;           // folders new on the server
    QStringList slett;         // free folders the administrator has deleted
};

// A server folder present here keeps its line. One missing here but not free is kept and appended
// to `local`, so it gets downloaded; a free one missing here goes to `slett`. For example, server
// "A;1;1" and "B;0;0" with local ["C"] give list C;0;0 (new) then A;1;1, and slett B.
Plan plan(const QList<MappeLinje> &server, QStringList local) {
    Plan p;
    const QSet<QString> here(local.cbegin(), local.cend());
    QList<MappeLinje> kept;
    for (const MappeLinje &line : server) {
        if (!isSharedFolderName(line.mappe))
            continue;
        if (here.contains(line.mappe)) {
            kept << line;
        } else if (!line.fri()) {
            kept << line;
            local << line.mappe;
        } else {
            p.slett << line.mappe;
        }
    }
    for (const QString &mappe : local) {
        const qsizetype found = finnMappe(kept, mappe);
        p.list << (found >= 0 ? kept[found] : MappeLinje{mappe});
        p.lestFor << (found >= 0 ? kept[found] : MappeLinje{});
        if (found < 0)
            p.nye << mappe;
    }
    return p;
}

// Local files replaced by downloads, each with what it held before, so that they can be
// put back when the synchronisation cannot be completed.
class Replaced {
  public:
    Status put(const QString &from, const QString &to) {
        // Old contents are copied into the temporary folder as "0", "1", …. A file that did not
        // exist gets an empty old path, so putBack removes it.
        const QString old = kept.filePath(QString::number(files.size()));
        if (QFile::exists(to) && !QFile::copy(to, old))
            return Status::failure(QStringLiteral("Kunne ikkje ta vare på fila %1.").arg(to));
        files.append({to, QFile::exists(old) ? old : QString()});
        return putInPlace(from, to);
    }
    // Puts every file back; the names of those that could not be.
    QStringList putBack() {
        QStringList left;
        for (const auto &[file, old] : files) {
            // A file without old content is back once it is gone. One with old content is restored
            // through putInPlace, which notes it in the journal again.
            const bool back = old.isEmpty() ? !QFile::exists(file) || QFile::remove(file)
                                            : putInPlace(old, file).ok();
            if (!back)
                left << QFileInfo(file).completeBaseName();
        }
        files.clear();
        return left;
    }

  private:
    QTemporaryDir kept;
    QList<std::pair<QString, QString>> files; // local file, its old content (or none)
};

// One synchronisation's state: the record read at the start, the files replaced so far, and the
// caller's `out` and `logg` held by reference.
struct Run {
    ShareStation &station;
    const QString kode;
    const QString folder; // the meet folder here
    const std::function<void(const QString &)> &logg;
    SyncRecord record;
    Replaced replaced;
    Synkronisering &out;

    QString local(const QString &mappe) const { return sharedFolderFile(folder, mappe); }

    Status send(const QString &mappe) {
        return station.gjer(QStringLiteral("Sender startmappa %1").arg(mappe), [&] {
            return station.remote.LastOppFil(local(mappe), station.paths.fil(kode, mappe));
        });
    }

    // A local file changed here since the last synchronisation is kept beside the
    // server's version that replaces it.
    Status keepLocalChanges(const QString &mappe, const QString &fetched) {
        const QString file = local(mappe);
        // Nothing is kept when the record shows no change here, or when the local file already
        // equals the fetched one.
        if (!record.endraHer(mappe, file) || fileDigest(file) == fileDigest(fetched))
            return Status::success();
        const QString beside = file + QStringLiteral(".lokal-") +
                               station.clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFile::copy(file, beside))
            return Status::failure(
                QStringLiteral("Kunne ikkje ta vare på endringane i %1 på denne maskina.")
                    .arg(mappe));
        out.erstatta << mappe;
        logg(synkLoggLinje(mappe, Retning::TilPC, QFileInfo(beside).fileName(),
                           QStringLiteral("Lokale endringar tekne vare på")));
        return Status::success();
    }

    // Carries out the plan's transfers: uploads first, then the downloads into a private
    // folder, and only when every transfer has succeeded are the local files replaced.
    Status transfer(Plan &p) {
        // Downloads land in `work` named by list index; the second loop finds them by the same
        // index.
        const QTemporaryDir work;
        for (const QString &mappe : p.nye) {
            const Status sent = send(mappe);
            if (!sent.ok())
                return sent;
            logg(synkLoggLinje(mappe, Retning::TilServer, mappe, QStringLiteral("Ny oppretta")));
        }
        for (qsizetype i = 0; i < p.list.size(); ++i) {
            MappeLinje &line = p.list[i];
            const QString read = p.lestFor[i].linje();
            // A free folder's local file goes up over the server's.
            if (line.fri()) {
                if (p.nye.contains(line.mappe))
                    continue; // sent and logged above
                const Status sent = send(line.mappe);
                if (!sent.ok())
                    return sent;
                logg(synkLoggLinje(read, Retning::TilServer, line.mappe,
                                   QStringLiteral("Ikkje aktiv")));
                continue;
            }
            // Every folder that is not free is downloaded. An active one ("1;1") keeps its line;
            // any other, such as a returned "0;1", is marked free in the new list.
            const QString temp = work.filePath(QString::number(i));
            const Status got =
                station.gjer(QStringLiteral("Hentar startmappa %1").arg(line.mappe), [&] {
                    return station.remote.LastNedFil(station.paths.fil(kode, line.mappe), temp);
                });
            if (!got.ok())
                return got;
            logg(synkLoggLinje(read, Retning::TilPC, line.mappe,
                               line.utlaant() ? QStringLiteral("Aktiv")
                                              : QStringLiteral("Redigert")));
            if (!line.utlaant())
                line.teken = line.levert = QStringLiteral("0");
        }
        // A folder that was not downloaded has no temporary file and is passed over.
        for (qsizetype i = 0; i < p.list.size(); ++i) {
            const QString temp = work.filePath(QString::number(i));
            if (!QFileInfo::exists(temp))
                continue;
            const QString &mappe = p.list[i].mappe;
            Status placed = keepLocalChanges(mappe, temp);
            if (placed.ok())
                placed = replaced.put(temp, local(mappe));
            if (!placed.ok())
                return placed;
            out.henta << mappe;
        }
        return Status::success();
    }

    // The failure as the user reads it: what stands on this station after it.
    Status told(const Status &failure, bool listSent) {
        // Once the list was sent, the downloaded files stand and only the message changes. Before
        // that, the replaced files are put back and the fetched and replaced lists are emptied.
        if (listSent)
            return forklart(failure,
                            QStringLiteral("Startmappene er synkroniserte, men det som stod "
                                           "att etter dei, blei ikkje gjort. Prøv igjen."));
        out.henta.clear();
        out.erstatta.clear();
        const QStringList left = replaced.putBack();
        if (left.isEmpty())
            return forklart(failure, QStringLiteral("Synkroniseringa blei ikkje fullført. Filene "
                                                    "på denne maskina er som før; prøv igjen."));
        return forklart(failure, QStringLiteral("Synkroniseringa blei ikkje fullført. Desse "
                                                "startmappene på denne maskina har no versjonen "
                                                "frå nettet: %1. Prøv igjen.")
                                     .arg(left.join(QStringLiteral(", "))));
    }
};

} // namespace

QString synkLoggHovud() {
    return column(QStringLiteral("PC")) + QString(14, u' ') + column(QStringLiteral("Server"));
}

QString synkLoggLinje(const QString &pc, Retning retning, const QString &server,
                      const QString &kva) {
    // Both arrows are 13 characters, so the server column starts at the same place on every line.
    const QString arrow = retning == Retning::TilServer ? QStringLiteral("-------->    ")
                                                        : QStringLiteral("<--------    ");
    return column(pc) + arrow + column(server) + kva;
}

Synkronisering synkroniser(ShareStation &station, const QString &kode, const QString &meet,
                           const std::function<void(const QString &)> &logg) {
    Synkronisering out;
    Run run{station, kode, station.lokaltStemne(meet), logg, {station.sesong(), kode}, {}, out};
    // The record is read before any local file changes, so endraHer compares against the last
    // agreed content.
    run.record.les();
    Plan p;
    out.status = omskrivFil(station, station.paths.mappeliste(kode), QStringLiteral("mappelista"),
                            true, {}, [&](const QStringList &lines) -> Result<QStringList> {
                                p = plan(lesMappeliste(lines), delteMapper(run.folder));
                                // Marks the given-back folders free as they come down.
                                const Status done = run.transfer(p);
                                return {skrivMappeliste(p.list), done};
                            });
    // With listSent false, told puts back the files replaced during the transfers.
    if (!out.status.ok()) {
        out.status = run.told(out.status, false);
        return out;
    }
    // Every folder of the new list, including those just downloaded, is noted with its current
    // local content.
    for (const MappeLinje &line : p.list)
        run.record.merk(line.mappe, run.local(line.mappe));
    run.record.skriv(); // without it, the next synchronisation only warns less
    // The first failed deletion stops the remaining deletions and skips the journals and
    // delUtoverliste.
    for (const QString &mappe : p.slett) {
        out.status =
            station.gjer(QStringLiteral("Slettar startmappa %1 på nettet").arg(mappe),
                         [&] { return station.remote.Slett_fil(station.paths.fil(kode, mappe)); });
        if (!out.status.ok())
            break;
        logg(synkLoggLinje(QString(), Retning::TilPC, mappe, QStringLiteral("Slett startmappe")));
    }
    if (out.status.ok())
        out.status = hentEndringslogger(station, kode, run.folder, logg);
    if (out.status.ok())
        out.status = delUtoverliste(station, kode, run.folder);
    if (!out.status.ok())
        out.status = run.told(out.status, true);
    return out;
}

Status merkDelteMapper(ShareStation &station, const QString &kode, const QString &meet) {
    // No earlier record is read, so the written record holds exactly the folders shared now.
    SyncRecord record(station.sesong(), kode);
    const QString folder = station.lokaltStemne(meet);
    for (const QString &mappe : delteMapper(folder))
        record.merk(mappe, sharedFolderFile(folder, mappe));
    return record.skriv();
}
