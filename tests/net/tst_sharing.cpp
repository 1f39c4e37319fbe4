/*
 * These tests drive the sharing of a meet between stations through a local FTP server. They cover
 * administrator logon, meet codes, taking over administration, taking and giving back folders,
 * synchronisation, failure and cancel messages, locks, journals and folder names read from the
 * server. The class inherits the served root and server. The server is started once for all tests,
 * and each test starts with the club's area on the server wiped. Helpers read and write server
 * files straight in that root. record and resultOf edit and read the result field of one athlete
 * in a folder file, by start number.
 */
#include "net/share/share_admin.h"
#include "net/share/share_client.h"
#include "net/share/share_logon.h"
#include "net/share/synchronise.h"
#include "net/share_fixture.h"
#include "reports/journal_view.h"
#include "store/folder_file.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "store/meet_tree.h"
#include "store/text_file.h"
#include "tools/files.h"
#include "tools/meet_copy.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Draws given in advance.
class ListedRandom : public Random {
  public:
    // bounded ignores its bound and hands out the listed draws in order. The list must hold a draw
    // for every call that is made.
    explicit ListedRandom(QList<int> draws) : draws(std::move(draws)) {}
    int bounded(int) override { return draws.takeFirst(); }
    QList<int> draws;
};

// Builds a stored password as pbkdf2_sha256$iterations$salt$base64-key with Python's hashlib. It
// serves as a reference made outside the station's own code. If Python gives no output the result
// is empty, which the startsWith check at its use catches.
QString pythonPbkdf2(const QString &password, const QString &salt, int iterations) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import hashlib,base64,sys;"
                                 "k=hashlib.pbkdf2_hmac('sha256',sys.argv[1].encode(),"
                                 "sys.argv[2].encode(),int(sys.argv[3]));"
                                 "print('pbkdf2_sha256$'+sys.argv[3]+'$'+sys.argv[2]+'$'+"
                                 "base64.b64encode(k).decode())"),
                  password, salt, QString::number(iterations)});
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// The result field of the athlete with the start number, in a folder file.
void record(const QString &file, const QString &startNumber, const QString &result) {
    // In folder files field 0 is the start number and field 7 the result. Lines with fewer than 8
    // fields, such as the header lines, are left as they are. Every line with the start number is
    // changed.
    QStringList lines = readTextLines(file).value;
    for (QString &line : lines) {
        QStringList fields = line.split(u';');
        if (fields.size() >= 8 && fields[0] == startNumber) {
            fields[7] = result;
            line = fields.join(u';');
        }
    }
    QVERIFY(writeTextLines(file, lines).ok());
}

// It returns "(ingen)" when no athlete has the number. That keeps a missing athlete apart from one
// whose result is empty, as in the three-day test.
QString resultOf(const QString &file, const QString &startNumber) {
    for (const QString &line : readTextLines(file).value) {
        const QStringList fields = line.split(u';');
        if (fields.size() >= 8 && fields[0] == startNumber)
            return fields[7];
    }
    return QStringLiteral("(ingen)");
}

QString firstStartNumber(const QString &file) {
    // Line index 4 is the first athlete line after the four header lines, as in {"Lengde", "",
    // "Startkorttype=2", "Noterevind=1", "7;…"} where it gives "7". A shorter file gives an empty
    // string.
    return readTextLines(file).value.value(4).section(u';', 0, 0);
}

} // namespace

// ServedFolder supplies root, the directory the server serves, and server, whose port each
// TestStation is given.
class TstSharing : public QObject, ServedFolder {
    Q_OBJECT

    QString club() const { return root.filePath(QStringLiteral("Krimfeld/") + testKlubb); }
    QString onServer(const QString &path) const { return club() + u'/' + path; }
    QStringList serverLines(const QString &path) const {
        return readTextLines(onServer(path)).value;
    }
    // Parent directories are made first, so paths such as code + "/Endringslogg-Sekretariat.logg"
    // can be written before anything else exists there.
    void putOnServer(const QString &path, const QStringList &lines) {
        QVERIFY(QDir().mkpath(QFileInfo(onServer(path)).path()));
        QVERIFY(writeTextLines(onServer(path), lines).ok());
    }

    // A one-day meet shared by a new administrator station.
    QString share(TestStation &admin, const QString &meet, QList<int> draws = {1234}) {
        // With the default draw the code is "1234", as the three-station test checks. On failure
        // the message is printed and the value is returned as it is, so the caller's comparison
        // shows the failure.
        ListedRandom random(std::move(draws));
        const Result<QString> code = bliAdministrator(admin.station, meet, random, false);
        if (!code.ok())
            qWarning("%s", qPrintable(code.status.message));
        return code.value;
    }

    // Each log line is simplified, collapsing runs of whitespace, so the checks can match single
    // spaces. When status is given, a failure is handed back rather than printed.
    QStringList syncLog(TestStation &admin, const QString &code, const QString &meet,
                        Status *status = nullptr) {
        QStringList log;
        const Synkronisering done = synkroniser(
            admin.station, code, meet, [&](const QString &line) { log << line.simplified(); });
        if (status)
            *status = done.status;
        else if (!done.status.ok())
            qWarning("%s", qPrintable(done.status.message));
        return log;
    }

    Status syncStatus(TestStation &admin, const QString &code, const QString &meet) {
        return synkroniser(admin.station, code, meet, [](const QString &) {}).status;
    }

  private Q_SLOTS:
    // The server is started once and serves every test in this class.
    void initTestCase() { serve(); }

    // Wiping the club's area before each test means no meet list, code or account from an earlier
    // test is seen.
    void init() { QDir(root.filePath(QStringLiteral("Krimfeld"))).removeRecursively(); }

    void administratorLogOn_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("outcome");
        // The outcome is kept as an int so it can go in a data column, and it is compared as an
        // int below.
        const int ok = int(Kontosjekk::OK), wrong = int(Kontosjekk::FeilNamnEllerPassord);
        // A password with a space and a non-ASCII letter, hashed with 1000 iterations, as a stored
        // value in hashed form.
        const QString hashed =
            pythonPbkdf2(QStringLiteral("Høgt-hopp 9"), QStringLiteral("Ns7aQ1"), 1000);
        QVERIFY(hashed.startsWith(QStringLiteral("pbkdf2_sha256$1000$")));
        QTest::newRow("plain, right") << "Passord1"
                                      << "admin"
                                      << "Passord1" << ok;
        QTest::newRow("plain, wrong") << "Passord1"
                                      << "admin"
                                      << "Passord2" << wrong;
        // A prefix of the right password must fail, so the whole password is compared.
        QTest::newRow("plain, prefix only") << "Passord1"
                                            << "admin"
                                            << "Passord" << wrong;
        // The user name differs only in case and must fail.
        QTest::newRow("wrong user") << "Passord1"
                                    << "Admin"
                                    << "Passord1" << wrong;
        QTest::newRow("hash, right") << hashed << "admin"
                                     << "Høgt-hopp 9" << ok;
        QTest::newRow("hash, wrong") << hashed << "admin"
                                     << "Høgt-hopp 8" << wrong;
        // Typing the stored hash itself must not log on.
        QTest::newRow("hash typed as the password") << hashed << "admin" << hashed << wrong;
        // An iteration count this large in the stored value must lead to the
        // wrong-name-or-password outcome.
        QTest::newRow("hash with absurd iterations") << "pbkdf2_sha256$999999999$Ns7aQ1$AAAA"
                                                     << "admin"
                                                     << "x" << wrong;
    }
    void administratorLogOn() {
        QFETCH(QString, stored);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, outcome);
        // The account file holds the user name, the stored password and an empty line.
        putOnServer(QStringLiteral("info.txt"), {QStringLiteral("admin"), stored, QString()});
        TestStation station(server->port);
        QCOMPARE(int(sjekkAdministrator(station.station, user, password)), outcome);
        // The account's file is never left on the station.
        QDirIterator files(station.progkat.path(), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(!files.hasNext());
    }

    // init removed every file on the server, so there is no account file. That gives IkkjeNett,
    // the same outcome as no network.
    void logOnWithoutAccountFileOrNetwork() {
        TestStation station(server->port);
        QCOMPARE(sjekkAdministrator(station.station, "admin", "Passord1"), Kontosjekk::IkkjeNett);
        // With the server up but no list of shared meets, a client gets IngenDelteStemne, not a
        // network failure.
        QCOMPARE(kobleTilSomKlient(station.station, "1234").utfall, Kopling::IngenDelteStemne);
        TestStation offline(1); // nothing listens there
        QCOMPARE(kobleTilSomKlient(offline.station, "1234").utfall, Kopling::IkkjeNett);
    }

    void codesAreNewAndFourDigits() {
        // Codes 0042 and 7000 are already in use, the first by a meet whose last field is 0.
        putOnServer(QStringLiteral("StemneInfo.txt"), {"Gamalt;0042;0", "Vinterstemne;7000;1"});
        TestStation admin(server->port);
        copyFixtureMeet(admin.progkat.path(), QStringLiteral("Vårstemne"));
        // The draws 42 and 7000 hit codes in use and are passed over. The third draw, 7, becomes
        // the code padded to four digits, "0007".
        QCOMPARE(share(admin, QStringLiteral("Vårstemne"), {42, 7000, 7}), QStringLiteral("0007"));
        // The new meet is appended after the existing lines, with 1 as its last field.
        QCOMPARE(serverLines(QStringLiteral("StemneInfo.txt")),
                 QStringList({"Gamalt;0042;0", "Vinterstemne;7000;1", "Vårstemne;0007;1"}));
        const Klientkopling found = kobleTilSomKlient(admin.station, QStringLiteral("0007"));
        QCOMPARE(found.utfall, Kopling::OK);
        QCOMPARE(found.stemne, QStringLiteral("Vårstemne"));
        // A code that no meet has gives FeilKode.
        QCOMPARE(kobleTilSomKlient(admin.station, QStringLiteral("0008")).utfall,
                 Kopling::FeilKode);
    }

    void administrationIsTakenOverOnlyWhenAsked() {
        // Both stations hold their own copy of the same meet, and only the first shares it.
        TestStation first(server->port), second(server->port);
        copyFixtureMeet(first.progkat.path(), QStringLiteral("Vårstemne"));
        copyFixtureMeet(second.progkat.path(), QStringLiteral("Vårstemne"));
        const QString code = share(first, QStringLiteral("Vårstemne"));
        QCOMPARE(stemneTilstand(second.station, QStringLiteral("Vårstemne")).value,
                 QStringLiteral("1"));
        // An empty draw list: both calls below must succeed or fail without drawing a code.
        ListedRandom random({});
        // While the first station administers the meet, with its state "1", the second cannot
        // become administrator.
        QVERIFY(!bliAdministrator(second.station, QStringLiteral("Vårstemne"), random, false).ok());
        // Ending administration sets the meet's last field to 0 in StemneInfo.txt.
        QVERIFY(avsluttAdministrasjon(first.station, QStringLiteral("Vårstemne")).ok());
        QCOMPARE(serverLines(QStringLiteral("StemneInfo.txt")),
                 QStringList{QStringLiteral("Vårstemne;%1;0").arg(code)});
        QCOMPARE(stemneTilstand(second.station, QStringLiteral("Vårstemne")).value,
                 QStringLiteral("0"));
        // Taking it up again keeps the code and the server copy.
        const Result<QString> again =
            bliAdministrator(second.station, QStringLiteral("Vårstemne"), random, false);
        // Taking the meet up again uses the code already in the list, so no draw is needed.
        QVERIFY(again.ok());
        QCOMPARE(again.value, code);
        QCOMPARE(serverLines(QStringLiteral("StemneInfo.txt")),
                 QStringList{QStringLiteral("Vårstemne;%1;1").arg(code)});
    }

    // An administrator shares a meet; two clients take folders, record and give back;
    // synchronisation brings every result home and sends the administrator's changes up.
    void aMeetSharedByThreeStations() {
        const QString meet = QStringLiteral("Vårstemne");
        TestStation admin(server->port), anne(server->port), bjorn(server->port);
        const QString folder = copyFixtureMeet(admin.progkat.path(), meet);
        // A register with one athlete is written before sharing, so it is sent up with the meet.
        QVERIFY(
            writeTextLines(folder + "/utoverliste.csv",
                           {"St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn", "8;Åse;Holm;IL Ask;2012;J"})
                .ok());
        const QString code = share(admin, meet);
        QCOMPARE(code, QStringLiteral("1234"));
        // Sharing lists every folder as "name;0;0". Further on, a folder reads ";1;1" while a
        // client holds it, ";0;1" once given back with work not yet brought home, and ";0;0" when
        // free and in step again.
        QCOMPARE(serverLines(QStringLiteral("1234.txt")),
                 QStringList({"60 meter J-12;0;0", "Høyde G-14;0;0", "Høyde J-13;0;0",
                              "Kule G-14;0;0", "Lengde G-15;0;0", "Spyd G-14;0;0"}));
        QCOMPARE(readBytes(onServer("1234/Kule G-14.txt")), readBytes(folder + "/Kule G-14.txt"));
        QVERIFY(QFile::exists(onServer("1234/Rapport.ini")));

        QVERIFY(hentStartmappe(anne.station, code, meet, QStringLiteral("Høyde G-14")).ok());
        QVERIFY(hentStartmappe(bjorn.station, code, meet, QStringLiteral("Kule G-14")).ok());
        QVERIFY(QFile::exists(anne.copy(meet) + "/Rapport.ini"));
        QCOMPARE(klientmapper(anne.station, meet), QStringList{"Høyde G-14"});
        // Bjørn asks for a folder Anne holds. He gets the Norwegian message, and no copy of the
        // folder is left with him.
        const Status twice =
            hentStartmappe(bjorn.station, code, meet, QStringLiteral("Høyde G-14"));
        QCOMPARE(twice.message,
                 QStringLiteral("Startmappa «Høyde G-14» er alt henta av ein annan."));
        QVERIFY(!QFile::exists(bjorn.copy(meet) + "/Høyde G-14.txt"));
        // Free folders leave out both taken ones, Høyde G-14 and Kule G-14.
        QCOMPARE(ledigeMapper(bjorn.station, code).value,
                 QStringList({"60 meter J-12", "Høyde J-13", "Lengde G-15", "Spyd G-14"}));
        // The administrator may not write to a folder a client holds, but may write to a free one.
        QCOMPARE(skrivetilgang(admin.station, code, QStringLiteral("Høyde G-14")).value, false);
        QCOMPARE(skrivetilgang(admin.station, code, QStringLiteral("Spyd G-14")).value, true);

        const QString high = anne.copy(meet) + "/Høyde G-14.txt",
                      shot = bjorn.copy(meet) + "/Kule G-14.txt";
        const QString jumper = firstStartNumber(high), thrower = firstStartNumber(shot);
        record(high, jumper, "171");
        // Giving the folder back sends it up and removes the client's copy.
        QVERIFY(avsluttStartmapper(anne.station, code, meet, {QStringLiteral("Høyde G-14")}).ok());
        QVERIFY(!QFile::exists(high));
        record(shot, thrower, "12,34");
        // Sending a folder up, unlike giving it back, leaves it with the client, so Bjørn can keep
        // recording.
        QVERIFY(lastOppStartmappe(bjorn.station, code, meet, QStringLiteral("Kule G-14")).ok());
        record(shot, thrower, "12,99"); // not yet sent

        // The administrator deletes a free folder and a taken one, and makes a new one.
        QVERIFY(QFile::remove(folder + "/Spyd G-14.txt"));
        QVERIFY(QFile::remove(folder + "/Kule G-14.txt"));
        // A new folder file with only header lines, made by the administrator after sharing.
        QVERIFY(writeTextLines(folder + "/Stav G-15.txt",
                               {"Stav", "", "Startkorttype=1", "Oppflytting="})
                    .ok());
        const QStringList log = syncLog(admin, code, meet);
        // The new folder goes up once as "Ny oppretta". Høyde comes home edited, and Kule, still
        // held, comes home as "Aktiv". The free, untouched 60 meter folder is reported "Ikkje
        // aktiv", and the deleted free Spyd folder is deleted on the server.
        QVERIFY2(log.contains("Stav G-15 --------> Stav G-15 Ny oppretta"),
                 qPrintable(log.join('\n')));
        QCOMPARE(log.filter("Stav G-15").size(), 1); // a new folder is logged once
        QVERIFY(log.contains("Høyde G-14;0;1 <-------- Høyde G-14 Redigert"));
        QVERIFY(log.contains("Kule G-14;1;1 <-------- Kule G-14 Aktiv"));
        QVERIFY(log.contains("60 meter J-12;0;0 --------> 60 meter J-12 Ikkje aktiv"));
        QVERIFY(log.contains("<-------- Spyd G-14 Slett startmappe"));
        QCOMPARE(resultOf(folder + "/Høyde G-14.txt", jumper), QStringLiteral("171"));
        // The Kule folder deleted here but held by Bjørn comes back from the server with the
        // result he sent up, 12,34. The later 12,99 was not sent.
        QCOMPARE(resultOf(folder + "/Kule G-14.txt", thrower), QStringLiteral("12,34"));
        // Spyd is gone and Stav is in the list in name order, while the held Kule line now stands
        // last.
        QCOMPARE(serverLines(QStringLiteral("1234.txt")),
                 QStringList({"60 meter J-12;0;0", "Høyde G-14;0;0", "Høyde J-13;0;0",
                              "Lengde G-15;0;0", "Stav G-15;0;0", "Kule G-14;1;1"}));
        QVERIFY(!QFile::exists(onServer("1234/Spyd G-14.txt")));
        QVERIFY(QFile::exists(onServer("1234/Stav G-15.txt")));
        // The register is emptied to its header, and the next synchronisation must send that
        // change up.
        QVERIFY(
            writeTextLines(folder + "/utoverliste.csv", {"St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn"})
                .ok());
        syncLog(admin, code, meet);
        QCOMPARE(readBytes(onServer("1234/utoverliste.csv")),
                 readBytes(folder + "/utoverliste.csv"));
        // The client fetches the register and gets the same bytes as the administrator's.
        QVERIFY(hentUtoverliste(anne.station, code, meet).ok());
        QCOMPARE(readBytes(anne.copy(meet) + "/utoverliste.csv"),
                 readBytes(folder + "/utoverliste.csv"));

        // Given back once more and synchronised: the last result comes home and the
        // folder is free; the one after that sends it up untouched.
        QVERIFY(avsluttStartmapper(bjorn.station, code, meet, {QStringLiteral("Kule G-14")}).ok());
        // Kule was given back with 12,99 that had not yet reached the administrator, so it reads
        // ";0;1" and comes home edited.
        QVERIFY(syncLog(admin, code, meet).contains("Kule G-14;0;1 <-------- Kule G-14 Redigert"));
        QCOMPARE(resultOf(folder + "/Kule G-14.txt", thrower), QStringLiteral("12,99"));
        // The synchronisation after that finds the folder free and in step, and reports it as
        // "Ikkje aktiv".
        QVERIFY(
            syncLog(admin, code, meet).contains("Kule G-14;0;0 --------> Kule G-14 Ikkje aktiv"));
        QVERIFY(serverLines(QStringLiteral("1234.txt")).contains("Kule G-14;0;0"));
    }

    // The server stops in the middle of a synchronisation: the step is named, nothing
    // here changes (a local file already replaced by the server's version is put back
    // when the folder list cannot be sent), and once the server is back the next
    // synchronisation does it all.
    void theServerStopsDuringSynchronisation_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("fetching a folder") << "Hentar startmappa Høyde G-14";
        QTest::newRow("sending the folder list, the last step") << "Lagrar mappelista på nettet";
    }
    void theServerStopsDuringSynchronisation() {
        QFETCH(QString, step);
        const QString meet = QStringLiteral("Vårstemne");
        QTemporaryDir area;
        // This test uses its own server and area, held by pointer so that it can be stopped
        // mid-work and destroyed, without touching the class's shared server.
        auto first = std::make_unique<FtpTestServer>();
        QVERIFY(first->start(area.path()));
        TestStation admin(first->port), client(first->port);
        const QString folder = copyFixtureMeet(admin.progkat.path(), meet);
        const QString code = share(admin, meet);
        QVERIFY(hentStartmappe(client.station, code, meet, QStringLiteral("Høyde G-14")).ok());
        const QString high = client.copy(meet) + "/Høyde G-14.txt";
        const QString jumper = firstStartNumber(high);
        record(high, jumper, "163");
        QVERIFY(
            avsluttStartmapper(client.station, code, meet, {QStringLiteral("Høyde G-14")}).ok());
        // Every file in the meet folder is saved byte for byte before the failing synchronisation,
        // to compare after it.
        QMap<QString, QByteArray> before;
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            before[name] = readBytes(folder + "/" + name);
        const QString list = area.filePath("Krimfeld/" + testKlubb + "/" + code + ".txt");
        const QByteArray listBefore = readBytes(list);

        // onStep is called with each step's name as the step starts. The server is stopped just as
        // the chosen step begins.
        admin.station.onStep = [&](const QString &started) {
            if (started == step)
                first->stop();
        };
        Status failed;
        syncLog(admin, code, meet, &failed);
        // The message names the failed step and says that the files on this station are as before.
        QVERIFY2(failed.message.startsWith(QStringLiteral("Steget «%1» gjekk ikkje.\n"
                                                          "Synkroniseringa blei ikkje fullført. "
                                                          "Filene på denne maskina er som før")
                                               .arg(step)),
                 qPrintable(failed.message));
        QCOMPARE(QDir(folder).entryList(QDir::Files), before.keys());
        for (const QString &name : before.keys())
            QCOMPARE(readBytes(folder + "/" + name), before[name]);
        // The folder list on the server also keeps its bytes.
        QCOMPARE(readBytes(list), listBefore);

        // Back again where it was: the same station synchronises once more.
        const quint16 port = first->port;
        // The first server is destroyed before the new one starts on its port.
        first.reset();
        FtpTestServer again;
        QVERIFY(again.start(area.path(), {}, QStringLiteral("elradfmwMT"), {}, port));
        // With the hook cleared, this synchronisation runs to the end.
        admin.station.onStep = {};
        QStringList log = syncLog(admin, code, meet);
        // The result sent before the failure now comes home, and the folder is free again.
        QVERIFY(log.contains("Høyde G-14;0;1 <-------- Høyde G-14 Redigert"));
        QCOMPARE(resultOf(folder + "/Høyde G-14.txt", jumper), QStringLiteral("163"));
        QVERIFY(readTextLines(list).value.contains("Høyde G-14;0;0"));
        // No lock directory is left on the server after the failure and the retry.
        QVERIFY(!QFile::exists(area.filePath("Krimfeld/" + testKlubb + "/" + code + ".laas")));
    }

    // Every step of the work a station does on a shared meet, failing because the server
    // stops as the step starts, is told in Norwegian, by the step's name, with neither the
    // paths of the station's working files nor the service's English. The work is done
    // again with the server stopped one step later each time, until it succeeds.
    void everyFailingStepIsToldInNorwegian() {
        const QString meet = QStringLiteral("Vårstemne");
        QTemporaryDir area;
        auto ftp = std::make_unique<FtpTestServer>();
        QVERIFY(ftp->start(area.path()));
        const quint16 port = ftp->port;
        TestStation admin(port), client(port);
        const QString folder = copyFixtureMeet(admin.progkat.path(), meet);
        QVERIFY(
            writeTextLines(folder + "/utoverliste.csv",
                           {"St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn", "8;Åse;Holm;IL Ask;2012;J"})
                .ok());
        const QString code = share(admin, meet);
        QVERIFY(hentStartmappe(client.station, code, meet, QStringLiteral("Høyde G-14")).ok());
        QVERIFY(
            avsluttStartmapper(client.station, code, meet, {QStringLiteral("Høyde G-14")}).ok());
        QVERIFY(hentStartmappe(client.station, code, meet, QStringLiteral("Kule G-14")).ok());

        // Four kinds of work, each by the station that does it. Each returns the Status whose
        // message is checked.
        const std::pair<const char *, std::function<Status()>> work[] = {
            {"synchronisation", [&] { return syncStatus(admin, code, meet); }},
            {"taking a folder",
             [&] { return hentStartmappe(client.station, code, meet, "Lengde G-15"); }},
            {"giving folders back",
             [&] {
                 return avsluttStartmapper(client.station, code, meet,
                                           {"Lengde G-15", "Kule G-14"});
             }},
            {"fetching the register", [&] { return hentUtoverliste(client.station, code, meet); }},
        };
        // Whole English words that the service's own error text could bring into a message. None
        // may appear.
        static const QRegularExpression english(
            QStringLiteral("\\b(the|failed|failure|error|could|when|from|peer|receiving|"
                           "sending|timed|timeout|denied|refused)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        int told = 0;
        for (const auto &[what, run] : work) {
            // Each pass stops the server at the step numbered stopAt, counting the steps of both
            // stations from 0. When the work ends before that step is reached, step stays empty:
            // the work must then succeed, and the next work begins.
            for (int stopAt = 0;; ++stopAt) {
                int started = 0;
                QString step;
                for (TestStation *s : {&admin, &client})
                    s->station.onStep = [&](const QString &text) {
                        if (started++ == stopAt) {
                            step = text;
                            ftp->stop();
                        }
                    };
                // Each pass starts from whatever the previous failed pass left behind, so the work
                // must also succeed after a failure partway through.
                const Status done = run();
                if (step.isEmpty()) {
                    QVERIFY2(done.ok(), qPrintable(QString(what) + ": " + done.message));
                    break;
                }
                const QString context = QString(what) + ", " + step + ":\n" + done.message;
                QVERIFY2(
                    done.message.startsWith(QStringLiteral("Steget «%1» gjekk ikkje.").arg(step)),
                    qPrintable(context));
                // The stations' working files lie under the temporary directory, so no message may
                // contain its path.
                QVERIFY2(!done.message.contains(QDir::tempPath()), qPrintable(context));
                QVERIFY2(!done.message.contains(english), qPrintable(context));
                // An empty pair of quotes would mean a message with a blank folder or step name.
                QVERIFY2(!done.message.contains(QStringLiteral("«»")), qPrintable(context));
                ++told;
                // The stopped server is destroyed and a new one started on the same port and area,
                // so the next pass finds the server's files as left.
                ftp.reset();
                ftp = std::make_unique<FtpTestServer>();
                QVERIFY(ftp->start(area.path(), {}, QStringLiteral("elradfmwMT"), {}, port));
            }
        }
        // Across all four works, at least 20 failing steps must have been told.
        QVERIFY2(told >= 20, qPrintable(QString::number(told)));
        QVERIFY(!QFile::exists(area.filePath("Krimfeld/" + testKlubb + "/" + code + ".laas")));
    }

    // "Avbryt" during the work under a lock: the work stops, says that the user stopped
    // it, and the lock is let go, so another station goes on at once.
    void aCancelLeavesNoLock_data() {
        QTest::addColumn<bool>("synchronising");
        QTest::newRow("synchronisation") << true;
        QTest::newRow("taking a folder") << false;
    }
    void aCancelLeavesNoLock() {
        QFETCH(bool, synchronising);
        const QString meet = QStringLiteral("Vårstemne");
        TestStation admin(server->port), client(server->port), other(server->port);
        const QString folder = copyFixtureMeet(admin.progkat.path(), meet);
        const QString code = share(admin, meet);
        QVERIFY(hentStartmappe(client.station, code, meet, QStringLiteral("Høyde G-14")).ok());
        const QByteArray before = readBytes(folder + "/Høyde G-14.txt");
        TestStation &cancelled = synchronising ? admin : client;
        // Synchronisation is cancelled while fetching the held folder. Taking a folder is
        // cancelled while fetching Kule G-14.
        const QString step = synchronising ? QStringLiteral("Hentar startmappa Høyde G-14")
                                           : QStringLiteral("Hentar startmappa Kule G-14");
        // The cancel flag is raised only when the chosen step starts, so the work is stopped while
        // under the lock.
        cancelled.station.onStep = [&](const QString &started) {
            if (started == step)
                cancelled.cancel = true;
        };
        const Status done = synchronising ? syncStatus(admin, code, meet)
                                          : hentStartmappe(client.station, code, meet, "Kule G-14");
        QVERIFY2(done.message.startsWith(QStringLiteral("Du avbraut under steget «%1».").arg(step)),
                 qPrintable(done.message));
        // A cancel must not be reported as a problem with network access.
        QVERIFY(!done.message.contains(QStringLiteral("nettilgang")));
        // After the cancel no lock is left, the administrator's copy of the held folder is
        // unchanged, and Kule G-14 is still free.
        QVERIFY(!QFile::exists(onServer(code + ".laas")));
        QCOMPARE(readBytes(folder + "/Høyde G-14.txt"), before);
        QVERIFY(serverLines(code + ".txt").contains("Kule G-14;0;0"));

        // Another station never waits on a lock left behind.
        other.station.timing.expiryMs = 3600000;
        bool waited = false;
        other.station.onStep = [&](const QString &started) {
            if (started.startsWith(QStringLiteral("Ventar på")))
                waited = other.cancel = true;
        };
        QVERIFY(hentStartmappe(other.station, code, meet, QStringLiteral("Spyd G-14")).ok());
        QVERIFY(!waited);
    }

    // Marks the administrator typed into a folder while a client had it are kept beside
    // the client's version that replaces them, and the synchronisation names the folder;
    // a taken folder the administrator left alone is replaced without a word.
    void localChangesToATakenFolderAreKept() {
        const QString meet = QStringLiteral("Vårstemne");
        TestStation admin(server->port), client(server->port);
        const QString folder = copyFixtureMeet(admin.progkat.path(), meet);
        const QString code = share(admin, meet);
        // The client takes both folders before the administrator types anything.
        for (const char *mappe : {"Høyde G-14", "Kule G-14"})
            QVERIFY(hentStartmappe(client.station, code, meet, mappe).ok());
        const QString high = folder + "/Høyde G-14.txt";
        const QString jumper = firstStartNumber(high);
        record(high, jumper, "140"); // typed here after the write-protection warning
        // The administrator's own bytes, which must later appear unchanged in the kept file.
        const QByteArray typed = readBytes(high);
        // The client records 155 for the same athlete in Høyde and a result in Kule, which the
        // administrator left alone.
        record(client.copy(meet) + "/Høyde G-14.txt", jumper, "155");
        record(client.copy(meet) + "/Kule G-14.txt", firstStartNumber(folder + "/Kule G-14.txt"),
               "9,87");
        for (const char *mappe : {"Høyde G-14", "Kule G-14"})
            QVERIFY(lastOppStartmappe(client.station, code, meet, mappe).ok());

        QStringList log;
        const Synkronisering done =
            synkroniser(admin.station, code, meet, [&](const QString &line) { log << line; });
        QVERIFY2(done.status.ok(), qPrintable(done.status.message));
        // Only Høyde G-14, the folder with the administrator's own marks, is named as replaced.
        QCOMPARE(done.erstatta, QStringList{"Høyde G-14"});
        QCOMPARE(resultOf(high, jumper), QStringLiteral("155"));
        // The administrator's version is kept beside the folder under a name starting "Høyde
        // G-14.txt.lokal-", and exactly one such file exists.
        const QStringList kept =
            QDir(folder).entryList({QStringLiteral("Høyde G-14.txt.lokal-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readBytes(folder + "/" + kept.first()), typed);
        // The log mentions the kept file by name exactly once.
        QVERIFY(log.filter(kept.first()).size() == 1);
        QCOMPARE(listFolderFiles(folder).size(), 6); // the kept file is no folder

        // The next synchronisation knows the client's version as agreed: nothing more kept.
        QCOMPARE(synkroniser(admin.station, code, meet, [](const QString &) {}).erstatta,
                 QStringList());
    }

    // A meet of several days keeps its day folders on the server and in the client's copy.
    void aThreeDayMeet() {
        const QString meet = QStringLiteral("Trestemne");
        TestStation admin(server->port), client(server->port);
        // The meet folder is built by hand, not copied from the fixture, so only the three day
        // folders are in it.
        const QString folder = admin.meet(meet);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(
            writeTextLines(folder + "/Rapport.ini", {meet, "Ski", "05.06.2026/07.06.2026"}).ok());
        const QStringList days = {"05-06", "06-06", "07-06"};
        for (const QString &day : days) {
            QVERIFY(QDir().mkpath(folder + "/" + day));
            // Each day gets a Lengde folder with athlete 7 on the first athlete line and the
            // result field empty.
            QVERIFY(writeTextLines(folder + "/" + day + "/Lengde.txt",
                                   {"Lengde", "", "Startkorttype=2", "Noterevind=1",
                                    "7;Kari;Li;IL Test;2012;J-14;;;;"})
                        .ok());
        }
        const QString code = share(admin, meet);
        // Folders on days are listed by day folder and name, as "05-06/Lengde".
        QCOMPARE(serverLines(code + ".txt"),
                 QStringList({"05-06/Lengde;0;0", "06-06/Lengde;0;0", "07-06/Lengde;0;0"}));
        for (const QString &day : days)
            QVERIFY(QFile::exists(onServer(code + "/" + day + "/Lengde.txt")));

        QVERIFY(hentStartmappe(client.station, code, meet, QStringLiteral("06-06/Lengde")).ok());
        for (const QString &day : days) // every day folder is there to choose
            QVERIFY(QDir(client.copy(meet) + "/" + day).exists());
        // Only the 06-06 copy gets a result. The check on the 05-06 folder then shows that results
        // stay on their own day.
        record(client.copy(meet) + "/06-06/Lengde.txt", "7", "5,01");
        QVERIFY(
            avsluttStartmapper(client.station, code, meet, {QStringLiteral("06-06/Lengde")}).ok());

        QVERIFY(writeTextLines(folder + "/07-06/Kule.txt",
                               {"Kule", "", "Startkorttype=2", "Noterevind=0"})
                    .ok());
        const QStringList log = syncLog(admin, code, meet);
        QVERIFY(log.contains("06-06/Lengde;0;1 <-------- 06-06/Lengde Redigert"));
        QVERIFY(log.contains("07-06/Kule --------> 07-06/Kule Ny oppretta"));
        QCOMPARE(resultOf(folder + "/06-06/Lengde.txt", "7"), QStringLiteral("5,01"));
        // Athlete 7 exists on 05-06 with an empty result, so this gives an empty string, not
        // "(ingen)".
        QCOMPARE(resultOf(folder + "/05-06/Lengde.txt", "7"), QString());
        QVERIFY(QFile::exists(onServer(code + "/07-06/Kule.txt")));
        // The new 07-06/Kule is listed in name order, before 07-06/Lengde.
        QCOMPARE(serverLines(code + ".txt"), QStringList({"05-06/Lengde;0;0", "06-06/Lengde;0;0",
                                                          "07-06/Kule;0;0", "07-06/Lengde;0;0"}));
    }

    // Each client's journal comes to the administrator beside the administrator's own,
    // and the journal view of a folder merges them by time. A journal on the server under
    // the administrator's own name never touches the administrator's journal.
    void everyStationsJournalComesHome() {
        const QString meet = QStringLiteral("Vårstemne");
        TestStation admin(server->port), anne(server->port);
        // Each journal writes under its station's name and uses that station's clock.
        FolderJournal adminJournal(QStringLiteral("Sekretariat"), admin.clock);
        FolderJournal anneJournal(QStringLiteral("Bane 2"), anne.clock);
        // Anne's clock runs 60 s ahead, so her entries fall between the administrator's earlier
        // and later ones.
        anne.clock.time = anne.clock.time.addSecs(60);
        const QString folder = copyFixtureMeet(admin.progkat.path(), meet);
        // The journal set here takes the entries of every folder saved until the next call, so
        // switching it decides which station's name an edit carries.
        setFolderJournal(&adminJournal);
        const QString code = share(admin, meet);
        // A station's journal file in the meet folder is named Endringslogg-<station name>.logg.
        const QString own = folder + "/Endringslogg-Sekretariat.logg";
        QVERIFY(Lagre_mappe(Les_inn_mappe(folder + "/Lengde G-15.txt").value,
                            folder + "/Lengde G-15.txt")
                    .ok()); // the administrator's journal knows the folder
        QVERIFY(syncStatus(admin, code, meet).ok());

        // Anne's edits below go into her own journal.
        setFolderJournal(&anneJournal);
        QVERIFY(hentStartmappe(anne.station, code, meet, QStringLiteral("Høyde G-14")).ok());
        const QString high = anne.copy(meet) + "/Høyde G-14.txt";
        Folder typed = Les_inn_mappe(high).value;
        typed.athletes[0].Resultat = QStringLiteral("171");
        QVERIFY(Lagre_mappe(typed, high).ok());
        QVERIFY(avsluttStartmapper(anne.station, code, meet, {QStringLiteral("Høyde G-14")}).ok());
        const QByteArray anneBytes = readBytes(anne.copy(meet) + "/Endringslogg-Bane 2.logg");
        // Giving the folder back sends Anne's journal up unchanged.
        QCOMPARE(readBytes(onServer(code + "/Endringslogg-Bane 2.logg")), anneBytes);

        setFolderJournal(&adminJournal);
        // The administrator's clock is set 60 s past Anne's, so its synchronisation entries come
        // after her typed ones.
        admin.clock.time = anne.clock.time.addSecs(60);
        const QByteArray ownBefore = readBytes(own);
        QVERIFY(!ownBefore.isEmpty());
        // A file on the server under the administrator's own journal name, with foreign lines in
        // it.
        putOnServer(code + "/Endringslogg-Sekretariat.logg", {"#", "fremmed"});
        const QStringList log = syncLog(admin, code, meet);
        // The hook is reset before these local journals go out of scope at the end of the test.
        setFolderJournal(nullptr);
        QVERIFY2(log.contains("Endringslogg-Bane 2.logg <-------- Endringslogg-Bane 2.logg "
                              "Endringslogg"),
                 qPrintable(log.join('\n')));
        QCOMPARE(readBytes(folder + "/Endringslogg-Bane 2.logg"), anneBytes);
        const QByteArray ownAfter = readBytes(own);
        QVERIFY(ownAfter.startsWith(ownBefore)); // only its own "synk" lines added
        // The foreign lines were not taken in: every entry in the administrator's own journal is
        // from Sekretariat.
        for (const JournalEntry &e : parseJournal(ownAfter).entries)
            QCOMPARE(e.station, QStringLiteral("Sekretariat"));

        // Reading a folder's journal merges the journal files of every station in the meet folder.
        const MeetJournal merged = readFolderJournal(folder + "/Høyde G-14.txt");
        QCOMPARE(merged.damagedLines, 0);
        QStringList seen;
        for (const JournalEntry &e : merged.entries)
            if (e.field == u"Resultat" && e.newValue == u"171")
                seen << e.station + u' ' + e.how;
        // The result 171 shows twice: typed by Bane 2, then written by Sekretariat's
        // synchronisation, 60 s later.
        QCOMPARE(seen, QStringList({"Bane 2 tast", "Sekretariat synk"}));
        QVERIFY(std::is_sorted(
            merged.entries.begin(), merged.entries.end(),
            [](const JournalEntry &a, const JournalEntry &b) { return a.time < b.time; }));
    }

    // Folder names on the server are outside input: none may lead out of the meet.
    void namesFromTheServerStayInsideTheMeet() {
        TestStation admin(server->port), client(server->port);
        copyFixtureMeet(admin.progkat.path(), QStringLiteral("Vårstemne"));
        const QString code = share(admin, QStringLiteral("Vårstemne"));
        QStringList list = serverLines(code + ".txt");
        // Three names that would lead out of the meet: two up through parent directories, one of
        // them behind a day folder, and one as a Windows drive path.
        list << "../../Utanfor;0;1"
             << "05-06/../../x;1;1"
             << "C:\\x;0;0";
        putOnServer(code + ".txt", list);
        QVERIFY(!ledigeMapper(client.station, code).value.contains("../../Utanfor"));
        QVERIFY(!hentStartmappe(client.station, code, "Vårstemne", "../../Utanfor").ok());
        syncLog(admin, code, QStringLiteral("Vårstemne"));
        // After synchronising, no line in the server's list contains "..".
        QVERIFY(!serverLines(code + ".txt").join('\n').contains(".."));
        QDirIterator files(admin.progkat.path(), QDir::Files, QDirIterator::Subdirectories);
        // The only file allowed outside the meet folder is the synchronisation record in the
        // season folder, named "~" + code + ".synk".
        const QString record = admin.station.sesong() + "/~" + code + ".synk";
        while (files.hasNext())
            QVERIFY2(files.next().contains("/2026/Vårstemne/") || files.filePath() == record,
                     qPrintable(files.filePath()));
    }

    // A lock left behind is broken: at once when this station left it, else once its
    // holder has not changed for the expiry; until then the station waits.
    void aLockLeftBehindIsBroken_data() {
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("expiryMs");
        // Another station's lock is broken once 300 ms pass without change. With an hour's expiry,
        // this station's own lock must be broken at once.
        QTest::newRow("another station's, expired") << false << 300;
        QTest::newRow("this station's own") << true << 3600000;
    }
    void aLockLeftBehindIsBroken() {
        QFETCH(bool, own);
        QFETCH(int, expiryMs);
        TestStation admin(server->port), client(server->port);
        copyFixtureMeet(admin.progkat.path(), QStringLiteral("Vårstemne"));
        const QString code = share(admin, QStringLiteral("Vårstemne"));
        client.station.timing.expiryMs = expiryMs;
        // A lock holder is named by station id, an underscore and the time it took the lock.
        const QString holder = (own ? client.station.id : QStringLiteral("Sekretariat-0badc0de")) +
                               QStringLiteral("_20260605-101500");
        // A lock is a directory code + ".laas" with one subdirectory named for its holder.
        QVERIFY(QDir().mkpath(onServer(code + ".laas/" + holder)));
        // Taking the folder succeeds, so the lock was broken instead of waited on for the full
        // expiry.
        QVERIFY(hentStartmappe(client.station, code, "Vårstemne", "Høyde J-13").ok());
        QVERIFY(!QFile::exists(onServer(code + ".laas")));
        QVERIFY(serverLines(code + ".txt").contains("Høyde J-13;1;1"));
    }

    void aHeldLockIsWaitedFor() {
        TestStation admin(server->port), client(server->port);
        copyFixtureMeet(admin.progkat.path(), QStringLiteral("Vårstemne"));
        const QString code = share(admin, QStringLiteral("Vårstemne"));
        // The expiry is left as the station's default here, so this lock is waited on.
        const QString holder = QStringLiteral("Sekretariat-0badc0de_20260605-101500");
        QVERIFY(QDir().mkpath(onServer(code + ".laas/" + holder)));
        std::atomic<bool> cancel = false;
        int waits = 0;
        client.station.cancel = &cancel;
        // The hook counts the wait message, which names the holder's PC and the time it took the
        // lock, and cancels after the fifth.
        client.station.onStep = [&](const QString &step) {
            // The holder by its PC's name and the time it took the lock.
            if (step == QStringLiteral("Ventar på PC-en «Sekretariat», som tok til å endre den "
                                       "same lista kl. 10.15") &&
                ++waits == 5)
                cancel = true;
        };
        const Status taken = hentStartmappe(client.station, code, "Vårstemne", "Høyde J-13");
        // A cancel while waiting gives its own message, which names no step.
        QCOMPARE(taken.message, QStringLiteral("Du avbraut medan stasjonen venta på tur."));
        // The other holder's lock is left in place, the folder stays free and no copy reaches the
        // client.
        QVERIFY(QFile::exists(onServer(code + ".laas/" + holder)));
        QVERIFY(serverLines(code + ".txt").contains("Høyde J-13;0;0"));
        QVERIFY(!QFile::exists(client.copy("Vårstemne") + "/Høyde J-13.txt"));
    }
};

QTEST_GUILESS_MAIN(TstSharing)
#include "tst_sharing.moc"
