/*
 * Exercises the libcurl-backed remote file operations against a local FTP test server. The shared
 * server is started once by serve(), and tests reach it through server->port and its folder root.
 * Tests that need TLS, refused renames or a silent peer start their own servers instead. Each test
 * checks both the returned Status and the bytes left on disk on either side. A test also checks
 * which user dialogs were recorded, and that no password ever appears in a message.
 */
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A password the test server should reject. The tests check that neither it nor the right password
// shows up in any failure message.
const char *wrongPassword = "Hemmeleg-7Q";

// Yields 300 rounds of bytes 0 to 255, so 76800 bytes. A binary transfer mode is needed for all of
// them, including CR and LF, to arrive unchanged.
QByteArray everyByte() {
    QByteArray bytes;
    for (int round = 0; round < 300; ++round)
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
    return bytes;
}

} // namespace

// Tests share one served folder and one dialog recorder. The local temporary folder stands in for
// the user's own disk.
class TstRemoteFiles : public QObject, ServedFolder {
    Q_OBJECT

    QTemporaryDir local; // this station's files
    ScriptedDialogs dialogs;

    // Starts from the test server's account for the port, then replaces only the password. Tests
    // can then fail authentication while everything else stays valid.
    static InstallSettings account(quint16 port,
                                   const QString &password = FtpTestServer::password) {
        InstallSettings settings = FtpTestServer::account(port);
        settings.ftpPassword = password;
        return settings;
    }

    // Builds a fresh client for the shared server. Each test gets its own instance bound to the
    // same dialog recorder.
    CurlRemoteFiles remote(const QString &password = FtpTestServer::password) {
        return CurlRemoteFiles(account(server->port, password), dialogs);
    }

    // Maps a remote path to its file under the served root. Tests then inspect the server side
    // directly rather than through the client.
    QString onServer(const QString &path) const { return root.filePath(path); }

  private Q_SLOTS:
    // The shared server must be running before any test, because remote() and onServer() read
    // server and root.
    void initTestCase() { serve(); }

    // Clears recorded dialogs before each test. Assertions on dialogs.shown then count only what
    // that test caused.
    void init() { dialogs.shown.clear(); }

    // There are three payloads: Windows-1252 text with CRLF endings and Norwegian letters, all 256
    // byte values, and zero bytes.
    void uploadAndDownloadAreByteExact_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252 text")
            << cp1252("Starnr;Fornamn;Etternamn\r\n12;Åse;Ørstavik\r\n"
                      "13;Bjørn;Kjærås\r\n");
        QTest::newRow("binary") << everyByte();
        QTest::newRow("empty") << QByteArray();
    }
    void uploadAndDownloadAreByteExact() {
        QFETCH(QByteArray, bytes);
        CurlRemoteFiles files = remote();
        // The target folder is created first, because an upload into a missing folder fails, as
        // failedTransfersLeaveFilesAsTheyWere shows.
        QVERIFY(QDir(root.path()).mkpath("opp"));
        writeBytes(local.filePath("ut.txt"), bytes);
        QVERIFY(files.LastOppFil(local.filePath("ut.txt"), "opp/Høgde G-13.txt").ok());
        QCOMPARE(readBytes(onServer("opp/Høgde G-13.txt")), bytes);

        // The download uses a leading slash while the upload did not, so both path forms are
        // covered in one round trip.
        QVERIFY(files.LastNedFil("/opp/Høgde G-13.txt", local.filePath("inn.txt")).ok());
        QCOMPARE(readBytes(local.filePath("inn.txt")), bytes);
    }

    // The old server file is longer than the new one. An exact match rules out leftover tail
    // bytes, and the folder listing rules out a stray temporary file.
    void uploadReplacesTheRemoteFileAndLeavesNoTemporaryFile() {
        CurlRemoteFiles files = remote();
        QVERIFY(QDir(root.path()).mkpath("byte"));
        writeBytes(onServer("byte/L.txt"), "gammal;0;0\r\nlang gammal linje;1;1\r\n");
        writeBytes(local.filePath("L.txt"), "ny;0;0\r\n");
        QVERIFY(files.LastOppFil(local.filePath("L.txt"), "byte/L.txt").ok());
        QCOMPARE(readBytes(onServer("byte/L.txt")), QByteArray("ny;0;0\r\n"));
        QCOMPARE(QDir(onServer("byte")).entryList(QDir::Files), QStringList{"L.txt"});
    }

    // Starts a separate server with a restricted permission string. Under that server, the final
    // rename of an upload is refused.
    void refusedRenameFailsAndKeepsTheOldFileWhole() {
        QTemporaryDir noRenameRoot;
        FtpTestServer noRename;
        QVERIFY(noRename.start(noRenameRoot.path(), {}, "elradmw"));
        CurlRemoteFiles files(account(noRename.port), dialogs);
        writeBytes(noRenameRoot.filePath("L.txt"), "gammal;0;0\r\n");
        writeBytes(local.filePath("L.txt"), "ny;1;1\r\n");
        const Status sent = files.LastOppFil(local.filePath("L.txt"), "/L.txt");
        QVERIFY(!sent.ok());
        // The message must name the rename step, so the user learns the upload reached the server
        // but not under its proper name.
        QVERIFY2(sent.message.contains("rette namnet"), qPrintable(sent.message));
        // The existing file must keep its old content whole. The listing shows the partly sent
        // temporary file was removed.
        QCOMPARE(readBytes(noRenameRoot.filePath("L.txt")), QByteArray("gammal;0;0\r\n"));
        QCOMPARE(QDir(noRenameRoot.path()).entryList(QDir::Files), QStringList{"L.txt"});
    }

    // A failed download must neither overwrite an existing local file nor create a new one. A
    // failed upload must not create the missing remote folder, and a missing local source must
    // fail. None of these may open a dialog.
    void failedTransfersLeaveFilesAsTheyWere() {
        CurlRemoteFiles files = remote();
        writeBytes(local.filePath("behald.txt"), "gammal\r\n");
        const Status down = files.LastNedFil("finst/ikkje.txt", local.filePath("behald.txt"));
        QVERIFY(!down.ok());
        QVERIFY(down.message.contains("finst/ikkje.txt"));
        QCOMPARE(readBytes(local.filePath("behald.txt")), QByteArray("gammal\r\n"));
        QVERIFY(!files.LastNedFil("finst/ikkje.txt", local.filePath("ny.txt")).ok());
        QVERIFY(!QFile::exists(local.filePath("ny.txt")));

        QVERIFY(!files.LastOppFil(local.filePath("behald.txt"), "mappe-som-manglar/a.txt").ok());
        QVERIFY(!QFile::exists(onServer("mappe-som-manglar")));
        QVERIFY(!files.LastOppFil(local.filePath("manglar.txt"), "a.txt").ok());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Folder creation makes every missing level. It succeeds when the folder already exists and
    // accepts paths with or without a leading slash. The existence checks tell files and folders
    // apart in both directions.
    void createsNestedFoldersAndTestsExistence() {
        CurlRemoteFiles files = remote();
        QVERIFY(!files.WEB_MappeExists("krimfeldweb/2026/Ørsta IL"));
        QVERIFY(files.OpprettWEBMappe("krimfeldweb/2026/Ørsta IL").ok());
        QVERIFY(QFileInfo(onServer("krimfeldweb/2026/Ørsta IL")).isDir());
        QVERIFY(files.WEB_MappeExists("krimfeldweb/2026/Ørsta IL"));
        QVERIFY(files.WEB_MappeExists("/krimfeldweb/2026"));
        QVERIFY(files.OpprettWEBMappe("krimfeldweb/2026/Ørsta IL").ok()); // already there

        QVERIFY(files.OpprettWEBMappe("/KrimfeldBackup/Min klubb").ok());
        QVERIFY(QFileInfo(onServer("KrimfeldBackup/Min klubb")).isDir());

        writeBytes(onServer("krimfeldweb/index.html"), "<html>\r\n");
        QVERIFY(files.FilenEksisterer("krimfeldweb/index.html"));
        QVERIFY(files.FilenEksisterer("/krimfeldweb/index.html"));
        QVERIFY(!files.FilenEksisterer("krimfeldweb/2026/index.html"));
        QVERIFY(!files.FilenEksisterer("krimfeldweb/2026")); // a folder is not a file
        QVERIFY(!files.WEB_MappeExists("krimfeldweb/index.html"));
        writeBytes(onServer("krimfeldweb/2026/Ørsta IL/Komplett resultatliste Vår.html"), "");
        QVERIFY(files.FilenEksisterer("krimfeldweb/2026/Ørsta IL/Komplett resultatliste Vår.html"));
    }

    // Transfers whole folders one level deep. The local subfolder undermappe is not uploaded, and
    // the server subfolder gamal is not downloaded, so only plain files are copied. A missing
    // remote folder fails in both directions.
    void uploadsAndDownloadsEveryFileOfAFolder() {
        CurlRemoteFiles files = remote();
        const QString pc = local.filePath("stevne");
        QVERIFY(QDir(pc).mkpath("undermappe"));
        writeBytes(pc + "/Rapport.ini", cp1252("Stemnenamn=Vårstemne\r\n"));
        writeBytes(pc + "/60m G-13.txt", everyByte());
        QVERIFY(QDir(root.path()).mkpath("Krimfeld/Min klubb/0042"));
        QVERIFY(files.LastOppAlleFiler("/Krimfeld/Min klubb/0042", pc).ok());
        QCOMPARE(QDir(onServer("Krimfeld/Min klubb/0042"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"60m G-13.txt", "Rapport.ini"}));
        QCOMPARE(readBytes(onServer("Krimfeld/Min klubb/0042/60m G-13.txt")), everyByte());

        QVERIFY(QDir(root.path()).mkpath("Krimfeld/Min klubb/0042/gamal"));
        writeBytes(onServer("Krimfeld/Min klubb/0042/Lengde J-15.txt"),
                   cp1252("Startkorttype=2\r\n"));
        const QString back = local.filePath("tilbake");
        QVERIFY(QDir().mkpath(back));
        QVERIFY(files.LastNedAlleFiler("/Krimfeld/Min klubb/0042", back).ok());
        QCOMPARE(QDir(back).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"60m G-13.txt", "Lengde J-15.txt", "Rapport.ini"}));
        QCOMPARE(readBytes(back + "/Lengde J-15.txt"), cp1252("Startkorttype=2\r\n"));
        QCOMPARE(readBytes(back + "/Rapport.ini"), cp1252("Stemnenamn=Vårstemne\r\n"));

        QVERIFY(!files.LastOppAlleFiler("/Krimfeld/Min klubb/9999", pc).ok());
        QVERIFY(!files.LastNedAlleFiler("/Krimfeld/Min klubb/9999", back).ok());
    }

    // Deleting a missing file fails. SlettWEBFil differs from Slett_fil because it also shows its
    // failure message as a dialog. Slett_Dir removes a whole nested tree but leaves files beside
    // it.
    void deletesFilesAndFolderTrees() {
        CurlRemoteFiles files = remote();
        QVERIFY(QDir(root.path()).mkpath("slett/2026/Klubb/Stemne/2026-06-01"));
        writeBytes(onServer("slett/a.txt"), "a");
        writeBytes(onServer("slett/b.txt"), "b");
        writeBytes(onServer("slett/2026/Klubb/Stemne/index.html"), "i");
        writeBytes(onServer("slett/2026/Klubb/Stemne/2026-06-01/Høgde.html"), "h");
        writeBytes(onServer("slett/2026/Klubb/anna.html"), "x");

        QVERIFY(files.Slett_fil("slett/a.txt").ok());
        QVERIFY(!QFile::exists(onServer("slett/a.txt")));
        QVERIFY(!files.Slett_fil("slett/a.txt").ok());

        QVERIFY(files.SlettWEBFil("/slett", "b.txt").ok());
        QVERIFY(!QFile::exists(onServer("slett/b.txt")));
        QVERIFY(dialogs.shown.isEmpty());
        const Status missing = files.SlettWEBFil("/slett", "b.txt");
        QVERIFY(!missing.ok());
        // Exactly one dialog is recorded, and it carries the same text as the returned Status.
        QCOMPARE(dialogs.texts(), QStringList{missing.message});

        {
            const Status s = files.Slett_Dir("slett/2026/Klubb/Stemne", "Stemne");
            QVERIFY2(s.ok(), qPrintable(s.message));
        }
        QVERIFY(!QFile::exists(onServer("slett/2026/Klubb/Stemne")));
        QCOMPARE(readBytes(onServer("slett/2026/Klubb/anna.html")), QByteArray("x"));
        QVERIFY(!files.Slett_Dir("slett/2026/Klubb/Stemne", "Stemne").ok());
    }

    // Names carrying CR or LF must be rejected or neutralised, so they cannot smuggle a second FTP
    // command such as DELE. The untouched trygg.txt shows no injected delete ran.
    void namesCannotAddCommands() {
        CurlRemoteFiles files = remote();
        writeBytes(onServer("trygg.txt"), "t");
        QVERIFY(!files.Slett_fil("ingen.txt\r\nDELE trygg.txt").ok());
        QVERIFY(!files.FilenEksisterer("trygg.txt\nDELE trygg.txt"));
        QVERIFY(!files.OpprettWEBMappe("ny\r\nDELE trygg.txt").ok());
        QCOMPARE(readBytes(onServer("trygg.txt")), QByteArray("t"));
    }

    // With a rejected login, the connection check and file existence both report false. The folder
    // check reports true, so callers do not try to create folders they cannot reach. Every
    // operation's message mentions the password without containing either one.
    void wrongPasswordFailsWithoutShowingIt() {
        CurlRemoteFiles files = remote(wrongPassword);
        writeBytes(local.filePath("p.txt"), "p");
        QVERIFY(!files.NettilgangOK());
        QVERIFY(!files.FilenEksisterer("trygg.txt"));
        QVERIFY(files.WEB_MappeExists("finst-ikkje")); // unreachable counts as existing
        const QList<Status> failures = {files.LastOppFil(local.filePath("p.txt"), "p.txt"),
                                        files.LastNedFil("trygg.txt", local.filePath("q.txt")),
                                        files.OpprettWEBMappe("ny"),
                                        files.Slett_fil("trygg.txt"),
                                        files.Slett_Dir("krimfeldweb", "krimfeldweb"),
                                        files.SlettWEBFil("", "trygg.txt")};
        for (const Status &failure : failures) {
            QVERIFY(!failure.ok());
            QVERIFY2(failure.message.contains("passord"), qPrintable(failure.message));
            QVERIFY(!failure.message.contains(wrongPassword));
            QVERIFY(!failure.message.contains(FtpTestServer::password));
        }
        QVERIFY(!QFile::exists(onServer("p.txt")) && !QFile::exists(onServer("ny")));
        QVERIFY(QFile::exists(onServer("trygg.txt")) && QFile::exists(onServer("krimfeldweb")));
        // Of the six failures, exactly one shows a dialog.
        QCOMPARE(dialogs.texts().size(), 1);
        // A client with the right password still connects afterwards, so the failures came from
        // the password alone.
        QVERIFY(remote().NettilgangOK());
    }

    // The server is either absent, leaving a refused connection, or accepts the connection but
    // never replies, leaving a timeout.
    void deadServerFailsWithinTheTimeOut_data() {
        QTest::addColumn<bool>("answersNothing");
        QTest::newRow("nothing listens") << false;
        QTest::newRow("listens but never answers") << true;
    }
    void deadServerFailsWithinTheTimeOut() {
        QFETCH(bool, answersNothing);
        quint16 port = 0;
        {
            // Leaving this scope stops the server, so its port is known and free. The "nothing
            // listens" case then reuses it.
            FtpTestServer gone; // its port is free again once it has stopped
            QVERIFY(gone.startMute());
            port = gone.port;
        }
        FtpTestServer mute;
        if (answersNothing) {
            QVERIFY(mute.startMute());
            port = mute.port;
        }
        CurlLimits limits;
        // A one-second connect limit keeps both cases well under the ten-second bound checked
        // below.
        limits.connectSeconds = 1;
        CurlRemoteFiles files(account(port), dialogs, limits);
        writeBytes(local.filePath("d.txt"), "d");
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!files.NettilgangOK());
        QVERIFY(files.WEB_MappeExists("krimfeldweb"));
        const Status upload = files.LastOppFil(local.filePath("d.txt"), "d.txt");
        QVERIFY(!upload.ok());
        // The two causes must give different messages: a timeout versus no contact at all.
        QVERIFY(upload.message.contains(answersNothing ? "i tide" : "kontakt"));
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // An empty host must fail with a message naming an invalid FTP host, not attempt a connection.
    void missingHostIsAFailure() {
        InstallSettings settings = account(server->port);
        settings.ftpHost.clear();
        CurlRemoteFiles files(settings, dialogs);
        QVERIFY(!files.NettilgangOK());
        QVERIFY(files.Slett_fil("trygg.txt").message.contains("ugyldig FTP-vert"));
    }

    // Explicit TLS with the CA file pinned to the test certificate must carry folders, uploads and
    // downloads byte-exact. A plain connection to this server must then fail.
    void explicitTlsWithAPinnedCertificate() {
        TestCertificate keys;
        QVERIFY(keys.make());

        QTemporaryDir tlsRoot;
        FtpTestServer tls;
        QVERIFY(tls.start(tlsRoot.path(), keys.serverFile));
        InstallSettings settings = account(tls.port);
        settings.ftpTls = true;
        settings.ftpCaFile = keys.certificate;
        CurlRemoteFiles files(settings, dialogs);
        QVERIFY(files.NettilgangOK());
        writeBytes(local.filePath("tls.txt"), cp1252("Ørsta;Åse\r\n"));
        QVERIFY(files.OpprettWEBMappe("sikker/mappe").ok());
        {
            const Status s = files.LastOppFil(local.filePath("tls.txt"), "sikker/mappe/tls.txt");
            QVERIFY2(s.ok(), qPrintable(s.message));
        }
        QCOMPARE(readBytes(tlsRoot.filePath("sikker/mappe/tls.txt")), cp1252("Ørsta;Åse\r\n"));
        QVERIFY(files.LastNedFil("sikker/mappe/tls.txt", local.filePath("tls-inn.txt")).ok());
        QCOMPARE(readBytes(local.filePath("tls-inn.txt")), cp1252("Ørsta;Åse\r\n"));

        settings.ftpTls = false;
        QVERIFY(!CurlRemoteFiles(settings, dialogs).NettilgangOK()); // server demands TLS
    }

    // Why a connection fails, in Norwegian, for every cause a user can mend.
    void connectionFailuresSayWhy() {
        TestCertificate keys;
        QVERIFY(keys.make());
        QTemporaryDir tlsRoot;
        FtpTestServer tls;
        QVERIFY(tls.start(tlsRoot.path(), keys.serverFile));
        InstallSettings untrusted = account(tls.port);
        untrusted.ftpTls = true;
        InstallSettings badCaFile = untrusted;
        badCaFile.ftpCaFile = local.filePath("finst-ikkje.pem");
        InstallSettings noTls = account(server->port);
        noTls.ftpTls = true;
        // Each case pairs settings with the expected reason. The cases are TLS with no trusted CA,
        // a CA file that does not exist, TLS demanded from the plain shared server, and a wrong
        // password.
        const QList<std::pair<InstallSettings, QString>> cases = {
            {untrusted, "Sertifikatet til FTP-tenaren er ikkje godkjent"},
            {badCaFile, "Sertifikatfila (FtpCAFil i krimfeld.ini) kunne ikkje lesast"},
            {noTls, "FTP-tenaren tilbyr ikkje kryptert samband"},
            {account(server->port, wrongPassword), "avviste brukarnamnet eller passordet"},
        };
        for (const auto &[settings, why] : cases) {
            const Status connection = CurlRemoteFiles(settings, dialogs).checkConnection();
            QVERIFY2(connection.message.contains(why), qPrintable(connection.message));
            QVERIFY(!connection.message.contains(FtpTestServer::password));
            // The no-network text must lead with the same fixed sentence before the specific
            // reason.
            QVERIFY2(noNetworkText(connection).startsWith("Du har ikkje nettilgang. "),
                     qPrintable(noNetworkText(connection)));
        }
    }
};

// Runs the tests without a GUI application, since no widgets are created and dialogs are only
// recorded.
QTEST_GUILESS_MAIN(TstRemoteFiles)
#include "tst_remote_files.moc"
