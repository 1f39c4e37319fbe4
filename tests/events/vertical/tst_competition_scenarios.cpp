/*
 * Runs whole competitions through a VerticalEngine that saves to a real folder file in a temporary
 * directory, and checks both the engine's state and the file after each step. Stevne owns the
 * directory, the header, the scripted dialogs, a fixed clock and the engine, which is built with
 * lagreTilMappe(header, fil) so that its writes reach that file. spel presses the keys of a list
 * of Steg and checks the start numbers of the athlete due and of the one getting ready. sjekkFil
 * reopens the file with Opne_mappe and compares it with the engine. The tests cover a six-athlete
 * event down to the exact file bytes, a jump-off, secretariat entry of finished cards, and undo
 * after each kind of change.
 */
#include "events/vertical/folder_saver.h"
#include "events/vertical/vertical_fixture.h"
#include "store/folder_file.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// One step of a competition: the key pressed, then the start numbers of the
// athlete due and of the one who gets ready ("" for nobody).
struct Steg {
    char tast;
    // An empty string here matches stnr of a row number of 0 or less, which is what SkalHoppeNr
    // gives when nobody is due.
    QString hoppar;
    QString gjerKlar;
};

// A folder on disk and the engine that runs it, saving through the real writer.
struct Stevne {
    // Members are built in declaration order. dir must come before fil, which uses its path, and
    // header, dialogs and klokke must come before motor, which takes them in its initializer.
    QTemporaryDir dir;
    QString fil = dir.filePath("Høyde G-14.txt");
    FolderHeader header{"Høyde", "Kveldsstevne", HoydeKort, "", false, 0, 6, 0};
    ScriptedDialogs dialogs;
    // A FixedClock keeps whatever the engine reads from the clock the same on every run.
    FixedClock klokke{QDate(2026, 6, 1)};
    VerticalEngine motor{dialogs, klokke, lagreTilMappe(header, fil)};

    explicit Stevne(const Table &tabell, const QString &plan = {},
                    Hoppoevelse oevelse = Hoppoevelse::Hoyde) {
        motor.lastInn(tabell, plan, oevelse);
    }

    QString stnr(int rad) const {
        // Rows start at 1, so 0 or a negative row, as returned when nobody is due or ready, gives
        // an empty string.
        return rad > 0 ? motor.tabell().cell(rad, FieldColumn::Stnr) : QString();
    }

    // The file holds exactly what the engine shows.
    void sjekkFil() const {
        Folder lest;
        QVERIFY(Opne_mappe(lest, fil).ok());
        // The athletes are compared in the form Overfor_Startmappeliste_til_Deltakarliste makes
        // from the table, and the plan as Edit_Flytte_Opp shows it.
        QCOMPARE(lest.athletes, Overfor_Startmappeliste_til_Deltakarliste(motor.tabell()));
        QCOMPARE(lest.header.Oppflytting, motor.Edit_Flytte_Opp());
        QCOMPARE(lest.header.oevelse, QString("Høyde"));
    }

    void spel(const QList<Steg> &steg) {
        for (int i = 0; i < steg.size(); ++i) {
            motor.tastetrykk(QLatin1Char(steg[i].tast));
            // kva names the step and the actual start numbers, so a failed check shows where the
            // run went off.
            const QByteArray kva = QByteArray("step ") + QByteArray::number(i + 1) + " due " +
                                   stnr(motor.SkalHoppeNr()).toLatin1() + " ready " +
                                   stnr(motor.Gjerklarnr()).toLatin1();

            QVERIFY2(stnr(motor.SkalHoppeNr()) == steg[i].hoppar, kva.constData());
            QVERIFY2(stnr(motor.Gjerklarnr()) == steg[i].gjerKlar, kva.constData());
            // The file is checked after every key, not only at the end.
            sjekkFil();
            // A failed check inside sjekkFil returns only from sjekkFil, so currentTestFailed is
            // needed to stop the loop at the first bad step.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

// Builds antal rows of class klasse with empty series, for athletes who have no start height yet.
QList<QStringList> utan(int antal, const QString &klasse) {
    QList<QStringList> rader;
    for (int i = 0; i < antal; ++i)
        rader << QStringList{klasse, ""};
    return rader;
}

} // namespace

class TstCompetitionScenarios : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sixAthletesFromThePlanToThePlacing() {
        Stevne s(hoydeTabell(utan(6, "G-14")));
        // The six rows with empty series get their heights from the dialog returned by
        // opneHoydeplan, after settStandard(120).
        HoydeplanDialog plan = s.motor.opneHoydeplan();
        plan.settStandard(120);
        QVERIFY(s.motor.brukHoydeplan(plan));
        s.sjekkFil();
        // Athlete 5 starts at 125, athlete 6 does not turn up.
        QVERIFY(s.motor.startEndreStarthoyde(5));
        // hevStarthoyde lifts athlete 5 one plan step, from 120 to 125, as his final series
        // 125(o)130(xxx) shows.
        QVERIFY(s.motor.hevStarthoyde());
        s.motor.escape();
        s.sjekkFil();
        // Withdrawing an athlete before he has jumped gives DNS.
        s.motor.avbrytKonkuransen(6);
        s.sjekkFil();
        QCOMPARE(resultat(s.motor.tabell()), QStringList({"", "", "", "", "", "DNS"}));
        QCOMPARE(s.stnr(s.motor.SkalHoppeNr()), QString("1"));
        QVERIFY(s.motor.settHopphoyderPaa());

        // clang-format off
        s.spel({
            {'o', "2", "3"}, // 120: 1 clears
            {'x', "3", "4"},
            {'o', "4", "2"},
            {'x', "2", "4"},
            {'o', "4", ""},  // 2 clears at the second attempt
            {'x', "4", ""},
            {'x', "1", "2"}, // 4 is out at 120; 125 begins, 4 moves down
            {'o', "2", "3"},
            {'o', "3", "5"},
            {'-', "5", ""},  // 3 passes 125
            {'o', "1", "2"}, // 130
            {'x', "2", "3"},
            {'o', "3", "5"},
            {'o', "5", "1"},
            {'x', "1", "5"},
            {'o', "5", ""},
            {'x', "5", ""},
            {'x', "1", "2"}, // 5 is out; 135
            {'x', "2", "3"},
            {'x', "3", "1"},
            {'x', "1", "2"},
            {'x', "2", "3"},
            {'x', "3", "1"},
            {'x', "1", "2"},
            {'x', "2", "3"}, // 1 is out
            {'x', "3", ""},  // 2 is out
            {'o', "3", ""},  // 3 alone at 140, now on top
            {'x', "3", ""},
            {'x', "3", ""},
            {'x', "", ""},   // finished
        });
        // clang-format on
        QVERIFY(!s.motor.settHopphoyderPaa());
        // hoyderDetErHoppaPaa lists every height jumped, including 140, where only athlete 3
        // jumped.
        QCOMPARE(s.motor.hoyderDetErHoppaPaa(), QString("120,125,130,135,140"));
        QVERIFY(s.motor.KonkuranseErFerdig());
        QVERIFY(!s.motor.klargjerOmhoppPaa());
        // Rows are sorted by placing, with NM and DNS last and without a place. Athletes 2 and 1
        // both have 130 as their best. Athlete 2 cleared it at the first attempt and athlete 1 at
        // the second, and athlete 2 is placed ahead.
        QCOMPARE(startnr(s.motor.tabell()), QStringList({"3", "2", "1", "5", "4", "6"}));
        QCOMPARE(plasser(s.motor.tabell()), QStringList({"1", "2", "3", "4", "", ""}));
        // The exact bytes are cp1252 text with CRLF line ends. The plan in the header ends at 135,
        // and 140 comes from the +5 raise after it.
        QCOMPARE(readBytes(s.fil),
                 cp1252("Høyde\r\nKveldsstevne\r\nStartkorttype=1\r\n"
                        "Oppflytting=120,125,130,135 +5\r\n"
                        "3;Fornamn3;Etternamn3;IL Krim;2012;G-14;1;135;"
                        "120(o)125(-)130(o)135(xxo)140(xxx);\r\n"
                        "2;Fornamn2;Etternamn2;IL Krim;2012;G-14;2;130;"
                        "120(xo)125(o)130(o)135(xxx);\r\n"
                        "1;Fornamn1;Etternamn1;IL Krim;2012;G-14;3;130;"
                        "120(o)125(o)130(xo)135(xxx);\r\n"
                        "5;Fornamn5;Etternamn5;IL Krim;2012;G-14;4;125;125(o)130(xxx);\r\n"
                        "4;Fornamn4;Etternamn4;IL Krim;2012;G-14;;NM;120(xxx);\r\n"
                        "6;Fornamn6;Etternamn6;IL Krim;2012;G-14;;DNS;120();\r\n"));
    }

    void jumpOffForFirstPlace() {
        // Athletes 1 and 2 clear 150 at the first attempt and athlete 3 at the second. All three
        // then fail three times at 155, which leaves 1 and 2 tied for place 1.
        Stevne s(hoydeTabell({{"G-15", "150()"}, {"G-15", "150()"}, {"G-15", "150()"}}),
                 "150,155 +5");
        s.spel({
            {'o', "2", "3"},
            {'o', "3", ""},
            {'x', "3", ""},
            {'o', "1", "2"}, // 155
            {'x', "2", "3"},
            {'x', "3", "1"},
            {'x', "1", "2"},
            {'x', "2", "3"},
            {'x', "3", "1"},
            {'x', "1", "2"},
            {'x', "2", "3"},
            {'x', "3", ""},
            {'x', "", ""},
        });
        QVERIFY(s.motor.KonkuranseErFerdig());
        QCOMPARE(plasser(s.motor.tabell()), QStringList({"1", "1", "3"}));
        QVERIFY(s.motor.klargjerOmhoppPaa());

        // Omhopp2Click appends a fresh 155 box to both tied series, and row 1 jumps first.
        s.motor.Omhopp2Click();
        s.sjekkFil();
        QCOMPARE(serier(s.motor.tabell()),
                 QStringList({"150(o)155(xxx)155()", "150(o)155(xxx)155()", "150(xo)155(xxx)"}));
        QCOMPARE(s.stnr(s.motor.SkalHoppeNr()), QString("1"));
        s.spel({
            {'x', "2", ""},
            {'x', "1", "2"}, // nobody cleared: down to 153
            {'o', "2", ""},
            {'o', "1", "2"}, // both cleared: up to 155
            {'x', "2", ""},
            {'o', "", ""}, // decided
        });
        QVERIFY(s.motor.KonkuranseErFerdig());
        QCOMPARE(startnr(s.motor.tabell()), QStringList({"2", "1", "3"}));
        QCOMPARE(plasser(s.motor.tabell()), QStringList({"1", "2", "3"}));
        // The winner, athlete 2, gets 155. Athlete 1, who cleared 153 and then failed at 155, gets
        // 153, and athlete 3 keeps 150.
        QCOMPARE(resultat(s.motor.tabell()), QStringList({"155", "153", "150"}));
        // The winner's series keeps the whole jump-off after his ordinary heights:
        // 155(x)153(o)155(o).
        QCOMPARE(serier(s.motor.tabell()).first(), QString("150(o)155(xxx)155(x)153(o)155(o)"));
        Folder lest;
        QVERIFY(Opne_mappe(lest, s.fil).ok());
        // The saved file must also show place 1 for the first athlete.
        QCOMPARE(lest.athletes.first().Plassering, QString("1"));
    }

    void secretariatEntersFinishedPaperCards() {
        Stevne s(hoydeTabell({{"J-14", "100()"}, {"J-14", "100()"}, {"J-14", "100()"}}),
                 "100,105,110 +5");
        // In secretariat mode the cursor finishes one card before moving to the next row, instead
        // of following the jump order.
        s.motor.settSekretariatModus(true);
        const auto cursor = [&] {
            return QList<int>({s.motor.SkalHoppeNr(), s.motor.Omgang(), s.motor.Forsok()});
        };
        QCOMPARE(cursor(), QList<int>({1, 1, 0}));
        // Each pair is a key and the cursor expected after it, as row, Omgang and Forsok. Card 1
        // gets o, xo, xxx, card 2 gets -, o, o, xxx, and card 3 gets xxx. After the last key the
        // row is 0.
        const QList<QPair<char, QList<int>>> kort{
            {'o', {1, 2, 0}}, {'x', {1, 2, 1}}, {'o', {1, 3, 0}}, {'x', {1, 3, 1}},
            {'x', {1, 3, 2}}, {'x', {2, 1, 0}}, {'-', {2, 2, 0}}, {'o', {2, 3, 0}},
            {'o', {2, 4, 0}}, {'x', {2, 4, 1}}, {'x', {2, 4, 2}}, {'x', {3, 1, 0}},
            {'x', {3, 1, 1}}, {'x', {3, 1, 2}}, {'x', {0, 1, 0}}};
        for (const auto &[tast, etter] : kort) {
            s.motor.tastetrykk(QLatin1Char(tast));
            QCOMPARE(cursor(), etter);
            s.sjekkFil();
        }
        QVERIFY(s.motor.KonkuranseErFerdig());
        // At the end the rows are sorted by result, so the second card, with 110 as its best,
        // comes first.
        QCOMPARE(serier(s.motor.tabell()),
                 QStringList({"100(-)105(o)110(o)115(xxx)", "100(o)105(xo)110(xxx)", "100(xxx)"}));
        QCOMPARE(resultat(s.motor.tabell()), QStringList({"110", "105", "NM"}));
        QCOMPARE(plasser(s.motor.tabell()), QStringList({"1", "2", ""}));
        // hopparLinje is empty once nobody is due.
        QCOMPARE(s.motor.hopparLinje(), QString());
    }

    void undoAfterEachKindOfChange_data() {
        QTest::addColumn<QString>("kva");
        for (const char *kva : {"plan", "mark", "new height", "pop-up", "correction", "delete",
                                "height", "start height", "jump-off", "jump-off mark"})
            QTest::newRow(kva) << QString(kva);
    }

    // Every change can be taken back once: the table, the plan and the file
    // are as before it.
    void undoAfterEachKindOfChange() {
        QFETCH(QString, kva);
        // delt is a finished athlete tied for place 1. Two such rows make a jump-off possible.
        const QStringList delt{"G-14", "120(o)125(xxx)", "120", "1"};
        Table start =
            hoydeTabell({{"G-14", "120(o)125(xx)"}, {"G-14", "120(o)125()"}, {"G-14", "125()"}});
        if (kva == "plan")
            start = hoydeTabell(utan(2, "G-14"));
        else if (kva.startsWith("jump-off"))
            start = hoydeTabell({delt, delt});
        // Only the "plan" case starts without a plan string, because it sets the plan through the
        // dialog.
        Stevne s(start, kva == "plan" ? "" : "120,125,130 +5");
        // For "jump-off mark" the jump-off is started before foer is taken, so undo must take back
        // only the mark.
        if (kva == "jump-off mark")
            s.motor.Omhopp2Click();
        // Two clearances leave row 1 due for his third attempt at 125. There "new height" adds an
        // x and "height" adds an o followed by a change to 132.
        if (kva == "new height" || kva == "height")
            s.motor.tastetrykk('o'), s.motor.tastetrykk('o');
        const Table foer = s.motor.tabell();
        const QString planFoer = s.motor.Edit_Flytte_Opp();

        if (kva == "plan")
            QVERIFY(s.motor.brukHoydeplan(s.motor.opneHoydeplan()));
        else if (kva == "mark" || kva == "jump-off mark")
            s.motor.tastetrykk('o');
        else if (kva == "new height") // 1 is out: 130 begins and he moves down
            s.motor.tastetrykk('x');
        else if (kva == "pop-up")
            s.motor.avbrytKonkuransen(1);
        else if (kva == "correction")
            s.motor.klikkForsok(1, 1, 0), s.motor.tastetrykk('x');
        else if (kva == "delete")
            s.motor.klikkForsok(1, 2, 1), s.motor.slettSisteMerke();
        else if (kva == "height")
            s.motor.tastetrykk('o'), s.motor.endreHopphoyde(132);
        else if (kva == "start height")
            s.motor.startEndreStarthoyde(3), s.motor.hevStarthoyde();
        else if (kva == "jump-off")
            s.motor.Omhopp2Click();
        // Every kind of change must make undo available and must really alter the table.
        QVERIFY(s.motor.angrePaa());
        QVERIFY(s.motor.tabell() != foer);
        if (kva == "new height")
            QCOMPARE(startnr(s.motor.tabell()), QStringList({"2", "3", "1"}));
        if (kva == "height") {
            // The height change itself is what is taken back.
            s.motor.Angre();
            QCOMPARE(s.motor.HoydenViHopperPaa(), 130);
            QVERIFY(s.motor.HopphoyderAktiv());
            s.sjekkFil();
            return;
        }
        // One Angre must restore the table and the plan exactly and leave nothing more to undo,
        // and the file must match.
        s.motor.Angre();
        QCOMPARE(s.motor.tabell(), foer);
        QCOMPARE(s.motor.Edit_Flytte_Opp(), planFoer);
        QVERIFY(!s.motor.angrePaa());
        s.sjekkFil();
    }
};

QTEST_GUILESS_MAIN(TstCompetitionScenarios)
#include "tst_competition_scenarios.moc"
