/*
 * Tests the table-reading functions that decide the jump order. They cover the lowest active
 * height, the fewest marks at a height, the first row with a given mark count, whether a height is
 * new, and the Hoppar record of due row, next row, attempt and group count. Variants cover the
 * secretariat mode, the cursor step HoppeNr_Neste after a mark, and the jump-off order.
 */
#include "events/vertical/derived.h"
#include "events/vertical/jump_order.h"
#include "events/vertical/vertical_fixture.h"

#include <QTest>

class TstJumpOrder : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void tableValues() {
        // Rows 1 and 2 are at 125. Row 3 passed it and waits at 130, row 4 is out with NM, and row
        // 5 starts at 135.
        const Table t = hoydeTabell({{"G-13", "120(o)125(x)"},
                                     {"G-13", "120(o)125()"},
                                     {"G-13", "120(-)130()"},
                                     {"G-13", "120(xxx)", "NM"},
                                     {"G-13", "135()"}});
        QCOMPARE(LavasteAktiveHoyde(t), 125);
        // At 125 row 2 has no mark yet, so the fewest is 0. At 140, where nobody is, the answer is
        // 3.
        QCOMPARE(FaerrastForsok(rowStates(t), 125), 0);
        QCOMPARE(FaerrastForsok(rowStates(t), 140), 3);
        QCOMPARE(ForsteVed(rowStates(t), 125, 0), 2);
        QCOMPARE(ForsteVed(rowStates(t), 125, 1), 1);
        QCOMPARE(ForsteVed(rowStates(t), 125, 2), 5); // none: the last active row
        // A failure for the second athlete: the first is the one with fewest marks now.
        const QList<RowState> afterFailure = withFailure(rowStates(t), 2);
        QCOMPARE(FaerrastForsok(afterFailure, 125), 1);
        QCOMPARE(ForsteVed(afterFailure, 125, 1), 1);
        // Row 1 already has a mark at 125, so it is not a new height.
        QVERIFY(!ErNyHoyde(rowStates(t), 125));
        // Gives 120, 125 and 130 as comma-terminated text, without row 5's 135.
        QCOMPARE(HoyderHoppaPaa(t), QString("120,125,130,"));
        QVERIFY(!AlleHarResultat(t));
        // Rows that all end in DNS count as having results.
        QVERIFY(AlleHarResultat(hoydeTabell({{"G-13", "", "DNS"}, {"G-13", "", "DNS"}})));
    }

    void newHeightWhenNobodyHasActed() {
        const Table t = hoydeTabell({{"G-13", "120(o)125()"}, {"G-13", "120(xo)125()"}});
        // Empty 125() groups are not acting, so 125 is still new.
        QVERIFY(ErNyHoyde(rowStates(t), 125));
        // Somebody who passed the height has acted at it.
        QVERIFY(!ErNyHoyde(
            rowStates(hoydeTabell({{"G-13", "120(o)125()"}, {"G-13", "120(o)125(-)130()"}})), 125));
    }

    // First attempts go in table order, and then second attempts. When rows 2 and 3 both fail 120,
    // row 2 is due for his second try with row 3 next, still at 120.
    void firstAttemptsInTableOrderThenSecond() {
        Table t = hoydeTabell({{"G-13", "120()"}, {"G-13", "120()"}, {"G-13", "120()"}});
        Hoppar h = KvenSkalHoppeNr(t);
        QCOMPARE(QList<int>({h.Skalhoppenr, h.Gjerklarnr, h.ForsokNr, h.Omganger_hoppa}),
                 QList<int>({1, 2, 0, 1}));
        QVERIFY(h.Nyehoyde);
        t.setCell(1, FieldColumn::Lister, "120(o)125()");
        h = KvenSkalHoppeNr(t);
        QCOMPARE(QList<int>({h.Skalhoppenr, h.Gjerklarnr}), QList<int>({2, 3}));
        QVERIFY(!h.Nyehoyde);
        t.setCell(2, FieldColumn::Lister, "120(x)");
        h = KvenSkalHoppeNr(t);
        QCOMPARE(QList<int>({h.Skalhoppenr, h.Gjerklarnr}), QList<int>({3, 2}));
        t.setCell(3, FieldColumn::Lister, "120(x)");
        h = KvenSkalHoppeNr(t);
        QCOMPARE(QList<int>({h.Skalhoppenr, h.Gjerklarnr, h.ForsokNr}), QList<int>({2, 3, 1}));
        QCOMPARE(h.HoydenViHopperPaa, 120);
    }

    void passedAthleteWaitsForHisHeight() {
        const Table t = hoydeTabell({{"G-13", "120(o)125(-)130()"}, {"G-13", "120(o)125(x)"}});
        const Hoppar h = KvenSkalHoppeNr(t);
        // Row 1 passed 125, so only row 2 is left at that height.
        QCOMPARE(h.Skalhoppenr, 2);
        QCOMPARE(h.Gjerklarnr, 0); // after his failure he jumps again himself
        QCOMPARE(h.HoydenViHopperPaa, 125);
    }

    // Nobody is due when every row is out, or when the only row has an empty series.
    void nobodyDueWhenAllAreOut() {
        const Table t = hoydeTabell({{"G-13", "120(xxx)", "NM"}, {"G-13", "", "DNS"}});
        QCOMPARE(KvenSkalHoppeNr(t).Skalhoppenr, 0);
        QCOMPARE(KvenSkalHoppeNr(hoydeTabell({{"G-13", ""}})).Skalhoppenr, 0);
    }

    // In secretariat mode the given number 7 comes back as Gjerklarnr. Row 2's unfinished card
    // "125(x" is taken next, in group 2 at 125.
    void secretariatTakesOneCardAtATime() {
        const Table t = hoydeTabell(
            {{"G-13", "120(o)125(xo)130(xxx)", "125"}, {"G-13", "120(o)125(x"}, {"G-13", "120()"}});
        const Hoppar h = KvenSkalHoppeNr_sekriteriat_mod(t, 7);
        QCOMPARE(QList<int>({h.Skalhoppenr, h.Gjerklarnr, h.HoydenViHopperPaa, h.Omganger_hoppa}),
                 QList<int>({2, 7, 125, 2}));
        QCOMPARE(h.ForsokNr, 1); // his own next attempt, not the fewest of the others
        QVERIFY(h.Nyehoyde);
    }

    // After an x, the cursor stays in row 1's group 2 at the next attempt, and after an o it moves
    // to group 3 at attempt 0. When row 1 is out with three failures and a result, an x hands over
    // to row 2 at his first group, 120, with Neste_Hopper set.
    void secretariatCursorMoves() {
        Table t = hoydeTabell({{"G-13", "120(o)125(x)"}, {"G-13", "120()"}});
        NesteHoppar n = HoppeNr_Neste('x', t, {1, 2, 0, 125, false});
        QCOMPARE(QList<int>({n.Skalhoppenr, n.Omganger_hoppa, n.ForsokNr}), QList<int>({1, 2, 1}));
        n = HoppeNr_Neste('o', t, {1, 2, 1, 130, false});
        QCOMPARE(QList<int>({n.Omganger_hoppa, n.ForsokNr}), QList<int>({3, 0}));
        t.setCell(1, FieldColumn::Lister, "120(o)125(xxx)");
        t.setCell(1, FieldColumn::Resultat, "120");
        n = HoppeNr_Neste('x', t, {1, 2, 2, 125, false});
        QVERIFY(n.Neste_Hopper);
        QCOMPARE(QList<int>({n.Skalhoppenr, n.Omganger_hoppa, n.ForsokNr, n.HoydenViHopperPaa}),
                 QList<int>({2, 1, 0, 120}));
    }

    // Row 1 has cleared the jump-off 155, so row 2 is due with row 3 after him. Once both fail,
    // nobody is due and Nyehoyde is set.
    void jumpOffOrder() {
        Table t = hoydeTabell({{"G-13", "150(o)155(xxx)155(o)"},
                               {"G-13", "150(o)155(xxx)155()"},
                               {"G-13", "150(o)155(xxx)155()"}});
        Hoppar h = KvenSkalHoppeOmhoppNr(t);
        QCOMPARE(QList<int>({h.Skalhoppenr, h.Gjerklarnr, h.ForsokNr, h.Omganger_hoppa}),
                 QList<int>({2, 3, 0, 3}));
        QVERIFY(!h.Nyehoyde);
        t.setCell(2, FieldColumn::Lister, "150(o)155(xxx)155(x)");
        h = KvenSkalHoppeOmhoppNr(t);
        QCOMPARE(QList<int>({h.Skalhoppenr, h.Gjerklarnr}), QList<int>({3, 0}));
        t.setCell(3, FieldColumn::Lister, "150(o)155(xxx)155(x)");
        h = KvenSkalHoppeOmhoppNr(t);
        QCOMPARE(h.Skalhoppenr, 0);
        QVERIFY(h.Nyehoyde);
    }
};

QTEST_GUILESS_MAIN(TstJumpOrder)
#include "tst_jump_order.moc"
