#pragma once

#include "store/status.h"

#include <QStringList>

#include <functional>

class ShareStation;

// The new lines of a shared list file made from its present lines, or a failure that
// leaves the file as it is.
using Omskriving = std::function<Result<QStringList>(const QStringList &lines)>;

// Rewrites a shared text file on the account under its lock: downloads it (a missing
// file reads as no lines when `kanMangle`, else fails with `mangler`), lets `omskriv`
// make the new lines and uploads them (under a temporary name, renamed when whole).
// Nothing is uploaded when `omskriv` fails; working files are private and removed.
Status omskrivFil(ShareStation &station, const QString &fil, const QString &namn, bool kanMangle,
                  const QString &mangler, const Omskriving &omskriv);

// Reads a shared text file without a lock (it is only ever replaced whole).
Result<QStringList> lesFil(ShareStation &station, const QString &fil, const QString &namn);
