/*
 * Tests how first-round results become a final: Opprett_finaleheat picks candidates, writes Q for
 * a qualifying place and q for a qualifying time into round 1's qualification column, and puts the
 * finalists into round 2's heat and lane columns, under the rules Heatvinnar or ToBesteIHeatet.
 * BanerIFinalen then reads those lanes back, Plassering_totalt builds a separate overall ranking
 * of a round, and two sorters reorder the table by heat or by final. Tables come from forsok,
 * which fills the round-1 cells through the running fixture.
 */
#include "events/running/heat_lanes.h"
#include "events/running/qualification.h"
#include "running_fixture.h"

#include <QSet>
#include <QTest>

namespace {

// A first round: each entry {heat, time, place}, one row per entry, lanes in
// table order within each heat.
Table forsok(const QList<QStringList> &loeparar, const QString &klasse = "G-15") {
    // Season bests stay empty; lanes are numbered per heat, 1, 2, … in the order the heat's rows
    // appear, and a missing third field leaves the place empty.
    Table t = klasseTabell(klasse, QStringList(loeparar.size(), QString()));
    QMap<QString, int> baner;
    for (int i = 0; i < loeparar.size(); ++i) {
        const QStringList &l = loeparar[i];
        settForsok(t, i + 1, l[0].toInt(), ++baner[l[0]], l[1], l.value(2));
    }
    return t;
}

int finalebane(const Table &t, int rad) {
    return baneNummer(t.cell(rad, runde(2).bane));
}

QSet<int> finalebaner(const Table &t, const QList<int> &rader) {
    QSet<int> baner;
    for (int r : rader)
        baner << finalebane(t, r);
    return baner;
}

QStringList merke(const Table &t) {
    return lopKolonne(t, runde(1).kvalik);
}

} // namespace

class TstQualification : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Three heats, heat winners and the five best times; the winners and the
    // fastest other runner in lanes 3-6, the next two 7-8, the last two 1-2.
    void threeHeatsWinnersAndTimes() {
        Table t = forsok({{"1", "11.50", "1"},
                          {"1", "11.60", "2"},
                          {"1", "11.90", "3"},
                          {"1", "12.50", "4"},
                          {"2", "11.40", "1"},
                          {"2", "11.45", "2"},
                          {"2", "11.80", "3"},
                          {"2", "12.40", "4"},
                          {"3", "11.70", "1"},
                          {"3", "11.75", "2"},
                          {"3", "11.85", "3"},
                          {"3", "12.00", "4"}});
        SeededRandom random(5);
        // Heat winners (rows 1, 5, 9) take Q, and the five fastest others take q: 11.45, 11.60,
        // 11.75, 11.80, 11.85, leaving row 3's 11.90 out; 3 + 5 fills the 8 lanes.
        QCOMPARE(Opprett_finaleheat(t, Heatvinnar, 8, random), 8);
        QCOMPARE(merke(t), (QStringList{"Q", "q", "", "", "Q", "q", "q", "", "Q", "q", "q", ""}));
        // The winners and the fastest q runner (row 6) sit in lanes 3-6, the next q rows 2 and 10
        // in 7-8, and the slowest two in 1-2.
        QCOMPARE(finalebaner(t, {1, 5, 9, 6}), (QSet<int>{3, 4, 5, 6}));
        QCOMPARE(finalebaner(t, {2, 10}), (QSet<int>{7, 8}));
        QCOMPARE(finalebaner(t, {7, 11}), (QSet<int>{1, 2}));
        QCOMPARE(lopKolonne(t, runde(2).heat).count("1. heat"), 8);
        QVERIFY(BanerIFinalen(t, 8).ok());
    }

    // Two heats, the two best of each and two times, 6 lanes: winners first,
    // then the second places, in lanes 3-5 and 1, 2, 6.
    void twoHeatsTwoBest() {
        Table t = forsok({{"1", "11.50", "1"},
                          {"1", "11.60", "2"},
                          {"1", "11.70", "3"},
                          {"1", "11.95", "4"},
                          {"2", "11.40", "1"},
                          {"2", "11.80", "2"},
                          {"2", "11.90", "3"},
                          {"2", "11.92", "4"}});
        SeededRandom random(9);
        // ToBesteIHeatet: places 1 and 2 in each heat give four Q, and the two best other times,
        // 11.70 (row 3) and 11.90 (row 7), give q.
        QCOMPARE(Opprett_finaleheat(t, ToBesteIHeatet, 6, random), 6);
        QCOMPARE(merke(t), (QStringList{"Q", "Q", "q", "", "Q", "Q", "q", ""}));
        // The winners by time (rows 5, 1), then the second places by time (2,
        // 6), then the times: the first three in lanes 3-5.
        QCOMPARE(finalebaner(t, {5, 1, 2}), (QSet<int>{3, 4, 5}));
        QCOMPARE(finalebaner(t, {6, 3, 7}), (QSet<int>{1, 2, 6}));
    }

    // Finalists of one heat place draw their lanes in the order of their times,
    // wherever they stand in the table; the best four take the middle lanes.
    void samePlaceRankedByTime() {
        Table t = forsok({{"1", "11.10", "1"},
                          {"2", "11.90", "1"},
                          {"3", "11.30", "1"},
                          {"4", "59.80", "1"},
                          {"5", "1:00.20", "1"},
                          {"6", "11.20", "1"}});
        SeededRandom random(3);
        // Only four lanes, so the two slowest winners, 59.80 and 1:00.20, miss out; they compare
        // as durations, not digits.
        QCOMPARE(Opprett_finaleheat(t, Heatvinnar, 4, random), 4);
        QCOMPARE(merke(t), (QStringList{"Q", "Q", "Q", "", "", "Q"}));
        // 4 lanes are fixed: 3, 4, 2, 1 in the order 11.10, 11.20, 11.30, 11.90.
        QCOMPARE(finalebane(t, 1), 3);
        QCOMPARE(finalebane(t, 6), 4);
        QCOMPARE(finalebane(t, 3), 2);
        QCOMPARE(finalebane(t, 2), 1);
        // With six lanes all six winners go through, replacing the marks from the four-lane run.
        Opprett_finaleheat(t, Heatvinnar, 6, random);
        QCOMPARE(merke(t), (QStringList{"Q", "Q", "Q", "Q", "Q", "Q"}));
        QCOMPARE(finalebaner(t, {1, 6, 3}), (QSet<int>{3, 4, 5}));
        QCOMPARE(finalebaner(t, {2, 4, 5}), (QSet<int>{1, 2, 6}));
    }

    // The first candidate in the table may qualify on time only; invalid runs
    // and runners without place are never candidates; fewer candidates than
    // lanes all go to the final.
    void candidates() {
        Table t = forsok({{"1", "11.10", "2"},
                          {"1", "11.00", "1"},
                          {"2", "DNF"},
                          {"2", "11.50", "1"},
                          {"2", "11.20", ""}});
        SeededRandom random(1);
        // Row 5's 11.20 has no place and row 3 is DNF, so neither is a candidate; row 1, second in
        // heat 1, gets q on time although it stands above its heat winner.
        QCOMPARE(Opprett_finaleheat(t, Heatvinnar, 8, random), 3);
        QCOMPARE(merke(t), (QStringList{"q", "Q", "", "Q", ""}));
        QCOMPARE(finalebaner(t, {2, 4, 1}).size(), 3);
        Table ingen = forsok({{"1", "DNS"}, {"1", "DQ"}});
        // No valid run gives no finalist, and the final lane list is eight zeros.
        QCOMPARE(Opprett_finaleheat(ingen, Heatvinnar, 8, random), 0);
        QCOMPARE(BanerIFinalen(ingen, 8).value, QList<int>(8, 0));
    }

    // Nine heat winners for eight lanes: the winners are taken bottom-up.
    void moreWinnersThanLanes() {
        QList<QStringList> l;
        for (int h = 1; h <= 9; ++h)
            l << QStringList{QString::number(h), "12.00", "1"};
        Table t = forsok(l);
        SeededRandom random(2);
        // All nine times are equal; the eight winners taken are rows 2-9, so row 1, the top one,
        // is left out.
        QCOMPARE(Opprett_finaleheat(t, Heatvinnar, 8, random), 8);
        QCOMPARE(merke(t), QStringList{""} + QStringList(8, "Q"));
    }

    // Making the final again with the other rule replaces marks and lanes.
    void remakingTheFinal() {
        Table t = forsok({{"1", "11.50", "1"},
                          {"1", "11.60", "2"},
                          {"1", "13.00", "3"},
                          {"1", "13.10", "4"},
                          {"2", "11.40", "1"},
                          {"2", "12.80", "2"},
                          {"2", "12.90", "3"},
                          {"2", "11.92", "4"}});
        SeededRandom random(4);
        Opprett_finaleheat(t, Heatvinnar, 4, random);
        QCOMPARE(merke(t), (QStringList{"Q", "q", "", "", "Q", "", "", "q"}));
        // The second run replaces the first: row 8's q from 11.92 goes, and its round-2 heat and
        // lane are cleared, as two per heat fill all four lanes.
        Opprett_finaleheat(t, ToBesteIHeatet, 4, random);
        QCOMPARE(merke(t), (QStringList{"Q", "Q", "", "", "Q", "Q", "", ""}));
        QCOMPARE(t.cell(8, runde(2).heat), QString());
        QCOMPARE(t.cell(8, runde(2).bane), QString());
        QCOMPARE(finalebaner(t, {1, 2, 5, 6}), (QSet<int>{1, 2, 3, 4}));
    }

    void finalLanesThatCannotBeShown() {
        Table t = forsok({{"1", "11.50", "1"}});
        // Lane 9 in an 8-lane final is reported as a read error; a bare "9" fails too.
        t.setCell(1, runde(2).bane, "Bane 9");
        QCOMPARE(BanerIFinalen(t, 8).status.message, QString("Feil ved innlesning"));
        t.setCell(1, runde(2).bane, "9");
        QVERIFY(!BanerIFinalen(t, 8).ok());
    }

    // Overall ranking of a round: classes in order, times fastest first, the
    // same time in two heats shares a place, invalid runs last without place.
    void overallRanking_data() {
        QTest::addColumn<QList<QStringList>>("loeparar"); // {class, heat, time, place}
        QTest::addColumn<QStringList>("startnr");
        QTest::addColumn<QStringList>("plassar");
        // Row 4's 11.40 ranks first, rows 1 and 3 share place 2 on 11.50 in different heats, and
        // row 2 takes 4, not 3, after the shared place.
        QTest::newRow("shared time in two heats")
            << QList<QStringList>{{"G-15", "1", "11.50", "1"},
                                  {"G-15", "1", "11.70", "2"},
                                  {"G-15", "2", "11.50", "1"},
                                  {"G-15", "2", "11.40", "2"}}
            << QStringList{"4", "1", "3", "2"} << QStringList{"1", "2", "2", "4"};
        QTest::newRow("invalid runs last")
            << QList<QStringList>{{"G-15", "1", "DQ", ""},
                                  {"G-15", "1", "11.70", "1"},
                                  {"G-15", "2", "DNS", ""},
                                  {"G-15", "2", "11.90", "1"}}
            << QStringList{"2", "4", "1", "3"} << QStringList{"1", "2", "", ""};
        // The same time in one heat is split by the heat place, giving 1 and 2 rather than a
        // shared place.
        QTest::newRow("same time, same heat: by heat place")
            << QList<QStringList>{{"G-15", "1", "11.50", "2"}, {"G-15", "1", "11.50", "1"}}
            << QStringList{"2", "1"} << QStringList{"1", "2"};
        QTest::newRow("same time, heat and place")
            << QList<QStringList>{{"G-15", "1", "11.50", "1"}, {"G-15", "1", "11.50", "1"}}
            << QStringList{"1", "2"} << QStringList{"1", "1"};
        QTest::newRow("classes in text order")
            << QList<QStringList>{{"J-15", "1", "12.50", "1"},
                                  {"G-15", "1", "11.70", "1"},
                                  {"J-15", "1", "12.10", "2"}}
            << QStringList{"2", "3", "1"} << QStringList{"1", "1", "2"};
        // J-10 rows keep heat order instead of time order, since row 1's 9.50 stays ahead of row
        // 2's 9.10, yet the DNF still ends last and no places are written.
        QTest::newRow("children: order kept, no place")
            << QList<QStringList>{{"J-10", "1", "9.50", ""},
                                  {"J-10", "1", "9.10", ""},
                                  {"J-10", "2", "DNF", ""},
                                  {"J-10", "2", "9.30", ""}}
            << QStringList{"1", "2", "4", "3"} << QStringList{"", "", "", ""};
        QTest::newRow("times by duration, not digits")
            << QList<QStringList>{{"G-15", "1", "13.1", "2"},
                                  {"G-15", "2", "1:00.20", "1"},
                                  {"G-15", "1", "12.45", "1"},
                                  {"G-15", "2", "59.80", "2"}}
            << QStringList{"3", "1", "4", "2"} << QStringList{"1", "2", "3", "4"};
        // 11.5 and 11.50 are the same duration, 11500 thousandths, so they share 1.
        QTest::newRow("manual and electronic form of one time share")
            << QList<QStringList>{{"G-15", "1", "11.5", "1"}, {"G-15", "2", "11.50", "1"}}
            << QStringList{"1", "2"} << QStringList{"1", "1"};
        QTest::newRow("not yet run ranks last")
            << QList<QStringList>{{"G-15", "1", "", ""}, {"G-15", "1", "11.70", "1"}}
            << QStringList{"2", "1"} << QStringList{"1", ""};
    }
    void overallRanking() {
        QFETCH(QList<QStringList>, loeparar);
        QFETCH(QStringList, startnr);
        QFETCH(QStringList, plassar);
        QList<QStringList> rader;
        for (const QStringList &l : loeparar)
            rader << QStringList{l[0], ""};
        Table t = lopTabell(rader);
        for (int i = 0; i < loeparar.size(); ++i) {
            // Each runner gets lane i+1 and a round-1 result; the Info text is set to check that
            // it is carried into the ranking.
            settForsok(t, i + 1, loeparar[i][1].toInt(), i + 1, loeparar[i][2], loeparar[i][3]);
            t.setCell(i + 1, RunColumn::Info, "84,0 cm");
        }
        // An extra row with start number 99 but no heat must not appear in the ranking.
        t.setRowCount(t.rowCount() + 1); // an athlete without heat is left out
        t.setCell(t.rowCount() - 1, FieldColumn::Stnr, "99");
        const Table r = Plassering_totalt(t, 1);
        // The ranking keeps only the first 13 columns, with the running headings over them.
        QCOMPARE(r.columnCount(), 13);
        QCOMPARE(r.row(0), runningHeadings().mid(0, 13));
        QCOMPARE(lopKolonne(r, FieldColumn::Stnr), startnr);
        QCOMPARE(lopKolonne(r, RangKolonne::Totalplass), plassar);
        QCOMPARE(r.cell(1, RangKolonne::Info), QString("84,0 cm"));
    }

    void heatOrder() {
        Table t = klasseTabell("G-15", QStringList(6, QString()));
        settForsok(t, 1, 2, 3, "", "");
        settForsok(t, 2, 10, 1, "", "");
        settForsok(t, 3, 2, 10, "", "");
        settForsok(t, 5, 1, 4, "", "");
        settForsok(t, 6, 2, 2, "", "");
        Sorter_heatrekkefolge(t);
        // Row 4, without heat, comes first; heats then follow in text order ("1. heat", "10.
        // heat", "2. heat"), and within heat 2 lanes sort as numbers, 2, 3, 10.
        QCOMPARE(lopKolonne(t, FieldColumn::Stnr), (QStringList{"4", "5", "2", "6", "1", "3"}));
        // The heading row stays at the top after sorting.
        QCOMPARE(t.row(0), runningHeadings());
    }

    void finalOrder() {
        Table t = klasseTabell("G-15", QStringList(6, QString()));
        const QStringList merker{"q", "Q", "", "Q", "q", "Q", "Q"};
        const QStringList tider{"11.20", "DNS", "", "11.05", "11.10", "dnf", "9.98"};
        // klasseTabell gave rows 0-6; one more row is added so rows 1-7 hold the seven cases.
        t.setRowCount(8);
        for (int r = 1; r <= 7; ++r) {
            t.setCell(r, FieldColumn::Stnr, QString::number(r));
            t.setCell(r, runde(1).kvalik, merker[r - 1]);
            t.setCell(r, runde(2).tid, tider[r - 1]);
        }
        Sorter_finalerekkefolge(t);
        // Row 3, with neither mark nor time, comes first; then the Q rows, 7 (9.98) and 4 (11.05),
        // before the invalid rows 6 and 2; then the q rows, 5 (11.10) and 1 (11.20).
        QCOMPARE(lopKolonne(t, FieldColumn::Stnr),
                 (QStringList{"3", "7", "4", "6", "2", "5", "1"}));
    }
};

QTEST_GUILESS_MAIN(TstQualification)
#include "tst_qualification.moc"
