/*
 * Drives the vertical-jump engine through 300 seeded random runs of up to 250 official actions
 * each, on folders of two to six athletes, and checks the table after every action. brotMotReglane
 * reads each athlete row's series and result and returns a description of the first rule broken,
 * or an empty string. dueByTheRules loads the same table into a fresh Motor and asks who is due,
 * so the running engine can be compared with what the table alone implies. Each action is logged
 * as a token in steg, so a failure message together with the seed reproduces the walk.
 */
#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_fixture.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The rules every table must keep, whatever led to it. Empty when it does.
QString brotMotReglane(const Table &t) {
    // Athlete rows start at 1, as hoydeTabell fills them; row 0 is never read.
    for (int r = 1; r < t.rowCount(); ++r) {
        const QString serie = t.cell(r, FieldColumn::Lister);
        const QString res = t.cell(r, FieldColumn::Resultat);
        const QList<HoppGruppe> grupper = lesSerie(serie);
        // omhoppStart gives the index of the first jump-off group, or a negative value when there
        // is none; hovud is then the number of main-competition groups. For example, five groups
        // with the jump-off at index 3 give hovud 3, and no jump-off gives hovud 5.
        const int omhopp = omhoppStart(grupper);
        const int hovud = omhopp < 0 ? int(grupper.size()) : omhopp;
        for (int i = 0; i < grupper.size(); ++i) {
            const QString &m = grupper[i].merke;
            if (m.size() > 3)
                return QStringLiteral("more than three marks: ") + serie;
            // Only the very last group is checked, and only when no jump-off follows: "120(o)"
            // fails because the engine should already have added the next height, while
            // "120(o)125()" passes because its last group is empty.
            if (i + 1 == hovud && i + 1 == grupper.size() && !m.isEmpty() &&
                (m.back() == QLatin1Char('o') || m.back() == QLatin1Char('-')))
                return QStringLiteral("no next height after a clearance or pass: ") + serie;
        }
        // A jump-off follows a main competition that ended with three failures
        // and gives one attempt per height.
        const QString hovudserie = skrivSerie(grupper.mid(0, hovud));
        if (MerkeEtterTreRiv(hovudserie))
            return QStringLiteral("marks after three failures: ") + serie;
        for (const HoppGruppe &g : grupper.mid(hovud))
            if (g.merke.size() > 1)
                return QStringLiteral("more than one jump-off attempt at a height: ") + serie;
        // Athletes in a jump-off are left out, because a main series that ended in three failures
        // is what led to the jump-off.
        if (res.isEmpty() && omhopp < 0 && TreRivPaaRad(serie))
            return QStringLiteral("still in after three failures: ") + serie;
        // DNS is exempt because a withdrawal sets it whatever the series holds; any other result
        // must equal the one the series gives.
        if (!res.isEmpty() && res != QLatin1String("DNS") && res != resultatVedUte(serie))
            return QStringLiteral("result %1 for %2").arg(res, serie);
    }
    return {};
}

// The athlete due by the rules: what a freshly opened window finds.
int dueByTheRules(const Table &t, const QString &plan) {
    // A new engine that has seen only the table and plan, so any state kept by the running engine
    // beyond the table cannot affect it.
    Motor fersk;
    fersk.start(t, plan);
    return fersk.motor.SkalHoppeNr();
}

} // namespace

// Random officials: keys, arrows, clicks, Delete, Esc, undo, height changes,
// withdrawals, the jump-off, reopening and late entries, in any order, on
// small folders. After every step the competition is finished or someone is
// due, and every series and result is one the rules can give.
class TstRandomWalks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void randomWalks_data() {
        // Each seed is its own data row, named by its number, so one failing walk can be rerun
        // alone.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 300; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void randomWalks() {
        QFETCH(quint32, seed);
        // The same seed always gives the same plan, folder and steps.
        QRandomGenerator tilfelle(seed);
        const QString plan =
            tilfelle.bounded(2) ? QStringLiteral("120,125,130 +5") : "120,125,130,133,136 +3";
        QList<QStringList> rader;
        // Two to four athletes, since bounded(3) gives 0 to 2; each starts at 120 with chance 3/4
        // and at 125 otherwise.
        for (int i = 2 + tilfelle.bounded(3); i > 0; --i)
            rader << QStringList{"G-15", tilfelle.bounded(4) ? "120()" : "125()"};
        Motor m;
        m.start(hoydeTabell(rader), plan);
        QStringList steg;
        for (int n = 0; n < 250; ++n) {
            // The row count is taken before the step, so every row chosen below exists at that
            // moment.
            const int rader1 = m.motor.tabell().rowCount();
            // The buckets below give keys 40%, arrows 15%, clicks 8%, Delete 5%, Esc 8%, undo 5%,
            // height changes 4%, withdrawals 4%, jump-off 3%, edit 3%, reopening 3% and a late
            // entry 2%.
            const int val = tilfelle.bounded(100);
            if (val < 40) {
                const char tastar[] = "oooxxxx-";
                // bounded(8) never reaches the terminating null, so o comes with chance 3/8, x
                // with 4/8 and - with 1/8.
                const QChar k = QLatin1Char(tastar[tilfelle.bounded(8)]);
                steg << QString(k);
                m.motor.tastetrykk(k);
            } else if (val < 55) {
                const Piltast pil = Piltast(tilfelle.bounded(4));
                steg << QStringLiteral("pil%1").arg(int(pil));
                m.motor.piltast(pil, 8);
            } else if (val < 63) {
                const int rad = 1 + tilfelle.bounded(rader1 - 1);
                // Rounds run from 1 to one past the athlete's last height, so clicks can also fall
                // beyond the series.
                const int omgang =
                    1 + tilfelle.bounded(
                            AntalHoyder(m.motor.tabell().cell(rad, FieldColumn::Lister)) + 1);
                const int forsok = tilfelle.bounded(3);
                steg << QStringLiteral("klikk%1,%2,%3").arg(rad).arg(omgang).arg(forsok);
                m.motor.klikkForsok(rad, omgang, forsok);
            } else if (val < 68) {
                steg << QStringLiteral("slett");
                m.motor.slettSisteMerke();
            } else if (val < 76) {
                steg << QStringLiteral("esc");
                m.motor.escape();
                // After Esc, and while someone is still without a result, the due athlete must be
                // the one a fresh load finds.
                if (!AlleHarResultat(m.motor.tabell()) && !m.motor.KonkuranseErFerdig())
                    QVERIFY2(m.motor.SkalHoppeNr() == dueByTheRules(m.motor.tabell(), plan),
                             qPrintable(steg.join(' ')));
            } else if (val < 81) {
                steg << QStringLiteral("angre");
                m.motor.Angre();
            } else if (val < 85) {
                const Hoydegrenser g = m.motor.endreHoydeGrenser();
                // The new height lies between start - 2 and start + 5; any height the engine
                // accepts must be at least 120.
                const int ny = g.start - 2 + tilfelle.bounded(8);
                steg << QStringLiteral("endre%1").arg(ny);
                if (m.motor.endreHopphoyde(ny))
                    QVERIFY(ny >= 120);
            } else if (val < 89) {
                const int rad = 1 + tilfelle.bounded(rader1 - 1);
                steg << QStringLiteral("avbryt%1").arg(rad);
                m.motor.avbrytKonkuransen(rad);
            } else if (val < 92) {
                steg << QStringLiteral("omhopp");
                m.motor.Omhopp2Click();
            } else if (val < 95) {
                steg << QStringLiteral("rediger");
                m.motor.Redigerstartmappe1Click();
            } else if (val < 98) {
                steg << QStringLiteral("opne");
                // Reopening feeds the engine its own table and the plan it reports, as a newly
                // opened window would.
                m.start(m.motor.tabell(), m.motor.Edit_Flytte_Opp());
            } else if (rader1 < 7 && !omhoppHaldt(m.motor.tabell())) {
                steg << QStringLiteral("ny");
                Table t = m.motor.tabell();
                t.insertRow(t.rowCount());
                t.setCell(t.rowCount() - 1, FieldColumn::Klasse, QStringLiteral("G-15"));
                // The start number is the new row count; with three athletes the new row is 4 and
                // gets "5".
                t.setCell(t.rowCount() - 1, FieldColumn::Stnr, QString::number(t.rowCount()));
                m.start(t, m.motor.Edit_Flytte_Opp());
            }
            const Table &t = m.motor.tabell();
            const QString hva = steg.join(' ');
            const QString brot = brotMotReglane(t);
            QVERIFY2(brot.isEmpty(), qPrintable(brot + " after " + hva));
            if (!AlleHarResultat(t))
                QVERIFY2(dueByTheRules(t, m.motor.Edit_Flytte_Opp()) > 0,
                         qPrintable("nobody due after " + hva));
        }
    }
};

// Runs without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TstRandomWalks)
#include "tst_random_walks.moc"
