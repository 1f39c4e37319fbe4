#pragma once

#include "net/ftp_test_server.h"
#include "store/text_file.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

// A real FTP server in `root` holding the account of the club "IL Test", whose
// administrator is "sekretar" with the password "Hopp-2026".
inline void startClubServer(FtpTestServer &server, const QString &root) {
    QVERIFY2(!FtpTestServer::python().isEmpty(),
             "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
    QVERIFY(server.start(root));
    QVERIFY(QDir().mkpath(root + "/Krimfeld/IL Test"));
    QVERIFY(
        writeTextLines(root + "/Krimfeld/IL Test/info.txt", {"sekretar", "Hopp-2026", ""}).ok());
}

// Logs the main window of `f` on through the log-on window, filled in by `fill`.
inline void logOn(MainWindowFixture &f, std::function<void(QWidget *)> fill) {
    naarVist(QStringLiteral("Form_Log_paa_nett"), [fill](QWidget *d) {
        fill(d);
        kontroll<QPushButton>(d, "Button1")->click();
    });
    f.control<QPushButton>("Button_Koble_til_som_administrator")->click();
}

// Logs the main window of `f` on to the club's account as its administrator.
inline void logOnAsAdministrator(MainWindowFixture &f) {
    logOn(f, [](QWidget *d) {
        QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Brukernavn"), "sekretar");
        QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Passord"), "Hopp-2026");
    });
    QVERIFY(f.window->state().sharing.LoggetPaaOK);
}
