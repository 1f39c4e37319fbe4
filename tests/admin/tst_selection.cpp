/*
 * Tests how a meet, a competition day and a start folder are chosen, and what the main screen
 * offers for the chosen folder. Meet builds a program folder with the meet "Stevne" under 2026 and
 * a MainState pointed at it, and it uses a fixed clock. Each test must choose the meet first,
 * because chooseFolder and chooseDay work on the state that chooseMeet leaves behind. The tests
 * also cover jump-off detection through omhoppTest, cleanup of files left by interrupted saves,
 * and the stage the state ends in after a failed choice.
 */
#include "admin/selection.h"
#include "store/meet_info.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Needed so that QList<TDeltakar> can be a QTest data column.
Q_DECLARE_METATYPE(QList<TDeltakar>)

namespace {

// Builds an athlete with a fixed number and first name; only the class, height list, result and
// birth year vary between tests.
TDeltakar athlete(const QString &klasse, const QString &lister = {}, const QString &resultat = {},
                  const QString &faar = QStringLiteral("2013")) {
    TDeltakar a;
    a.Starnr = QStringLiteral("1");
    a.Fornamn = QStringLiteral("Åse");
    a.FAar = faar;
    a.Klasse = klasse;
    a.Lister = lister;
    a.Resultat = resultat;
    return a;
}

// A program folder holding the meet "Stevne" of 2026, and the state that chooses in it
// on the given day.
struct Meet {
    QTemporaryDir progkat;
    // Declared after progkat so that the temporary directory exists before its path is taken.
    const QString path = progkat.filePath("2026/Stevne");
    FixedClock clock;
    MainState state;

    // The default day, 5 June 2026, falls inside the meet's year; the meet folder is created at
    // once so that chooseMeet finds it.
    explicit Meet(QDate today = QDate(2026, 6, 5)) : clock(today) {
        QDir().mkpath(path);
        state.Progkat = progkat.path();
        state.Year = 2026;
    }
    MeetChoice choose() { return chooseMeet(state, "Stevne", clock); }
};

} // namespace

class TstSelection : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void jumpOffTest_data() {
        QTest::addColumn<QList<TDeltakar>>("athletes");
        QTest::addColumn<bool>("omhopp");
        const TDeltakar other = athlete("J-13", "140(o)145(xxx)");
        // The first athlete's list repeats 145 in consecutive entries within one class, the only
        // true row.
        QTest::newRow("equal heights in a row")
            << QList<TDeltakar>{athlete("J-13", "140(o)145(xxx)145(o)"), other} << true;
        QTest::newRow("no repeat")
            << QList<TDeltakar>{athlete("J-13", "140(o)145(o)"), other} << false;
        QTest::newRow("repeat not in a row")
            << QList<TDeltakar>{athlete("J-13", "140(o)145(o)140(o)"), other} << false;
        // The remaining rows show that a repeated height does not count with a single athlete,
        // across two classes or in G-10.
        QTest::newRow("one athlete") << QList<TDeltakar>{athlete("J-13", "145(x)145(o)")} << false;
        QTest::newRow("two classes")
            << QList<TDeltakar>{athlete("J-13", "145(x)145(o)"), athlete("J-14")} << false;
        QTest::newRow("no placings in G-10")
            << QList<TDeltakar>{athlete("G-10", "145(x)145(o)"), athlete("G-10")} << false;
    }

    void jumpOffTest() {
        QFETCH(QList<TDeltakar>, athletes);
        QFETCH(bool, omhopp);
        QCOMPARE(omhoppTest(athletes), omhopp);
    }

    void choosingAFolderOffersByItsState_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("trekk");
        QTest::addColumn<bool>("trekkButton");
        QTest::addColumn<bool>("athleteList");
        QTest::addColumn<bool>("tilbakestill");
        QTest::addColumn<bool>("felles");
        QTest::addColumn<bool>("omhopp");
        // Folder heading lines for a high-jump folder; each row appends its athlete lines to them.
        const QByteArray head = "Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n";
        QTest::newRow("one athlete has started")
            << cp1252(head + "1;Åse;A;IL;2013;J-13;;;;\r\n") << true << false << false << true
            << false << false << false;
        // With two untouched athletes and a single folder, the draw is enabled and its button
        // shown.
        QTest::newRow("two untouched")
            << cp1252(head + "1;Åse;A;IL;2013;J-13;;;;\r\n2;Bo;B;IL;2013;J-13;;;;\r\n") << true
            << true << true << true << false << false << false;
        // With several folders chosen, the draw stays enabled but its button is hidden.
        QTest::newRow("several chosen")
            << cp1252(head + "1;Åse;A;IL;2013;J-13;;;;\r\n2;Bo;B;IL;2013;J-13;;;;\r\n") << false
            << true << false << true << false << false << false;
        // Birth years 2013 and 2012 in different classes make the shared-list option visible.
        QTest::newRow("mixed ages")
            << cp1252(head + "1;Åse;A;IL;2013;J-13;;;;\r\n2;Bo;B;IL;2012;J-14;;;;\r\n") << true
            << true << true << true << false << true << false;
        // An athlete born in 2013 placed in J-14 makes the reset option visible.
        QTest::newRow("outside own class")
            << cp1252(head + "1;Åse;A;IL;2013;J-14;;;;\r\n2;Bo;B;IL;2012;J-14;;;;\r\n") << true
            << true << true << true << true << false << false;
        // Once places and results are entered, the draw and the athlete list are both disabled.
        QTest::newRow("finished") << cp1252(head + "1;Åse;A;IL;2013;J-13;1;145;145(o);\r\n"
                                                   "2;Bo;B;IL;2013;J-13;2;140;140(o)145(xxx);\r\n")
                                  << true << false << false << false << false << false << false;
        // Tied attempt lists with no places yet put the state into jump-off mode.
        QTest::newRow("jump-off") << cp1252(head + "1;Åse;A;IL;2013;J-13;;;145(xxx)145(o);\r\n"
                                                   "2;Bo;B;IL;2013;J-13;;;145(xxx)145(x);\r\n")
                                  << true << false << false << true << false << false << true;
    }

    void choosingAFolderOffersByItsState() {
        QFETCH(QByteArray, file);
        QFETCH(bool, single);
        Meet m;
        writeBytes(m.path + "/Mappe.txt", file);
        // The meet must be chosen first, because chooseFolder resolves the folder name inside the
        // state it sets.
        m.choose();
        const Result<FolderChoiceView> view = chooseFolder(m.state, "Mappe", single, m.clock);
        QVERIFY(view.ok());
        // The active folder becomes the full .txt path inside the meet directory.
        QCOMPARE(m.state.Aktiv_Startmappe, m.progkat.filePath("2026/Stevne/Mappe.txt"));
        QCOMPARE(m.state.stage(), MainState::FolderChosen);
        QTEST(view.value.trekkEnabled, "trekk");
        QTEST(view.value.trekkButtonVisible, "trekkButton");
        QTEST(view.value.athleteListEnabled, "athleteList");
        QTEST(view.value.tilbakestillVisible, "tilbakestill");
        QTEST(view.value.fellesVisible, "felles");
        QTEST(m.state.OmhoppMode, "omhopp");
    }

    void menuRulesFollowTheFolder_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("usbMeet");
        QTest::addColumn<bool>("hekk");
        QTest::addColumn<bool>("startmappe");
        QTest::addColumn<bool>("usb");
        QTest::newRow("hurdles") << cp1252("60 meter hekk\r\n\r\nStartkorttype=3\r\n"
                                           "Heatoppsett=0;AntalBanar=6;Finaleuttak=0\r\n"
                                           "1;Åse;A;IL;2013;J-13;;;;76,2cm\r\n")
                                 << true << true << false << false;
        QTest::newRow("long jump done, usb meet")
            << cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n"
                      "1;Åse;A;IL;2013;J-13;1;4,10;(410)(x);\r\n")
            << true << false << true << true;
        QTest::newRow("long jump done, no usb")
            << cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n"
                      "1;Åse;A;IL;2013;J-13;1;4,10;(410)(x);\r\n")
            << false << false << true << false;
        QTest::newRow("free running")
            << cp1252("Stafett\r\n\r\nStartkorttype=4\r\nNoterevind=0\r\n") << true << false
            << false << true;
    }

    void menuRulesFollowTheFolder() {
        QFETCH(QByteArray, file);
        QFETCH(bool, usbMeet);
        Meet m;
        writeBytes(m.path + "/Rapport.ini",
                   cp1252("Stevne\r\n\r\n05.06.2026\r\nK\r\n\r\nJ\r\n\r\n\r\nJ\r\n") +
                       (usbMeet ? "J\r\n" : "N\r\n"));
        writeBytes(m.path + "/Mappe.txt", file);
        m.choose();
        const Result<FolderChoiceView> view = chooseFolder(m.state, "Mappe", true, m.clock);
        QVERIFY(view.ok());
        QTEST(view.value.hekkehoyde, "hekk");
        QTEST(view.value.printStartmappe, "startmappe");
        QTEST(view.value.usbUpload, "usb");
    }

    void aFolderThatCannotBeReadLeavesNoneChosen() {
        Meet m;
        m.choose();
        // Leftover athletes from an earlier folder, to show that a failed choice clears them.
        m.state.folder.athletes << athlete("J-13");
        // "Borte" was never written, so reading it fails.
        QVERIFY(!chooseFolder(m.state, "Borte", true, m.clock).ok());
        QVERIFY(m.state.Aktiv_Startmappe.isEmpty());
        QVERIFY(m.state.folder.athletes.isEmpty());
        // A failed choice drops back to the meet stage with no active folder.
        QCOMPARE(m.state.stage(), MainState::MeetChosen);
    }

    void aMeetOfSeveralDaysListsItsDays() {
        // The meet lies ahead of today; its dates are given as a range in Rapport.ini.
        Meet m(QDate(2026, 6, 1));
        const QString &meet = m.path;
        MainState &state = m.state;
        QDir().mkpath(meet + "/06-06");
        writeBytes(meet + "/Rapport.ini", cp1252("Stevne\r\nÅs\r\n05.06.2026/07.06.2026\r\n"));
        writeBytes(meet + "/06-06/Kule.txt",
                   cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"));
        const MeetChoice choice = m.choose();
        // A three-day range lists each day with its weekday, from 05/06 to 07/06.
        QCOMPARE(choice.days, QStringList({"Fredag 05/06", "Lørdag 06/06", "Søndag 07/06"}));
        // No folders are listed at meet level, because this meet's folders live in day
        // subdirectories.
        QVERIFY(choice.folders.isEmpty());
        QCOMPARE(state.utoverliste_sti, meet + "/utoverliste.csv");
        // Choosing the meet creates the register file if it is missing and records its path.
        QVERIFY(QFile::exists(meet + "/utoverliste.csv"));
        QCOMPARE(state.stage(), MainState::MeetChosen);
        // Choosing a day lists the folders of that day's subdirectory by name without ".txt", and
        // moves the state to DayChosen.
        QCOMPARE(chooseDay(state, "Lørdag 06/06"), QStringList{"Kule"});
        QCOMPARE(state.stage(), MainState::DayChosen);
        QCOMPARE(state.folderDirectory(), meet + "/06-06");
    }

    void choosingAMeetRemovesLeftoversOfInterruptedSaves() {
        Meet m;
        const QString &meet = m.path;
        QDir().mkpath(meet + "/06-06");
        writeBytes(meet + "/Hoyde.txt", cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"));
        // Copies that a file name plus a random suffix left behind, both at meet level and in a
        // day subdirectory.
        for (const char *leftover : {"Hoyde.txt.cskrZE", "utoverliste.csv.pIGWzM",
                                     "Rapport.ini.QwErTy", "06-06/Kule.txt.AbCdEf"})
            writeBytes(meet + "/" + QString(leftover), "halv");
        QCOMPARE(m.choose().folders, QStringList{"Hoyde"});
        // Only the real folder and the register file remain; every leftover copy is deleted,
        // including those in the day subdirectory.
        QCOMPARE(QDir(meet).entryList(QDir::Files), QStringList({"Hoyde.txt", "utoverliste.csv"}));
        QVERIFY(QDir(meet + "/06-06").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstSelection)
#include "tst_selection.moc"
