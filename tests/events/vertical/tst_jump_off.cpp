/*
 * Tests the jump-off used when first place is shared within one class. The Motor fixture starts
 * the engine on a table and a plan, Omhopp2Click begins the jump-off, and tast feeds marks. After
 * each step the tests check series, results, places, the due row, the bar height and the saved
 * table lagraTabell.
 */
#include "events/vertical/vertical_fixture.h"

#include <QTest>

namespace {

// A row tied for first, giving class, series, result and place.
const QStringList delt{"G-13", "145(o)150(o)155(xxx)", "150", "1"};

// Three tied rows, plus a fourth athlete who failed at 150 and is placed fourth on 145.
Table tre() {
    return hoydeTabell({delt, delt, delt, {"G-13", "145(o)150(xxx)", "145", "4"}});
}

} // namespace

class TstJumpOff : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Starting the jump-off blanks the tied rows' results and places, appends an empty 155 group
    // to each series, sets the raise interval to 2 and calls row 1. The stored table follows the
    // engine's.
    void jumpOffOfThreeWithTheBarDownAndUp() {
        Motor m;
        m.start(tre(), "145,150,155 +5");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QVERIFY(m.motor.OmhoppMode());
        QVERIFY(m.motor.klargjerOmhoppPaa());
        m.motor.Omhopp2Click();
        QVERIFY(!m.motor.KonkuranseErFerdig());
        QCOMPARE(serier(m.motor.tabell()).first(), QString("145(o)150(o)155(xxx)155()"));
        QCOMPARE(resultat(m.motor.tabell()), QStringList({"", "", "", "145"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"", "", "", "4"}));
        QCOMPARE(m.motor.FlyttOppInterval(), 2);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        QCOMPARE(m.lagraTabell, m.motor.tabell());

        // A pass is refused during a jump-off with the help answer.
        QCOMPARE(m.motor.tastetrykk('-'), Tastesvar::OmhoppHjelp);
        m.tast("xxX"); // nobody clears 155: down to 153
        QCOMPARE(m.motor.HoydenViHopperPaa(), 153);
        QCOMPARE(resultat(m.motor.tabell()), QStringList({"", "", "", "145"}));
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.tast("oOx"); // two clear 153, the third fails and is third
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"1", "2", "3", "4"}));
        // The athlete who failed 153 is out with his result from the competition, 150, and place
        // 3. The rows stay in start order while the bar goes back up by 2 to 155.
        QCOMPARE(resultat(m.motor.tabell()), QStringList({"", "", "150", "145"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"", "", "3", "4"}));
        QCOMPARE(m.serie(1), QString("145(o)150(o)155(xxx)155(x)153(o)155()"));
        QCOMPARE(m.serie(3), QString("145(o)150(o)155(xxx)155(x)153(x)"));
        QCOMPARE(m.motor.HoydenViHopperPaa(), 155);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);

        m.tast("xo"); // one clears 155: decided
        QVERIFY(m.motor.KonkuranseErFerdig());
        // Once decided, the rows are sorted by place. Start number 2 cleared 155 and is first; the
        // runner-up gets the last height he cleared, 153.
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"2", "1", "3", "4"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(resultat(m.motor.tabell()), QStringList({"155", "153", "150", "145"}));
        // A decided jump-off can't be prepared again, and marks after it are ignored.
        QVERIFY(!m.motor.klargjerOmhoppPaa());
        QCOMPARE(m.motor.tastetrykk('o'), Tastesvar::Ignorert);
        QCOMPARE(m.lagraTabell, m.motor.tabell());

        // A restart on the finished table with the plan from Edit_Flytte_Opp stays out of jump-off
        // mode.
        m.start(m.motor.tabell(), m.motor.Edit_Flytte_Opp());
        QVERIFY(!m.motor.OmhoppMode());
        QVERIFY(!m.motor.klargjerOmhoppPaa());
    }

    // When nobody clears the first jump-off height, the bar drops 2 (to 153) in both high jump
    // events and 5 (to 150) in pole vault.
    void barGoesDownWhenNobodyClears_data() {
        QTest::addColumn<int>("oevelse");
        QTest::addColumn<int>("ned");
        QTest::newRow("high jump") << int(Hoppoevelse::Hoyde) << 153;
        QTest::newRow("standing high jump") << int(Hoppoevelse::HoydeUtenTillop) << 153;
        QTest::newRow("pole vault") << int(Hoppoevelse::Stav) << 150;
    }

    void barGoesDownWhenNobodyClears() {
        QFETCH(int, oevelse);
        QFETCH(int, ned);
        Motor m;
        m.start(hoydeTabell({delt, delt}), "145,150,155 +5", Hoppoevelse(oevelse));
        m.motor.Omhopp2Click();
        m.tast("xx");
        QCOMPARE(m.motor.HoydenViHopperPaa(), ned);
        QCOMPARE(m.serie(2), QString("145(o)150(o)155(xxx)155(x)%1()").arg(ned));
        m.tast("xo");
        QVERIFY(m.motor.KonkuranseErFerdig());
        // Row 2 cleared the lowered bar after row 1 failed, so he is sorted first.
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"2", "1"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2"}));
    }

    // The correction cursor edits only the jump-off group and only with jump-off marks. Escape
    // leaves correction mode and gives back the due athlete, row 2.
    void correctionDuringTheJumpOff() {
        Motor m;
        m.start(hoydeTabell({delt, delt}), "145,150,155 +5");
        m.motor.Omhopp2Click();
        m.tast("o");
        m.motor.piltast(Piltast::Opp, 20); // row 1, his last mark: correction mode
        QCOMPARE(m.motor.modus(), Modus::Redigeringsmodus);
        // The cursor is on row 1, group 4 (the jump-off 155), attempt 0.
        QCOMPARE(QList<int>({m.motor.SkalHoppeNr(), m.motor.Omgang(), m.motor.Forsok()}),
                 QList<int>({1, 4, 0}));
        m.tast("X");
        QCOMPARE(m.serie(1), QString("145(o)150(o)155(xxx)155(x)"));
        m.tast("-"); // not a jump-off mark
        QCOMPARE(m.serie(1), QString("145(o)150(o)155(xxx)155(x)"));
        m.motor.piltast(Piltast::Venstre, 20); // an earlier group: nothing changes there
        m.tast("o");
        QCOMPARE(m.serie(1), QString("145(o)150(o)155(xxx)155(x)"));
        m.motor.escape();
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        QVERIFY(m.motor.OmhoppMode());
    }

    // A jump-off already in the table is found again on a restart. There the pole vault interval
    // of 5 applies and row 2, whose 155 group is still empty, is called. Once he clears, the bar
    // goes to 160.
    void reopenedDuringAJumpOff() {
        Motor m;
        m.start(hoydeTabell({delt, delt}), "145,150,155 +5", Hoppoevelse::Stav);
        m.motor.Omhopp2Click();
        m.tast("o");
        m.start(m.motor.tabell(), m.motor.Edit_Flytte_Opp(), Hoppoevelse::Stav);
        QVERIFY(m.motor.OmhoppMode());
        QCOMPARE(m.motor.FlyttOppInterval(), 5);
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        m.tast("o");
        QCOMPARE(m.motor.HoydenViHopperPaa(), 160);
    }

    // Angre right after starting the jump-off restores the tied table in both the engine and the
    // stored copy, so the jump-off can be started again.
    void undoTheStartOfTheJumpOff() {
        Motor m;
        m.start(hoydeTabell({delt, delt}), "145,150,155 +5");
        m.motor.Omhopp2Click();
        m.motor.Angre();
        QCOMPARE(m.motor.tabell(), hoydeTabell({delt, delt}));
        QVERIFY(m.motor.KonkuranseErFerdig());
        QVERIFY(m.motor.klargjerOmhoppPaa());
        QCOMPARE(m.lagraTabell, hoydeTabell({delt, delt}));
    }

    // A table with two classes gives no jump-off, even though two G-13 rows share first place.
    void twoClassesNeverJumpOff() {
        Motor m;
        QStringList annan = delt;
        annan[0] = "J-13";
        m.start(hoydeTabell({delt, delt, annan}), "145,150,155 +5");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QVERIFY(!m.motor.klargjerOmhoppPaa());
        m.motor.Omhopp2Click();
        QVERIFY(m.motor.KonkuranseErFerdig());
    }
};

QTEST_GUILESS_MAIN(TstJumpOff)
#include "tst_jump_off.moc"
