/*
 * Plays whole competitions and jump-offs with marks drawn from a seeded QRandomGenerator, so each
 * seed replays the same run, and checks the engine after every key and at the end.
 */
#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_fixture.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Placings follow the table order and the results.
void sjekkPlasseringar(const Table &t) {
    // Athlete rows start at 1.
    for (int r = 1; r < t.rowCount(); ++r) {
        const QString res = t.cell(r, FieldColumn::Resultat);
        const int plass = talVerdi(t.cell(r, FieldColumn::Plassering));
        // Exactly the rows whose result is not NM have a place above zero.
        QCOMPARE(plass > 0, res != "NM");
        if (r == 1)
            continue;
        // Results never rise down the table, and a placed row never has a lower place than the row
        // above it.
        QVERIFY(talVerdi(res) <= talVerdi(t.cell(r - 1, FieldColumn::Resultat)));
        if (plass > 0)
            QVERIFY(plass >= talVerdi(t.cell(r - 1, FieldColumn::Plassering)));
    }
}

} // namespace

// Whole competitions with random marks: whatever the officials press, the
// engine must call an athlete who is in, never produce a series no competition
// can give, and finish with every athlete placed in result order, after a
// jump-off when first place is shared.
class TstRandomCompetitions : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void randomCompetitions_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 60; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void randomCompetitions() {
        QFETCH(quint32, seed);
        QRandomGenerator tilfelle(seed);
        QList<QStringList> rader;
        // Two to eight G-15 athletes, since bounded(7) gives 0 to 6, each starting at 120, 125 or
        // 130.
        for (int i = 2 + tilfelle.bounded(7); i > 0; --i)
            rader << QStringList{"G-15", QString::number(120 + 5 * tilfelle.bounded(3)) + "()"};
        Motor m;
        m.start(hoydeTabell(rader), "120,125,130,133,136 +2");
        // Each key must go to a row that is in and still without a result, whose last group is at
        // the bar height. The keys are o four times in ten, x five times and a pass once, and no
        // series may show a mark after three failures. The 2000-key cap turns an endless run into
        // a failure.
        for (int tastar = 0; !m.motor.KonkuranseErFerdig(); ++tastar) {
            QVERIFY2(tastar < 2000, "the competition never ends");
            const int rad = m.motor.SkalHoppeNr();
            QVERIFY(rad > 0 && m.res(rad).isEmpty());
            QCOMPARE(SisteGruppe(m.serie(rad)).hoyde, m.motor.HoydenViHopperPaa());
            const int terning = tilfelle.bounded(10);
            m.motor.tastetrykk(terning < 4 ? 'o' : terning < 9 ? 'x' : '-');
            for (const QString &serie : serier(m.motor.tabell()))
                QVERIFY2(!MerkeEtterTreRiv(serie), qPrintable(serie));
        }
        // Each final result must equal what resultatVedUte derives from the series.
        for (int r = 1; r < m.motor.tabell().rowCount(); ++r)
            QCOMPARE(m.res(r), resultatVedUte(m.serie(r)));
        sjekkPlasseringar(m.motor.tabell());
        QCOMPARE(m.lagraTabell, m.motor.tabell());
        // Only runs where first place is shared go on to a jump-off, and afterwards first place
        // must not be shared.
        if (!m.motor.klargjerOmhoppPaa())
            return;

        m.motor.Omhopp2Click();
        for (int tastar = 0; !m.motor.KonkuranseErFerdig(); ++tastar) {
            QVERIFY2(tastar < 2000, "the jump-off never ends");
            QVERIFY(m.motor.SkalHoppeNr() > 0);
            m.motor.tastetrykk(tilfelle.bounded(2) ? 'o' : 'x');
        }
        sjekkPlasseringar(m.motor.tabell());
        QCOMPARE(m.motor.tabell().cell(1, FieldColumn::Plassering), QString("1"));
        QVERIFY(m.motor.tabell().cell(2, FieldColumn::Plassering) != "1");
        QCOMPARE(m.lagraTabell, m.motor.tabell());
    }

    void randomJumpOffs_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void randomJumpOffs() {
        QFETCH(quint32, seed);
        QRandomGenerator tilfelle(seed);
        // Two to five rows tied on 150, plus one who needed two attempts at 150 and is placed
        // behind them at delte + 1. The event is pole vault or high jump at random.
        const int delte = 2 + tilfelle.bounded(4);
        QList<QStringList> rader;
        for (int i = 0; i < delte; ++i)
            rader << QStringList{"G-15", "150(o)155(xxx)", "150", "1"};
        rader << QStringList{"G-15", "150(xo)155(xxx)", "150", QString::number(delte + 1)};
        Motor m;
        m.start(hoydeTabell(rader), "150,155 +5",
                tilfelle.bounded(2) ? Hoppoevelse::Stav : Hoppoevelse::Hoyde);
        QVERIFY(m.motor.klargjerOmhoppPaa());
        m.motor.Omhopp2Click();
        for (int tastar = 0; !m.motor.KonkuranseErFerdig(); ++tastar) {
            QVERIFY2(tastar < 2000, "the jump-off never ends");
            QVERIFY(m.motor.SkalHoppeNr() > 0);
            // Jump-off marks are x two times in three, so the bar also moves down.
            m.motor.tastetrykk(tilfelle.bounded(3) ? 'x' : 'o');
        }
        const Table &t = m.motor.tabell();
        sjekkPlasseringar(t);
        QCOMPARE(t.cell(1, FieldColumn::Plassering), QString("1"));
        QVERIFY(t.cell(2, FieldColumn::Plassering) != "1");
        // The row behind the tie keeps its place through the jump-off.
        QCOMPARE(t.cell(delte + 1, FieldColumn::Plassering), QString::number(delte + 1));
        QCOMPARE(m.lagraTabell, t);
    }
};

QTEST_GUILESS_MAIN(TstRandomCompetitions)
#include "tst_random_competitions.moc"
