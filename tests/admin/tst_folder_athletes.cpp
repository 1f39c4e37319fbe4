/*
 * Tests the editing of a folder's athletes, each test run on a folder file in a temporary
 * directory. The tests cover entering athletes from the register with a derived class, hurdle
 * height and entry height, refusals, insertion position, drag reordering and removal with
 * questions. They also cover class and hurdle-height changes through a chooser callback, and the
 * common-class and own-class buttons. A fixed clock in 2026 sets every age, and ScriptedDialogs
 * gives the answers and records what was shown.
 */
#include "admin/folder_athletes.h"
#include "tools/athlete_fields.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A register entry whose surname is always Lie and whose club is always IL Test; the other fields
// are number, first name, birth year and sex.
TUtovernode athlete(const char *nr, const char *fornamn, const char *aar, const char *kjonn) {
    return {QString::fromUtf8(nr),     QString::fromUtf8(fornamn), QStringLiteral("Lie"),
            QStringLiteral("IL Test"), QString::fromUtf8(aar),     QString::fromUtf8(kjonn)};
}

// A folder row whose first name is "F" plus its number and whose surname is "E", so the athlete
// with number 1 is named "F1 E" in questions.
TDeltakar row(const char *nr, const char *klasse, const char *aar = "2013", const char *lister = "",
              const char *resultat = "") {
    TDeltakar d;
    d.Starnr = QString::fromUtf8(nr);
    d.Fornamn = QStringLiteral("F") + d.Starnr;
    d.Etternamn = QStringLiteral("E");
    d.Klubb = QStringLiteral("IL");
    d.FAar = QString::fromUtf8(aar);
    d.Klasse = QString::fromUtf8(klasse);
    d.Lister = QString::fromUtf8(lister);
    d.Resultat = QString::fromUtf8(resultat);
    return d;
}

// A folder with its file in a temporary directory and the things an operation needs.
struct Fixture {
    QTemporaryDir dir;
    Folder folder;
    ScriptedDialogs dialogs;
    FixedClock clock{QDate(2026, 6, 1)};
    // Declared after folder, dialogs and clock, because members are initialised in declaration
    // order and work refers to all three.
    FolderWork work{folder, dir.filePath("mappe.txt"), dialogs, clock};

    Fixture(const QString &event, TStartKortType type, const QList<TDeltakar> &rows = {}) {
        folder.header.oevelse = event;
        folder.header.StartKortType = type;
        // The eight lanes appear in the file header as AntalBanar=8.
        folder.header.AntalBanar = 8;
        folder.athletes = rows;
    }
    Folder onDisk() const {
        Folder read;
        // qFatal aborts the whole test run if the file cannot be read back.
        if (!Opne_mappe(read, work.path).ok())
            qFatal("cannot read folder");
        return read;
    }
};

} // namespace

class TstFolderAthletes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // With the clock in 2026, birth year 2014 gives age 12 and class G-12, and 2012 gives J-14.
    // Both get the 76,2cm hurdle height as their note, and nothing is shown.
    void hurdleAthletesGetClassAndHurdleHeightInTheFile() {
        Fixture f(QStringLiteral("60 meter hekk"), LopsKort);
        QVERIFY(
            enterAthletes(
                f.work, {athlete("12", "Ola", "2014", "G"), athlete("3", "Kari", "2012", "J")}, -1)
                .ok());
        QCOMPARE(readBytes(f.work.path), cp1252("60 meter hekk\r\n\r\nStartkorttype=3\r\n"
                                                "Heatoppsett=0;AntalBanar=8;Finaleuttak=0\r\n"
                                                "12;Ola;Lie;IL Test;2014;G-12;;;;76,2cm\r\n"
                                                "3;Kari;Lie;IL Test;2012;J-14;;;;76,2cm\r\n"));
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // Born 2011 is 15 in 2026, and the season option adds one year, giving G-16 and the 84,0cm
    // height.
    void seasonOptionMakesTheAthleteOneYearOlder() {
        Fixture f(QStringLiteral("300 meter hekk"), LopsKort);
        f.work.nySesong = true;
        QVERIFY(enterAthletes(f.work, {athlete("7", "Per", "2011", "G")}, -1).ok());
        QCOMPARE(f.folder.athletes[0].Klasse, QString("G-16"));
        QCOMPARE(f.folder.athletes[0].Notering, QString("84,0cm"));
    }

    // In a field event, an adult born 1995 gets class MS, with empty note and height fields; the
    // newcomer is appended after the existing row.
    void otherEventsGetNoNoteAndNoHeight() {
        Fixture f(QStringLiteral("Lengde"), LengdeKort, {row("1", "G-13", "2013", "5(x)")});
        QVERIFY(enterAthletes(f.work, {athlete("7", "Per", "1995", "G")}, -1).ok());
        QCOMPARE(f.onDisk().athletes[1].fields(),
                 QStringList({"7", "Per", "Lie", "IL Test", "1995", "MS", "", "", "", ""}));
    }

    // The entry height is the lowest of each unfinished athlete's highest series height. Here 150
    // and 155 give 150, and the athlete with result 170 is ignored. Texts that are not numbers are
    // skipped, and no series at all gives 0.
    void entryHeight_data() {
        QTest::addColumn<QList<TDeltakar>>("rows");
        QTest::addColumn<int>("height");
        QTest::newRow("nobody") << QList<TDeltakar>{} << 0;
        QTest::newRow("no series") << QList<TDeltakar>{row("1", "G-13")} << 0;
        QTest::newRow("lowest waiting height, finished athlete ignored")
            << QList<TDeltakar>{row("1", "G-13", "2013", "145(o)150()"),
                                row("2", "G-13", "2013", "150(o)155()"),
                                row("3", "G-13", "2013", "150(o)170(o)175(xxx)", "170"),
                                row("4", "G-13")}
            << 150;
        QTest::newRow("highest of a series, not the last")
            << QList<TDeltakar>{row("1", "G-13", "2013", "160(o)155(o)")} << 160;
        QTest::newRow("height that is no number")
            << QList<TDeltakar>{row("1", "G-13", "2013", "abc(o)130()")} << 130;
    }
    void entryHeight() {
        QFETCH(QList<TDeltakar>, rows);
        QFETCH(int, height);
        QCOMPARE(::entryHeight(rows), height);
    }

    // The newcomer gets the series "150()", waiting at the entry height computed from the three
    // rows, and class G-13.
    void highJumpNewcomerWaitsAtTheLowestHeight() {
        Fixture f(QStringLiteral("Høyde"), HoydeKort,
                  {row("1", "G-13", "2013", "145(o)150()"), row("2", "G-13", "2013", "150(o)155()"),
                   row("3", "G-13", "2013", "150(o)170(o)175(xxx)", "170")});
        QVERIFY(enterAthletes(f.work, {athlete("9", "Nils", "2013", "G")}, -1).ok());
        QCOMPARE(f.onDisk().athletes[3].Lister, QString("150()"));
        QCOMPARE(f.onDisk().athletes[3].Klasse, QString("G-13"));
    }

    // Number 12 is already in the folder, so Ola is skipped with a message naming him. Siv is
    // still added, and the call reports success.
    void anAthleteAlreadyEnteredIsSkippedWithAMessage() {
        Fixture f(QStringLiteral("Kule"), LengdeKort, {row("12", "G-13")});
        QVERIFY(enterAthletes(f.work,
                              {athlete("12", "Ola", "2013", "G"), athlete("5", "Siv", "2013", "J")},
                              -1)
                    .ok());
        QCOMPARE(f.dialogs.texts(), QStringList{"\"Ola Lie\" er alt meldt på!"});
        QCOMPARE(numbers(f.onDisk().athletes), QStringList({"12", "5"}));
    }

    // Each athlete is inserted at the drop row, so the later one lands in front of the earlier; -1
    // appends them in the given order.
    void insertionPosition_data() {
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("onto a row: last dropped first")
            << 1 << QStringList{"1", "9", "8", "2", "3"};
        QTest::newRow("onto the first row") << 0 << QStringList{"9", "8", "1", "2", "3"};
        QTest::newRow("below the last row") << -1 << QStringList{"1", "2", "3", "8", "9"};
    }
    void insertionPosition() {
        QFETCH(int, dropRow);
        QFETCH(QStringList, order);
        Fixture f(QStringLiteral("Kule"), LengdeKort,
                  {row("1", "G-13"), row("2", "G-13"), row("3", "G-13")});
        QVERIFY(enterAthletes(f.work,
                              {athlete("8", "A", "2013", "G"), athlete("9", "B", "2013", "G")},
                              dropRow)
                    .ok());
        QCOMPARE(numbers(f.onDisk().athletes), order);
    }

    // In jump-off mode, both entering and moving show the same refusal and still return success.
    // The list stays as it was, and no file is written.
    void jumpOffRefusesEnteringAndMoving() {
        Fixture f(QStringLiteral("Høyde"), HoydeKort, {row("1", "G-13"), row("2", "G-13")});
        f.work.OmhoppMode = true;
        QVERIFY(enterAthletes(f.work, {athlete("8", "A", "2013", "G")}, -1).ok());
        QVERIFY(reorderAthletes(f.work, {1}, 0).ok());
        const QString refusal("Du kan ikke legge til nye utøvere når du er i omhoppmode!!");
        QCOMPARE(f.dialogs.texts(), QStringList({refusal, refusal}));
        QCOMPARE(numbers(f.folder.athletes), QStringList({"1", "2"}));
        QVERIFY(!QFile::exists(f.work.path));
    }

    // The bad year gives one error and no row, yet the call itself succeeds.
    void aBirthYearThatIsNoNumberIsRefused() {
        Fixture f(QStringLiteral("Kule"), LengdeKort);
        QVERIFY(enterAthletes(f.work, {athlete("8", "A", "19x0", "G")}, -1).ok());
        QVERIFY(f.folder.athletes.isEmpty());
        QCOMPARE(f.dialogs.shown.size(), 1);
        QCOMPARE(f.dialogs.shown[0].kind, ScriptedDialogs::Error);
    }

    // The selected rows are moved, in their own order, to the place of the drop row. Selecting 0
    // and 2 and dropping on 4 puts 1 and 3 before 5. If the drop row is itself selected, as in {0,
    // 4} onto 4, the moved rows end up 1 then 5 at the end.
    void reorder_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("dropRow");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down, keeping order")
            << QList<int>{0, 2} << 4 << QStringList{"2", "4", "1", "3", "5"};
        QTest::newRow("up") << QList<int>{3} << 0 << QStringList{"4", "1", "2", "3", "5"};
        QTest::newRow("to the end") << QList<int>{1} << -1 << QStringList{"1", "3", "4", "5", "2"};
        QTest::newRow("onto itself")
            << QList<int>{1, 2} << 2 << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("onto a moved last row")
            << QList<int>{0, 4} << 4 << QStringList{"2", "3", "4", "1", "5"};
    }
    void reorder() {
        QFETCH(QList<int>, selected);
        QFETCH(int, dropRow);
        QFETCH(QStringList, order);
        Fixture f(QStringLiteral("Kule"), LengdeKort,
                  {row("1", "G-13"), row("2", "G-13"), row("3", "G-13"), row("4", "G-13"),
                   row("5", "G-13")});
        QVERIFY(reorderAthletes(f.work, selected, dropRow).ok());
        QCOMPARE(numbers(f.onDisk().athletes), order);
    }

    // The first answer is for the whole selection, and a no ends everything. After a yes, each
    // selected athlete is asked about in order: yes removes F1 E, and no keeps F3 E, leaving 2 and
    // 3.
    void removeAsksForAllThenForEach_data() {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("questions");
        QTest::newRow("no to all") << QList<bool>{false} << QStringList{"1", "2", "3"} << 1;
        QTest::newRow("yes, yes, no")
            << QList<bool>{true, true, false} << QStringList{"2", "3"} << 3;
    }
    void removeAsksForAllThenForEach() {
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, left);
        QFETCH(int, questions);
        Fixture f(QStringLiteral("Kule"), LengdeKort,
                  {row("1", "G-13"), row("2", "G-13"), row("3", "G-13")});
        f.dialogs.answers = answers;
        QVERIFY(removeAthletes(f.work, {0, 2}).ok());
        QCOMPARE(numbers(f.folder.athletes), left);
        QCOMPARE(f.dialogs.shown.size(), questions);
        QCOMPARE(f.dialogs.shown[0].text, QString("Er du sikker på at du vil slette utøveren(e)?"));
        if (questions > 1)
            QCOMPARE(f.dialogs.shown[1].text,
                     QString("Er du sikker på at du vil slette \"F1 E\"?"));
    }

    // The chooser gets each athlete, the classes offered for its age and sex, and its current
    // class. Born 2018 and 2013 give the two lists checked below. The returned "G;11" is stored as
    // "G11", and nullopt leaves J-13 as it was.
    void changeClassOffersTheClassesOfTheAge() {
        Fixture f(QStringLiteral("Kule"), LengdeKort,
                  {row("1", "G-Rekr.", "2018"), row("2", "J-13", "2013")});
        QList<QStringList> offered;
        QStringList currents;
        auto choose = [&](const TDeltakar &a, const QStringList &choices,
                          const QString &current) -> std::optional<QString> {
            offered << choices;
            currents << current;
            if (a.Starnr == "2")
                return std::nullopt;
            return QStringLiteral("G;11");
        };
        QVERIFY(changeClasses(f.work, {0, 1}, choose).ok());
        QCOMPARE(currents, QStringList({"G-Rekr.", "J-13"}));
        QCOMPARE(offered[0], QStringList({"G-Rekr.", "G-Rekr.", "G-10", "G-11", "G-12"}));
        QCOMPARE(offered[1], QStringList({"J-13", "J-14", "J-15", "J-16", "J-17"}));
        QCOMPARE(f.onDisk().athletes[0].Klasse, QString("G11"));
        QCOMPARE(f.onDisk().athletes[1].Klasse, QString("J-13"));
    }

    void changeHurdleHeightWritesTheNote() {
        TDeltakar hurdler = row("1", "G-13");
        hurdler.Notering = QStringLiteral("76,2cm");
        Fixture f(QStringLiteral("60 meter hekk"), LopsKort, {hurdler});
        QStringList offered;
        // The chooser is offered the six hurdle heights; the chosen one replaces the note in the
        // file.
        QVERIFY(changeHurdleHeights(f.work, {0},
                                    [&](const TDeltakar &, const QStringList &choices,
                                        const QString &current) -> std::optional<QString> {
                                        offered = choices;
                                        return current == "76,2cm" ? QString("84,0cm") : QString();
                                    })
                    .ok());
        QCOMPARE(offered,
                 QStringList({"68,0cm", "76,2cm", "84,0cm", "91,4cm", "100,0cm", "106,7cm"}));
        QCOMPARE(f.onDisk().athletes[0].Notering, QString("84,0cm"));
    }

    void commonClassNeedsTwoYes_data() {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("yes, yes") << QList<bool>{true, true} << QStringList{"G-13", "G-13"};
        QTest::newRow("yes, no") << QList<bool>{true, false} << QStringList{"G-12", "G-13"};
    }
    // The folder is saved first so that the common class can be written back to a file. The
    // classes G-12 and G-13 make G-13 the offered common class. It is set only after two yes
    // answers, and afterwards exactly one of the two class buttons is enabled.
    void commonClassNeedsTwoYes() {
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, classes);
        Fixture f(QStringLiteral("60 meter"), LopsKort,
                  {row("1", "G-12", "2014"), row("2", "G-13", "2013")});
        QVERIFY(Lagre_mappe(f.folder, f.work.path).ok());
        const ClassButtons before =
            ::classButtons(f.folder.athletes, f.clock, false, ButtonMoment::FolderChosen);
        QVERIFY(before.fellesKlasse);
        QCOMPARE(before.fellesCaption, QString("Sett felles klasse til G-13"));
        f.dialogs.answers = answers;
        QVERIFY(setCommonClass(f.work, before.FellesKlasse).ok());
        QCOMPARE(f.dialogs.texts().last(),
                 QString("Felles klasse vil no bli satt til \"G-13\" !! Er du sikker på at du "
                         "vil gjøre dette?"));
        const QList<TDeltakar> disk = f.onDisk().athletes;
        QCOMPARE((QStringList{disk[0].Klasse, disk[1].Klasse}), classes);
        const ClassButtons after = ::classButtons(disk, f.clock, false, ButtonMoment::ListChanged);
        QCOMPARE(after.fellesKlasse, classes[0] != classes[1]);
        QCOMPARE(after.eigenKlasse, classes[0] == classes[1]);
    }

    // With season year 2025, 2014 gives G-11 and KS with 2006 gives J-18/19. An empty class stays
    // empty, and a year that is no number keeps its class.
    void ownClassesComeFromTheSeasonYear() {
        Fixture f(QStringLiteral("60 meter"), LopsKort,
                  {row("1", "G-13", "2014"), row("2", "KS", "2006"), row("3", "", "2010"),
                   row("4", "M35-39", "19x")});
        QVERIFY(resetOwnClasses(f.work, 2025).ok());
        QCOMPARE(fieldOf(f.onDisk().athletes, &TDeltakar::Klasse),
                 QStringList({"G-11", "J-18/19", "", "M35-39"}));
    }

    // The caption has "til" after a folder is chosen or own classes are set, but not after a list
    // change. When all have results, the common class is offered only after a change. Mixed sexes
    // give no common class. A G-15 born 2013, who is 13 in 2026, enables the own-class button.
    void classButtons_data() {
        QTest::addColumn<QList<TDeltakar>>("rows");
        QTest::addColumn<int>("moment");
        QTest::addColumn<bool>("eigen");
        QTest::addColumn<bool>("felles");
        QTest::addColumn<QString>("caption");
        const QList<TDeltakar> mixed{row("1", "G-12", "2014"), row("2", "G-13", "2013")};
        const QList<TDeltakar> done{row("1", "G-12", "2014", "", "9,1"),
                                    row("2", "G-13", "2013", "", "9,0")};
        QTest::newRow("after a change") << mixed << int(ButtonMoment::ListChanged) << false << true
                                        << "Sett felles klasse G-13";
        QTest::newRow("chosen, all have results")
            << done << int(ButtonMoment::FolderChosen) << false << false
            << "Sett felles klasse til G-13";
        QTest::newRow("changed, all have results")
            << done << int(ButtonMoment::ListChanged) << false << true << "Sett felles klasse G-13";
        QTest::newRow("mixed sexes")
            << QList<TDeltakar>{row("1", "G-13"), row("2", "J-13")}
            << int(ButtonMoment::FolderChosen) << false << false << "Sett felles klasse til ";
        QTest::newRow("one outside his class")
            << QList<TDeltakar>{row("1", "G-15", "2013"), row("2", "G-15", "2011")}
            << int(ButtonMoment::FolderChosen) << true << false << "Sett felles klasse til G-15";
        QTest::newRow("right after own classes")
            << QList<TDeltakar>{row("1", "G-15", "2013"), row("2", "G-13", "2013")}
            << int(ButtonMoment::OwnClassesSet) << false << true << "Sett felles klasse til G-13";
    }
    void classButtons() {
        QFETCH(QList<TDeltakar>, rows);
        // The moment travels as an int because that is the type of its data column.
        QFETCH(int, moment);
        FixedClock clock(QDate(2026, 6, 1));
        const ClassButtons b = ::classButtons(rows, clock, false, ButtonMoment(moment));
        QTEST(b.eigenKlasse, "eigen");
        QTEST(b.fellesKlasse, "felles");
        QTEST(b.fellesCaption, "caption");
    }
};

QTEST_GUILESS_MAIN(TstFolderAthletes)
#include "tst_folder_athletes.moc"
