#pragma once

#include "store/status.h"

#include <QString>

#include <functional>

class ShareStation;

// Runs `work` while this station holds the lock `laasMappe` on the FTP account. The lock
// is a folder made by one MKD, which fails while the folder exists, so two stations can
// never both hold it. Inside it the holder makes a folder named by its station and the
// time. A station that finds the lock held waits; when the holder's name has stayed the
// same for the lock timing's expiry (measured on the waiting station's own clock, so the
// stations' clocks need not agree), or names this station itself, the lock is broken by
// removing the holder's folder and then the empty lock folder: each removal succeeds
// only on the very lock that was seen, so two stations breaking one old lock cannot both
// win, nor remove a lock taken anew in between. The lock is let go after `work`,
// whatever it returned.
Status medLaas(ShareStation &station, const QString &laasMappe,
               const std::function<Status()> &work);
