/*
 * Checks that the vertical jump engine keeps to the competition rules even when a table is reached
 * by an unusual path. Each test builds a Motor, loads a table made by hoydeTabell with a height
 * plan string, and drives the engine with typed marks, clicks, arrow keys, undo, withdrawals and
 * jump-off calls. It then compares SkalHoppeNr, HoydenViHopperPaa, the series, the results and the
 * placings with fixed values. A series is a string of heights, each followed by its marks in
 * parentheses, so "120(o)125()" is a clearance at 120 and an empty box at 125. Several tests also
 * compare lagraTabell with the engine's table after a change.
 */
#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_fixture.h"

#include <QTest>

// The rules of the competition hold whatever path led to a table: after
// corrections, undo, height changes, a withdrawal, a jump-off and a late entry
// the athlete due, the current height, the series, the results and the
// placings are the ones the rules give.
class TstCompetitionRules : public QObject {
    Q_OBJECT

    // The athlete due by the rules, as a fresh engine finds him in the same table.
    static int dueByTheRules(const Motor &m) {
        // The second engine gets only the table and the plan string, so no cursor or mode state
        // that the tested engine has built up can affect its answer.
        Motor fersk;
        fersk.start(m.motor.tabell(), m.motor.Edit_Flytte_Opp());
        return fersk.motor.SkalHoppeNr();
    }

  private Q_SLOTS:
    // Gives two ways of leaving correction mode: the up arrow, or a click on row 1, group 2,
    // attempt 0. Both must end in Inntastingsmodus with row 1 due.
    void aCorrectionMovesTheCurrentHeightToTheAthleteDue_data() {
        QTest::addColumn<bool>("medKlikk");
        QTest::newRow("arrow up") << false;
        QTest::newRow("click on the due box") << true;
    }

    void aCorrectionMovesTheCurrentHeightToTheAthleteDue() {
        QFETCH(bool, medKlikk);
        Motor m;
        m.start(hoydeTabell({{"G-15", "120()"}, {"G-15", "120()"}}), "120,125,130 +5");
        // Athlete 1 clears 120 and athlete 2 fails once. The left arrow then moves the cursor back
        // onto athlete 2's x, which puts the engine in Redigeringsmodus.
        m.tast("ox");
        m.motor.piltast(Piltast::Venstre, 20);
        QCOMPARE(m.motor.modus(), Modus::Redigeringsmodus);
        // Turning athlete 2's x into o leaves both clear at 120, so the current height moves to
        // 125 while the cursor is still in correction mode.
        m.tast("o");
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125()", "120(o)125()"}));
        QCOMPARE(m.motor.HoydenViHopperPaa(), 125);
        // Either way out must hand the turn to row 1, the first athlete at the new height 125.
        if (medKlikk)
            m.motor.klikkForsok(1, 2, 0);
        else
            m.motor.piltast(Piltast::Opp, 20);
        QCOMPARE(m.motor.modus(), Modus::Inntastingsmodus);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.tast("o");
        QCOMPARE(m.serie(1), QString("120(o)125(o)130()"));
        // After escape the engine is not in OmhoppMode, and a '-' for row 2 is accepted as a pass
        // at 125.
        m.motor.escape();
        QVERIFY(!m.motor.OmhoppMode());
        QCOMPARE(m.motor.tastetrykk('-'), Tastesvar::Registrert);
        QCOMPARE(m.serie(2), QString("120(o)125(-)130()"));
    }

    void undoIntoAStartedHeightForbidsAHeightChange() {
        Motor m;
        m.start(hoydeTabell({{"G-15", "120()"}, {"G-15", "120()"}}), "120,125,130,133,136 +3");
        // Athlete 1 clears 120, and athlete 2 fails twice and then clears. Undo takes back only
        // that clearance, so 120 is again a height in progress.
        m.tast("oxxo");
        QVERIFY(m.motor.endreHopphoydePaa());
        m.motor.Angre();
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125()", "120(xx)"}));
        // Once athlete 2 is back at 120(xx), both the check and endreHopphoyde(121) refuse a
        // height change, while the plan stays active and unchanged.
        QVERIFY(!m.motor.endreHopphoydePaa());
        QVERIFY(!m.motor.endreHopphoyde(121));
        QVERIFY(m.motor.HopphoyderAktiv());
        QCOMPARE(m.motor.Edit_Flytte_Opp(), QString("120,125,130,133,136 +3"));
        // When athlete 2 clears 120 again, the competition moves on to 125, where nobody has
        // jumped, and a height change is allowed again.
        m.tast("o");
        QVERIFY(m.motor.endreHopphoydePaa());
    }

    void aHeightChangeTakesTheAthletesWithoutMarksAlong() {
        Motor m;
        m.start(hoydeTabell({{"G-15", "120(o)125()"}, {"G-15", "130()"}, {"G-15", "120(o)125()"}}),
                "120,125,130 +5");
        // Athletes 1 and 3 wait at 125 and athlete 2 enters at 130. Raising to 135 rewrites the
        // empty box of all three to 135 and keeps their earlier marks.
        QVERIFY(m.motor.endreHopphoyde(135));
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)135()", "135()", "120(o)135()"}));
        QCOMPARE(m.motor.HoydenViHopperPaa(), 135);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        QCOMPARE(m.lagraTabell, m.motor.tabell());
    }

    // Athlete 1 went out at 120; athlete 2 cleared it and waits at 125.
    void outAfterThreeFailuresWhateverTheCorrection() {
        Motor m;
        m.start(hoydeTabell({{"G-15", "120(xxx)", "NM"}, {"G-15", "120(o)125()"}}),
                "120,125,130 +5");
        QCOMPARE(m.motor.HoydenViHopperPaa(), 125);
        // Clicking group 1, attempt 2 and typing '-' replaces the third x with a pass. The
        // expected series moves one failure to 125 as 120(xx-)125(x), and the result stays NM.
        m.motor.klikkForsok(1, 1, 2);
        m.tast("-");
        QCOMPARE(m.serie(1), QString("120(xx-)125(x)"));
        QCOMPARE(m.res(1), QString("NM"));
        m.motor.escape();
        // With athlete 1 out, escape hands the turn to athlete 2. His three failures at 125 end
        // the competition, and the final table lists him first.
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        m.tast("xxx");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125(xxx)", "120(xx-)125(x)"}));
        QCOMPARE(resultat(m.motor.tabell()), QStringList({"120", "NM"}));
    }

    void aPassAfterDeleteOpensTheNextHeight() {
        Motor m;
        m.start(hoydeTabell({{"G-15", "120(xxx)", "NM"}, {"G-15", "120(o)125()"}}),
                "120,125,130 +5");
        m.motor.klikkForsok(1, 1, 2);
        // Deleting the third x leaves athlete 1 with 120(xx). Moving left puts the cursor on the
        // second x, and '-' there gives 120(x-) and opens an empty 125 box.
        m.motor.slettSisteMerke();
        QCOMPARE(m.serie(1), QString("120(xx)"));
        m.motor.piltast(Piltast::Venstre, 20);
        m.tast("-");
        QCOMPARE(m.serie(1), QString("120(x-)125()"));
        m.motor.escape();
        // Both athletes are now at 125 with row 1 due. The two x marks go one to each athlete,
        // after which row 1 is due again.
        QCOMPARE(m.motor.HoydenViHopperPaa(), 125);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.tast("xx");
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(x-)125(x)", "120(o)125(x)"}));
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
    }

    void aWithdrawnAthletesResultFollowsHisSeries() {
        Motor m;
        m.start(hoydeTabell({{"G-15", "120()"}, {"G-15", "120()"}}), "120,125,130 +5");
        m.tast("ox");
        // Withdrawing athlete 1 after his clearance keeps his result at 120.
        m.motor.avbrytKonkuransen(1);
        QCOMPARE(m.res(1), QString("120"));
        // Correcting his only clearance to x makes the result follow the series and turn to NM, so
        // a withdrawal does not freeze the result.
        m.motor.klikkForsok(1, 1, 0);
        m.tast("x");
        QCOMPARE(m.serie(1), QString("120(x)"));
        QCOMPARE(m.res(1), QString("NM"));
        m.motor.escape();
        // Athlete 2's two further failures finish the competition. Nobody cleared a height, so
        // both results are NM and no placings are given.
        m.tast("xx");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(resultat(m.motor.tabell()), QStringList({"NM", "NM"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"", ""}));
    }

    void declinedJumpOff_data() {
        // Two rows tie at 150 with place 1, and the third row, with 150(xo), keeps place 3. If one
        // athlete declines and the other clears, the second athlete moves to the top and wins. If
        // both decline, the order stays and both share place 1.
        QTest::addColumn<bool>("beggeAvbryt");
        QTest::addColumn<QStringList>("startnr");
        QTest::addColumn<QStringList>("plasser");
        QTest::newRow("one declines, the other clears")
            << false << QStringList{"2", "1", "3"} << QStringList{"1", "2", "3"};
        QTest::newRow("both decline")
            << true << QStringList{"1", "2", "3"} << QStringList{"1", "1", "3"};
    }

    void declinedJumpOff() {
        QFETCH(bool, beggeAvbryt);
        QFETCH(QStringList, startnr);
        QFETCH(QStringList, plasser);
        const QStringList delt{"G-15", "150(o)155(xxx)", "150", "1"};
        Motor m;
        m.start(hoydeTabell({delt, delt, {"G-15", "150(xo)155(xxx)", "150", "3"}}), "150,155 +5");
        // Omhopp2Click starts the jump-off with row 1 due, and withdrawing him passes the turn to
        // row 2.
        m.motor.Omhopp2Click();
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.motor.avbrytKonkuransen(1);
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        if (beggeAvbryt)
            m.motor.avbrytKonkuransen(2);
        else
            m.tast("o");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(::startnr(m.motor.tabell()), startnr);
        QCOMPARE(::plasser(m.motor.tabell()), plasser);
        QCOMPARE(m.lagraTabell, m.motor.tabell());
    }

    void aLateEntrantTakesHisTurn() {
        Motor m;
        // Athlete 2 has an empty series. On start he gets a box at the current height 125, and
        // this must already match lagraTabell.
        m.start(hoydeTabell({{"G-15", "120(o)125(xx)"}, {"G-15", ""}}), "120,125,130 +5");
        QCOMPARE(m.serie(2), QString("125()"));
        QCOMPARE(m.lagraTabell, m.motor.tabell());
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        // After his x he has one attempt at 125 against athlete 1's two, and he stays due. Only
        // after his clearance does row 1 become due for a third attempt.
        m.tast("x");
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        m.tast("o");
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.tast("x"); // out: he moves below the one still in
        QCOMPARE(resultat(m.motor.tabell()), QStringList({"", "120"}));
        QCOMPARE(m.serie(1), QString("125(xo)130()"));
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        // Athlete 2 is alone at 130 and nobody has jumped there yet, so a height change is
        // allowed.
        QCOMPARE(m.motor.HoydenViHopperPaa(), 130);
        QVERIFY(m.motor.endreHopphoydePaa());
    }

    void aCorrectionAfterADecidedJumpOff() {
        const QStringList delt{"G-15", "120(o)125(xxx)", "120", "1"};
        Motor m;
        // The two tied rows go to a jump-off that "ox" decides, giving places 1, 2 and 3. omhopp
        // keeps their two series for the later check.
        m.start(hoydeTabell({delt, delt, {"G-15", "120(xo)125(xxx)", "120", "3"}}), "120,125 +5");
        m.motor.Omhopp2Click();
        m.tast("ox");
        QVERIFY(m.motor.KonkuranseErFerdig());
        const QStringList omhopp = serier(m.motor.tabell()).mid(0, 2);
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2", "3"}));
        // Redigerstartmappe1Click reopens the finished competition. Deleting row 3's third x at
        // 125 gives him 120(xo)125(xx) and a third attempt.
        m.motor.Redigerstartmappe1Click();
        m.motor.klikkForsok(3, 2, 2);
        m.motor.slettSisteMerke();
        QCOMPARE(m.serie(3), QString("120(xo)125(xx)"));
        m.motor.escape();
        QVERIFY(!m.motor.OmhoppMode());
        QCOMPARE(m.motor.SkalHoppeNr(), 3);
        QCOMPARE(m.motor.Forsok(), 2);
        QCOMPARE(m.motor.HoydenViHopperPaa(), 125);
        // His third failure ends the competition again. The jump-off series and the placings must
        // be as they were, and no new jump-off is offered.
        m.tast("x");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(serier(m.motor.tabell()).mid(0, 2), omhopp);
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2", "3"}));
        QVERIFY(!m.motor.klargjerOmhoppPaa());
    }

    // A jump-off whose bar came down below the tied height: the correction of
    // another athlete leaves its order as it was.
    void aJumpOffBelowTheTiedHeightStaysDecided() {
        const QStringList delt{"G-15", "120(o)125(xxx)", "120", "1"};
        Motor m;
        m.start(hoydeTabell({delt, delt, {"G-15", "120(xo)125(xxx)", "120", "3"}}), "120,125 +5");
        m.motor.Omhopp2Click();
        m.tast("xx"
               "xx"
               "xx"
               "xo"); // 125, 123, 121, then 119: the second clears
        QVERIFY(m.motor.KonkuranseErFerdig());
        // The second athlete won the jump-off, so the start numbers read 2, 1, 3.
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"2", "1", "3"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2", "3"}));
        // Reopening and re-entering row 3's last failure must neither re-run nor reorder the
        // decided jump-off.
        m.motor.Redigerstartmappe1Click();
        m.motor.klikkForsok(3, 2, 2);
        m.motor.slettSisteMerke();
        m.motor.escape();
        QCOMPARE(m.motor.SkalHoppeNr(), 3);
        m.tast("x");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"2", "1", "3"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2", "3"}));
        QVERIFY(!m.motor.klargjerOmhoppPaa());
    }

    void noHeightChangeBeforeTheHeightsAreSet() {
        Motor m;
        // With no plan string and empty series, no height change is possible, for 1 or for 0. The
        // series stay empty and lagringar stays 0.
        m.start(hoydeTabell({{"G-15", ""}, {"G-15", ""}}), QString());
        QVERIFY(!m.motor.endreHopphoydePaa());
        QVERIFY(!m.motor.endreHopphoyde(1));
        QVERIFY(!m.motor.endreHopphoyde(0));
        QCOMPARE(serier(m.motor.tabell()), QStringList({"", ""}));
        QCOMPARE(m.lagringar, 0);
    }

    void aHeightChangeStaysOnThePlan() {
        Motor m;
        m.start(hoydeTabell({{"G-15", "120()"}, {"G-15", "120()"}}), "120,125,130 +5");
        QVERIFY(m.motor.endreHopphoydePaa());
        // The lowest allowed height is 120, the plan's first height, so 119 is refused and 122 is
        // accepted. Both empty boxes move to 122, and a fresh engine also finds row 1 due.
        QCOMPARE(m.motor.endreHoydeGrenser().minst, 120);
        QVERIFY(!m.motor.endreHopphoyde(119));
        QVERIFY(m.motor.endreHopphoyde(122));
        QCOMPARE(serier(m.motor.tabell()), QStringList({"122()", "122()"}));
        QCOMPARE(dueByTheRules(m), 1);
    }
};

// QTEST_GUILESS_MAIN builds a main that runs every private slot without a GUI application. The moc
// include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstCompetitionRules)
#include "tst_competition_rules.moc"
