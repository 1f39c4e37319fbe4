#include "net/share/server_lock.h"

#include "net/remote_files.h"
#include "net/share/share_station.h"
#include "store/clock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {

const QString tokenTime = QStringLiteral("yyyyMMdd-HHmmss");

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

// The holder as the user knows it: its PC's name, and the time on its clock when it took
// the lock ("Sekretariat-PC" and "10.15" from "Sekretariat-PC-0badc0de_20260605-101500").
QString holderText(const QString &holder) {
    const QString id = holder.section(u'_', 0, 0);
    const QString pc = id.section(u'-', 0, -2);
    const QDateTime taken = QDateTime::fromString(holder.section(u'_', 1), tokenTime);
    QString text =
        pc.isEmpty() ? QStringLiteral("ein annan PC") : QStringLiteral("PC-en «%1»").arg(pc);
    if (taken.isValid())
        text += QStringLiteral(", som tok til å endre den same lista kl. %1")
                    .arg(taken.toString(QStringLiteral("HH.mm")));
    else
        text += QStringLiteral(", som endrar den same lista");
    return text;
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
    station.steg(QStringLiteral("Ventar på %1").arg(holderText(holder)));
    QThread::msleep(station.timing.pollMs + QRandomGenerator::global()->bounded(50));
    return Status::success();
}

} // namespace

Status medLaas(ShareStation &station, const QString &laasMappe,
               const std::function<Status()> &work) {
    const QString token = station.id + u'_' + station.clock.now().toString(tokenTime);
    Holder seen;
    while (!tryTake(station, laasMappe, token)) {
        if (station.avbrote())
            return Status::failure(QStringLiteral("Du avbraut medan stasjonen venta på tur."));
        const Status waited = waitOrBreak(station, laasMappe, seen);
        if (!waited.ok())
            return station.feil(waited);
    }
    const Status done = work();
    // Never cancelled: the lock is this station's to remove, whatever became of the work.
    RemoteFiles &release = station.laasTenar();
    if (release.FjernTomMappe(laasMappe + u'/' + token).ok())
        release.FjernTomMappe(laasMappe);
    return done;
}
