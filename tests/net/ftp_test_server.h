#pragma once

#include "store/install_settings.h"
#include "tools/files.h"
#include "tools/outside_tools.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A real FTP server (pyftpdlib) on a free loopback port, serving a folder to one user
// with write access: plain FTP, or explicit FTPS (TLS required on both connections) with
// a certificate file holding key and certificate. The server binds the port itself and
// prints it once it accepts connections; it runs until the object is destroyed.
class FtpTestServer {
  public:
    static constexpr const char *user = "user";
    static constexpr const char *password = "secret";

    // The account of plain FTP on the server's port.
    static InstallSettings account(quint16 port) {
        InstallSettings settings;
        settings.ftpHost = QStringLiteral("127.0.0.1");
        settings.ftpPort = port;
        settings.ftpUser = user;
        settings.ftpPassword = password;
        settings.ftpTls = false;
        return settings;
    }

    // The first Python that has pyftpdlib, or empty.
    static QString python() {
        const QStringList candidates = {qEnvironmentVariable("KRIMFELD_PYTHON"),
                                        QStringLiteral("/usr/bin/python3"),
                                        QStringLiteral("python3")};
        for (const QString &candidate : candidates) {
            if (candidate.isEmpty())
                continue;
            QProcess probe;
            probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
            if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
                probe.exitCode() == 0)
                return candidate;
        }
        return {};
    }

    ~FtpTestServer() {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(3000))
            process.kill();
        process.waitForFinished(3000);
    }

    // Starts the FTP server and waits (at most 15 s) until it listens. The user's rights
    // are pyftpdlib's permission letters. `tweak` is Python run once the handler class is
    // chosen: it may replace `handler` by a subclass that misbehaves on purpose. A port of 0
    // takes a free one; another port lets a stopped server come back where it was.
    bool start(const QString &root, const QString &certificate = {},
               const QString &rights = QStringLiteral("elradfmwMT"), const QString &tweak = {},
               quint16 onPort = 0) {
        return run(ftpServer, {root, certificate, rights, tweak, QString::number(onPort)});
    }

    // Stops the server (as a pulled cable or a crashed host would look to the client).
    void stop() {
        process.kill();
        process.waitForFinished(3000);
    }

    // Listens on a loopback port and never says a word, like a server on a dead line. With
    // a file name, a line is added to the file for every connection taken.
    bool startMute(const QString &connections = {}) { return run(muteServer, {connections}); }

    QProcess process;
    quint16 port = 0;

  private:
    bool run(const char *script, const QStringList &arguments) {
        const QString interpreter = python();
        if (interpreter.isEmpty()) // fails, naming the package
            return packageInstalled(QStringLiteral("python3-pyftpdlib"), QStringLiteral("python3"),
                                    {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        // The server script takes TLS_FTPHandler, which pyftpdlib has only with pyOpenSSL.
        if (!packageInstalled(QStringLiteral("python3-openssl"), interpreter,
                              {QStringLiteral("-c"), QStringLiteral("import OpenSSL")}))
            return false;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(interpreter, QStringList{"-c", script} + arguments);
        const QDeadlineTimer deadline(15000);
        while (!process.canReadLine() && process.waitForReadyRead(int(deadline.remainingTime())))
            ;
        port = quint16(process.readLine().trimmed().toUInt());
        return port != 0;
    }

    static constexpr const char *ftpServer = R"(
import sys, logging
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer
logging.disable(logging.CRITICAL)
authorizer = DummyAuthorizer()
authorizer.add_user('user', 'secret', sys.argv[1], perm=sys.argv[3])
handler = FTPHandler
if sys.argv[2]:
    # pyftpdlib 1.5.7 drops a data connection whose TLS handshake the client starts
    # before the transfer command, as curl does; later versions read it (pyftpdlib#612).
    from pyftpdlib.handlers import SSLConnection
    readable = SSLConnection.readable
    SSLConnection.readable = lambda self: self._ssl_accepting or readable(self)
    handler = TLS_FTPHandler
    handler.certfile = sys.argv[2]
    handler.tls_control_required = True
    handler.tls_data_required = True
exec(sys.argv[4])
handler.authorizer = authorizer
handler.auth_failed_timeout = 0  # answer a wrong password at once
server = FTPServer(('127.0.0.1', int(sys.argv[5])), handler)
print(server.address[1], flush=True)
server.serve_forever()
)";

    static constexpr const char *muteServer = R"(
import socket, sys
listener = socket.socket()
listener.bind(('127.0.0.1', 0))
listener.listen(8)
print(listener.getsockname()[1], flush=True)
held = []
while True:
    connection, _ = listener.accept()
    held.append(connection)
    if sys.argv[1]:
        with open(sys.argv[1], 'a') as log:
            log.write('connection\n')
)";
};

// A self-signed certificate for 127.0.0.1 made by openssl in a temporary folder: the
// certificate a client pins, and the file of key and certificate the server reads.
struct TestCertificate {
    QTemporaryDir dir;
    const QString certificate = dir.filePath("cert.pem");
    const QString serverFile = dir.filePath("server.pem");

    bool make() const {
        if (!packageInstalled(QStringLiteral("openssl"), QStringLiteral("openssl"),
                              {QStringLiteral("version")}))
            return false;
        const QString key = dir.filePath("key.pem");
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                       "-out", certificate});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
        writeBytes(serverFile, readBytes(key) + readBytes(certificate));
        return true;
    }
};

// A temporary folder served by one FTP server for a whole test class, started by the
// class's initTestCase.
struct ServedFolder {
    QTemporaryDir root; // the server's files
    std::unique_ptr<FtpTestServer> server;

    // Starts the server; a failure fails the test function that calls it.
    void serve() {
        server = std::make_unique<FtpTestServer>();
        QVERIFY(server->start(root.path()));
    }
};
