#pragma once

#include "net/curl_limits.h"
#include "store/install_settings.h"
#include "store/status.h"

#include <functional>

class Clock;
class QWidget;
class ShareStation;
class TFramdrift;
class UserDialogs;

// What a station needs to reach the club's shared meets.
struct ShareContext {
    InstallSettings account;
    QString progkat;
    int year = 0;
    const Clock *clock = nullptr;
    UserDialogs *dialogs = nullptr;
    QString stationId; // one for the life of the program
};

// The bounds on removing the station's own lock: never cancelled, and short, since the
// user has asked to stop.
CurlLimits lockReleaseLimits();

// Runs `job` as kjorMedFramdrift runs its work, with a remote file service of its own on
// the worker thread. "Avbryt" stops the work before its next step and breaks off a
// transfer under way, but never the removal of the station's own lock, which has short
// time-outs of its own instead.
Status kjorDeling(QWidget *parent, const ShareContext &context, const QString &title,
                  const std::function<Status(ShareStation &)> &job, TFramdrift *view = nullptr);
