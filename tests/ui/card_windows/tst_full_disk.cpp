/*
 * Checks that every kind of file writer the program has fails whole when the disk has no room or
 * the system refuses the write: each one reports failure with a reason and leaves the files it
 * would replace unchanged, byte for byte. The constructor fills a table of Writer entries. Each
 * entry pairs a setup that lays down the old files with the write under test, and the data
 * function turns each entry into a full-disk row and a refused-write row. initTestCase prepares
 * what two of the writers share: a Station directory for the USB copy, and an FTP test server for
 * the download. The remaining tests drive a vertical-jump window on a small disk: a mark that
 * cannot be saved stays on the sheet, a notice flags it, the next save that succeeds stores it,
 * and closing the window asks first.
 */
#include "admin/startup.h"
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/usb_copy.h"
#include "net/web_index.h"
#include "reports/print/pdf_output.h"
#include "reports/statistics_file.h"
#include "store/athlete_register.h"
#include "store/file_transaction.h"
#include "store/folder_grid.h"
#include "store/install_settings.h"
#include "store/meet_info.h"
#include "store/meet_tree.h"
#include "store/text_file.h"
#include "tools/files.h"
#include "tools/small_disk.h"
#include "ui/card_windows/save_notice.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"
#include "ui/common/modal_helper.h"

#include <QDirIterator>
#include <QMap>

#include <functional>

namespace {

// Every file below `root` with its bytes, the disk's filler left out.
QMap<QString, QByteArray> snapshot(const QString &root) {
    QMap<QString, QByteArray> files;
    // The filler is left out because disk.fill() runs after the first snapshot; the before and
    // after snapshots are then compared as whole maps.
    for (const QString &file : filesBelow(root))
        if (file != SmallDisk::filler)
            files.insert(file, readBytes(QDir(root).filePath(file)));
    return files;
}

// Numbers the pattern's %1 from 1, so manyLines("a%1", 3) gives a1, a2, a3; the writers use 500
// lines so the new content is far larger than the old.
QStringList manyLines(const QString &line, int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << line.arg(i);
    return lines;
}

// Every row is the same jumper under a numbered first name (Ola0, Ola1, …), so folderOf(40) writes
// a much bigger file than the folderOf(2) it replaces.
Folder folderOf(int athletes) {
    QList<QStringList> rows;
    for (int i = 0; i < athletes; ++i)
        rows << QStringList{QStringLiteral("Ola%1").arg(i), "Nordmann", "G-13", "120(o)"};
    return hoppmappe(rows, "120,125,130 +5");
}

// The meet carried to the stick in the USB row: this station's program directory.
struct Station {
    QTemporaryDir progkat;
    // This initializer reads progkat, which works only because progkat is declared above it and so
    // is constructed first.
    QString folderFile = progkat.filePath("2026/Vår/Høyde G13.txt");

    // Lays down the directory tree, a header-only register at both levels and a 40-athlete folder,
    // giving the USB copy something real to carry.
    Station() {
        QDir().mkpath(progkat.filePath("2026/Vår"));
        writeTextLines(progkat.filePath("utoverliste.csv"), {registerHeaderLine()});
        writeTextLines(progkat.filePath("2026/Vår/utoverliste.csv"), {registerHeaderLine()});
        Lagre_mappe(folderOf(40), folderFile);
    }
    UsbKopi kopi(const QString &stick) const {
        // The year 2026 and "Vår" match the directory made in the constructor.
        return {progkat.path(), {}, stick, 2026, "Vår", {}, folderFile};
    }
};

// A vertical-jump window on a folder of `athletes` written to `folder` (plan 120 cm up
// by 5), with scripted message boxes.
struct JumpWindowOn {
    ScriptedDialogs dialogs;
    FixedClock klokke{QDate(2026, 6, 1)};
    // dialogs and klokke are declared before the window because it is constructed from them;
    // styring comes after because it takes the window's address.
    TForm_StartkortMappe_Vertikale_hopp vindauge{dialogs, klokke};
    Styring styring;

    JumpWindowOn(const QString &folder, const QList<QStringList> &athletes)
        : styring{&vindauge, folder} {
        // The folder is on disk before open() reads it back through styring.fil.
        skrivMappe(hoppmappe(athletes, "120,125,130 +5"), folder);
        vindauge.resize(1100, 760);
    }
    // Opens the folder and shows the window, active.
    bool open() { return vindauge.opneMappe(styring.fil).ok() && visAktiv(vindauge); }
};

// One kind of writer: the files it replaces as they stood before, then the write.
struct Writer {
    const char *name;
    std::function<void(const QString &root)> before;
    std::function<Status(const QString &root)> write;
};

// The name is decoded as UTF-8 because names such as "Høyde G13.txt" and "2026/Vår" are not ASCII.
QString in(const QString &root, const char *name) {
    return QDir(root).filePath(QString::fromUtf8(name));
}

} // namespace

// Every writer on a disk that takes nothing more: the save fails, says why, and every
// file it would have replaced stays byte for byte as it was, with nothing left beside it.
class TstFullDisk : public QObject {
    Q_OBJECT

  public:
    TstFullDisk() {
        // A writer's position in this table is the number the data rows carry.
        writers_ = {
            {"folder file",
             [](const QString &r) { Lagre_mappe(folderOf(2), in(r, "Høyde G13.txt")); },
             [](const QString &r) { return Lagre_mappe(folderOf(40), in(r, "Høyde G13.txt")); }},
            {"register",
             [](const QString &r) {
                 writeTextLines(in(r, "utoverliste.csv"),
                                {registerHeaderLine(), "1;Ola;Nordmann;IL Krim;2012;G"});
             },
             [](const QString &r) {
                 // Appends Kari to what was loaded, so the write replaces the one-athlete register
                 // with a longer one.
                 Table athletes =
                     loadRegister(in(r, "utoverliste.csv")).value.StringGrid_Deltaktar_arkiv;
                 athletes.insertRow(athletes.rowCount(),
                                    {"2", "Kari", "Berg", "IL Krim", "2013", "J"});
                 return writeRegister(athletes, in(r, "utoverliste.csv"));
             }},
            {"Rapport.ini",
             [](const QString &r) {
                 writeMeetInfo(in(r, "Rapport.ini"),
                               defaultMeetInfo("Vår", "IL Krim", QDate(2026, 6, 1)));
             },
             [](const QString &r) {
                 TMeetInfo info = defaultMeetInfo("Vår", "IL Krim", QDate(2026, 6, 1));
                 // The place is changed so the new Rapport.ini differs from the one laid down
                 // before.
                 info.place = "Krimfeld stadion";
                 return writeMeetInfo(in(r, "Rapport.ini"), info);
             }},
            {"krimfeld.ini", [](const QString &r) { saveKlubbNamn(r, "IL Gamal"); },
             [](const QString &r) { return saveKlubbNamn(r, "IL Krim"); }},
            {"several files as one change",
             [](const QString &r) {
                 writeTextLines(in(r, "a.txt"), {"a"});
                 writeTextLines(in(r, "b.txt"), {"b"});
             },
             [](const QString &r) {
                 // Both files go into one transaction, so the snapshot check requires that neither
                 // a.txt nor b.txt changes, even if one of them could have been written on its
                 // own.
                 FileTransaction change(r);
                 change.add(in(r, "a.txt"), manyLines("a%1", 500));
                 change.add(in(r, "b.txt"), manyLines("b%1", 500));
                 return change.commit();
             }},
            {"web page",
             [](const QString &r) { writePageLines(in(r, "side.html"), {"<html>gamal</html>"}); },
             [](const QString &r) {
                 return writePageLines(in(r, "side.html"), manyLines("<p>Rad %1</p>", 500));
             }},
            {"PDF", [](const QString &r) { writeBytes(in(r, "liste.pdf"), "%PDF gamal"); },
             [](const QString &r) {
                 Utskrift::Document document;
                 Utskrift::Band band;
                 band.height = 20;
                 band.addText({0, 0, 100, 20}, QStringLiteral("Resultatliste"));
                 document.records << band;
                 // A one-band document with a single text is enough to make skrivPdf write a new
                 // liste.pdf over the old bytes.
                 return Utskrift::skrivPdf(document, in(r, "liste.pdf"));
             }},
            {"statistics file",
             [](const QString &r) { writeTextLines(in(r, "statistikk.csv"), {"gamal"}); },
             [](const QString &r) {
                 TStemnefakta facts;
                 facts.StemneNamn = "Vår";
                 return skrivStatistikkfil(in(r, "statistikk.csv"), Table(26), facts);
             }},
            {"USB copy",
             [this](const QString &r) {
                 // station_ is made in initTestCase, which runs before any data row, so it exists
                 // by the time this lambda runs; capturing this is what makes it reachable.
                 const Station &station = *station_;
                 QDir().mkpath(in(r, "2026/Vår"));
                 for (const char *file : {"utoverliste.csv", "2026/Vår/utoverliste.csv"})
                     writeTextLines(in(r, file), {registerHeaderLine()});
                 writeTextLines(in(r, "krimfeld.ini"), {"KlubbNamn=IL Krim"});
                 writeMeetInfo(in(r, "2026/Vår/Rapport.ini"),
                               defaultMeetInfo("Vår", "IL Krim", QDate(2026, 6, 1)));
                 // Puts a one-athlete folder where the copy will land, so copying the station's
                 // 40-athlete folder has a file to replace.
                 Lagre_mappe(folderOf(1), usbMappeSti(station.kopi(r)).value);
             },
             [this](const QString &r) {
                 // The copy runs from the station's own directory to the disk root r.
                 return kopierTilUsb(station_->kopi(r), {}, TaskProgress{});
             }},
            {"download", [](const QString &r) { writeBytes(in(r, "side.html"), "gamal"); },
             [this](const QString &r) {
                 ScriptedDialogs dialogs;
                 // Connects to the test server started in initTestCase on its chosen port; the
                 // download replaces the old "gamal" page with the 20000-byte served one.
                 CurlRemoteFiles remote(FtpTestServer::account(server_.port), dialogs);
                 return remote.LastNedFil("side.html", in(r, "side.html"));
             }},
        };
    }

  private Q_SLOTS:
    void initTestCase() {
        station_ = std::make_unique<Station>();
        writeBytes(served_.filePath("side.html"), QByteArray(20000, 'x'));
        // serving_ stays false when Python is missing or the server will not start; the download
        // rows then skip instead of failing.
        serving_ = !FtpTestServer::python().isEmpty() && server_.start(served_.path());
    }

    // Two rows per writer, so the ten writers give twenty rows.
    void everyWriterFailsWhole_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("fullDisk");
        for (int w = 0; w < int(writers_.size()); ++w) {
            QTest::addRow("%s on a full disk", writers_[w].name) << w << true;
            QTest::addRow("%s, write refused", writers_[w].name) << w << false;
        }
    }

    // On a full disk the message says so; where no small disk can be mounted, the same
    // writers meet a write that the system refuses (a file size limit of one byte).
    void everyWriterFailsWhole() {
        QFETCH(int, writer);
        QFETCH(bool, fullDisk);
        const Writer &w = writers_[writer];
        if (QByteArray(w.name) == "download" && !serving_)
            QSKIP("no FTP test server (python3-pyftpdlib)");
        // Both a small disk and a plain directory are made for every row, but a row writes to only
        // one of them.
        SmallDisk disk;
        QTemporaryDir plain;
        QString why;
        if (fullDisk && !disk.mount(1024, why))
            QSKIP(qPrintable(why));
        const QString root = fullDisk ? disk.path() : plain.path();
        w.before(root);
        // The snapshot is taken after the setup and before the fault, so it holds exactly what the
        // write must leave alone.
        const QMap<QString, QByteArray> old = snapshot(root);
        // Stops a setup that wrote nothing from making the final comparison pass trivially.
        QVERIFY(!old.isEmpty());
        Status written;
        if (fullDisk) {
            disk.fill();
            written = w.write(root);
        } else {
            // The refusal lasts only while `refused` exists, so it covers just this write and not
            // the setup before it.
            const RefusedWrites refused;
            written = w.write(root);
        }
        QVERIFY2(!written.ok(), "the save was reported done");
        if (fullDisk)
            QVERIFY2(written.message.contains("Disken er full"), qPrintable(written.message));
        else
            QVERIFY2(written.message.contains("Kunne ikkje skrive fila"),
                     qPrintable(written.message));
        // Comparing whole maps also catches a stray file left beside the originals, because it
        // would show up as an extra key.
        QCOMPARE(snapshot(root), old);
    }

    // Starting on a folder nothing can be written in says so once, and why.
    void startingOnAReadOnlyFolder() {
        SmallDisk disk;
        QString why;
        if (!disk.mount(256, why))
            QSKIP(qPrintable(why));
        // The club name is saved while the disk is still writable, so startup has a setting to
        // read once the disk is read-only.
        QVERIFY(saveKlubbNamn(disk.path(), "IL Krim").ok());
        QVERIFY(disk.readOnly(true));
        MainState state;
        FixedClock clock{QDate(2026, 6, 1)};
        const StartupOutcome started = Oppstart(state, disk.path(), clock);
        // Exactly one problem is expected, so the read-only folder must be reported once and not
        // once per file.
        QCOMPARE(started.problems.size(), 1);
        QVERIFY2(started.problems.first().contains("kan ikkje skrivast i"),
                 qPrintable(started.problems.first()));
        QVERIFY(!started.problems.first().contains("privat"));
        // Startup still reads the settings from the read-only folder.
        QCOMPARE(state.installation.KlubbNamn, QString("IL Krim"));
    }

    void aMarkThatCannotBeSavedStaysOnTheSheet_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "full"
                                   << "Disken er full";
        QTest::newRow("read-only disk") << "read-only"
                                        << "skriveverna";
        QTest::newRow("write refused") << "refused"
                                       << "Kunne ikkje skrive fila";
    }

    // The mark stays on the sheet, the window says it is not on disk, and the next save
    // that goes through stores it.
    void aMarkThatCannotBeSavedStaysOnTheSheet() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        SmallDisk disk;
        QTemporaryDir plain;
        QString why;
        // Only the refused case runs without a mounted disk.
        if (fault != "refused" && !disk.mount(512, why))
            QSKIP(qPrintable(why));
        const QString folder = (fault == "refused" ? plain.path() : disk.path()) + "/Høyde G13.txt";
        JumpWindowOn on(folder, {{"Ola", "A", "G-13", "120()"},
                                 {"Per", "B", "G-13", "120()"},
                                 {"Åse", "C", "G-13", "120()"}});
        // Binds references to JumpWindowOn's four members, in declaration order.
        auto &[dialogs, klokke, vindauge, styring] = on;
        QVERIFY(on.open());
        auto *notice = kontroll<SaveNotice>(&vindauge, "Label_Ikkje_lagra");
        styring.tast("o");
        // Ola's clear at 120 adds his next height; the other two still stand at 120.
        QCOMPARE(styring.serier(), QStringList({"120(o)125()", "120()", "120()"}));
        // The file as saved after the first mark is the reference the failed save must leave
        // untouched.
        const QByteArray saved = readBytes(folder);
        const qsizetype shownBefore = dialogs.texts().size();

        {
            // The fault is set up inside this block, so a RefusedWrites ends with it, before the
            // checks and before the later save that must succeed.
            std::unique_ptr<RefusedWrites> refused;
            if (fault == "full")
                disk.fill();
            else if (fault == "read-only")
                QVERIFY(disk.readOnly(true));
            else
                refused = std::make_unique<RefusedWrites>();
            // The x falls on Per, as the series checked later show.
            styring.tast("x");
        }
        QCOMPARE(readBytes(folder), saved);
        const QStringList shown = dialogs.texts().mid(shownBefore);
        QVERIFY(!shown.isEmpty());
        for (const QString &text : shown)
            QVERIFY2(text.contains(reason) && text.contains("Høyde G13.txt"), qPrintable(text));
        // The unsaved x is still in the window's table even though the file has not changed.
        QCOMPARE(vindauge.motor().tabell().cell(2, FieldColumn::Lister), QString("120(x)"));
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().startsWith("IKKJE LAGRA PÅ DISKEN: "));
        QVERIFY(notice->text().contains(reason));

        // Frees the room on the disk; in the read-only case the disk is also made writable again.
        disk.empty();
        if (fault == "read-only")
            QVERIFY(disk.readOnly(false));
        // Åse's clear triggers a save that also stores Per's earlier x.
        styring.tast("o");
        QCOMPARE(styring.serier(), QStringList({"120(o)125()", "120(x)", "120(o)125()"}));
        QVERIFY(!notice->isVisible());
        // A save that goes through shows no further message boxes.
        QCOMPARE(dialogs.texts().size(), shownBefore + shown.size());
    }

    // Closing the window while a mark is not on disk asks first: "Nei" keeps the window
    // and the mark, and a close once the disk has room stores it; "Ja" closes as asked.
    void closingWithAMarkNotOnDiskAsks() {
        SmallDisk disk;
        QString why;
        if (!disk.mount(512, why))
            QSKIP(qPrintable(why));
        const QString folder = disk.path() + "/Høyde G13.txt";
        JumpWindowOn on(folder, {{"Ola", "A", "G-13", "120()"}, {"Per", "B", "G-13", "120()"}});
        auto &[dialogs, klokke, vindauge, styring] = on;
        QVERIFY(on.open());
        // The first mark is saved; the disk is filled only after it, so only Per's x is unsaved.
        styring.tast("o");
        disk.fill();
        styring.tast("x");
        const QByteArray before = readBytes(folder);

        // Answering "Nei" to the confirm keeps the window open.
        dialogs.answers = {false};
        vindauge.reject();
        QVERIFY(vindauge.isVisible());
        QCOMPARE(dialogs.shown.last().kind, ScriptedDialogs::Confirm);
        QVERIFY2(dialogs.shown.last().text.contains("ikkje lagra på disken"),
                 qPrintable(dialogs.shown.last().text));
        QCOMPARE(readBytes(folder), before);

        dialogs.answers = {true};
        // Answering "Ja" closes the window without writing, so the file keeps the state from
        // before the x.
        vindauge.reject();
        QVERIFY(!vindauge.isVisible());
        QCOMPARE(readBytes(folder), before);

        // Reopening reads the file, so Per's x is lost and is typed again while the disk is still
        // full.
        QVERIFY(on.open());
        styring.tast("x");
        const qsizetype asked = dialogs.shown.size();
        disk.empty();
        // With room on the disk, closing saves the mark and does not ask, so the count of shown
        // dialogs stays the same.
        vindauge.reject();
        QVERIFY(!vindauge.isVisible());
        QCOMPARE(dialogs.shown.size(), asked);
        QCOMPARE(styring.serier(), QStringList({"120(o)125()", "120(x)"}));
    }

  private:
    // Filled once in the constructor and indexed by the "writer" column.
    std::vector<Writer> writers_;
    std::unique_ptr<Station> station_;
    QTemporaryDir served_;
    FtpTestServer server_;
    // Set in initTestCase; it decides whether the download rows run.
    bool serving_ = false;
};

QTEST_MAIN(TstFullDisk)
#include "tst_full_disk.moc"
