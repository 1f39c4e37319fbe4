/*
 * Checks the printable lists built for running events: check-in lists, heat and final lane lists,
 * start cards, first-round and final results, and the printed form of a time. Each case builds a
 * small run table with the fixture helpers and sets round cells through runde(n). It then reads
 * the returned Lopsutskrift entries field by field through verdiar. Points come from a callback
 * that tags the result with the start number, so a case can see which row the points were asked
 * for.
 */
#include "events/running/qualification.h"
#include "events/running/running_fixture.h"
#include "events/running/running_settings.h"
#include "reports/running_print_lists.h"

#include <QTest>

namespace {

// Gathers one named field from every print entry, in print order, so that a whole column can be
// compared at once.
QStringList verdiar(const Lopsutskrift &u, const QString &namn) {
    QStringList v;
    for (const Utskriftspost &p : u.poster)
        v << p.value(namn);
    return v;
}

// Points as a marker of the result and the row they were asked for.
const Lopspoeng poeng = [](const QString &res, const Table &t, int r) {
    // An empty result gets no points; "10.31" for start number 2 gives "10.31@2".
    return res.isEmpty() ? QString() : res + "@" + t.cell(r, FieldColumn::Stnr);
};

// A first round of one heat per entry list: {class, heat, lane, time, place, wind}.
Table runde1(const QList<QStringList> &l) {
    QList<QStringList> rader;
    for (const QStringList &x : l)
        rader << QStringList{x[0], ""};
    Table t = lopTabell(rader);
    for (int i = 0; i < l.size(); ++i) {
        // Table rows start at 1, so entry i fills row i + 1 with its heat, lane, time and place.
        settForsok(t, i + 1, l[i][1].toInt(), l[i][2].toInt(), l[i][3], l[i][4]);
        // value(5) gives an empty string when the entry has no wind.
        t.setCell(i + 1, runde(1).vind, l[i].value(5));
    }
    return t;
}

} // namespace

class TstRunningPrintLists : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Bare digits get a comma before the last two ("1052" becomes "10,52", ",52" becomes "0,52").
    // Text that already holds a point or a colon, invalid-run words and empty text print
    // unchanged.
    void printedTime_data() {
        QTest::addColumn<QString>("tid");
        QTest::addColumn<QString>("utskrift");
        QTest::newRow("digits alone") << "1052"
                                      << "10,52";
        QTest::newRow("leading comma") << ",52"
                                       << "0,52";
        QTest::newRow("as typed") << "10.52"
                                  << "10.52";
        QTest::newRow("minutes") << "1:02.34"
                                 << "1:02.34";
        QTest::newRow("invalid run") << "DNS"
                                     << "DNS";
        QTest::newRow("empty") << ""
                               << "";
    }
    void printedTime() {
        QFETCH(QString, tid);
        QFETCH(QString, utskrift);
        QCOMPARE(Utskriftstid(tid), utskrift);
    }

    // Classes in text order without regard to case, one heading each.
    void checkInList() {
        // The fourth row has no class and yields no entry. The two "j-14" rows sort after "G-15"
        // even though they are in lower case.
        Table t = lopTabell({{"j-14", ""}, {"G-15", ""}, {"j-14", ""}, {"", ""}});
        const Lopsutskrift u = Avkryssingsliste(t, "60 meter");
        QCOMPARE(verdiar(u, "StartNr"), (QStringList{"2", "1", "3"}));
        // The class and event headings appear only on the first entry of each class.
        QCOMPARE(verdiar(u, "OKlasse"), (QStringList{"G-15", "j-14", ""}));
        QCOMPARE(verdiar(u, "OOvelse"), (QStringList{"60 meter", "60 meter", ""}));
        // The check-in heading text sits on the first entry.
        QCOMPARE(u.poster[0].value("OAvkrysning"), QString("Avkryssning"));
        QCOMPARE(u.poster[0].value("Namn"), QString("Fornamn2 Etternamn2"));
    }

    // Every lane of the heat, empty ones with their lane alone; the final's lanes.
    void heatLists() {
        // Rows 1 to 4 take lanes 3 to 6 of heat 1; row 5 takes lane 1 of heat 2.
        Table t = klasseTabell("G-15", {"", "", "", "", ""});
        for (int r = 1; r <= 4; ++r)
            settForsok(t, r, 1, r + 2, "", "");
        settForsok(t, 5, 2, 1, "", "");
        const Lopsutskrift u = Heatfordeling(t, {"1. heat", "2. heat"}, 8, "100 meter G-15");
        QCOMPARE(u.tittel, QString("100 meter G-15"));
        // Two heats of 8 lanes give 16 entries, empty lanes included.
        QCOMPARE(u.poster.size(), 16);
        // Lanes 1, 2, 7 and 8 of heat 1 carry no start number.
        QCOMPARE(verdiar(u, "StartNr").mid(0, 8),
                 (QStringList{"", "", "1", "2", "3", "4", "", ""}));
        // An empty lane still carries its lane label.
        QCOMPARE(u.poster[7].value("Bane"), QString("Bane 8"));
        // The heat heading shows once per heat, on its first lane.
        QCOMPARE(verdiar(u, "OHeat").count("1. heat"), 1);
        QCOMPARE(u.poster[8].value("OHeat"), QString("2. heat"));
        QCOMPARE(u.poster[0].value("Ovind"), QString("Vind:"));

        // Only row 3 gets a final lane. The six-lane final list therefore has its start number in
        // the second entry and blanks in the rest.
        t.setCell(3, runde(2).bane, "Bane 2");
        const Lopsutskrift f = Finaleheatliste(t, 6, "100 meter", "G-15");
        // The final's title joins event and class with three spaces.
        QCOMPARE(f.tittel, QString("100 meter   G-15"));
        QCOMPARE(verdiar(f, "StartNr"), (QStringList{"", "3", "", "", "", ""}));
        QCOMPARE(f.poster[0].value("OHeat"), QString("Finale"));
    }

    // Hurdles and steeplechase distances, the hurdle height without its unit,
    // and the sections of the rounds by set-up.
    void startCards_data() {
        QTest::addColumn<QString>("ovelse");
        QTest::addColumn<int>("oppsett");
        QTest::addColumn<QString>("dist");
        QTest::addColumn<QString>("hekk");
        QTest::addColumn<QString>("heatFo");
        QTest::addColumn<QString>("heatFi");
        // With heats and final, first-round heat 2 prints as HeatFo and the second-round "1. heat"
        // prints as HeatFi "1". A direct final prints the first-round heat as HeatFi and leaves
        // HeatFo empty. Hurdles shorten the distance and print "84 cm" without its unit but keep
        // the space.
        QTest::newRow("hurdles, heats and final")
            << "60 meter hekk" << int(ForsoksheatFinale) << "60 HK"
            << "84 "
            << "2"
            << "1";
        QTest::newRow("steeplechase, direct final")
            << "3000 meter hinder" << int(DirekteFinale) << "3000 H"
            << ""
            << ""
            << "2";
        QTest::newRow("flat") << "100 meter" << int(DirekteFinale) << "100 meter"
                              << ""
                              << ""
                              << "2";
    }
    void startCards() {
        QFETCH(QString, ovelse);
        QFETCH(int, oppsett);
        QFETCH(QString, dist);
        QFETCH(QString, hekk);
        QFETCH(QString, heatFo);
        QFETCH(QString, heatFi);
        // The first value given to the class table is the one printed as TidBest.
        Table t = klasseTabell("J-15", {"9.10", ""});
        settForsok(t, 1, 2, 4, "9.05", "1");
        t.setCell(1, RunColumn::Info, "84 cm");
        // A round-two heat and lane are set so that each set-up can pick the round it prints.
        t.setCell(1, runde(2).heat, "1. heat");
        t.setCell(1, runde(2).bane, "Bane 5");
        const Lopsutskrift u = Startkortliste(t, {"2. heat"}, 8, oppsett, ovelse);
        QCOMPARE(u.poster.size(), 1);
        const Utskriftspost &p = u.poster[0];
        QCOMPARE(p.value("Dist"), dist);
        QCOMPARE(p.value("HekkH"), hekk);
        QCOMPARE(p.value("HeatFo"), heatFo);
        QCOMPARE(p.value("HeatFi"), heatFi);
        QCOMPARE(p.value("HeatMe"), QString());
        QCOMPARE(p.value("TidBest"), QString("9.10"));
        QCOMPARE(p.value("Namn"), QString("Fornamn1 Etternamn1  -  IL Krim"));
        // The first-round lane 4 prints as the final lane in a direct final and as the heat lane
        // otherwise.
        QCOMPARE(p.value(oppsett == DirekteFinale ? "BaneFi" : "BaneFo"), QString("4"));
    }

    // A direct final of one class prints its heats and then the overall
    // placing; children's classes print no overall part; mixed classes print it
    // with empty places for the children.
    void firstRoundResults_data() {
        QTest::addColumn<QStringList>("klassar");
        QTest::addColumn<int>("oppsett");
        QTest::addColumn<QStringList>("plassering");
        QTest::newRow("one class, direct final")
            << QStringList{"G-13", "G-13", "G-13"} << int(DirekteFinale)
            << QStringList{"L 3", "L 4", "L 2", "1", "2", ""};
        QTest::newRow("children") << QStringList{"G-10", "G-10", "G-10"} << int(DirekteFinale)
                                  << QStringList{"L 3", "L 4", "L 2"};
        QTest::newRow("mixed with children")
            << QStringList{"G-13", "J-10", "G-13"} << int(DirekteFinale)
            << QStringList{"L 3", "L 4", "L 2", "1", "", ""};
        QTest::newRow("heats and final: no overall part")
            << QStringList{"G-13", "G-13", "G-13"} << int(ForsoksheatFinale)
            << QStringList{"L 3", "L 4", "L 2"};
    }
    void firstRoundResults() {
        QFETCH(QStringList, klassar);
        QFETCH(int, oppsett);
        QFETCH(QStringList, plassering);
        // The DNF row has no place, and its heat has no wind.
        Table t = runde1({{klassar[0], "1", "3", "10.52", "2", "+1,2"},
                          {klassar[1], "1", "4", "10.31", "1", "+1,2"},
                          {klassar[2], "2", "2", "DNF", "", ""}});
        // Only the second runner qualifies, so only its result gets the "Q" mark.
        t.setCell(2, runde(1).kvalik, "Q");
        // Mixed classes pass no class name to the print.
        const bool blanda = Blanda_klasse(t);
        const Lopsutskrift u = Resultat_forsok(t, oppsett, "100 meter", blanda,
                                               blanda ? QString() : klassar[0], poeng);
        QCOMPARE(verdiar(u, "Plassering"), plassering);
        QCOMPARE(u.poster[0].value("Res"), QString("10.52"));
        // A qualification mark follows the result after one space.
        QCOMPARE(u.poster[1].value("Res"), QString("10.31 Q"));
        QCOMPARE(u.poster[1].value("Poent_tyrving"), QString("10.31@2"));
        QCOMPARE(u.poster[0].value("Namn_og_Fodaar"), QString("Fornamn1 Etternamn1 (11)"));
        QCOMPARE(u.poster[0].value("HeatOverskrift"), QString("1. heat"));
        QCOMPARE(u.poster[0].value("Vind_HeatOverskrift"), QString("Vind: +1,2"));
        // Heading and wind appear only on the first entry of each heat.
        QCOMPARE(u.poster[1].value("HeatOverskrift"), QString());
        QCOMPARE(u.poster[2].value("HeatOverskrift"), QString("2. heat"));
        // The wind label stays even when the heat has no wind.
        QCOMPARE(u.poster[2].value("Vind_HeatOverskrift"), QString("Vind: "));
        // Only set-ups with an overall part add entries beyond the three heat entries. The first
        // of these carries the "Plassering totalt" heading and its result ends with the wind in
        // parentheses.
        if (u.poster.size() > 3) {
            QCOMPARE(u.poster[3].value("HeatOverskrift"), QString("Plassering totalt"));
            QVERIFY(u.poster[3].value("Res").endsWith("  (+1,2)"));
        }
    }

    // The final in final order: the "Q" runners first, then the "q" runner,
    // whatever their places.
    void finalResults() {
        Table t = klasseTabell("J-15", {"", "", "", ""});
        const QStringList merke{"q", "Q", "Q", ""};
        const QStringList tider{"11.05", "11.20", "11.10", ""};
        for (int r = 1; r <= 3; ++r) {
            // Row 1 is marked "q" and rows 2 and 3 "Q". Row 4 gets no mark and no final and is
            // left out.
            t.setCell(r, runde(1).kvalik, merke[r - 1]);
            t.setCell(r, runde(2).heat, "1. heat");
            t.setCell(r, runde(2).tid, tider[r - 1]);
            t.setCell(r, runde(2).vind, "-0,2");
        }
        t.setCell(1, runde(2).plass, "1");
        t.setCell(2, runde(2).plass, "3");
        t.setCell(3, runde(2).plass, "2");
        // The Q runners come first, ordered by place (row 3, then row 2), ahead of the q runner in
        // row 1 despite its place 1. This gives places 2, 3, 1.
        Sorter_finalerekkefolge(t);
        const Lopsutskrift u = Resultat_finale(t, "100 meter", "J-15", poeng);
        QCOMPARE(verdiar(u, "Plassering"), (QStringList{"2", "3", "1"}));
        // Only the first entry carries the final-heat heading.
        QCOMPARE(verdiar(u, "HeatOverskrift"), (QStringList{"Finaleheat", "", ""}));
        QCOMPARE(u.poster[0].value("Vind_HeatOverskrift"), QString("Vind: -0,2"));
        QCOMPARE(u.poster[0].value("KlasseOverskr"), QString("J-15"));
    }
};

QTEST_GUILESS_MAIN(TstRunningPrintLists)
#include "tst_running_print_lists.moc"
