/*
 * Reads and rewrites shared text files on the account through private temporary files. lesFil
 * downloads a file into a temporary folder and reads its lines. omskrivFil takes the file's lock
 * through medLaas, and inside it lists the parent folder, reads the file with lesFil when it is
 * present, lets the caller's function make the new lines, writes them locally and uploads them.
 * Every step of the rewrite happens while the lock is held, so two rewrites of one file never
 * interleave.
 */
#include "net/share/remote_rewrite.h"

#include "net/remote_files.h"
#include "net/share/server_lock.h"
#include "net/share/share_station.h"
#include "store/text_file.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Names the lock after the file; for example "/k/StemneInfo.txt" gives "StemneInfo".
QString baseName(const QString &remote) {
    return QFileInfo(remote).completeBaseName();
}

// The folder part of a remote path; for example "/k/1234/mappe.txt" gives "/k/1234".
QString parentOf(const QString &remote) {
    return remote.left(remote.lastIndexOf(u'/'));
}

} // namespace

Result<QStringList> lesFil(ShareStation &station, const QString &fil, const QString &namn) {
    Result<QStringList> lines;
    // The temporary folder lives until return, so the downloaded file must be read before then.
    const QTemporaryDir work;
    const QString local = work.filePath(QStringLiteral("fil.txt"));
    lines.status = station.gjer(QStringLiteral("Hentar %1").arg(namn),
                                [&] { return station.remote.LastNedFil(fil, local); });
    // On success, readTextLines replaces the whole result, its status included, so a read failure
    // is what is returned.
    if (lines.ok())
        lines = readTextLines(local);
    return lines;
}

Status omskrivFil(ShareStation &station, const QString &fil, const QString &namn, bool kanMangle,
                  const QString &mangler, const Omskriving &omskriv) {
    // A step that fails here stops the rewrite before any lock is sought.
    const Status locking = station.steg(QStringLiteral("Låser %1 på nettet").arg(namn));
    if (!locking.ok())
        return locking;
    return medLaas(station, station.paths.laas(baseName(fil)), [&]() -> Status {
        QStringList old;
        Status started = station.steg(QStringLiteral("Ser etter %1").arg(namn));
        if (!started.ok())
            return started;
        // Only a listing that succeeds without the file shows it missing: a failed
        // look-up must never make a list start again empty.
        const Result<QStringList> names = station.remote.MappeInnhald(parentOf(fil));
        if (!names.ok())
            return station.feil(names.status);
        // The listing holds bare names, so only the file name part of the path is compared.
        if (names.value.contains(QFileInfo(fil).fileName())) {
            const Result<QStringList> read = lesFil(station, fil, namn);
            if (!read.ok())
                return read.status;
            old = read.value;
        } else if (!kanMangle) {
            return Status::failure(mangler);
        }
        const Result<QStringList> made = omskriv(old);
        if (!made.ok())
            return made.status;
        // This folder is made inside the lock function and is removed only after the upload below
        // has returned.
        const QTemporaryDir work;
        const QString local = work.filePath(QStringLiteral("ny.txt"));
        const Status written = writeTextLines(local, made.value);
        if (!written.ok())
            return written;
        return station.gjer(QStringLiteral("Lagrar %1 på nettet").arg(namn),
                            [&] { return station.remote.LastOppFil(local, fil); });
    });
}
