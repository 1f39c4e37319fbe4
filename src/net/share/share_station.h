#pragma once

#include "net/share/share_paths.h"
#include "store/status.h"

#include <QString>

#include <atomic>
#include <functional>

class Clock;
class RemoteFiles;

// Between a failure's message and what the service said, which only helps someone who
// looks closer.
inline const QString detaljar = QStringLiteral("\n\nDetaljar: ");

// The failure with `context` (what it means for the user) added to its message, before
// its detail.
Status forklart(const Status &failure, const QString &context);

// How long a station waits on a lock of the shared list files. A lock whose owner has
// not changed for `expiryMs` is taken as left behind by a station that stopped.
struct LockTiming {
    int expiryMs = 30000;
    int pollMs = 150;
};

// One station's work on the club's FTP account: the remote file service, where the
// shared meets lie on the account and on this station's disk, and the steps of the
// work under way. Each step is announced (for a progress display) and may be cancelled
// by the user; a failed or cancelled step names itself in its message, and what the
// service said goes to the message's detail.
class ShareStation {
  public:
    // `id` names the station in its locks: one for the life of the program, so that a
    // lock it left when the network failed is its own to break.
    ShareStation(RemoteFiles &remote, const QString &klubbNamn, const QString &progkat, int year,
                 const Clock &clock, const QString &id = nyStasjonsId());

    // The host's name and a random part: two programs on one machine are two stations.
    static QString nyStasjonsId();

    RemoteFiles &remote;
    const SharePaths paths;
    const QString progkat;
    const int year;
    const Clock &clock;
    const QString id; // this station's name in the locks it holds
    LockTiming timing;
    const std::atomic<bool> *cancel = nullptr; // set by the user's "Avbryt"
    // Lets go of this station's own locks. It must not be the cancelled `remote`: a lock
    // left behind holds every other station up for the lock's expiry. Short time-outs of
    // its own bound it instead. Unset, `remote` serves.
    RemoteFiles *frigjering = nullptr;
    std::function<void(const QString &)> onStep; // told every step as it starts

    // Starts a step: tells `onStep`, fails when the work has been cancelled.
    Status steg(const QString &tekst);
    // A failure of the step under way, with the step named: cancelled by the user, or
    // not done, with what the service said as its detail.
    Status feil(const Status &status) const;
    // Runs one remote call as the step `tekst`.
    Status gjer(const QString &tekst, const std::function<Status()> &call);
    bool avbrote() const;
    RemoteFiles &laasTenar() { return frigjering ? *frigjering : remote; }
    // The first step of most work: fails with `utanNett` when the account cannot be reached.
    Status nett(const QString &utanNett);

    QString sesong() const;                          // Progkat/year
    QString lokaltStemne(const QString &meet) const; // Progkat/year/meet
    QString klientkopi(const QString &meet) const;   // Progkat/year/~meet

  private:
    QString current;
};
