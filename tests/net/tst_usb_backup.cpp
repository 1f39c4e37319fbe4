/*
 * Tests moving a start folder from the secretariat to a USB stick, from the stick's station up to
 * a backup area on the test FTP server, and back down over the secretariat's own copy. A single
 * server started in initTestCase serves every slot, and backup() maps backup-area paths onto its
 * root folder. The main slot runs kopierTilUsb, then recordResults on the stick copy, then
 * sendStartmappeTilReserve with settings loaded from the stick, and finally
 * hentStartmapperFraReserve into the day folder. The other slots cover a port with no server, a
 * fetch cut off midway, an area that does not exist yet, and names that would leave the area. In
 * those slots the local files, and where checked the server tree, must stay as they were.
 */
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/usb_backup.h"
#include "net/usb_copy.h"
#include "net/usb_stick.h"
#include "store/folder_file.h"
#include "store/install_settings.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "tools/meet_copy.h"
#include "tools/temporary_drives.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every athlete of the folder file gets a result, as the stick's station records them.
void recordResults(const QString &folderFile) {
    // Reads the folder file and gives athlete i place i+1 and result 150-i, so the first athlete
    // gets place 1 and result 150 and the second gets 2 and 149. The final check of the stick
    // round trip relies on that 150.
    Result<Folder> folder = Les_inn_mappe(folderFile);
    QVERIFY(folder.ok());
    // A failed QVERIFY in this void helper returns from the helper only, but QTest still records
    // the failure. The calling slot goes on running.
    QVERIFY(!folder.value.athletes.isEmpty());
    for (int i = 0; i < folder.value.athletes.size(); ++i) {
        folder.value.athletes[i].Plassering = QString::number(i + 1);
        folder.value.athletes[i].Resultat = QString::number(150 - i);
    }
    QVERIFY(Lagre_mappe(folder.value, folderFile).ok());
}

} // namespace

// Each slot uses the server and root folder that serve() set up once in initTestCase.
class TstUsbBackup : public QObject, ServedFolder {
    Q_OBJECT

    ScriptedDialogs dialogs;

    // The test server's account with the club set to Ås IL. That club name becomes the club folder
    // of the backup area, as backup() shows.
    static InstallSettings account(quint16 port) {
        InstallSettings settings = FtpTestServer::account(port);
        settings.KlubbNamn = QStringLiteral("Ås IL");
        return settings;
    }

    // Writes krimfeld.ini into a program directory with CRLF lines and TLS off, pointing at the
    // given port. kopierTilUsb copies this file to the stick, so the stick's station reads the
    // same server, user and club back.
    static void writeSettings(const QString &progkat, quint16 port) {
        const InstallSettings s = account(port);
        writeBytes(QDir(progkat).filePath("krimfeld.ini"),
                   QStringLiteral("KlubbNamn=%1\r\nFtpVert=%2\r\nFtpPort=%3\r\nFtpBrukar=%4\r\n"
                                  "FtpPassord=%5\r\nFtpTLS=N\r\n")
                       .arg(s.KlubbNamn, s.ftpHost, QString::number(port), s.ftpUser, s.ftpPassword)
                       .toLatin1());
    }

    // A port nobody listens on.
    static quint16 closedPort() {
        // Starts a server only to learn a port it was given, and returns that port once gone has
        // left scope. If the server cannot start, the helper returns port 1.
        FtpTestServer gone;
        if (!gone.start(QDir::tempPath()))
            return 1;
        const quint16 port = gone.port;
        return port;
    }

    // Path under the server root where the backup area of club Ås IL and the season lies, followed
    // by the given meet or day path.
    QString backup(const QString &path) const {
        return root.filePath(QStringLiteral("KrimfeldBackup/Ås IL/2026/") + path);
    }

  private Q_SLOTS:
    void initTestCase() {
        serve();
    }

    // A folder goes to a stick, is recorded on the stick's station (running from the stick),
    // sent back to the backup area and fetched by the secretariat over its own later change.
    void folderTravelsByStickAndComesBack_data() {
        QTest::addColumn<QString>("meet");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("folder");
        // One row has no day folder and the other has one, so the area path and the local day
        // folder are tested both with and without a day level.
        QTest::newRow("one-day meet") << "Vårstemne"
                                      << ""
                                      << "Høyde J-13";
        QTest::newRow("meet of several days") << "Sommerstemne"
                                              << "05-06"
                                              << "Høyde G-13";
    }
    void folderTravelsByStickAndComesBack() {
        QFETCH(QString, meet);
        QFETCH(QString, day);
        QFETCH(QString, folder);
        // secretariat is the program directory holding the meet and its settings; program holds
        // only the program file.
        QTemporaryDir secretariat, program;
        copyFixtureMeet(secretariat.path(), meet);
        writeSettings(secretariat.path(), server->port);
        writeBytes(program.filePath("krimfeld"), "program");
        // With an empty day, filePath("") yields the meet folder itself, so the folder file then
        // lies directly in the meet folder.
        const QString dayFolder = QDir(secretariat.filePath("2026/" + meet)).filePath(day);
        const QString localFile = QDir(dayFolder).filePath(folder + ".txt");

        TemporaryDrives drives;
        drives.insert(QStringLiteral("KRIMFELD"));
        // With the secretariat on the hard disk, the single inserted drive is the only candidate,
        // so choice.stick is set.
        const UsbStickChoice choice = finnUsbPinne(drives.drives(), secretariat.path());
        QVERIFY(choice.stick);
        const UsbKopi kopi{secretariat.path(),
                           program.filePath("krimfeld"),
                           choice.stick->rootPath,
                           2026,
                           meet,
                           day,
                           localFile};
        const TaskProgress progress;
        // The empty tick choices are enough here because the stick is empty, so everything is
        // copied.
        QVERIFY(kopierTilUsb(kopi, {}, progress).ok());

        // The stick's station: its program directory is the stick.
        const QString stickFile = usbMappeSti(kopi).value;
        recordResults(stickFile);
        // The stick's settings are the ones just copied from the secretariat, so the stick's
        // station talks to the same server and club.
        const Result<InstallSettings> stickSettings = loadInstallSettings(choice.stick->rootPath);
        QVERIFY(stickSettings.ok());
        CurlRemoteFiles stickRemote(stickSettings.value, dialogs);
        const Reserveomraade area{stickSettings.value.KlubbNamn, 2026, meet, day};
        QStringList steps;
        TaskProgress shown;
        shown.onStep = [&steps](const QString &step) { steps << step; };
        // An empty message is success. The hook collects every step the upload reports, and at
        // least three are expected.
        QCOMPARE(sendStartmappeTilReserve(stickRemote, area, stickFile, shown).message, QString());
        QVERIFY(steps.size() >= 3);
        const QString sent = backup(meet + (day.isEmpty() ? "" : "/" + day));
        // Exactly one file is left in the area, so the upload leaves no second, temporarily named
        // file behind.
        QCOMPARE(filesBelow(sent), QStringList{folder + ".txt"}); // no temporary name left
        QCOMPARE(readBytes(QDir(sent).filePath(folder + ".txt")), readBytes(stickFile));

        // Meanwhile the secretariat changed its own copy; the fetched one replaces it.
        writeBytes(localFile, readBytes(localFile) + "changed here\r\n");
        const QStringList before = filesBelow(secretariat.path());
        CurlRemoteFiles remote(account(server->port), dialogs);
        const Henta fetched = hentStartmapperFraReserve(remote, area, dayFolder, progress);
        QCOMPARE(fetched.status.message, QString());
        QCOMPARE(fetched.files, QStringList{folder + ".txt"});
        QCOMPARE(readBytes(localFile), readBytes(stickFile));
        // The whole secretariat tree lists the same files as before the fetch, so fetching adds
        // nothing beside the replaced file.
        QCOMPARE(filesBelow(secretariat.path()), before); // nothing left over
        QVERIFY(Les_inn_mappe(localFile).value.athletes.first().Resultat == "150");
    }

    void withoutNetworkNothingMoves() {
        QTemporaryDir local;
        writeBytes(local.filePath("Kule.txt"), "local");
        // The client points at a port where no server answers, so both directions must fail on the
        // network before touching anything.
        CurlRemoteFiles remote(account(closedPort()), dialogs);
        const Reserveomraade area{"Ås IL", 2026, "Vårstemne", {}};
        const TaskProgress progress;
        // Sending fails with its own fixed message about the folder not being uploaded, and
        // fetching with a shorter one.
        QCOMPARE(
            sendStartmappeTilReserve(remote, area, local.filePath("Kule.txt"), progress).message,
            QStringLiteral("Du har ikkje nettilgangen! Startmappa vil ikkje bli lasta opp "
                           "på nettet!"));
        const Henta fetched = hentStartmapperFraReserve(remote, area, local.path(), progress);
        QCOMPARE(fetched.status.message, QStringLiteral("Du har ikkje nettilgangen!"));
        QCOMPARE(filesBelow(local.path()), QStringList{"Kule.txt"});
        QCOMPARE(readBytes(local.filePath("Kule.txt")), QByteArray("local"));
        // The failures come back only as status messages; no scripted dialog is shown.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Cancelled after the files came, or the server gone before they came: the local files
    // stay as they were and no fetched file is left beside them.
    void anInterruptedFetchLeavesLocalFilesAsTheyWere_data() {
        QTest::addColumn<bool>("stopServer");
        QTest::newRow("cancelled after the download") << false;
        QTest::newRow("server stopped") << true;
    }
    void anInterruptedFetchLeavesLocalFilesAsTheyWere() {
        QFETCH(bool, stopServer);
        // This slot uses its own server in serverRoot, so killing that server leaves the shared
        // one for the other slots.
        QTemporaryDir serverRoot, local;
        FtpTestServer own;
        QVERIFY(own.start(serverRoot.path()));
        // The area holds two files, one of which also exists locally with different content. A
        // fetch that got through would change Kule.txt and add Spyd.txt.
        QVERIFY(QDir(serverRoot.path()).mkpath("KrimfeldBackup/Ås IL/2026/Vårstemne"));
        const QString area = serverRoot.filePath("KrimfeldBackup/Ås IL/2026/Vårstemne/");
        writeBytes(area + "Kule.txt", "sent back");
        writeBytes(area + "Spyd.txt", "sent back");
        writeBytes(local.filePath("Kule.txt"), "local");
        CurlRemoteFiles remote(account(own.port), dialogs);
        TaskProgress progress;
        // Acts on the first download step, whose text starts with Lastar ned. It either kills the
        // server and waits for it to end, or sets cancel on the same progress object the fetch is
        // reading.
        progress.onStep = [&](const QString &step) {
            if (!step.startsWith("Lastar ned"))
                return;
            if (stopServer) {
                own.process.kill();
                own.process.waitForFinished();
            } else {
                progress.cancel = true;
            }
        };
        const Henta fetched = hentStartmapperFraReserve(remote, {"Ås IL", 2026, "Vårstemne", {}},
                                                        local.path(), progress);
        QVERIFY(!fetched.status.ok());
        // Whichever way the fetch was stopped, its message must end with the fixed sentence saying
        // no local files were changed. The full message is printed if the check fails.
        QVERIFY2(fetched.status.message.endsWith("Ingen lokale filer er endra."),
                 qPrintable(fetched.status.message));
        // Spyd.txt was not added and Kule.txt still has its local bytes.
        QCOMPARE(filesBelow(local.path()), QStringList{"Kule.txt"});
        QCOMPARE(readBytes(local.filePath("Kule.txt")), QByteArray("local"));
    }

    void anAreaNotMadeYetGivesNoFolders() {
        QTemporaryDir local;
        CurlRemoteFiles remote(account(server->port), dialogs);
        const TaskProgress progress;
        // A meet with no area on the server is not an error: the status is ok and the list of
        // fetched files is empty.
        const Henta fetched = hentStartmapperFraReserve(remote, {"Ås IL", 2026, "Ingen slik", {}},
                                                        local.path(), progress);
        QVERIFY(fetched.status.ok());
        QVERIFY(fetched.files.isEmpty());
    }

    // The club name comes from the settings file and the meet and day names from folders:
    // none may lead the path out of the backup area.
    void namesThatLeadElsewhereAreRefused_data() {
        QTest::addColumn<QString>("club");
        QTest::addColumn<QString>("meet");
        QTest::addColumn<QString>("day");
        // Rows cover .., embedded slashes and an empty name, each in club, meet or day, any of
        // which could point the remote path elsewhere.
        QTest::newRow("club ..") << ".."
                                 << "Vårstemne"
                                 << "";
        QTest::newRow("club with a slash") << "Ås/../../x"
                                           << "Vårstemne"
                                           << "";
        QTest::newRow("meet ..") << "Ås IL"
                                 << ".."
                                 << "";
        QTest::newRow("day with a slash") << "Ås IL"
                                          << "Vårstemne"
                                          << "05/06";
        QTest::newRow("empty club") << ""
                                    << "Vårstemne"
                                    << "";
    }
    void namesThatLeadElsewhereAreRefused() {
        QFETCH(QString, club);
        QFETCH(QString, meet);
        QFETCH(QString, day);
        QTemporaryDir local;
        writeBytes(local.filePath("Kule.txt"), "local");
        CurlRemoteFiles remote(account(server->port), dialogs);
        const Reserveomraade area{club, 2026, meet, day};
        const TaskProgress progress;
        // A snapshot of the whole server tree. Comparing it afterwards shows that the refused send
        // created nothing anywhere on the server.
        const QStringList before = filesBelow(root.path());
        // Sending is refused with the message about the name not usable as a folder name on the
        // net. The fetch also fails instead of reading from a wrong place.
        QVERIFY(sendStartmappeTilReserve(remote, area, local.filePath("Kule.txt"), progress)
                    .message.contains("kan ikkje brukast som mappenamn på nettet"));
        QVERIFY(!hentStartmapperFraReserve(remote, area, local.path(), progress).status.ok());
        QCOMPARE(filesBelow(root.path()), before);
        QCOMPARE(filesBelow(local.path()), QStringList{"Kule.txt"});
    }
};

QTEST_GUILESS_MAIN(TstUsbBackup)
#include "tst_usb_backup.moc"
