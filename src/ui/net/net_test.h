#pragma once

#include <QObject>

#include <functional>

class UserDialogs;
struct InstallSettings;

// Asks whether the FTP account answers, on a thread of its own so that no window waits.
// `answer` runs on the user-interface thread with the outcome, unless `receiver` is gone
// by then.
void provNettilgang(const InstallSettings &account, UserDialogs &dialogs, QObject *receiver,
                    std::function<void(bool)> answer);
