/*
 * Table-driven checks of the helpers that read series strings, in which each height is followed by
 * its marks in parentheses: o is a clearance, x a failure and - a pass. Each derivedValues row
 * gives one series and the expected result of every derived function for it, so adding a case
 * means adding one row. The other slots cover the result given when an athlete is out, marks
 * placed after three failures, and building and round-tripping groups.
 */
#include "events/vertical/series.h"

#include <QTest>

class TstSeries : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void derivedValues_data() {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<int>("siste");
        QTest::addColumn<int>("antalMerke");
        QTest::addColumn<int>("antalHoyder");
        QTest::addColumn<bool>("treRiv");
        QTest::addColumn<int>("beste");
        QTest::addColumn<bool>("harMerke");
        QTest::addColumn<int>("rivVedBeste");
        QTest::addColumn<int>("rivTotalt");
        // Even an empty series counts as one height.
        QTest::newRow("empty") << "" << 0 << 0 << 1 << false << 0 << false << 0 << 0;
        QTest::newRow("waiting") << "120()" << 120 << 0 << 1 << false << 0 << false << 0 << 0;
        QTest::newRow("running") << "120(o)125(-)130(xo)135()" << 135 << 0 << 4 << false << 130
                                 << true << 1 << 1;
        QTest::newRow("out across a pass")
            << "140(o)150(xx-)155(x)" << 155 << 1 << 3 << true << 140 << true << 0 << 0;
        QTest::newRow("out") << "150(o)155(xxx)" << 155 << 3 << 2 << true << 150 << true << 0 << 0;
        QTest::newRow("nothing cleared")
            << "150(xxx)" << 150 << 3 << 1 << true << 0 << true << 0 << 0;
        QTest::newRow("failures before best")
            << "150(o)155(xo)160(xxo)165(xxx)" << 165 << 3 << 4 << true << 160 << true << 2 << 3;
        QTest::newRow("two failures then a clearance")
            << "150(xx)" << 150 << 2 << 1 << false << 0 << true << 0 << 0;
        QTest::newRow("only passes")
            << "150(-)155()" << 155 << 0 << 2 << false << 0 << true << 0 << 0;
        QTest::newRow("a group left open at the end")
            << "150(o)155(xx" << 155 << 2 << 2 << false << 150 << true << 0 << 0;
        QTest::newRow("three failures, a pass between")
            << "150(x)155(-)160(xx" << 160 << 2 << 3 << true << 0 << true << 0 << 0;
    }

    void derivedValues() {
        QFETCH(QString, serie);
        QFETCH(int, siste);
        QFETCH(int, antalMerke);
        QFETCH(int, antalHoyder);
        QFETCH(bool, treRiv);
        QFETCH(int, beste);
        QFETCH(bool, harMerke);
        QFETCH(int, rivVedBeste);
        QFETCH(int, rivTotalt);
        QCOMPARE(SisteGruppe(serie).hoyde, siste);
        QCOMPARE(SisteGruppe(serie).antalMerke, antalMerke);
        QCOMPARE(AntalHoyder(serie), antalHoyder);
        QCOMPARE(TreRivPaaRad(serie), treRiv);
        QCOMPARE(BesteHoyde(serie), beste);
        QCOMPARE(HarMerke(serie), harMerke);
        QCOMPARE(RivVedBeste(serie), rivVedBeste);
        QCOMPARE(RivTotalt(serie), rivTotalt);
    }

    void resultWhenOut() {
        // The result is the best cleared height as text, or NM when nothing was cleared.
        QCOMPARE(resultatVedUte("140(o)150(xx-)155(x)"), QString("140"));
        QCOMPARE(resultatVedUte("150(o)155(xxx)"), QString("150"));
        QCOMPARE(resultatVedUte("150(xxx)"), QString("NM"));
    }

    void marksAfterThreeFailures_data() {
        QTest::addColumn<QString>("serie");
        QTest::addColumn<bool>("ulovleg");
        QTest::newRow("clearance after three across a pass")
            << "140(o)145(xx-)150(xo)155()" << true;
        QTest::newRow("out exactly") << "140(o)145(xx-)150(x)" << false;
        QTest::newRow("clearance breaks the run") << "140(xxo)145(xxo)" << false;
        // A pass after three failures is not counted as a mark.
        QTest::newRow("pass after three is no mark") << "140(xxx-)" << false;
    }

    void marksAfterThreeFailures() {
        QFETCH(QString, serie);
        QFETCH(bool, ulovleg);
        QCOMPARE(MerkeEtterTreRiv(serie), ulovleg);
    }

    void groupsRoundTrip() {
        const QString serie = "120(o)125(-)130(xo)130(x)135()";
        // A repeated height, as a jump-off produces, must survive reading and writing unchanged.
        QCOMPARE(skrivSerie(lesSerie(serie)), serie);
        QCOMPARE(leggTilMerke("120()", 'x'), QString("120(x)"));
        QCOMPARE(leggTilGruppe("120(o)", 125), QString("120(o)125()"));
        // With no group to add to, the empty string is returned.
        QCOMPARE(leggTilMerke("", 'x'), QString());
    }
};

QTEST_GUILESS_MAIN(TstSeries)
#include "tst_series.moc"
