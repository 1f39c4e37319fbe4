/*
 * Two separate station processes race to take the same folder of a shared meet on a local FTP
 * server, a hundred times in a row. The test shares the meet once, with a fixed draw so that the
 * code and the folder list's path on the server are known. Each round it puts the list back to its
 * free state and sends "ta" to both stations before reading either answer. It then checks that
 * exactly one answered "1". It also checks that the list kept every line in place and that only
 * the raced folder changed, to "Kule G-14;1;1".
 */
#include "net/share/share_admin.h"
#include "net/share/share_files.h"
#include "net/share_fixture.h"
#include "store/text_file.h"
#include "tools/meet_copy.h"

#include <QProcess>
#include <QTest>

namespace {

class FixedDraw : public Random {
  public:
    // Every draw gives 4321 whatever the bound, so the meet's code is 4321 and the list on the
    // server is 4321.txt.
    int bounded(int) override { return 4321; }
};

} // namespace

// Two stations, each in its own process, take the same folder at the same moment, round
// after round: each time exactly one gets it, and the folder list stays whole.
class TstShareRace : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void exactlyOneOfTwoStationsTakesTheFolder() {
        // The FTP test server runs under Python, so without it the test stops here with the
        // message.
        QVERIFY2(!FtpTestServer::python().isEmpty(),
                 "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path()));
        TestStation admin(server.port);
        const QString meet = QStringLiteral("Vårstemne");
        copyFixtureMeet(admin.progkat.path(), meet);
        FixedDraw draw;
        QCOMPARE(bliAdministrator(admin.station, meet, draw, false).value, QStringLiteral("4321"));
        // The list is read and written straight in the server's root directory, not through FTP.
        const QString list = root.filePath(QStringLiteral("Krimfeld/") + testKlubb + "/4321.txt");
        // This is the list just after sharing, with every folder free. Each round starts from it,
        // and the checks compare against it.
        const QStringList free = readTextLines(list).value;

        // Each station gets its own home directory, so the two share nothing but the server.
        QTemporaryDir homes[2];
        QProcess stations[2];
        for (int s = 0; s < 2; ++s) {
            // Each station gets the server port, its home, the code, the meet and the folder to
            // race for.
            stations[s].start(
                QStringLiteral(SHARE_RACE_STATION),
                {QString::number(server.port), homes[s].path(), "4321", meet, "Kule G-14"});
            QVERIFY(stations[s].waitForStarted());
        }
        for (int round = 0; round < 100; ++round) {
            // Writing the free list back makes the folder free again, so each round is a fresh
            // race.
            QVERIFY(writeTextLines(list, free).ok());
            for (QProcess &station : stations)
                station.write("ta\n");
            for (QProcess &station : stations) // both go before either answers
                QVERIFY(station.waitForBytesWritten(10000));
            int winners = 0;
            for (QProcess &station : stations) {
                // A station's answer can arrive in pieces, so the test waits until a whole line is
                // there, up to 60 s per wait.
                while (!station.canReadLine())
                    QVERIFY2(station.waitForReadyRead(60000), "a station did not answer");
                // The comparison gives a bool that is added as 0 or 1, so winners counts the
                // stations that answered "1".
                winners += station.readLine().trimmed() == "1";
            }
            QCOMPARE(winners, 1);
            const QStringList after = readTextLines(list).value;
            // The same number of lines shows that no line was lost or doubled while both stations
            // wrote.
            QCOMPARE(after.size(), free.size());
            const QList<MappeLinje> lines = lesMappeliste(after);
            // Lines are compared by index, so the order must stay as well. Every line except the
            // raced folder's must be exactly as before.
            for (qsizetype i = 0; i < lines.size(); ++i)
                QCOMPARE(lines[i].linje(), lines[i].mappe == u"Kule G-14"
                                               ? QStringLiteral("Kule G-14;1;1")
                                               : free[i]);
        }
        for (QProcess &station : stations) {
            // Closing each station's input is what the test waits on before the station ends, with
            // up to 10 s for each.
            station.closeWriteChannel();
            QVERIFY(station.waitForFinished(10000));
        }
    }
};

QTEST_GUILESS_MAIN(TstShareRace)
#include "tst_share_race.moc"
