/*
 * Tests the running-event helpers that turn time texts into thousandths, draw and pick lanes, seed
 * athletes into first-round heats by season best, list and name heats, and place, move or remove
 * athletes within a heat. The tables come from the running fixture, so row r is start number r,
 * and every lane or heat is read back from the round-1 columns that runde(1) locates. Lane draws
 * take a SeededRandom built from a fixed seed in each test; lanePatterns runs forty seeds to check
 * that the draw varies.
 */
#include "events/running/heat_lanes.h"
#include "events/running/lane_draw.h"
#include "events/running/seeding.h"
#include "running_fixture.h"

#include <QSet>
#include <QTest>

namespace {

// Season bests 12.00 to 12.10 spread over the table: athlete k (1-based row)
// has the (fart[k-1])-th best time.
const QList<int> fart{5, 1, 9, 3, 11, 7, 2, 10, 4, 8, 6};

// fart holds each rank 1 to 11 once, so the times are distinct: rank f becomes "12." plus f-1 in
// two digits, e.g. f = 5 gives "12.04" for row 1 and f = 11 gives "12.10" for row 5.
Table elleveMedAarsbeste() {
    QStringList tider;
    for (int f : fart)
        tider << QStringLiteral("12.%1").arg(f - 1, 2, 10, QLatin1Char('0'));
    return klasseTabell("G-14", tider);
}

// The rows in the order of the season bests.
QList<int> iFartsorden() {
    // Inverts fart: rank fart[i] maps back to row i+1, so fart[1] = 1 makes row 2 the first entry
    // and fart[6] = 2 makes row 7 the second.
    QList<int> rader(fart.size());
    for (int i = 0; i < fart.size(); ++i)
        rader[fart[i] - 1] = i + 1;
    return rader;
}

// Turns a list into a set so lane groups compare regardless of the order drawn.
QSet<int> mengd(const QList<int> &l) {
    return {l.begin(), l.end()};
}

int bane(const Table &t, int rad) {
    return baneNummer(t.cell(rad, runde(1).bane));
}

} // namespace

class TstHeatOrganiser : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A time's number is its duration in thousandths, whatever its form.
    void timeAsNumber_data() {
        QTest::addColumn<QString>("tid");
        QTest::addColumn<qint64>("tal");
        QTest::addColumn<bool>("erTid");
        QTest::newRow("seconds") << "12.34" << qint64(12340) << true;
        QTest::newRow("manual, one decimal") << "12.3" << qint64(12300) << true;
        QTest::newRow("minutes") << "1:02.34" << qint64(62340) << true;
        QTest::newRow("minutes with dots") << "1.02.34" << qint64(62340) << true;
        QTest::newRow("minute with a zero") << "0:59.80" << qint64(59800) << true;
        // 1:02:03.45 is 3600 + 120 + 3.45 seconds, 3723450 thousandths.
        QTest::newRow("hours") << "1:02:03.45" << qint64(3723450) << true;
        QTest::newRow("comma and blank") << "12, 3" << qint64(12300) << true;
        // Four bare digits are read as seconds and hundredths: "1052" is 10.52 s.
        QTest::newRow("digits alone are hundredths") << "1052" << qint64(10520) << true;
        QTest::newRow("leading comma") << ",52" << qint64(520) << true;
        // Texts that are not times give 0 and ErTid false, so the number alone does not tell an
        // empty time from a bad one.
        QTest::newRow("empty") << "" << qint64(0) << false;
        QTest::newRow("did not start") << "DNS" << qint64(0) << false;
        QTest::newRow("letters among digits") << "12.3a" << qint64(0) << false;
        QTest::newRow("separators alone") << ":." << qint64(0) << false;
    }
    void timeAsNumber() {
        QFETCH(QString, tid);
        QFETCH(qint64, tal);
        QFETCH(bool, erTid);
        QCOMPARE(Tid_som_tal(tid), tal);
        QCOMPARE(ErTid(tid), erTid);
    }

    // Times of different forms compare as durations.
    void timesCompareAsDurations_data() {
        QTest::addColumn<QString>("raskare");
        QTest::addColumn<QString>("seinare");
        QTest::newRow("fewer decimals") << "12.45"
                                        << "13.1";
        QTest::newRow("over the minute") << "59.80"
                                         << "1:00.20";
        QTest::newRow("minute with dots") << "59.99"
                                          << "1.00.01";
        QTest::newRow("ten seconds") << "9.99"
                                     << "10.01";
        QTest::newRow("over the hour") << "59:59.99"
                                       << "1:00:00.00";
    }
    void timesCompareAsDurations() {
        QFETCH(QString, raskare);
        QFETCH(QString, seinare);
        QVERIFY(Tid_som_tal(raskare) < Tid_som_tal(seinare));
        // Seeding: the faster season best first, whatever the row order.
        const Table t = klasseTabell("G-14", {seinare, raskare});
        // The slower time is in row 1, so the expected order {2, 1} shows seeding goes by
        // duration, not by row.
        QCOMPARE(Seedingrekkefolge(t), (QList<int>{2, 1}));
    }

    // Round columns are fixed indices; each round spans six columns, since round 2's heat is 8 + 6
    // = 14 and its wind 18 is six before round 3's 24.
    void roundColumns() {
        QCOMPARE(runde(1).heat, 8);
        QCOMPARE(runde(1).kvalik, 13);
        QCOMPARE(runde(2).heat, 14);
        QCOMPARE(runde(2).vind, 18);
        QCOMPARE(runde(3).vind, 24);
        QCOMPARE(runningHeadings().value(LopKolonne::Aarsbeste), QString("Årsbeste"));
    }

    // Positions 1-4, 5-6 and 7-8 draw among their own lanes, and the draw varies.
    void lanePatterns_data() {
        QTest::addColumn<int>("banar");
        QTest::addColumn<QList<QList<int>>>("grupper");
        QTest::newRow("8 lanes") << 8 << QList<QList<int>>{{3, 4, 5, 6}, {7, 8}, {1, 2}};
        QTest::newRow("6 lanes") << 6 << QList<QList<int>>{{3, 4, 5}, {1, 2, 6}};
        QTest::newRow("4 lanes fixed") << 4 << QList<QList<int>>{{3}, {4}, {2}, {1}};
        QTest::newRow("5 lanes") << 5 << QList<QList<int>>{{2, 3, 4}, {1, 5}};
        QTest::newRow("7 lanes") << 7 << QList<QList<int>>{{3, 4, 5, 6}, {1, 2, 7}};
    }
    void lanePatterns() {
        QFETCH(int, banar);
        QFETCH(QList<QList<int>>, grupper);
        QSet<QList<int>> ulike;
        // Forty seeded draws: in each, the first group's size of entries must hold exactly that
        // group's lanes, the next entries the next group, and so on, e.g. on 8 lanes entries 0-3
        // are lanes 3-6 in some order.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            SeededRandom random(seed);
            const QList<int> m = Trekk_banar(random, banar);
            QCOMPARE(m.size(), banar);
            int p = 0;
            for (const QList<int> &g : grupper) {
                QCOMPARE(mengd(m.mid(p, g.size())), mengd(g));
                p += int(g.size());
            }
            ulike.insert(m);
        }
        // Only the 4-lane row, whose groups are all single lanes, must give one draw for every
        // seed; every other row must give at least two different draws.
        QCOMPARE(ulike.size() > 1, grupper.size() < 4);
    }

    // Seeding on 5 or 7 lanes gives every athlete a lane, none twice, the
    // fastest on the middle lanes.
    void seedingOnOtherLaneCounts_data() {
        QTest::addColumn<int>("banar");
        QTest::addColumn<int>("oppsett");
        QTest::addColumn<QList<int>>("midt");
        QTest::newRow("5 lanes direct final") << 5 << int(DirekteFinale) << QList<int>{2, 3, 4};
        QTest::newRow("7 lanes direct final") << 7 << int(DirekteFinale) << QList<int>{3, 4, 5, 6};
        QTest::newRow("5 lanes heats") << 5 << int(ForsoksheatFinale) << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("7 lanes heats")
            << 7 << int(ForsoksheatFinale) << QList<int>{1, 2, 3, 4, 5, 6, 7};
    }
    void seedingOnOtherLaneCounts() {
        QFETCH(int, banar);
        QFETCH(int, oppsett);
        QFETCH(QList<int>, midt);
        Table t = elleveMedAarsbeste();
        SeededRandom random(11);
        const int heat = Seeding_av_heat(t, oppsett, banar, random);
        for (int h = 1; h <= heat; ++h) {
            const Result<QList<int>> baner = BanerIHeat(t, heatTekst(h), banar);
            QVERIFY(baner.ok());
            // ok() fails on a shared lane, and a lane past the last one lengthens the list, as
            // lanesOfHeat shows with lane 9, so this checks every heat stays within banar lanes.
            QVERIFY(baner.value.size() <= banar);
        }
        // For direct finals the fastest athlete's lane must lie in the middle group, while with
        // heats the rows allow every lane.
        QVERIFY(midt.contains(bane(t, iFartsorden().first())));
        QVERIFY(AlleHar(t, runde(1).bane));
    }

    void middleLanes_data() {
        QTest::addColumn<int>("banar");
        QTest::addColumn<int>("antal");
        QTest::addColumn<QList<int>>("baner");
        // midtbaner returns a block of consecutive lanes around the middle, leaning high when the
        // split is uneven: 5 of 8 is 3-7, 3 of 8 is 4-6, and 1 of 6 is lane 4.
        QTest::newRow("5 of 8") << 8 << 5 << QList<int>{3, 4, 5, 6, 7};
        QTest::newRow("6 of 8") << 8 << 6 << QList<int>{2, 3, 4, 5, 6, 7};
        QTest::newRow("3 of 8") << 8 << 3 << QList<int>{4, 5, 6};
        QTest::newRow("8 of 8") << 8 << 8 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("1 of 6") << 6 << 1 << QList<int>{4};
    }
    void middleLanes() {
        QFETCH(int, banar);
        QFETCH(int, antal);
        QFETCH(QList<int>, baner);
        QCOMPARE(midtbaner(banar, antal), baner);
    }

    // Equal season bests: the athlete further down the table comes first;
    // athletes without a season best, or with one that is no time, are not seeded.
    void seedingOrder() {
        // Ranks: 12.90 (row 2), 12.95 (row 6), then the tie on 13.10 with row 4 before row 1; the
        // empty time in row 3 and "DNS" in row 5 drop out.
        const Table t = klasseTabell("J-15", {"13.10", "12.90", "", "13.10", "DNS", "12.95"});
        QCOMPARE(Seedingrekkefolge(t), (QList<int>{2, 6, 4, 1}));
    }

    // 11 athletes, 8 lanes, a direct final: heats of 6 and 5, the six fastest
    // together, in each heat the four fastest in lanes 3-6 and the next in 7-8.
    void seedingDirectFinal() {
        Table t = elleveMedAarsbeste();
        SeededRandom random(7);
        QCOMPARE(Seeding_av_heat(t, DirekteFinale, 8, random), 2);
        const QList<int> orden = iFartsorden();
        for (int i = 0; i < orden.size(); ++i) {
            const int rad = orden[i];
            // p is the position inside the athlete's heat: the first six ranks fill heat 1, ranks
            // 7-11 restart at 0 in heat 2.
            const int p = i < 6 ? i : i - 6;
            QCOMPARE(t.cell(rad, runde(1).heat), heatTekst(i < 6 ? 1 : 2));
            const QList<int> lov = p < 4 ? QList<int>{3, 4, 5, 6} : QList<int>{7, 8};
            QVERIFY2(lov.contains(bane(t, rad)), qPrintable(QString::number(rad)));
        }
        // The four fastest overall, all in heat 1, must share out all of lanes 3-6 between them.
        QCOMPARE(
            mengd({bane(t, orden[0]), bane(t, orden[1]), bane(t, orden[2]), bane(t, orden[3])}),
            mengd({3, 4, 5, 6}));
    }

    // The same with heats and a final: dealt in turn, the heats on their middle lanes.
    void seedingHeats() {
        Table t = elleveMedAarsbeste();
        SeededRandom random(3);
        QCOMPARE(Seeding_av_heat(t, ForsoksheatFinale, 8, random), 2);
        const QList<int> orden = iFartsorden();
        QList<int> baner1, baner2;
        for (int i = 0; i < orden.size(); ++i) {
            // Ranks are dealt alternately, fastest to heat 1, so heat 1 gets six athletes and heat
            // 2 five.
            QCOMPARE(t.cell(orden[i], runde(1).heat), heatTekst(i % 2 + 1));
            (i % 2 == 0 ? baner1 : baner2) << bane(t, orden[i]);
        }
        // Six athletes take midtbaner's 2-7 and five take 3-7, matching middleLanes.
        QCOMPARE(mengd(baner1), mengd({2, 3, 4, 5, 6, 7}));
        QCOMPARE(mengd(baner2), mengd({3, 4, 5, 6, 7}));
    }

    // Sizes count athletes without a season best; those stay without heat.
    void seedingLeavesAthletesWithoutSeasonBest() {
        Table t =
            klasseTabell("G-13", {"9.10", "", "9.30", "9.20", "", "9.00", "9.40", "9.50", "9.60"});
        SeededRandom random(1);
        // Seven athletes are seeded into two heats; heat 1 takes the five fastest (rows 6, 1, 4,
        // 3, 7) and heat 2 the last two.
        QCOMPARE(Seeding_av_heat(t, DirekteFinale, 8, random), 2);
        QCOMPARE(lopKolonne(t, runde(1).heat),
                 (QStringList{"1. heat", "", "1. heat", "1. heat", "", "1. heat", "1. heat",
                              "2. heat", "2. heat"}));
        // Nine athletes, counting the two without a season best, need three heats of at most four;
        // seven alone would need only two.
        QCOMPARE(AntalHeat(t, 4), 3);
    }

    void heatList() {
        Table t = klasseTabell("G-14", QStringList(12, "12.00"));
        for (int r = 1; r <= 11; ++r)
            t.setCell(r, runde(1).heat, heatTekst(r));
        // Heat names sort as text, so "10. heat" and "11. heat" come before "2. heat".
        QCOMPARE(Heatliste(t).mid(0, 3), (QStringList{"1. heat", "10. heat", "11. heat"}));
        QCOMPARE(Heatliste(t).size(), 11);
        // The names passed in are added to those in the table without a second entry for a case
        // variant of "2. heat".
        QCOMPARE(Heatliste(klasseTabell("G-14", {"1"}), {"2. heat", "2. HEAT"}),
                 QStringList{"2. heat"});
        // NyttHeatnamn takes the lowest unused number: the gap 2 here, 1 when there are no heats.
        QCOMPARE(NyttHeatnamn({"1. heat", "3. heat"}), QString("2. heat"));
        QCOMPARE(NyttHeatnamn({}), QString("1. heat"));
    }

    void lanesOfHeat() {
        Table t = klasseTabell("G-14", {"", "", ""});
        settForsok(t, 1, 1, 3, "", "");
        settForsok(t, 2, 1, 9, "", "");
        settForsok(t, 3, 2, 1, "", "");
        const Result<QList<int>> baner = BanerIHeat(t, "1. heat", 8);
        QVERIFY(baner.ok());
        // Index k holds the row on lane k+1, 0 for an empty lane; lane 9 lengthens the list past
        // the 8 lanes, and row 3 in heat 2 is not counted.
        QCOMPARE(baner.value, (QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 2}));
        t.setCell(3, runde(1).heat, "1. heat");
        t.setCell(3, runde(1).bane, "Bane 3");
        // Two rows now share lane 3 in heat 1, which is reported as a read error, as is the
        // unreadable lane text that follows.
        QCOMPARE(BanerIHeat(t, "1. heat", 8).status.message, QString("Feil ved innlesning"));
        t.setCell(3, runde(1).bane, "Bane x");
        QCOMPARE(BanerIHeat(t, "1. heat", 8).status.message, QString("Feil ved innlesning"));
    }

    // Dropping athletes on a lane: empty lanes are taken in turn, a held lane
    // gets a new lane before it, past the end new lanes are added.
    void droppingIntoHeat_data() {
        QTest::addColumn<QList<int>>("foer");  // lanes of rows 1.. already in the heat
        QTest::addColumn<int>("bane");         // drop lane, 0 for empty space
        QTest::addColumn<QList<int>>("etter"); // lanes of all rows after the drop
        // Rows 4, 5, 6 are dropped.
        QTest::newRow("three on empty lane 2")
            << QList<int>{5, 7, 8} << 2 << QList<int>{5, 7, 8, 2, 3, 4};
        // Each dropped athlete goes onto lane 3 and everyone from lane 3 up moves one lane: row 4
        // pushes rows 2 and 3 to 4 and 5, row 5 then pushes all three, and row 6 ends on 3 with
        // rows 5, 4, 2, 3 on lanes 4-7.
        QTest::newRow("on a held lane") << QList<int>{2, 3, 4} << 3 << QList<int>{2, 6, 7, 5, 4, 3};
        QTest::newRow("past the end") << QList<int>{1, 2, 3} << 7 << QList<int>{1, 2, 3, 7, 8, 9};
        // The same shifting from lane 8: row 3 starts there and ends on 11 after three drops.
        QTest::newRow("each before the one dropped before")
            << QList<int>{6, 7, 8} << 8 << QList<int>{6, 7, 11, 10, 9, 8};
        // Empty space appends after the last of the 8 lanes, not after the highest lane in use, so
        // rows 4-6 get 9-11.
        QTest::newRow("empty space") << QList<int>{1, 2, 3} << 0 << QList<int>{1, 2, 3, 9, 10, 11};
    }
    void droppingIntoHeat() {
        QFETCH(QList<int>, foer);
        QFETCH(int, bane);
        QFETCH(QList<int>, etter);
        Table t = klasseTabell("G-14", QStringList(6, QString()));
        for (int i = 0; i < foer.size(); ++i)
            settForsok(t, i + 1, 1, foer[i], "", "");
        QVERIFY(LeggInnIHeat(t, "1. heat", 8, {4, 5, 6}, bane).ok());
        QList<int> baner;
        for (int r = 1; r <= 6; ++r) {
            baner << baneNummer(t.cell(r, runde(1).bane));
            QCOMPARE(t.cell(r, runde(1).heat), QString("1. heat"));
        }
        QCOMPARE(baner, etter);
    }

    void movingWithinAndOutOfHeat() {
        Table t = klasseTabell("G-14", QStringList(3, QString()));
        settForsok(t, 1, 1, 3, "12.00", "1");
        settForsok(t, 2, 1, 4, "", "");
        settForsok(t, 3, 1, 5, "", "");
        // Swapping onto a held lane trades lanes: rows 1 and 3 exchange 3 and 5.
        QVERIFY(BytBane(t, "1. heat", 8, 3, 5).ok());
        QCOMPARE(lopKolonne(t, runde(1).bane), (QStringList{"Bane 5", "Bane 4", "Bane 3"}));
        QVERIFY(BytBane(t, "1. heat", 8, 4, 1).ok());
        QCOMPARE(t.cell(2, runde(1).bane), QString("Bane 1"));
        // Lane 0 sends row 2 to the empty space after the 8 lanes, lane 9.
        QVERIFY(BytBane(t, "1. heat", 8, 1, 0).ok());
        QCOMPARE(t.cell(2, runde(1).bane), QString("Bane 9"));
        TaUtAvHeat(t, {1});
        // Removing a row clears columns 8 to 12, from its round-1 heat onward, and leaves row 3 on
        // lane 3 rather than closing the gap.
        QCOMPARE(t.row(1).mid(8, 5), QStringList(5, QString()));
        QCOMPARE(t.cell(3, runde(1).bane), QString("Bane 3"));
    }
};

QTEST_GUILESS_MAIN(TstHeatOrganiser)
#include "tst_heat_organiser.moc"
