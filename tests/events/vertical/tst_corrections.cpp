/*
 * Tests corrections of marks already entered, deletion of the last mark, changes of the current
 * height and of one athlete's start height, cursor movement, and reopening a finished competition.
 * Most cases click a box with klikkForsok, which puts the engine in Redigeringsmodus, press one
 * key and compare the row's series and result. They then check that lagraTabell matches and that
 * one Angre restores the table. A box is given as row, Omgang counted from 1 and Forsok counted
 * from 0, so {1, 2, 0} is the first attempt at athlete 1's second height. A refused correction
 * shows up as an error text in ScriptedDialogs and an unchanged table.
 */
#include "events/vertical/vertical_fixture.h"

#include <QTest>

namespace {

// Moves the cursor to a box of a card and presses one key.
void rett(Motor &m, int rad, int omgang, int forsok, QChar tast) {
    // The check that follows fails the test if the click did not enter Redigeringsmodus, so a box
    // the engine will not edit is reported here rather than as a wrong series.
    m.motor.klikkForsok(rad, omgang, forsok);
    QCOMPARE(m.motor.modus(), Modus::Redigeringsmodus);
    m.motor.tastetrykk(tast);
}

} // namespace

class TstCorrections : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void markInCorrectionMode_data() {
        QTest::addColumn<QList<QStringList>>("rader");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QList<int>>("boks"); // row, group, attempt
        QTest::addColumn<QString>("tast");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("resultat");
        const QString plan = "150,155,160,165 +5";
        // At the current height.
        QTest::newRow("o becomes x at the current height")
            << QList<QStringList>{{"G-13", "150(o)155()"}, {"G-13", "150(x)"}} << plan
            << QList<int>{1, 1, 0} << "x"
            << "150(x)"
            << "";
        QTest::newRow("a pass becomes x")
            << QList<QStringList>{{"G-13", "150(x-)155()"}, {"G-13", "150(x)"}} << plan
            << QList<int>{1, 1, 1} << "x"
            << "150(xx)"
            << "";
        QTest::newRow("x becomes o, the next height follows")
            << QList<QStringList>{{"G-13", "150(x)"}, {"G-13", "150(x)"}} << plan
            << QList<int>{1, 1, 0} << "o"
            << "150(o)155()"
            << "";
        // A capital 'O' counts as 'o'. The third x becomes a clearance, NM goes and a 155 box
        // opens.
        QTest::newRow("the third x becomes o: back in")
            << QList<QStringList>{{"G-13", "150(xxx)", "NM"}, {"G-13", "150(xx)"}} << plan
            << QList<int>{1, 1, 2} << "O"
            << "150(xxo)155()"
            << "";
        // Changing the o to '-' keeps the 155 box that is already open rather than adding another.
        QTest::newRow("o becomes a pass, next height already there")
            << QList<QStringList>{{"G-13", "150(o)155()"}, {"G-13", "150(x)"}} << plan
            << QList<int>{1, 1, 0} << "-"
            << "150(-)155()"
            << "";
        // '_' is taken as a pass. Row 3 passes 150 before jumping and gets a 155 box.
        QTest::newRow("passing the current height in advance")
            << QList<QStringList>{{"G-13", "150(x)"}, {"G-13", "150()"}, {"G-13", "150()"}} << plan
            << QList<int>{3, 1, 0} << "_"
            << "150(-)155()"
            << "";
        // The third x at 150 ends his series and removes the empty 155 box, and his result becomes
        // 145, his best clearance.
        QTest::newRow("three x at the current height: out")
            << QList<QStringList>{{"G-13", "145(o)150(xxo)155()"}, {"G-13", "145(o)150(xx)"}}
            << "145,150,155 +5" << QList<int>{1, 2, 2} << "x"
            << "145(o)150(xxx)"
            << "145";
        // With the plan 150,155,160,163 +3, a clearance at 160 opens 163, the next height in the
        // plan.
        QTest::newRow("x becomes o where the plan's raise changes")
            << QList<QStringList>{{"G-13", "150(o)155(o)160(x)"}, {"G-13", "150(o)155(o)160(x)"}}
            << "150,155,160,163 +3" << QList<int>{1, 3, 0} << "o"
            << "150(o)155(o)160(o)163()"
            << "";
        // At an earlier height.
        QTest::newRow("o at the second attempt becomes xxo")
            << QList<QStringList>{{"G-13", "150(xo)155(o)160()"}, {"G-13", "150(o)155(o)160()"}}
            << plan << QList<int>{1, 1, 1} << "x"
            << "150(xxo)155(o)160()"
            << "";
        QTest::newRow("first o becomes xo")
            << QList<QStringList>{{"G-13", "150(o)155(o)160()"}, {"G-13", "150(o)155(o)160()"}}
            << plan << QList<int>{1, 1, 0} << "x"
            << "150(xo)155(o)160()"
            << "";
        // A third failure at an earlier height puts him out there. All later heights are dropped
        // and the result is NM.
        QTest::newRow("o at the third attempt becomes xxx: out")
            << QList<QStringList>{{"G-13", "150(xxo)155(o)160()"}, {"G-13", "150(o)155(o)160()"}}
            << plan << QList<int>{1, 1, 2} << "x"
            << "150(xxx)"
            << "NM";
        // A clearance at attempt 0 removes the two later attempts at that height.
        QTest::newRow("x becomes o, later attempts dropped")
            << QList<QStringList>{{"G-13", "150(xxo)155(o)160()"}, {"G-13", "150(o)155(o)160()"}}
            << plan << QList<int>{1, 1, 0} << "o"
            << "150(o)155(o)160()"
            << "";
        QTest::newRow("o becomes a pass")
            << QList<QStringList>{{"G-13", "150(o)155(o)160()"}, {"G-13", "150(o)155(o)160()"}}
            << plan << QList<int>{1, 2, 0} << "-"
            << "150(o)155(-)160()"
            << "";
        // The x already entered at 160 is removed, which leaves an empty 160 box.
        QTest::newRow("pass becomes o at the height before: his marks there go")
            << QList<QStringList>{{"G-13", "150(o)155(-)160(x)"}, {"G-13", "150(o)155(o)160()"}}
            << plan << QList<int>{1, 2, 0} << "o"
            << "150(o)155(o)160()"
            << "";
        // Athlete 1 was out at 160 with 155. With 155 turned into a pass, his result drops to 150.
        QTest::newRow("an out athlete's result follows his best")
            << QList<QStringList>{{"G-13", "150(o)155(o)160(xxx)", "155"},
                                  {"G-13", "150(o)155(o)160(o)165()"}}
            << plan << QList<int>{1, 2, 0} << "-"
            << "150(o)155(-)160(xxx)"
            << "150";
        // When the other athlete is already past 155, the returning athlete ends as 150(o)155(xxx)
        // and is out with 150.
        QTest::newRow("comes back and is out at the next height")
            << QList<QStringList>{{"G-13", "150(xxx)", "NM"}, {"G-13", "150(o)155(o)160()"}} << plan
            << QList<int>{1, 1, 0} << "o"
            << "150(o)155(xxx)"
            << "150";
        // While the competition is still at 155, the same change leaves him 150(o)155(x), still
        // in.
        QTest::newRow("comes back at the current height")
            << QList<QStringList>{{"G-13", "150(xxx)", "NM"}, {"G-13", "150(o)155()"}} << plan
            << QList<int>{1, 1, 0} << "o"
            << "150(o)155(x)"
            << "";
        // Turning the second x at 150 into a pass gives 150(x-) and 155(xx), and the result stays
        // 145.
        QTest::newRow("comes back with fewer failures after earlier ones")
            << QList<QStringList>{{"G-13", "145(xo)150(xxx)", "145"},
                                  {"G-13", "145(o)150(o)155(o)160()"}}
            << "145,150,155,160 +5" << QList<int>{1, 2, 1} << "-"
            << "145(xo)150(x-)155(xx)"
            << "145";
        // Above the current height.
        QTest::newRow("passes the height he waits at")
            << QList<QStringList>{{"G-13", "150(o)155()"}, {"G-13", "150(x)"}} << plan
            << QList<int>{1, 2, 0} << "-"
            << "150(o)155(-)160()"
            << "";
        // Passing 163 opens 165, the plan's next height, rather than a height from the +2 raise.
        QTest::newRow("passes the height he waits at: the plan's raise after it")
            << QList<QStringList>{{"G-13", "150(o)155(o)160(o)163()"},
                                  {"G-13", "150(o)155(o)160(x)"}}
            << "150,155,160,163,165 +2" << QList<int>{1, 4, 0} << "-"
            << "150(o)155(o)160(o)163(-)165()"
            << "";
    }

    void markInCorrectionMode() {
        QFETCH(QList<QStringList>, rader);
        QFETCH(QString, plan);
        QFETCH(QList<int>, boks);
        QFETCH(QString, tast);
        QFETCH(QString, serie);
        QFETCH(QString, resultat);
        Motor m;
        m.start(hoydeTabell(rader), plan);
        // foer is taken before the correction so that one Angre can be checked to restore the
        // whole table.
        const Table foer = m.motor.tabell();
        rett(m, boks[0], boks[1], boks[2], tast[0]);
        QCOMPARE(m.serie(boks[0]), serie);
        QCOMPARE(m.res(boks[0]), resultat);
        QCOMPARE(m.lagraTabell, m.motor.tabell());
        m.motor.Angre();
        QCOMPARE(m.motor.tabell(), foer);
    }

    void refusedCorrection() {
        Motor m;
        const Table t = hoydeTabell(
            {{"G-13", "140(o)145(xx-)150(o)155()"}, {"G-13", "140(o)145(o)150(o)155()"}});
        m.start(t, "140,145,150,155 +5");
        // At 145 he has xx-, so an x at 150 would follow two failures and a pass. The engine shows
        // its error, leaves the table untouched and offers no undo.
        rett(m, 1, 3, 0, 'x');
        QCOMPARE(m.dialogs.texts(), QStringList({"Uloveleg antal riv på rad!!"}));
        QCOMPARE(m.dialogs.shown.first().kind, ScriptedDialogs::Error);
        QCOMPARE(m.motor.tabell(), t);
        QVERIFY(!m.motor.angrePaa());
    }

    void refusedAtTheCurrentHeightToo() {
        Motor m;
        const Table t = hoydeTabell(
            {{"G-13", "140(o)145(xx-)150(xxx)", "140"}, {"G-13", "140(o)145(o)150(x)"}});
        m.start(t, "140,145,150 +5");
        QCOMPARE(m.motor.HoydenViHopperPaa(), 150);
        // With 145(xx-), even a clearance in place of the third x at 150 is refused with the same
        // text, and the table stays as it was.
        rett(m, 1, 3, 2, 'o');
        QCOMPARE(m.dialogs.texts(), QStringList({"Uloveleg antal riv på rad!!"}));
        QCOMPARE(m.motor.tabell(), t);
    }

    void theSameMarkAgainChangesNothing() {
        Motor m;
        const Table t = hoydeTabell({{"G-13", "150(-)155(x)"}, {"G-13", "150(o)155()"}});
        m.start(t, "150,155 +5");
        // Typing '-' over an existing '-' leaves the table identical, including the later x at
        // 155.
        rett(m, 1, 1, 0, '-');
        QCOMPARE(m.motor.tabell(), t);
    }

    void deleteTheLastMark_data() {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QList<int>>("boks");
        QTest::addColumn<QString>("etter");
        QTest::newRow("last failure") << "150(o)155(xx)" << QList<int>{1, 2, 1} << "150(o)155(x)";
        // Deleting the o at 150 also removes the empty 155 box after it.
        QTest::newRow("clearance before the waiting height")
            << "150(o)155()" << QList<int>{1, 1, 0} << "150()";
        // Deleting at a box that does not hold the last mark changes nothing.
        QTest::newRow("not the last mark")
            << "150(o)155(xx)" << QList<int>{1, 2, 0} << "150(o)155(xx)";
        QTest::newRow("an out athlete is back in")
            << "150(xxx)" << QList<int>{1, 1, 2} << "150(xx)";
    }

    void deleteTheLastMark() {
        QFETCH(QString, serie);
        QFETCH(QList<int>, boks);
        QFETCH(QString, etter);
        Motor m;
        // ute marks the case whose row starts out with NM.
        const bool ute = serie == "150(xxx)";
        m.start(hoydeTabell({{"G-13", serie, ute ? "NM" : ""}, {"G-13", "150(o)155(x)"}}),
                "150,155 +5");
        m.motor.klikkForsok(boks[0], boks[1], boks[2]);
        m.motor.slettSisteMerke();
        QCOMPARE(m.serie(1), etter);
        // The result must be cleared, and the table must match lagraTabell, only when a mark was
        // actually removed.
        if (etter != serie) {
            QCOMPARE(m.res(1), QString());
            QCOMPARE(m.lagraTabell, m.motor.tabell());
        }
    }

    void deleteOnlyInCorrectionMode() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "150(x)"}, {"G-13", "150()"}}), "150,155 +5");
        // Without a click the engine is not in Redigeringsmodus, and slettSisteMerke leaves the
        // series alone.
        m.motor.slettSisteMerke();
        QCOMPARE(m.serie(1), QString("150(x)"));
    }

    void changeTheCurrentHeight() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "145(o)150()"},
                             {"G-13", "145(xo)150()"},
                             {"G-13", "145(xxx)", "NM"},
                             {"G-13", "160()"}}),
                "140,145,150,155 +5");
        QVERIFY(m.motor.endreHopphoydePaa());
        // minst is 146, one above the 145 already jumped, and start is the current height 150, so
        // 145 itself is refused.
        QCOMPARE(m.motor.endreHoydeGrenser().minst, 146);
        QCOMPARE(m.motor.endreHoydeGrenser().start, 150);
        QVERIFY(!m.motor.endreHopphoyde(145));
        QVERIFY(m.motor.endreHopphoyde(152));
        // The change to 152 rewrites the empty 150 boxes and also row 4's later 160 entry. Athlete
        // 3, who is out, keeps his series.
        QCOMPARE(serier(m.motor.tabell()),
                 QStringList({"145(o)152()", "145(xo)152()", "145(xxx)", "152()"}));
        // After the change the plan is no longer active and the raise is 7, so athlete 1's
        // clearance opens 152 + 7 = 159.
        QVERIFY(!m.motor.HopphoyderAktiv());
        QCOMPARE(m.motor.FlyttOppInterval(), 7);
        QCOMPARE(m.motor.HoydenViHopperPaa(), 152);
        QCOMPARE(m.lagraTabell, m.motor.tabell());
        m.tast("o");
        QCOMPARE(m.serie(1), QString("145(o)152(o)159()"));
    }

    void changeTheHeightBeforeAnyoneJumped() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "150()"}, {"G-13", "150()"}}), "150,155 +5");
        // Before anyone has jumped, the change applies to every row. Angre restores 150 and the
        // active plan.
        QVERIFY(m.motor.endreHopphoyde(152));
        QCOMPARE(serier(m.motor.tabell()), QStringList({"152()", "152()"}));
        m.motor.Angre();
        QCOMPARE(serier(m.motor.tabell()), QStringList({"150()", "150()"}));
        QVERIFY(m.motor.HopphoyderAktiv());
    }

    void oneAthletesStartHeight() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "120()"}, {"G-13", "120()"}, {"G-13", "120()"}}),
                "120,125,130 +3");
        // Each right arrow raises row 2's start by one plan step: 120, then 125, then 130, then
        // 133 from the +3 raise.
        QVERIFY(m.motor.startEndreStarthoyde(2));
        QCOMPARE(m.motor.modus(), Modus::Endre_hoyde_modus);
        m.motor.piltast(Piltast::Hogre, 20);
        m.motor.piltast(Piltast::Hogre, 20);
        m.motor.piltast(Piltast::Hogre, 20);
        QCOMPARE(m.serie(2), QString("133()"));
        QCOMPARE(m.lagraTabell, m.motor.tabell());
        m.motor.piltast(Piltast::Venstre, 20);
        QCOMPARE(m.serie(2), QString("130()"));
        // Down moves to row 3. Lowering him below the plan's first height gives 115 and puts 115
        // at the front of the plan, and that plan is what gets stored.
        m.motor.piltast(Piltast::Ned, 20);
        QCOMPARE(m.motor.SkalHoppeNr(), 3);
        m.motor.piltast(Piltast::Venstre, 20);
        QCOMPARE(m.serie(3), QString("115()"));
        QCOMPARE(m.motor.Edit_Flytte_Opp(), QString("115,120,125,130 +3"));
        QCOMPARE(m.lagraPlan, QString("115,120,125,130 +3"));
        // Angre takes back the plan change, and escape returns to Inntastingsmodus with row 1 due.
        m.motor.Angre();
        QCOMPARE(m.motor.Edit_Flytte_Opp(), QString("120,125,130 +3"));
        m.motor.escape();
        QCOMPARE(m.motor.modus(), Modus::Inntastingsmodus);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
    }

    void startHeightThatIsNoNumberCountsAs100() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "120()"}, {"G-13", "abc()"}}), "120,125 +5");
        QVERIFY(m.motor.startEndreStarthoyde(2));
        // "abc" is not a number and counts as 100, so one raise of +5 gives 105.
        QVERIFY(m.motor.hevStarthoyde());
        QCOMPARE(m.serie(2), QString("105()"));
    }

    void heightChangeInSecretariatModeTouchesTheCardOnly() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "120(o)125()"}, {"G-13", "120(o)125()"}}), "120,125,130 +5");
        m.motor.settSekretariatModus(true);
        QVERIFY(m.motor.endreHopphoydePaa());
        // In secretariat mode the change to 127 touches only row 1's card, and row 2 keeps 125.
        QVERIFY(m.motor.endreHopphoyde(127));
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)127()", "120(o)125()"}));
        QCOMPARE(m.motor.HoydenViHopperPaa(), 127);
        m.motor.settSekretariatModus(false);
        QCOMPARE(m.motor.SkalHoppeNr(), 2); // back to the lowest height
    }

    void startHeightNotBelowTheCurrentHeightOnceStarted() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "120(o)125()"}, {"G-13", "125()"}, {"G-13", "120(o)125(x)"}}),
                "120,125,130 +5");
        // Athlete 1 has already cleared 120, so his start cannot change. Athlete 2 enters at the
        // current height 125: he cannot go below it, can be raised to 130 and can come back down
        // to 125.
        QVERIFY(!m.motor.startEndreStarthoyde(1));
        QVERIFY(m.motor.startEndreStarthoyde(2));
        QVERIFY(!m.motor.senkStarthoyde());
        QCOMPARE(m.serie(2), QString("125()"));
        QVERIFY(m.motor.hevStarthoyde());
        QCOMPARE(m.serie(2), QString("130()"));
        QVERIFY(m.motor.senkStarthoyde());
        QCOMPARE(m.serie(2), QString("125()"));
    }

    void cursorMoves() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "150(o)155(x)"}, {"G-13", "150(xo)155()"}}), "150,155 +5");
        // Row 2 is due at group 2, attempt 0. Moving left enters Redigeringsmodus on group 1,
        // attempt 2, and hopparLinje is empty while editing.
        QCOMPARE(QList<int>({m.motor.SkalHoppeNr(), m.motor.Omgang(), m.motor.Forsok()}),
                 QList<int>({2, 2, 0}));
        m.motor.piltast(Piltast::Venstre, 3);
        QCOMPARE(m.motor.modus(), Modus::Redigeringsmodus);
        QCOMPARE(QList<int>({m.motor.Omgang(), m.motor.Forsok()}), QList<int>({1, 2}));
        QCOMPARE(m.motor.hopparLinje(), QString());
        // Moving right from there returns to the due box and to Inntastingsmodus.
        m.motor.piltast(Piltast::Hogre, 3);
        QCOMPARE(m.motor.modus(), Modus::Inntastingsmodus);
        // Moving up goes to row 1 at group 2, attempt 0, in Redigeringsmodus.
        m.motor.piltast(Piltast::Opp, 3);
        QCOMPARE(m.motor.modus(), Modus::Redigeringsmodus);
        QCOMPARE(QList<int>({m.motor.SkalHoppeNr(), m.motor.Omgang(), m.motor.Forsok()}),
                 QList<int>({1, 2, 0}));
        m.motor.piltast(Piltast::Hogre, 2);
        m.motor.piltast(Piltast::Hogre, 2);
        m.motor.piltast(Piltast::Hogre, 2); // no fourth height field on this card
        QCOMPARE(QList<int>({m.motor.Omgang(), m.motor.Forsok()}), QList<int>({2, 2}));
        m.motor.piltast(Piltast::Opp, 3); // already on row 1
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        // Moving down from row 1 returns to the due box and to Inntastingsmodus.
        m.motor.piltast(Piltast::Ned, 3);
        QCOMPARE(m.motor.modus(), Modus::Inntastingsmodus);
        QCOMPARE(QList<int>({m.motor.SkalHoppeNr(), m.motor.Omgang(), m.motor.Forsok()}),
                 QList<int>({2, 2, 0}));
        // A click on any other box enters Redigeringsmodus. A click on the due box, row 2, group
        // 2, attempt 0, leaves it, and gjerKlarLinje then names row 1.
        m.motor.klikkForsok(1, 1, 0);
        QCOMPARE(m.motor.modus(), Modus::Redigeringsmodus);
        m.motor.klikkForsok(2, 2, 0);
        QCOMPARE(m.motor.modus(), Modus::Inntastingsmodus);
        QCOMPARE(m.motor.gjerKlarLinje(), QString("Fornamn1 Etternamn1 gjer seg klar"));
    }

    void reopenATiedCompetition() {
        Motor m;
        const QStringList delt{"G-13", "150(o)155(xxx)", "150", "1"};
        m.start(hoydeTabell({delt, delt}), "150,155 +5");
        // A jump-off is offered for the two athletes tied for place 1, and Redigerstartmappe1Click
        // withdraws that offer.
        QVERIFY(m.motor.klargjerOmhoppPaa());
        m.motor.Redigerstartmappe1Click();
        QVERIFY(!m.motor.klargjerOmhoppPaa());
        // The click on row 2 turns 150(o) into 150(xo), which breaks the tie: places 1 and 2, and
        // no jump-off is offered.
        rett(m, 2, 1, 0, 'x'); // an ordinary correction, not a jump-off mark
        QCOMPARE(m.motor.tabell().cell(2, FieldColumn::Lister), QString("150(xo)155(xxx)"));
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2"}));
        QVERIFY(!m.motor.klargjerOmhoppPaa());
    }

    void reopenAFinishedCompetition() {
        Motor m;
        m.start(hoydeTabell({{"G-13", "150(o)155(xxx)", "150", "1"}, {"G-13", "150(xxx)", "NM"}}),
                "150,155 +5");
        QVERIFY(m.motor.redigerStartmappePaa());
        m.motor.piltast(Piltast::Venstre, 20);
        // Before reopening, the arrow key has no effect on a finished competition.
        QCOMPARE(m.motor.Forsok(), 0); // finished: the cursor does not move
        // Reopening shows the message through ScriptedDialogs and marks the competition as no
        // longer finished.
        m.motor.Redigerstartmappe1Click();
        QVERIFY(!m.motor.KonkuranseErFerdig());
        QCOMPARE(m.dialogs.texts(),
                 QStringList({"For å gjera endringar på ein utøvar så må du først sletta siste riv "
                              "på utøvaren!"}));
        // Deleting row 1's third x at 155 clears his result. After escape he is due, and his
        // clearance at 155 opens 160.
        m.motor.klikkForsok(1, 2, 2);
        m.motor.slettSisteMerke();
        QCOMPARE(m.serie(1), QString("150(o)155(xx)"));
        QCOMPARE(m.res(1), QString());
        m.motor.escape();
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.tast("o");
        QCOMPARE(m.serie(1), QString("150(o)155(xxo)160()"));
    }
};

QTEST_GUILESS_MAIN(TstCorrections)
#include "tst_corrections.moc"
