/*
 * Tests for sorting, placing and jump-off checks on vertical-jump result tables built by
 * hoydeTabell from rows of class, series, result and an optional stored placing. The expected
 * orders show that start numbers follow the input row order. The order of calls matters:
 * SorterResultat orders the rows, and FinnPlassering then writes placings from that order.
 * TrengOmhopp and OmhoppPaagaar only read a table, and SorterPlassering orders rows by the placing
 * column that is already stored.
 */
#include "events/card/placing.h"
#include "events/vertical/vertical_fixture.h"

#include <QTest>

class TstPlacing : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void placesWithTieBreaks_data() {
        QTest::addColumn<QList<QStringList>>("rader");
        QTest::addColumn<QStringList>("orden");
        QTest::addColumn<QStringList>("plass");
        // Both athletes have 150 as their best height. Row 1 needed two tries there ("xo") and row
        // 2 only one, so start number 2 is placed first.
        QTest::newRow("fewer failures at the best height")
            << QList<QStringList>{{"G-13", "150(xo)155(xxx)", "150"},
                                  {"G-13", "150(o)155(xxx)", "150"}}
            << QStringList{"2", "1"} << QStringList{"1", "2"};
        // Both athletes cleared 155 at the first try. Row 1 has one extra failure at 150, so the
        // total number of failures decides, and 2 wins.
        QTest::newRow("fewer failures in total")
            << QList<QStringList>{{"G-13", "150(xo)155(o)160(xxx)", "155"},
                                  {"G-13", "150(o)155(o)160(xxx)", "155"}}
            << QStringList{"2", "1"} << QStringList{"1", "2"};
        // Rows 2 and 3 have identical series, so both share place 1 and keep their start-number
        // order. Row 1 with 145 then gets place 3, not 2.
        QTest::newRow("a tie and the next is third")
            << QList<QStringList>{{"G-13", "145(o)150(xxx)", "145"},
                                  {"G-13", "150(o)155(xxx)", "150"},
                                  {"G-13", "150(o)155(xxx)", "150"}}
            << QStringList{"2", "3", "1"} << QStringList{"1", "1", "3"};
        // DNS and NM get empty placings and are sorted below the athlete with a mark. NM (start
        // number 2) comes above DNS (start number 1).
        QTest::newRow("NM and DNS at the bottom without placing")
            << QList<QStringList>{{"G-13", "", "DNS"},
                                  {"G-13", "150(xxx)", "NM"},
                                  {"G-13", "150(o)155(xxx)", "150"}}
            << QStringList{"3", "1", "2"} << QStringList{"1", "", ""};
        // For J-10 the rows keep start-number order even though row 2 has the better result, and
        // neither row gets a placing.
        QTest::newRow("children's class by start number, no placings")
            << QList<QStringList>{{"J-10", "100(o)105(xxx)", "100"},
                                  {"J-10", "100(o)110(xxx)", "105"}}
            << QStringList{"1", "2"} << QStringList{"", ""};
        // G-13 comes first and J-13 after it. Each class is placed from 1 on its own: G-13 row 2
        // gets 1, and J-13 gets row 3 (125) with 1 and row 1 (120) with 2.
        QTest::newRow("classes apart, each placed from 1")
            << QList<QStringList>{{"J-13", "120(o)125(xxx)", "120"},
                                  {"G-13", "120(o)125(xxx)", "120"},
                                  {"J-13", "125(o)130(xxx)", "125"}}
            << QStringList{"2", "3", "1"} << QStringList{"1", "1", "2"};
    }

    void placesWithTieBreaks() {
        QFETCH(QList<QStringList>, rader);
        QFETCH(QStringList, orden);
        QFETCH(QStringList, plass);
        Table t = hoydeTabell(rader);
        SorterResultat(t);
        FinnPlassering(t);
        QCOMPARE(startnr(t), orden);
        QCOMPARE(plasser(t), plass);
    }

    // A series ending in an empty attempt, such as "155()", means the athlete is still jumping,
    // and these rows sort above finished ones. Row 2 goes above row 4 because row 4 had a failure
    // at 150.
    void athletesStillInStayOnTop() {
        Table t = hoydeTabell({{"G-13", "150(xxx)", "NM"},
                               {"G-13", "150(o)155()"},
                               {"G-13", "145(o)150(xxx)", "145"},
                               {"G-13", "150(xo)155()"}});
        SorterResultat(t);
        QCOMPARE(startnr(t), QStringList({"2", "4", "3", "1"}));
    }

    // Row 1 arrives with the stored placing "1" despite NM. After sorting, the 150 row is placed 1
    // and the NM row's placing is emptied.
    void stalePlacingIsCleared() {
        Table t = hoydeTabell({{"G-13", "150(xxx)", "NM", "1"}, {"G-13", "150(o)155(xxx)", "150"}});
        SorterResultat(t);
        FinnPlassering(t);
        QCOMPARE(plasser(t), QStringList({"1", ""}));
    }

    // These cases show that a jump-off is needed only when two athletes in the same placed class
    // share place 1. Different classes, class G-10, a single athlete or empty placings all give
    // false.
    void jumpOffNeeded_data() {
        QTest::addColumn<QList<QStringList>>("rader");
        QTest::addColumn<bool>("treng");
        const QStringList a{"G-13", "150(o)155(xxx)", "150", "1"};
        QTest::newRow("shared first place") << QList<QStringList>{a, a} << true;
        QTest::newRow("decided") << QList<QStringList>{a, {"G-13", "150(xo)155(xxx)", "150", "2"}}
                                 << false;
        QTest::newRow("two classes")
            << QList<QStringList>{a, {"J-13", "150(o)155(xxx)", "150", "1"}} << false;
        QTest::newRow("children") << QList<QStringList>{{"G-10", "150(o)155(xxx)", "150", "1"},
                                                        {"G-10", "150(o)155(xxx)", "150", "1"}}
                                  << false;
        QTest::newRow("one athlete") << QList<QStringList>{a} << false;
        QTest::newRow("nobody cleared anything")
            << QList<QStringList>{{"G-13", "150(xxx)", "NM", ""}, {"G-13", "150(xxx)", "NM", ""}}
            << false;
    }

    void jumpOffNeeded() {
        QFETCH(QList<QStringList>, rader);
        QFETCH(bool, treng);
        QCOMPARE(TrengOmhopp(hoydeTabell(rader)), treng);
    }

    void jumpOffRunningWithoutBound() {
        QString lang;
        // Builds one cleared attempt at each height from 100 to 158 in steps of 2, which is 30
        // heights, so the series is long.
        for (int h = 100; h < 160; h += 2)
            lang += QString::number(h) + "(o)";
        QVERIFY(!OmhoppPaagaar(hoydeTabell({{"G-13", lang}, {"G-13", lang}})));
        // Adding a second 158 after three failures there makes the series repeat a height, which
        // counts as a jump-off in progress however long the series is.
        QVERIFY(OmhoppPaagaar(hoydeTabell({{"G-13", lang + "158(xxx)158(o)"}, {"G-13", lang}})));
        // Each of these athletes is alone in its class, so the repeated 155 does not count as a
        // running jump-off.
        QVERIFY(!OmhoppPaagaar(
            hoydeTabell({{"G-13", "150(o)155(xxx)155(o)"}, {"J-13", "150(o)155(xxx)155()"}})));
    }

    void orderByPlacing() {
        // Rows 2 and 3 have no placing and still have 160 pending, so they come first in start
        // order. Row 1 with placing 3 follows, and the DNS row is last.
        Table t = hoydeTabell({{"G-13", "150(o)155(xxx)155(x)", "150", "3"},
                               {"G-13", "150(o)155(xxx)155(o)160()"},
                               {"G-13", "150(o)155(xxx)155(o)160()"},
                               {"G-13", "", "DNS"}});
        SorterPlassering(t);
        QCOMPARE(startnr(t), QStringList({"2", "3", "1", "4"}));
    }
};

QTEST_GUILESS_MAIN(TstPlacing)
#include "tst_placing.moc"
