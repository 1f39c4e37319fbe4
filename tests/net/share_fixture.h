#pragma once

#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/share/share_station.h"
#include "tools/fakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// The club every test station belongs to.
inline const QString testKlubb = QStringLiteral("IL Test");

inline InstallSettings testAccount(quint16 port) {
    InstallSettings settings = FtpTestServer::account(port);
    settings.KlubbNamn = testKlubb;
    return settings;
}

// One station with its own program folder, talking to the test server. Setting `cancel`
// is the user's "Avbryt": a transfer under way breaks off, the lock's removal does not.
struct TestStation {
    explicit TestStation(quint16 port)
        : remote(testAccount(port), dialogs, cancellable(cancel)),
          release(testAccount(port), dialogs),
          station(remote, testKlubb, progkat.path(), 2026, clock) {
        station.timing.pollMs = 20;
        station.cancel = &cancel;
        station.frigjering = &release;
    }

    static CurlLimits cancellable(const std::atomic<bool> &flag) {
        CurlLimits limits;
        limits.cancel = &flag;
        return limits;
    }

    QTemporaryDir progkat;
    ScriptedDialogs dialogs;
    FixedClock clock{QDate(2026, 6, 5)};
    std::atomic<bool> cancel = false;
    CurlRemoteFiles remote;
    CurlRemoteFiles release;
    ShareStation station;

    QString meet(const QString &name) const { return station.lokaltStemne(name); }
    QString copy(const QString &name) const { return station.klientkopi(name); }
};
