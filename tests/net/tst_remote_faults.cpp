// The remote file service against servers that misbehave on purpose: uploads stored short,
// refused stores and renames, renames never answered, full disks, downloads cut short by
// servers without SIZE, dead hosts, temporary files left behind, UTF-8 announcement and a
// paced FTPS server.
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray pattern(int bytes) {
    QByteArray data(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        data[i] = char((i * 7 + i / 251) & 0xff);
    return data;
}

// pyftpdlib replies to STOR with the given reply at once.
QString storReplies(const char *reply) {
    return QStringLiteral("class H(handler):\n"
                          "    def ftp_STOR(self, file, mode='w'):\n"
                          "        self.respond('%1')\n"
                          "handler = H\n")
        .arg(QString::fromLatin1(reply));
}

// The data connection keeps only the first 64 KB of an upload and still reports success.
const char *storesShort = R"(
from pyftpdlib.handlers import DTPHandler
class D(DTPHandler):
    def handle_read(self):
        try:
            chunk = self.recv(65536)
        except Exception:
            return
        self.tot_bytes_received += len(chunk)
        if not chunk:
            self.transfer_finished = True
            return
        room = 65536 - self.file_obj.tell()
        if room > 0:
            self.file_obj.write(chunk[:room])
    handle_read_event = handle_read
handler.dtp_handler = D
)";

// No SIZE command, and RETR sends only the first half of a file, then reports success.
const char *sendsHalfWithoutSize = R"(
class H(handler):
    proto_cmds = {k: v for k, v in handler.proto_cmds.items() if k != 'SIZE'}
    def ftp_RETR(self, file):
        with open(file, 'rb') as f:
            data = f.read()
        self.push_dtp_data(data[:len(data) // 2], isproducer=False, cmd='RETR')
        return file
handler = H
)";

// As above, and its LIST holds names only (MLST still gives the facts of a file).
const char *namesOnlyListing = R"(
import os
class L(handler):
    def ftp_LIST(self, path):
        names = os.listdir(path) if os.path.isdir(path) else [os.path.basename(path)]
        self.push_dtp_data(''.join(n + '\r\n' for n in names).encode(), isproducer=False, cmd='LIST')
        return path
handler = L
)";

// As above, without MLST and MLSD.
const char *noMachineListing = R"(
class M(handler):
    proto_cmds = {k: v for k, v in handler.proto_cmds.items() if k not in ('MLST', 'MLSD')}
handler = M
)";

// RNTO is taken but never answered.
const char *renameNeverAnswered = R"(
class R(handler):
    def ftp_RNTO(self, path):
        pass
handler = R
)";

// Writes every command line it receives to the file, and takes "OPTS UTF8 ON".
QString logsCommands(const QString &log, bool offersUtf8) {
    QString code = QStringLiteral(R"(
class C(handler):
    def pre_process_command(self, line, cmd, arg):
        with open(%1, 'a', encoding='utf-8') as f:
            f.write(line + '\n')
        return super().pre_process_command(line, cmd, arg)
    def ftp_OPTS(self, line):
        if line.upper() == 'UTF8 ON':
            self.respond('200 Always in UTF8 mode.')
        else:
            super().ftp_OPTS(line)
)")
                       .arg(u'\'' + log + u'\'');
    if (!offersUtf8)
        code += QStringLiteral("    def ftp_FEAT(self, line):\n"
                               "        self.push('211-Features supported:\\r\\n SIZE\\r\\n')\n"
                               "        self.respond('211 End FEAT.')\n");
    return code + QStringLiteral("handler = C\n");
}

// Reads the data connection slowly in small pieces, and notes the TLS version of each one.
QString pacedLoggingTls(const QString &log) {
    return QStringLiteral(R"(
import time
class P(handler.dtp_handler):
    def recv(self, n):
        if not getattr(self, 'noted', False):
            self.noted = True
            with open(%1, 'a') as f:
                f.write(self.socket.get_protocol_version_name() + '\n')
        time.sleep(0.0005)
        return super().recv(min(n, 16384))
handler.dtp_handler = P
)")
        .arg(u'\'' + log + u'\'');
}

} // namespace

class TstRemoteFaults : public QObject {
    Q_OBJECT

    QTemporaryDir local;
    ScriptedDialogs dialogs;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!FtpTestServer::python().isEmpty(),
                 "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
    }

    // Every failed upload is reported with its cause, leaves the old page whole under its
    // name and no temporary file beside it.
    void failedUploadsKeepTheOldFile_data() {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("tweak");
        QTest::addColumn<QString>("cause");
        QTest::newRow("stored short, reported done")
            << "elradfmwMT" << QString::fromLatin1(storesShort) << "kom ikkje heil fram";
        QTest::newRow("store refused (550)")
            << "elradfmwMT" << storReplies("550 Not enough privileges.")
            << "nekta å lagre fila (svar 550)";
        QTest::newRow("name refused (553)")
            << "elradfmwMT" << storReplies("553 File name not allowed.") << "filnamnet (svar 553)";
        QTest::newRow("disk full (452)")
            << "elradfmwMT" << storReplies("452 Insufficient storage space.") << "ikkje meir plass";
        QTest::newRow("rename refused") << "elradmw" << QString() << "rette namnet";
    }
    void failedUploadsKeepTheOldFile() {
        QFETCH(QString, rights);
        QFETCH(QString, tweak);
        QFETCH(QString, cause);
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path(), {}, rights, tweak));
        writeBytes(root.filePath("Høgde G-13.html"), "<html>gamal</html>\r\n");
        writeBytes(local.filePath("ny.html"), pattern(200000));
        const Status sent = CurlRemoteFiles(FtpTestServer::account(server.port), dialogs)
                                .LastOppFil(local.filePath("ny.html"), "/Høgde G-13.html");
        QVERIFY(!sent.ok());
        QVERIFY2(sent.message.contains(cause), qPrintable(sent.message));
        QVERIFY2(!sent.message.contains("vart broten"), qPrintable(sent.message));
        QCOMPARE(readBytes(root.filePath("Høgde G-13.html")), QByteArray("<html>gamal</html>\r\n"));
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{"Høgde G-13.html"});
    }

    void refusedFoldersAndDeletesNameTheRefusal() {
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path(), {}, "elrw"));
        writeBytes(root.filePath("side.html"), "s");
        QVERIFY(QDir(root.path()).mkpath("stemne"));
        writeBytes(root.filePath("stemne/index.html"), "i");
        CurlRemoteFiles files(FtpTestServer::account(server.port), dialogs);
        for (const Status &refused :
             {files.OpprettWEBMappe("krimfeldweb/2026"), files.Slett_fil("side.html"),
              files.Slett_Dir("stemne", "stemne")}) {
            QVERIFY(!refused.ok());
            QVERIFY2(refused.message.contains("nekta"), qPrintable(refused.message));
            QVERIFY2(!refused.message.contains("finst ikkje eller er stengd"),
                     qPrintable(refused.message));
        }
        QVERIFY(QFile::exists(root.filePath("side.html")));
        QVERIFY(QFile::exists(root.filePath("stemne/index.html")));
        QVERIFY(!QFile::exists(root.filePath("krimfeldweb")));
    }

    // A server without SIZE that cuts a download short and reports success: the size in
    // the listing (LIST, else MLST) shows it; where no listing has sizes, a shorter file
    // never replaces the local one.
    void shortDownloadsNeverReplaceTheLocalFile_data() {
        QTest::addColumn<QString>("listings"); // what the server's listings hold
        QTest::addColumn<int>("localBytes");   // the local file's size; -1: no local file
        const QString half = QString::fromLatin1(sendsHalfWithoutSize);
        const QString namesOnly = half + QString::fromLatin1(namesOnlyListing);
        QTest::newRow("size from LIST, local file") << half << 90000;
        QTest::newRow("size from LIST, no local file") << half << -1;
        QTest::newRow("size from MLST, shorter local file") << namesOnly << 1000;
        QTest::newRow("no size anywhere, longer local file")
            << namesOnly + QString::fromLatin1(noMachineListing) << 90000;
    }
    void shortDownloadsNeverReplaceTheLocalFile() {
        QFETCH(QString, listings);
        QFETCH(int, localBytes);
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path(), {}, "elradfmwMT", listings));
        QVERIFY(QDir(root.path()).mkpath("m"));
        writeBytes(root.filePath("m/Lengde.txt"), pattern(100000));
        const QString target = local.filePath(QString::fromLatin1(QTest::currentDataTag()));
        if (localBytes >= 0)
            writeBytes(target, pattern(localBytes));
        CurlRemoteFiles files(FtpTestServer::account(server.port), dialogs);
        const Status got = files.LastNedFil("m/Lengde.txt", target);
        QVERIFY(!got.ok());
        QVERIFY2(got.message.contains("Lengde.txt"), qPrintable(got.message));
        if (localBytes >= 0)
            QCOMPARE(readBytes(target), pattern(localBytes));
        else
            QVERIFY(!QFile::exists(target));
        // the same for every file of a folder
        const QString folder = target + ".mappe";
        QVERIFY(QDir().mkpath(folder));
        if (localBytes >= 0)
            writeBytes(folder + "/Lengde.txt", pattern(localBytes));
        QVERIFY(!files.LastNedAlleFiler("m", folder).ok());
        if (localBytes >= 0)
            QCOMPARE(readBytes(folder + "/Lengde.txt"), pattern(localBytes));
        else
            QVERIFY(!QFile::exists(folder + "/Lengde.txt"));
    }

    // A rename whose reply never comes: reported as a server that did not answer, never as
    // one that refused, and the temporary file is cleared over a new connection.
    void renameWithoutReplyLeavesNoTemporaryFile() {
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path(), {}, "elradfmwMT", renameNeverAnswered));
        writeBytes(root.filePath("side.html"), "gamal");
        writeBytes(local.filePath("mb.html"), pattern(1 << 20));
        CurlLimits limits;
        limits.responseSeconds = 2;
        const Status sent = CurlRemoteFiles(FtpTestServer::account(server.port), dialogs, limits)
                                .LastOppFil(local.filePath("mb.html"), "side.html");
        QVERIFY(!sent.ok());
        QVERIFY2(sent.message.contains("svarte ikkje"), qPrintable(sent.message));
        QVERIFY2(!sent.message.contains("nekta") && !sent.message.contains("svar 350"),
                 qPrintable(sent.message));
        QCOMPARE(readBytes(root.filePath("side.html")), QByteArray("gamal"));
        QCOMPARE(QDir(root.path()).entryList(QDir::Files), QStringList{"side.html"});
    }

    // An upload to a host that never answers gives up after one connection: nothing was
    // stored, so there is nothing to clear.
    void uploadToADeadHostConnectsOnce() {
        const QString log = local.filePath("tilkoplingar.log");
        FtpTestServer mute;
        QVERIFY(mute.startMute(log));
        CurlLimits limits;
        limits.connectSeconds = 1;
        limits.responseSeconds = 1;
        writeBytes(local.filePath("d.html"), "d");
        const Status sent = CurlRemoteFiles(FtpTestServer::account(mute.port), dialogs, limits)
                                .LastOppFil(local.filePath("d.html"), "d.html");
        QVERIFY(!sent.ok());
        QVERIFY2(sent.message.contains("i tide"), qPrintable(sent.message));
        QCOMPARE(readBytes(log), QByteArray("connection\n"));
    }

    void temporaryLeftoversAreNotListedAndGoWithTheNextUpload() {
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path()));
        QVERIFY(QDir(root.path()).mkpath("web"));
        writeBytes(root.filePath("web/side.html"), "gamal");
        writeBytes(root.filePath("web/side.html.opplasting"), pattern(65536));
        CurlRemoteFiles files(FtpTestServer::account(server.port), dialogs);
        const QString into = local.filePath("leftovers");
        QVERIFY(QDir().mkpath(into));
        QVERIFY(files.LastNedAlleFiler("web", into).ok());
        QCOMPARE(QDir(into).entryList(QDir::Files), QStringList{"side.html"});

        writeBytes(local.filePath("side.html"), "ny");
        QVERIFY(files.LastOppFil(local.filePath("side.html"), "web/side.html").ok());
        QCOMPARE(QDir(root.filePath("web")).entryList(QDir::Files), QStringList{"side.html"});
        QCOMPARE(readBytes(root.filePath("web/side.html")), QByteArray("ny"));
    }

    void utf8IsAnnouncedWhereTheServerOffersIt_data() {
        QTest::addColumn<bool>("offersUtf8");
        QTest::newRow("UTF8 in FEAT") << true;
        QTest::newRow("no UTF8 in FEAT") << false;
    }
    void utf8IsAnnouncedWhereTheServerOffersIt() {
        QFETCH(bool, offersUtf8);
        QTemporaryDir root;
        const QString log = root.filePath("kommandoar.log");
        FtpTestServer server;
        QVERIFY(server.start(root.path(), {}, "elradfmwMT", logsCommands(log, offersUtf8)));
        writeBytes(local.filePath("å.html"), "æøå");
        QVERIFY(CurlRemoteFiles(FtpTestServer::account(server.port), dialogs)
                    .LastOppFil(local.filePath("å.html"), "Kast Ø-15 Åse.html")
                    .ok());
        QCOMPARE(readBytes(root.filePath("Kast Ø-15 Åse.html")), QByteArray("æøå"));
        const QStringList sent = QString::fromUtf8(readBytes(log)).split(u'\n');
        const int feat = sent.indexOf("FEAT");
        const int opts = sent.indexOf("OPTS UTF8 ON");
        QVERIFY(feat >= 0);
        QCOMPARE(opts >= 0, offersUtf8);
        if (offersUtf8)
            QVERIFY2(opts > feat && opts < sent.indexOf(QRegularExpression("STOR .*")),
                     qPrintable(sent.join(" | ")));
    }

    // FTPS through a server that reads slowly: every upload arrives whole or is reported
    // failed, and the data connections run the newest TLS both sides speak (1.3).
    void pacedFtpsUploadsArriveWhole() {
        TestCertificate keys;
        QVERIFY(keys.make());

        QTemporaryDir root;
        const QString log = keys.dir.filePath("tls.log");
        FtpTestServer server;
        QVERIFY(server.start(root.path(), keys.serverFile, "elradfmwMT", pacedLoggingTls(log)));
        InstallSettings settings = FtpTestServer::account(server.port);
        settings.ftpTls = true;
        settings.ftpCaFile = keys.certificate;
        CurlRemoteFiles files(settings, dialogs);
        const QByteArray megabyte = pattern(1 << 20);
        writeBytes(local.filePath("mb.bin"), megabyte);
        int whole = 0;
        for (int n = 0; n < 50; ++n) {
            const QString name = QStringLiteral("side%1.html").arg(n);
            const Status sent = files.LastOppFil(local.filePath("mb.bin"), name);
            if (!sent.ok()) {
                QVERIFY(!QFile::exists(root.filePath(name)));
                continue;
            }
            QCOMPARE(readBytes(root.filePath(name)).size(), megabyte.size());
            ++whole;
        }
        QVERIFY(whole > 0);
        const QStringList versions =
            QString::fromLatin1(readBytes(log)).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!versions.isEmpty());
        QCOMPARE(versions.filter("TLSv1.3").size(), versions.size());
    }
};

QTEST_GUILESS_MAIN(TstRemoteFaults)
#include "tst_remote_faults.moc"
