/*
 * Checks the ranking rules for horizontal field events on whole series strings. Pairwise
 * comparisons of two athletes come first, then the order of a result table, then the placings
 * written by the result list, and last the cut of a table to the final. Each table is built from
 * rows of class, series and optional stored result and placing. Start numbers follow row order, so
 * the expected start number lists show where each row ends up after sorting.
 */
#include "events/field/field_placing.h"
#include "events/field/field_ranking.h"
#include "events/vertical/vertical_fixture.h"

#include <QTest>

namespace {

// A series of three attempts with the given marks.
QString tre(const QString &a, const QString &b = "x", const QString &c = "x") {
    // Builds six attempt groups, each a mark followed by an empty wind "()", with attempts four to
    // six left empty; for example tre("5,20") gives "5,20()x()x()()()()".
    return a + "()" + b + "()" + c + "()()()()";
}

// Gives one table row per series, all in class k and in the order given, so the first series
// becomes start number 1.
QList<QStringList> klasse(const QString &k, const QStringList &serier) {
    QList<QStringList> rader;
    for (const QString &s : serier)
        rader << QStringList{k, s};
    return rader;
}

} // namespace

class TstFieldPlacing : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The three flags are exclusive: in every row below exactly one of them is true, so each pair
    // is either ordered one way, ordered the other way, or tied.
    void comparingTwoAthletes_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("bedreEnn");   // b ranks above a
        QTest::addColumn<bool>("klartBedre"); // a strictly above b
        QTest::addColumn<bool>("likePlassert");
        QTest::newRow("second best decides")
            << tre("5,20", "5,10") << tre("5,20", "5,05") << false << true << false;
        QTest::newRow("more valid marks")
            << tre("5,20", "5,10") << tre("5,20", "5,10", "4,90") << true << false << false;
        QTest::newRow("tie") << tre("5,20") << tre("x", "5,20") << false << false << true;
        QTest::newRow("best decides")
            << tre("5,19", "5,18", "5,17") << tre("5,20") << true << false << false;
        // Compared as text, "10,01" would sort below "9,99", so this row only passes if marks are
        // compared as numbers.
        QTest::newRow("over ten metres by number")
            << tre("10,01") << tre("9,99") << false << true << false;
        // A foul and a pass give no valid mark, so any valid mark, even 0,85, ranks above them.
        QTest::newRow("nothing valid below a mark")
            << tre("x", "-") << tre("0,85") << true << false << false;
        // An empty series and a series with only fouls both have no valid mark and count as tied.
        QTest::newRow("both without marks") << tre("x") << "" << false << false << true;
    }
    void comparingTwoAthletes() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, bedreEnn);
        QFETCH(bool, klartBedre);
        QFETCH(bool, likePlassert);
        QCOMPARE(BedreEnn(a, b), bedreEnn);
        QCOMPARE(KlartBedre(a, b), klartBedre);
        QCOMPARE(LikePlassert(a, b), likePlassert);
    }

    // Class order first; within a class with placings the best first and
    // athletes who did not start last; a children's class keeps its order.
    void resultOrder() {
        // In the class column G-10 sorts before J-13, which decides the first two places in the
        // expected order.
        Table t = hoydeTabell({{"J-13", tre("4,00")},
                               {"G-10", tre("3,00")},
                               {"J-13", "", "DNS"},
                               {"J-13", tre("4,50")},
                               {"G-10", tre("3,50")},
                               {"J-13", tre("x")}});
        SorterResultatHorisontal(t);
        // G-10 keeps its table order 2 (3,00) then 5 (3,50) although 5 jumped further. J-13 is
        // ranked 4 (4,50), 1 (4,00), then 6 with no valid mark, and 3 (DNS) last.
        QCOMPARE(startnr(t), QStringList({"2", "5", "4", "1", "6", "3"}));
    }

    void resultListPlacings_data() {
        QTest::addColumn<QList<QStringList>>("rader");
        QTest::addColumn<QStringList>("startnr");
        QTest::addColumn<QStringList>("resultat");
        QTest::addColumn<QStringList>("plasser");
        // The three 5,20 jumpers are split by the second best mark. Rows 3 and 4 are equal, so
        // both are placed 1, and the next placing skips to 3.
        QTest::newRow("tie at second")
            << klasse("G-14", {tre("5,00"), tre("5,20"), tre("5,20", "4,00"), tre("5,20", "4,00")})
            << QStringList{"3", "4", "2", "1"} << QStringList{"5,20", "5,20", "5,20", "5,00"}
            << QStringList{"1", "1", "3", "4"};
        // Without a second mark, rows 2 and 3 tie on 5,20 and share first, so 4,90 is placed
        // third.
        QTest::newRow("tie with fouls")
            << klasse("G-14", {tre("4,00"), tre("5,20"), tre("5,20"), tre("4,90")})
            << QStringList{"2", "3", "4", "1"} << QStringList{"5,20", "5,20", "4,90", "4,00"}
            << QStringList{"1", "1", "3", "4"};
        // The result column shows "NM" for a series with no valid mark. Neither NM nor DNS gets a
        // placing, and both come after the placed athlete.
        QTest::newRow("NM and DNS without placing")
            << QList<QStringList>{{"J-15", "", "DNS"}, {"J-15", tre("x")}, {"J-15", tre("3,10")}}
            << QStringList{"3", "2", "1"} << QStringList{"3,10", "NM", "DNS"}
            << QStringList{"1", "", ""};
        QTest::newRow("children keep their order")
            << klasse("J-10", {tre("2,00"), tre("3,00"), tre("x")}) << QStringList{"1", "2", "3"}
            << QStringList{"2,00", "3,00", "NM"} << QStringList{"", "", ""};
        QTest::newRow("placings restart per class")
            << QList<QStringList>{{"G-15", tre("6,00")},
                                  {"G-14", tre("5,00")},
                                  {"G-15", tre("6,50")},
                                  {"G-14", tre("5,50")}}
            << QStringList{"4", "2", "3", "1"} << QStringList{"5,50", "5,00", "6,50", "6,00"}
            << QStringList{"1", "2", "1", "2"};
        // The third and fourth entries of a row hold stale result and placing values ("7,00" and
        // "1" for row 2). The result list must overwrite them from the series.
        QTest::newRow("old results and placings redone")
            << QList<QStringList>{{"G-14", tre("5,00"), "5,00", "9"},
                                  {"G-14", tre("6,00"), "7,00", "1"}}
            << QStringList{"2", "1"} << QStringList{"6,00", "5,00"} << QStringList{"1", "2"};
    }
    void resultListPlacings() {
        QFETCH(QList<QStringList>, rader);
        Table t = hoydeTabell(rader);
        LagResultatliste(t);
        // QTEST compares against the column of the current data row with the same name.
        QTEST(startnr(t), "startnr");
        QTEST(resultat(t), "resultat");
        QTEST(plasser(t), "plasser");
    }

    // Marks 10,00 down to 1,00 in reverse table order, some tied on the best mark.
    void cutToTheFinal_data() {
        // The number returned is kept in tilFinalen. Athletes who go on have blank result and
        // placing, and those left out get their final result and placing at once.
        QTest::addColumn<QList<QStringList>>("rader");
        QTest::addColumn<int>("tilFinalen");
        QTest::addColumn<QStringList>("startnr");
        QTest::addColumn<QStringList>("resultat");
        QTest::addColumn<QStringList>("plasser");
        QList<QStringList> ti;
        for (int i = 1; i <= 10; ++i)
            ti << QStringList{"G-14", tre(QString::number(i) + ",00")};
        // With row i holding i,00, the eight best go on, listed from the weakest (3,00) to the
        // best (10,00). Athletes 2 and 1 follow, best first, placed 9 and 10.
        QTest::newRow("ten, eight to the final")
            << ti << 8 << QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "2", "1"}
            << QStringList{"", "", "", "", "", "", "", "", "2,00", "1,00"}
            << QStringList{"", "", "", "", "", "", "", "", "9", "10"};

        QList<QStringList> likt = ti;
        likt[1] = QStringList{"G-14", tre("3,00", "2,50")}; // ties 8th on the best mark
        // Both 3,00 jumpers go through, so nine reach the final and only athlete 1 is left out,
        // placed 10.
        QTest::newRow("tie for eighth goes through")
            << likt << 9 << QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "10", "1"}
            << QStringList{"", "", "", "", "", "", "", "", "", "1,00"}
            << QStringList{"", "", "", "", "", "", "", "", "", "10"};

        QList<QStringList> delt = ti;
        // Rows 1 and 2 now both hold 2,00 and share placing 9. The extra NM and DNS rows stay last
        // with no placing and are not counted among the eight.
        delt[0] = QStringList{"G-14", tre("2,00")};
        delt << QStringList{"G-14", tre("x")} << QStringList{"G-14", "", "DNS"};
        QTest::newRow("tie below the cut, NM and DNS")
            << delt << 8
            << QStringList{"3", "4", "5", "6", "7", "8", "9", "10", "1", "2", "11", "12"}
            << QStringList{"", "", "", "", "", "", "", "", "2,00", "2,00", "NM", "DNS"}
            << QStringList{"", "", "", "", "", "", "", "", "9", "9", "", ""};

        QList<QStringList> aatte = ti.mid(0, 8);
        aatte << QStringList{"G-14", "", "DNS"};
        // Only eight athletes have marks, so nobody is cut. The call returns 9 here, and the DNS
        // row stays last with its result kept.
        QTest::newRow("eight who started all go")
            << aatte << 9 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
            << QStringList{"", "", "", "", "", "", "", "", "DNS"}
            << QStringList{"", "", "", "", "", "", "", "", ""};

        QList<QStringList> toKlassar;
        for (int i = 1; i <= 6; ++i)
            toKlassar << QStringList{"J-14", tre(QString::number(i) + ",00")}
                      << QStringList{"J-13", tre(QString::number(i) + ",50")};
        // The rows alternate J-14 (i,00) and J-13 (i,50). The expected placings 9 to 12 run on
        // across both classes instead of restarting per class.
        QTest::newRow("two classes counted as one table")
            << toKlassar << 8
            << QStringList{"2", "4", "6", "8", "9", "10", "11", "12", "7", "5", "3", "1"}
            << QStringList{"", "", "", "", "", "", "", "", "4,00", "3,00", "2,00", "1,00"}
            << QStringList{"", "", "", "", "", "", "", "", "9", "10", "11", "12"};
    }
    void cutToTheFinal() {
        QFETCH(QList<QStringList>, rader);
        Table t = hoydeTabell(rader);
        // A default Finaleval gives the usual cut to eight, as in the rows above.
        QTEST(KlargjerFinale(t, Finaleval{}), "tilFinalen");
        QTEST(startnr(t), "startnr");
        QTEST(resultat(t), "resultat");
        QTEST(plasser(t), "plasser");
    }

    // A class without placings is not ranked, so none of it is left out; the
    // ranked athletes below it are cut as usual.
    void childrenAreNeverLeftOut() {
        QList<QStringList> rader;
        for (int i = 1; i <= 10; ++i)
            rader << QStringList{"G-11", tre(QString::number(i) + ",00")};
        for (int i = 1; i <= 3; ++i)
            rader << QStringList{"G-10", tre(QString::number(i) + ",50")};
        Table t = hoydeTabell(rader);
        // The three G-10 rows go through unranked alongside eight G-11 athletes, which gives 11.
        // In the final order they sit by mark among the others: 11 (1,50), 12 (2,50), 3 (3,00), 13
        // (3,50). The two G-11 athletes left out are placed 12 and 13.
        QCOMPARE(KlargjerFinale(t, Finaleval{}), 11);
        QCOMPARE(startnr(t), QStringList({"11", "12", "3", "13", "4", "5", "6", "7", "8", "9", "10",
                                          "2", "1"}));
        QCOMPARE(resultat(t).mid(11), QStringList({"2,00", "1,00"}));
        QCOMPARE(plasser(t).mid(11), QStringList({"12", "13"}));
    }

    void everybodyToTheFinal_data() {
        QTest::addColumn<bool>("sorter");
        QTest::addColumn<QStringList>("startnr");
        // With sorting, the order is 5,00 (1), 5,50 (3), 6,00 (2), and the NM row 4 comes last.
        // Without sorting, table order stays.
        QTest::newRow("new order") << true << QStringList{"1", "3", "2", "4"};
        QTest::newRow("order kept") << false << QStringList{"1", "2", "3", "4"};
    }
    void everybodyToTheFinal() {
        QFETCH(bool, sorter);
        Table t = hoydeTabell(klasse("G-14", {tre("5,00"), tre("6,00"), tre("5,50"), tre("x")}));
        // A Finaleval whose first value is false takes every row to the final and writes no
        // results.
        QCOMPARE(KlargjerFinale(t, Finaleval{false, sorter}), 4);
        QTEST(startnr(t), "startnr");
        QCOMPARE(resultat(t), QStringList({"", "", "", ""}));
    }

    // Preparing the final again brings back the athletes left out before.
    void preparingAgainStartsFromEverybody() {
        QList<QStringList> rader;
        for (int i = 1; i <= 10; ++i)
            rader << QStringList{"G-14", tre(QString::number(i) + ",00")};
        Table t = hoydeTabell(rader);
        // This first call cuts athletes 1 and 2 and writes their results and placings.
        KlargjerFinale(t, Finaleval{});
        QCOMPARE(KlargjerFinale(t, Finaleval{false, true}), 10);
        // QStringList(10) is ten empty strings, so every result and placing from the earlier cut
        // must be cleared.
        QCOMPARE(resultat(t), QStringList(10));
        QCOMPARE(plasser(t), QStringList(10));
        QCOMPARE(startnr(t), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }
};

QTEST_GUILESS_MAIN(TstFieldPlacing)
#include "tst_field_placing.moc"
