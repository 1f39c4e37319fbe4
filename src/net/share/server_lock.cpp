#include "net/share/server_lock.h"

#include "net/remote_files.h"
#include "net/share/share_station.h"
#include "store/clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {

struct Holder {
    QString name; // empty while the lock folder is new and still empty
    QElapsedTimer since;
    int unreadable = 0; // lock folders in a row that could be neither made nor read
};

// Takes the lock folder and the holder folder in it; false when another holds it.
bool tryTake(ShareStation &station, const QString &lock, const QString &token) {
    if (!station.remote.LagMappe(lock).ok())
        return false;
    // A station that took the lock for empty and broke it in between makes this fail.
    return station.remote.LagMappe(lock + u'/' + token).ok();
}

void breakLock(ShareStation &station, const QString &lock, const QString &holder) {
    if (holder.isEmpty() || station.remote.FjernTomMappe(lock + u'/' + holder).ok())
        station.remote.FjernTomMappe(lock);
}

Status waitOrBreak(ShareStation &station, const QString &lock, Holder &seen) {
    const Result<QStringList> inside = station.remote.MappeInnhald(lock);
    if (!inside.ok()) {
        // Let go since, most likely: try again; but a lock that can be neither made
        // nor read (no network, no club folder, no right to write) is given up.
        if (++seen.unreadable < 3 && station.remote.NettilgangOK())
            return Status::success();
        return Status::failure(
            QStringLiteral("Kunne ikkje låse %1 på nettet. %2").arg(lock, inside.status.message));
    }
    seen.unreadable = 0;
    const QString holder = inside.value.value(0);
    if (holder != seen.name || !seen.since.isValid()) {
        seen.name = holder;
        seen.since.start();
    }
    if (holder.startsWith(station.id + u'_') || seen.since.elapsed() >= station.timing.expiryMs) {
        breakLock(station, lock, holder);
        seen.since.invalidate();
        return Status::success();
    }
    const QString who = holder.section(u'_', 0, 0);
    station.steg(QStringLiteral("Ventar på %1, som endrar den same lista")
                     .arg(who.isEmpty() ? QStringLiteral("ein annan stasjon") : who));
    QThread::msleep(station.timing.pollMs + QRandomGenerator::global()->bounded(50));
    return Status::success();
}

} // namespace

Status medLaas(ShareStation &station, const QString &laasMappe,
               const std::function<Status()> &work) {
    const QString token =
        station.id + u'_' + station.clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    Holder seen;
    while (!tryTake(station, laasMappe, token)) {
        if (station.avbrote())
            return station.steg(QStringLiteral("Vent på låsen"));
        const Status waited = waitOrBreak(station, laasMappe, seen);
        if (!waited.ok())
            return station.feil(waited);
    }
    const Status done = work();
    if (station.remote.FjernTomMappe(laasMappe + u'/' + token).ok())
        station.remote.FjernTomMappe(laasMappe);
    return done;
}
