#pragma once

#include "net/ftp_test_server.h"
#include "store/text_file.h"

#include <QDir>
#include <QTest>

// A real FTP server in `root` holding the account of the club "IL Test", whose
// administrator is "sekretar" with the password "Hopp-2026".
inline void startClubServer(FtpTestServer &server, const QString &root) {
    QVERIFY2(!FtpTestServer::python().isEmpty(), "python3 with pyftpdlib is needed");
    QVERIFY(server.start(root));
    QVERIFY(QDir().mkpath(root + "/Krimfeld/IL Test"));
    QVERIFY(
        writeTextLines(root + "/Krimfeld/IL Test/info.txt", {"sekretar", "Hopp-2026", ""}).ok());
}
