#pragma once

#include "store/status.h"

#include <QObject>

#include <functional>

class UserDialogs;
struct InstallSettings;

// Asks whether the FTP account answers, on a thread of its own so that no window waits.
// `answer` runs on the user-interface thread with the outcome (a failure says why), unless
// `receiver` is gone by then.
void provNettilgang(const InstallSettings &account, UserDialogs &dialogs, QObject *receiver,
                    std::function<void(const Status &)> answer);
