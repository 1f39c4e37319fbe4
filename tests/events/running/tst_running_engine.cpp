/*
 * Unit tests of RunningEngine and the helpers around it. They check which heat set-ups and rules
 * are offered, and how settings travel to and from a folder header. They also follow the enabled
 * controls through a round from seeding to final, and check that drops and lane moves keep every
 * heat's lanes apart. Each test builds a table with the fixture helpers and loads it through Lop.
 * It then drives the engine as the organiser's screen would and checks the answers, the scripted
 * messages and what reached the saver.
 */
#include "events/running/heat_lanes.h"
#include "events/running/heat_table.h"
#include "events/running/running_engine.h"
#include "events/running/running_saver.h"
#include "running_fixture.h"
#include "tools/files.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An organiser with scripted dialogs, a seeded draw and a saver that keeps what it got.
struct Lop {
    ScriptedDialogs dialogs;
    SeededRandom random{11};
    // Counts saver calls, so a test can prove that a refused action saved nothing; lagraTabell and
    // lagraOppsett keep the last table and settings handed over.
    int lagringar = 0;
    Table lagraTabell;
    Lopsinnstillingar lagraOppsett;
    // Declared after dialogs, random and the saved fields because members are built in declaration
    // order and the engine is given the first two; the lambda captures this and writes into this
    // object's fields.
    RunningEngine motor{dialogs, random, [this](const Table &t, const Lopsinnstillingar &o) {
                            ++lagringar;
                            lagraTabell = t;
                            lagraOppsett = o;
                            return Status::success();
                        }};

    // Loading in the constructor means every test starts from an engine that already holds the
    // table.
    explicit Lop(const Table &t, Lopsinnstillingar o = {}) { motor.lastInn(t, o); }
};

} // namespace

class TstRunningEngine : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Seven athletes fit one heat of eight lanes, so only the direct final is offered; six lanes
    // force two heats and bring back a second set-up. Mixed classes or missing season bests turn
    // seeding off.
    void setUpChoices_data() {
        QTest::addColumn<Table>("tabell");
        QTest::addColumn<int>("banar");
        QTest::addColumn<int>("val");
        QTest::addColumn<bool>("seeding");
        QTest::newRow("8 athletes, 8 lanes")
            << klasseTabell("G-14", QStringList(8, "12.0")) << 8 << 2 << true;
        QTest::newRow("7 athletes, 8 lanes")
            << klasseTabell("G-14", QStringList(7, "12.0")) << 8 << 1 << true;
        QTest::newRow("7 athletes, 6 lanes")
            << klasseTabell("G-14", QStringList(7, "12.0")) << 6 << 2 << true;
        QTest::newRow("mixed classes")
            << lopTabell({{"G-14", "12.0"}, {"J-14", "12.0"}, {"G-14", "12.0"}, {"G-14", "1"}}) << 4
            << 1 << false;
        QTest::newRow("no season best")
            << klasseTabell("G-14", QStringList(8, "")) << 8 << 2 << false;
    }
    void setUpChoices() {
        QFETCH(Table, tabell);
        QFETCH(int, banar);
        QFETCH(int, val);
        QFETCH(bool, seeding);
        // Settings are {heat set-up, lanes, rule}, as settingsFromHeader shows; only the lane
        // count varies here.
        Lop l(tabell, {0, banar, 0});
        QCOMPARE(l.motor.oppsettval().size(), val);
        QCOMPARE(l.motor.oppsettval().first(), QString("Direkte finale"));
        // Rules are offered only together with a second set-up.
        QCOMPARE(l.motor.regelval().size(), val == 2 ? 2 : 0);
        QCOMPARE(l.motor.seedingPaa(), seeding);
        // Seeding_av_heat runs before Forsoksrunde_Oppretta is asked, so the last check sees the
        // first round the seeding just made, or none where seeding was refused.
        QCOMPARE(l.motor.Seeding_av_heat(), seeding);
        QCOMPARE(l.motor.Forsoksrunde_Oppretta(), seeding);
    }

    // A set-up that is no longer offered falls back to the direct final
    // instead of selecting nothing.
    void setUpNotOfferedFallsBack() {
        // Five athletes fit one heat of eight lanes, so the stored set-up 1 is not offered and
        // loading falls back to 0, while the rule 1 survives into the saved settings.
        Lop l(klasseTabell("G-14", QStringList(5, "12.0")), {1, 8, 1});
        QCOMPARE(l.motor.oppsett().Heatoppsett, 0);
        QVERIFY(!l.motor.settHeatoppsett(1));
        // Four lanes split five athletes over two heats, which makes set-up 1 available again.
        QVERIFY(l.motor.settAntalBanar(4));
        QVERIFY(l.motor.settHeatoppsett(1));
        QCOMPARE(l.lagraOppsett, (Lopsinnstillingar{1, 4, 1}));
    }

    // Finaleuttak is stored one above the rule index: 2 reads as rule 1, and rules 0 and 1 write
    // back as 1 and 2. A header value of 0 also reads as rule 0, out-of-range set-ups and rules
    // fall to 0, and the lane counts 30 and 2 come out as 8 and 4.
    void settingsFromHeader_data() {
        QTest::addColumn<int>("heatoppsett");
        QTest::addColumn<int>("banar");
        QTest::addColumn<int>("uttak");
        QTest::addColumn<Lopsinnstillingar>("oppsett");
        QTest::addColumn<int>("lagraUttak");
        QTest::newRow("new folder") << 0 << 8 << 0 << Lopsinnstillingar{0, 8, 0} << 1;
        QTest::newRow("second rule") << 1 << 6 << 2 << Lopsinnstillingar{1, 6, 1} << 2;
        QTest::newRow("out of range") << 7 << 30 << 9 << Lopsinnstillingar{0, 8, 0} << 1;
        QTest::newRow("negative") << -1 << 2 << -3 << Lopsinnstillingar{0, 4, 0} << 1;
    }
    void settingsFromHeader() {
        QFETCH(int, heatoppsett);
        QFETCH(int, banar);
        QFETCH(int, uttak);
        QFETCH(Lopsinnstillingar, oppsett);
        QFETCH(int, lagraUttak);
        FolderHeader h;
        h.Heatoppsett = heatoppsett;
        h.AntalBanar = banar;
        h.Finaleuttak = uttak;
        QCOMPARE(Lopsinnstillingar::fraHeader(h), oppsett);
        FolderHeader ut;
        oppsett.tilHeader(ut);
        QCOMPARE(ut.StartKortType, LopsKort);
        QCOMPARE(ut.Finaleuttak, lagraUttak);
    }

    // Life of a folder: seeded, started, finished; the controls follow.
    void enablingFollowsTheRound() {
        Lop l(klasseTabell("G-14", {"12.1", "12.2", "12.3", "12.4"}), {1, 4, 0});
        QVERIFY(l.motor.seedingPaa() && l.motor.oppsettPaa() && l.motor.opprettHeatPaa());
        QVERIFY(!l.motor.registrerHeatPaa() && !l.motor.skrivUtHeatfordelingPaa());
        QVERIFY(l.motor.Seeding_av_heat());
        // Seeding saves once; from then on seeding, set-up and heat creation are locked and heat
        // entry opens.
        QCOMPARE(l.lagringar, 1);
        QVERIFY(!l.motor.seedingPaa() && !l.motor.oppsettPaa() && !l.motor.opprettHeatPaa());
        QVERIFY(l.motor.registrerHeatPaa() && l.motor.Alle_er_seeda());
        QCOMPARE(l.motor.heatliste(), QStringList{"1. heat"});
        QVERIFY(!l.motor.regelPaa());
        Result<Table> h = l.motor.heattabell();
        QVERIFY(h.ok());
        // Row 0 is skipped; only occupied rows get a time, 12.r for row r, so every time differs.
        for (int r = 1; r < h.value.rowCount(); ++r)
            if (Oppteken(h.value, r))
                h.value.setCell(r, HeatKolonne::Tid, QStringLiteral("12.%1").arg(r));
        l.motor.registrerHeat(h.value);
        QVERIFY(l.motor.Forsoksrunde_Starta() && !l.motor.Forsoksrunde_Ferdig());
        // Finn_Plassering adds places to the heat table; registering it again finishes the round
        // and opens the rule choice.
        Finn_Plassering(h.value);
        l.motor.registrerHeat(h.value);
        QVERIFY(l.motor.Forsoksrunde_Ferdig() && l.motor.regelPaa());
        // A lane move is refused here, after the round has finished.
        QVERIFY(!l.motor.bytBane(3, 4));
        QVERIFY(l.motor.Opprett_finaleheat());
        QVERIFY(l.motor.registrerFinalePaa() && l.motor.Finalerunde_Oppretta());
        QCOMPARE(l.lagraTabell, l.motor.tabell());
    }

    void newHeatByHand() {
        // Rows 1 and 2 go by hand into heats 1 and 3, lane 4, leaving a gap at heat 2 and row 3
        // without a heat.
        Table t = klasseTabell("J-13", {"", "", ""});
        settForsok(t, 1, 1, 4, "", "");
        settForsok(t, 2, 3, 4, "", "");
        Lop l(t);
        // The new heat fills the gap instead of adding a fourth, and becomes the selected heat.
        QCOMPARE(l.motor.Opprett_nytt_heat(), QString("2. heat"));
        QCOMPARE(l.motor.valtHeat(), QString("2. heat"));
        QCOMPARE(l.motor.heatliste(), (QStringList{"1. heat", "2. heat", "3. heat"}));
        QCOMPARE(l.motor.utanHeat(), QList<int>{3});
        QVERIFY(l.motor.leggInnIHeat({3}, 1));
        QCOMPARE(l.lagraTabell.cell(3, runde(1).heat), QString("2. heat"));
        QCOMPARE(l.lagraTabell.cell(3, runde(1).bane), QString("Bane 1"));
        QVERIFY(l.motor.Alle_er_seeda() && !l.motor.opprettHeatPaa());
        // With nobody left outside a heat, no new heat is made and the name comes back empty.
        QCOMPARE(l.motor.Opprett_nytt_heat(), QString());
        QCOMPARE(l.motor.registrerHeatTekst(), QString("Registrer resultat direkte finale"));
        // taUtAvHeat takes lanes of the selected heat: lane 1 of 2. heat holds row 3, so row 3 is
        // out again while the emptied heat stays in the list.
        QVERIFY(l.motor.taUtAvHeat({1}));
        QCOMPARE(l.motor.utanHeat(), QList<int>{3});
        QCOMPARE(l.motor.heatliste(), (QStringList{"1. heat", "2. heat", "3. heat"}));
    }

    // Whatever is dragged where, no lane of any heat ever holds two athletes, nobody
    // stands beyond the eighth lane and nobody is lost: a long run of drops, moves and
    // removals drawn at random.
    void dragsNeverShareALane() {
        for (quint32 seed = 1; seed <= 20; ++seed) {
            Lop l(klasseTabell("J-13", QStringList(12, QString())));
            SeededRandom trekk(seed);
            for (int steg = 0; steg < 60; ++steg) {
                if (trekk.bounded(5) == 0)
                    l.motor.Opprett_nytt_heat();
                const QStringList heat = l.motor.heatliste();
                if (heat.isEmpty())
                    continue;
                l.motor.velHeat(heat[trekk.bounded(int(heat.size()))]);
                const int baner = int(l.motor.banerIValtHeat().value.size());
                switch (trekk.bounded(3)) {
                case 0: {
                    QList<int> rader;
                    for (int rad : l.motor.utanHeat())
                        if (trekk.bounded(2) == 0)
                            rader << rad;
                    // Each chosen row is listed twice and the target lane runs from 0 to two past
                    // the heat's lane count, so duplicates and lanes out of range are both tried.
                    l.motor.leggInnIHeat(rader + rader, trekk.bounded(baner + 2));
                    break;
                }
                case 1:
                    // Moves a lane 1..n to a lane 0..n, n being the selected heat's lane count;
                    // the removal below may name the same lane twice.
                    l.motor.bytBane(1 + trekk.bounded(baner), trekk.bounded(baner + 1));
                    break;
                default:
                    l.motor.taUtAvHeat({1 + trekk.bounded(baner), 1 + trekk.bounded(baner)});
                }
                int iHeat = 0;
                for (const QString &h : l.motor.heatliste()) {
                    // Lanes are read straight from the table with a limit of 8, not through the
                    // engine; zero entries are not counted as athletes.
                    const Result<QList<int>> b = BanerIHeat(l.motor.tabell(), h, 8);
                    QVERIFY2(b.ok() && b.value.size() <= 8,
                             qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(steg)));
                    iHeat += int(b.value.size() - b.value.count(0));
                }
                // Athletes in lanes plus those without a heat must always add up to twelve.
                QCOMPARE(iHeat + l.motor.utanHeat().size(), 12);
            }
            // The only refusals are of drops past the eighth lane.
            for (const QString &t : l.dialogs.texts())
                QVERIFY2(QRegularExpression("^Heatet har 8 baner: flyttinga ville sette en "
                                            "utøver i bane (9|1\\d)\\. Flyttinga er ikke gjort\\.$")
                             .match(t)
                             .hasMatch(),
                         qPrintable(t));
        }
    }

    // A drop onto a heat that already has a lane twice (a file made by hand)
    // is refused with a message and changes nothing.
    void dropRefusedWhereALaneIsHeldTwice() {
        // Rows 1 and 2 both hold lane 4 of heat 1.
        Table t = klasseTabell("J-13", {"", "", ""});
        settForsok(t, 1, 1, 4, "", "");
        settForsok(t, 2, 1, 4, "", "");
        Lop l(t);
        // Drop and move are both refused: the table stays as loaded, nothing is saved and each
        // refusal shows one message.
        QVERIFY(!l.motor.leggInnIHeat({3}, 2));
        QVERIFY(!l.motor.bytBane(4, 1));
        QCOMPARE(l.motor.tabell(), t);
        QCOMPARE(l.lagringar, 0);
        QCOMPARE(l.dialogs.texts().size(), 2);
    }

    void heatThatCannotBeShown() {
        Table t = klasseTabell("J-13", {"", ""});
        settForsok(t, 1, 1, 4, "", "");
        settForsok(t, 2, 1, 4, "", "");
        // A bare 4 replaces the form the engine writes, such as "Bane 1", so heat 1 cannot be read
        // and each read attempt shows the same message.
        t.setCell(2, runde(1).bane, "4");
        Lop l(t);
        QVERIFY(!l.motor.banerIValtHeat().ok());
        QVERIFY(!l.motor.heattabell().ok());
        QCOMPARE(l.dialogs.texts(), QStringList(2, "Feil ved innlesning"));
        // Even an empty drop is refused while the selected heat cannot be read.
        QVERIFY(!l.motor.leggInnIHeat({}, 1));
        QCOMPARE(l.motor.tabell(), t);
    }

    // A finished direct final of two timed sections: the event's placing is the
    // overall place (not the place in the section), the result the time.
    void directFinalResult() {
        // Heat 1 has places 2 and 1; heat 2 has a place for lane 3 only, a DNF in lane 4 and a
        // time without place in lane 5.
        Table t = klasseTabell("G-15", {"", "", "", "", ""});
        settForsok(t, 1, 1, 3, "11.50", "2");
        settForsok(t, 2, 1, 4, "11.20", "1");
        settForsok(t, 3, 2, 3, "11.40", "1");
        settForsok(t, 4, 2, 4, "DNF", "");
        settForsok(t, 5, 2, 5, "11.60", "");
        Lop l(t);
        QVERIFY(!l.motor.OvelseErFerdig());
        QCOMPARE(lopKolonne(l.motor.tabell(), LopKolonne::Plass), QStringList(5, QString()));
        Result<Table> h = (l.motor.velHeat("2. heat"), l.motor.heattabell());
        QCOMPARE(h.value.cell(5, HeatKolonne::Tid), QString("11.60"));
        h.value.setCell(5, HeatKolonne::Plass, "2");
        l.motor.registrerHeat(h.value);
        QVERIFY(l.motor.OvelseErFerdig());
        // Placings follow the times across both sections: 11.20, 11.40, 11.50 and 11.60 give rows
        // 2, 3, 1 and 5 places 1 to 4, though row 1 was second in its own section; the DNF gets
        // none.
        QCOMPARE(lopKolonne(l.lagraTabell, LopKolonne::Plass),
                 (QStringList{"3", "1", "2", "", "4"}));
        QCOMPARE(lopKolonne(l.lagraTabell, LopKolonne::Resultat),
                 (QStringList{"11.50", "11.20", "11.40", "DNF", "11.60"}));
        // Taken back into use: the results go again.
        h.value.setCell(5, HeatKolonne::Plass, "");
        // Clearing one place makes the round unfinished again and the result column is emptied.
        l.motor.registrerHeat(h.value);
        QCOMPARE(lopKolonne(l.lagraTabell, LopKolonne::Resultat), QStringList(5, QString()));
    }

    // The saver writes line 4 from the settings (the rule index plus one) and
    // an athlete without any running value with an empty attempt field.
    void savedFolder() {
        QTemporaryDir dir;
        const QString fil = dir.filePath("60 meter.txt");
        const FolderHeader header{"60 meter", "", LopsKort, "", false, 0, 8, 0};
        Table t = klasseTabell("J-11", {"", ""});
        settForsok(t, 2, 2, 4, "", "");
        // Row 1 has an info value but no heat, so its attempt field stays empty; row 2 gets 2.
        // heat, lane 4 and then empty slash-separated fields.
        t.setCell(1, RunColumn::Info, "Ny");
        QVERIFY(lagreLopsmappe(header, fil)(t, {1, 6, 1}).ok());
        QCOMPARE(
            readBytes(fil),
            cp1252(
                "60 meter\r\n\r\nStartkorttype=3\r\n"
                "Heatoppsett=1;AntalBanar=6;Finaleuttak=2\r\n"
                "1;Fornamn1;Etternamn1;IL Krim;2011;J-11;;;;Ny\r\n"
                "2;Fornamn2;Etternamn2;IL Krim;2011;J-11;;;2. heat/Bane 4////////////////;\r\n"));
    }

    // Row 1 always has time and place, so row 2 decides: in an adult class a time needs a place,
    // DNF and DQ count as done without one, and a children's class is done with a time but not
    // without.
    void finishedRound_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("tid");
        QTest::addColumn<QString>("plass");
        QTest::addColumn<bool>("ferdig");
        QTest::newRow("place") << "G-14"
                               << "12.0"
                               << "1" << true;
        QTest::newRow("time without place") << "G-14"
                                            << "12.0"
                                            << "" << false;
        QTest::newRow("did not finish") << "G-14"
                                        << "DNF"
                                        << "" << true;
        QTest::newRow("disqualified") << "G-14"
                                      << "DQ"
                                      << "" << true;
        QTest::newRow("children's class with time") << "J-10"
                                                    << "12.0"
                                                    << "" << true;
        QTest::newRow("children's class without time") << "G-Rekr."
                                                       << ""
                                                       << "" << false;
    }
    void finishedRound() {
        QFETCH(QString, klasse);
        QFETCH(QString, tid);
        QFETCH(QString, plass);
        QFETCH(bool, ferdig);
        Table t = klasseTabell(klasse, {"", ""});
        settForsok(t, 1, 1, 1, "12.5", "1");
        settForsok(t, 2, 2, 1, tid, plass);
        QCOMPARE(Runde_ferdig(t, 1), ferdig);
        // A single athlete with nothing entered never makes a round finished.
        QVERIFY(!Runde_ferdig(klasseTabell(klasse, {""}), 1));
    }
};

QTEST_GUILESS_MAIN(TstRunningEngine)
#include "tst_running_engine.moc"
