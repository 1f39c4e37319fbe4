/*
 * End-to-end scenarios for a running folder, from a real file on disk back to that file. Stevne
 * writes fourteen athletes with season bests through the folder writer, reads them back and loads
 * them into a RunningEngine whose saver writes the same file. Heats and the final are then typed
 * key by key through HeatEntryEngine, just as at the desk, and registered with the engine. After
 * every step sjekkFil reads the file again and requires it to match the engine's table and
 * settings.
 */
#include "events/running/heat_entry_engine.h"
#include "events/running/heat_lanes.h"
#include "events/running/heat_table.h"
#include "events/running/qualification.h"
#include "events/running/running_engine.h"
#include "events/running/running_saver.h"
#include "running_fixture.h"
#include "store/text_file.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// What is typed for a runner: a time as the mask shows it, or a key.
using Inntasting = QMap<QString, QString>;

// Season best of athlete k: 12.(10 + 7k mod 15), all different; athlete 13 is
// the fastest, then 11, 9, 7, 5, 3, 1, 14, 12, 10, 8, 6, 4, 2.
QString aarsbeste(int k) {
    // k = 1 gives 10 + 7 = 17, so "12.17"; k = 13 gives 10 + 91 mod 15 = 11, so "12.11", the
    // fastest.
    return QStringLiteral("12.%1").arg(10 + 7 * k % 15);
}

// A folder of fourteen boys 15 on disk, read back and run by the organiser,
// saving through the real folder writer.
struct Stevne {
    QTemporaryDir dir;
    // dir is declared before fil so filePath has a directory, and header and fil come before motor
    // because its saver is built from them.
    QString fil = dir.filePath("100 meter G-15.txt");
    FolderHeader header{"100 meter", "Kretsstevne", LopsKort, "", false, 0, 8, 0};
    ScriptedDialogs dialogs;
    SeededRandom random{2026};
    RunningEngine motor{dialogs, random, lagreLopsmappe(header, fil)};

    Stevne() {
        Folder ny{header, {}};
        for (int k = 1; k <= 14; ++k) {
            TDeltakar a = TDeltakar::fromFields(
                {QString::number(k), QStringLiteral("Fornamn%1").arg(k),
                 QStringLiteral("Etternamn%1").arg(k), "IL Krim", "2011", "G-15"});
            // Seventeen slashes put the season best in the eighteenth slash-separated field, where
            // it ends each athlete line of sluttfil.
            a.Lister = QString(17, u'/') + aarsbeste(k);
            ny.athletes << a;
        }
        ny.athletes[0].Notering = "Bytte klubb";
        // If the first write fails the engine is never loaded, and every later check fails.
        if (!Lagre_mappe(ny, fil).ok())
            return;
        Folder lest;
        Opne_mappe(lest, fil);
        Table t;
        Overfor_Deltakarliste_til_Startmappeliste_lop(t, lest.athletes);
        motor.lastInn(t, Lopsinnstillingar::fraHeader(lest.header));
    }

    QString rad(const QString &stnr, int kolonne) const {
        return motor.tabell().cell(radMedStartnr(motor.tabell(), stnr), kolonne);
    }

    // The file holds exactly what the organiser shows, and its settings line.
    void sjekkFil(const QString &linje4) const {
        Folder lest;
        QVERIFY(Opne_mappe(lest, fil).ok());
        QCOMPARE(lest.athletes, Overfor_Startmappeliste_til_Deltakarliste_Lop(motor.tabell()));
        QCOMPARE(Lopsinnstillingar::fraHeader(lest.header), motor.oppsett());
        // value(3) is the fourth line, or an empty string when the file is shorter.
        QCOMPARE(readTextLines(fil).value.value(3), linje4);
    }

    // Types a heat in the time-entry engine: the first runner's time field is
    // clicked, then every runner's entry followed by Enter, then the wind.
    Table skrivInn(const Table &heat, const Inntasting &tider, const QString &vind) {
        HeatEntryEngine e(dialogs);
        e.lastInn(heat, header.oevelse, true);
        int forste = 1;
        while (!Oppteken(heat, forste))
            ++forste;
        // Clicking the first occupied runner's time field starts entry there; rows without a
        // runner are skipped below.
        e.klikkTid(forste);
        for (int r = forste; r < heat.rowCount(); ++r) {
            if (!Oppteken(heat, r))
                continue;
            const QString tid = tider.value(heat.cell(r, HeatKolonne::Stnr));
            // The keys F, S and Q end up as DNF, DNS and DQ, as athletes 4, 6 and 9 show in
            // heatsAndFinal.
            if (tid == "F")
                e.tidTast(Tidstast::F);
            else if (tid == "S")
                e.tidTast(Tidstast::S);
            else if (tid == "Q")
                e.tidTast(Tidstast::Q);
            else if (!e.skriv(tid))
                return {};
            // Enter moves on to the next runner; a refused key, text or hidden wind field aborts
            // with an empty table, which heatsAndFinal catches by its row count.
            if (!e.tidTast(Tidstast::Enter))
                return {};
        }
        if (!e.vindfeltSynleg())
            return {};
        for (QChar c : vind)
            e.vindTast(c);
        e.vindEnter();
        return e.tabell();
    }
};

// A set, so only the lanes held count, not who holds which.
QSet<int> baner(const Stevne &s, const QStringList &stnr, int kolonne) {
    QSet<int> b;
    for (const QString &n : stnr)
        b << baneNummer(s.rad(n, kolonne));
    return b;
}

} // namespace

class TstRunningScenarios : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Fourteen athletes seeded into two heats, the heats typed one after the
    // other, a final of eight by heat winners and times, the final typed, and
    // the overall placing of the heats.
    void heatsAndFinal() {
        Stevne s;
        QVERIFY(s.dialogs.shown.isEmpty());
        QCOMPARE(s.motor.oppsettval().size(), 2);
        // With fourteen athletes and eight lanes both set-ups are offered; choosing heats and
        // final saves at once.
        QVERIFY(s.motor.settHeatoppsett(ForsoksheatFinale));
        s.sjekkFil("Heatoppsett=1;AntalBanar=8;Finaleuttak=1");

        QVERIFY(s.motor.Seeding_av_heat());
        s.sjekkFil("Heatoppsett=1;AntalBanar=8;Finaleuttak=1");
        // By season best the order is 13, 11, 9, 7, 5, 3, 1, 14 and on; the draw alternates it, 13
        // to heat 1, 11 to heat 2, 9 to heat 1, seven per heat in lanes 2 to 8.
        const QStringList heat1{"13", "9", "5", "1", "12", "8", "4"};
        const QStringList heat2{"11", "7", "3", "14", "10", "6", "2"};
        QCOMPARE(s.motor.heatliste(), (QStringList{"1. heat", "2. heat"}));
        for (const QString &n : heat1)
            QCOMPARE(s.rad(n, runde(1).heat), QString("1. heat"));
        QCOMPARE(baner(s, heat1, runde(1).bane), (QSet<int>{2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(baner(s, heat2, runde(1).bane), (QSet<int>{2, 3, 4, 5, 6, 7, 8}));

        // One map serves both heats, keyed by start number. Heat 1 ranks 1, 5, 8, 9, 12 and 13 by
        // time with 4 out, so 5 is second.
        const Inntasting forsok{{"1", "11.13"},  {"2", "11.16"},  {"3", "11.19"},  {"4", "F"},
                                {"5", "11.25"},  {"6", "S"},      {"7", "11.31"},  {"8", "11.34"},
                                {"9", "11.37"},  {"10", "11.34"}, {"11", "11.43"}, {"12", "11.46"},
                                {"13", "11.49"}, {"14", "11.52"}};
        s.motor.velHeat("1. heat");
        Result<Table> h = s.motor.heattabell();
        QVERIFY(h.ok());
        const Table ut1 = s.skrivInn(h.value, forsok, "+1,2");
        QVERIFY(ut1.rowCount() > 1);
        s.motor.registrerHeat(ut1);
        s.sjekkFil("Heatoppsett=1;AntalBanar=8;Finaleuttak=1");
        QVERIFY(s.motor.Forsoksrunde_Starta() && !s.motor.Forsoksrunde_Ferdig());
        QCOMPARE(s.rad("5", runde(1).plass), QString("2"));
        QCOMPARE(s.rad("4", runde(1).tid), QString("DNF"));
        QCOMPARE(s.rad("13", runde(1).vind), QString("+1,2"));

        s.motor.velHeat("2. heat");
        const Table ut2 = s.skrivInn(s.motor.heattabell().value, forsok, "-0,3");
        s.motor.registrerHeat(ut2);
        s.sjekkFil("Heatoppsett=1;AntalBanar=8;Finaleuttak=1");
        QVERIFY(s.motor.Forsoksrunde_Ferdig() && s.motor.regelPaa());
        QVERIFY(!s.motor.OvelseErFerdig());

        // Heat winners 1 and 2 get Q; the six fastest others, 3 at 11.19 through 9 at 11.37, get q
        // and fill eight lanes, leaving 11 at 11.43 first out.
        QVERIFY(s.motor.settFinaleuttak(Heatvinnar));
        QVERIFY(s.motor.Opprett_finaleheat());
        s.sjekkFil("Heatoppsett=1;AntalBanar=8;Finaleuttak=1");
        QStringList merke;
        for (int k = 1; k <= 14; ++k)
            merke << s.rad(QString::number(k), runde(1).kvalik);
        QCOMPARE(merke,
                 (QStringList{"Q", "Q", "q", "", "q", "", "q", "q", "q", "q", "", "", "", ""}));
        // The four fastest qualifiers take lanes 3 to 6; of the other four, 7 and 10 get lanes 7
        // and 8, and 8 and 9 lanes 1 and 2.
        QCOMPARE(baner(s, {"2", "1", "3", "5"}, runde(2).bane), (QSet<int>{3, 4, 5, 6}));
        QCOMPARE(baner(s, {"7", "10"}, runde(2).bane), (QSet<int>{7, 8}));
        QCOMPARE(baner(s, {"8", "9"}, runde(2).bane), (QSet<int>{1, 2}));
        QVERIFY(s.motor.finalebaner().ok());

        const Inntasting finale{{"1", "11.05"}, {"2", "11.10"}, {"3", "11.20"}, {"5", "11.15"},
                                {"7", "11.30"}, {"8", "11.25"}, {"9", "Q"},     {"10", "11.25"}};
        const Result<Table> f = s.motor.finaletabell();
        QVERIFY(f.ok());
        s.motor.registrerFinale(s.skrivInn(f.value, finale, "-0,4"));
        s.sjekkFil("Heatoppsett=1;AntalBanar=8;Finaleuttak=1");
        QVERIFY(s.motor.Finalerunde_Ferdig() && !s.motor.regelPaa());
        QStringList finaleplass;
        for (const char *n : {"1", "2", "5", "3", "8", "10", "7", "9"})
            finaleplass << s.rad(n, runde(2).plass);
        // Ties share a place and skip the next: 8 and 10 both run 11.25 and are fifth, so 7 is
        // seventh; the DQ of 9 gets none.
        QCOMPARE(finaleplass, (QStringList{"1", "2", "3", "4", "5", "5", "7", ""}));
        QCOMPARE(s.rad("9", runde(2).tid), QString("DQ"));

        // The overall placing goes by first-round times, not the final. 1, 2, 3, 5 and 7 lead, 8
        // and 10 tie at 11.34 for sixth, 9 is eighth, then 11 to 14. The DNF of 4 and DNS of 6
        // come last with no place.
        const Table totalt = Plassering_totalt(s.motor.tabell(), 1);
        QCOMPARE(lopKolonne(totalt, FieldColumn::Stnr),
                 (QStringList{"1", "2", "3", "5", "7", "8", "10", "9", "11", "12", "13", "14", "4",
                              "6"}));
        QCOMPARE(
            lopKolonne(totalt, RangKolonne::Totalplass),
            (QStringList{"1", "2", "3", "4", "5", "6", "6", "8", "9", "10", "11", "12", "", ""}));
        QVERIFY(s.dialogs.shown.isEmpty());

        // The whole file is compared last, after the final saves.
        QCOMPARE(readBytes(s.fil), cp1252(sluttfil));
    }

    // A direct final for a class without placings: times, no places; the
    // folder is finished with the times as results and no placings.
    void directFinalOfChildren() {
        Stevne s;
        Table t = s.motor.tabell();
        for (int r = 1; r < t.rowCount(); ++r)
            t.setCell(r, FieldColumn::Klasse, "G-10");
        // Reloading everyone as G-10 in a direct final keeps the season bests, so seeding still
        // splits fourteen over two heats.
        s.motor.lastInn(t, {DirekteFinale, 8, 0});
        QVERIFY(s.motor.Seeding_av_heat());
        QCOMPARE(s.motor.heatliste(), (QStringList{"1. heat", "2. heat"}));
        const Inntasting tider{{"1", "14.10"},  {"2", "14.20"},  {"3", "13.90"},  {"4", "F"},
                               {"5", "14.00"},  {"6", "14.30"},  {"7", "14.40"},  {"8", "14.50"},
                               {"9", "15.00"},  {"10", "14.90"}, {"11", "14.80"}, {"12", "14.70"},
                               {"13", "14.60"}, {"14", "13.80"}};
        for (const QString &heat : s.motor.heatliste()) {
            s.motor.velHeat(heat);
            s.motor.registrerHeat(s.skrivInn(s.motor.heattabell().value, tider, "+0,0"));
            // Rule index 0 is written as Finaleuttak=1 even for a direct final.
            s.sjekkFil("Heatoppsett=0;AntalBanar=8;Finaleuttak=1");
        }
        QVERIFY(s.motor.OvelseErFerdig());
        // A class without placings gets neither heat places nor event places, only the times as
        // results.
        QCOMPARE(lopKolonne(s.motor.tabell(), runde(1).plass), QStringList(14, QString()));
        QCOMPARE(lopKolonne(s.motor.tabell(), LopKolonne::Plass), QStringList(14, QString()));
        QCOMPARE(s.rad("3", LopKolonne::Resultat), QString("13.90"));
        QCOMPARE(s.rad("4", LopKolonne::Resultat), QString("DNF"));
        // The class keeps the table order; only the run without a time goes last.
        QCOMPARE(lopKolonne(Plassering_totalt(s.motor.tabell(), 1), FieldColumn::Stnr),
                 (QStringList{"1", "2", "3", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                              "4"}));
        // 13, with the best season best, still opens 1. heat, and 2 goes to 2. heat.
        QCOMPARE(s.rad("13", runde(1).heat), QString("1. heat"));
        QCOMPARE(s.rad("2", runde(1).heat), QString("2. heat"));
    }

  private:
    // Expected bytes of the folder after heatsAndFinal, compared after cp1252 encoding.
    static const char *sluttfil;
};

// The folder after the final: the heats and lanes of the seeded draw, the
// times as typed, the places, winds and marks, the season bests last.
const char *TstRunningScenarios::sluttfil =
    "100 meter\r\n"
    "Kretsstevne\r\n"
    "Startkorttype=3\r\n"
    "Heatoppsett=1;AntalBanar=8;Finaleuttak=1\r\n"
    "1;Fornamn1;Etternamn1;IL Krim;2011;G-15;;;1. heat/Bane 3/11.13/1/+1,2/Q/1. heat/Bane "
    "4/11.05/1/-0,4///////12.17;Bytte klubb\r\n"
    "2;Fornamn2;Etternamn2;IL Krim;2011;G-15;;;2. heat/Bane 7/11.16/1/-0,3/Q/1. heat/Bane "
    "6/11.10/2/-0,4///////12.24;\r\n"
    "3;Fornamn3;Etternamn3;IL Krim;2011;G-15;;;2. heat/Bane 4/11.19/2/-0,3/q/1. heat/Bane "
    "3/11.20/4/-0,4///////12.16;\r\n"
    "4;Fornamn4;Etternamn4;IL Krim;2011;G-15;;;1. heat/Bane 8/DNF//+1,2/////////////12.23;\r\n"
    "5;Fornamn5;Etternamn5;IL Krim;2011;G-15;;;1. heat/Bane 4/11.25/2/+1,2/q/1. heat/Bane "
    "5/11.15/3/-0,4///////12.15;\r\n"
    "6;Fornamn6;Etternamn6;IL Krim;2011;G-15;;;2. heat/Bane 8/DNS//-0,3/////////////12.22;\r\n"
    "7;Fornamn7;Etternamn7;IL Krim;2011;G-15;;;2. heat/Bane 6/11.31/3/-0,3/q/1. heat/Bane "
    "8/11.30/7/-0,4///////12.14;\r\n"
    "8;Fornamn8;Etternamn8;IL Krim;2011;G-15;;;1. heat/Bane 7/11.34/3/+1,2/q/1. heat/Bane "
    "2/11.25/5/-0,4///////12.21;\r\n"
    "9;Fornamn9;Etternamn9;IL Krim;2011;G-15;;;1. heat/Bane 6/11.37/4/+1,2/q/1. heat/Bane "
    "1/DQ//-0,4///////12.13;\r\n"
    "10;Fornamn10;Etternamn10;IL Krim;2011;G-15;;;2. heat/Bane 5/11.34/4/-0,3/q/1. heat/Bane "
    "7/11.25/5/-0,4///////12.20;\r\n"
    "11;Fornamn11;Etternamn11;IL Krim;2011;G-15;;;2. heat/Bane "
    "3/11.43/5/-0,3/////////////12.12;\r\n"
    "12;Fornamn12;Etternamn12;IL Krim;2011;G-15;;;1. heat/Bane "
    "5/11.46/5/+1,2/////////////12.19;\r\n"
    "13;Fornamn13;Etternamn13;IL Krim;2011;G-15;;;1. heat/Bane "
    "2/11.49/6/+1,2/////////////12.11;\r\n"
    "14;Fornamn14;Etternamn14;IL Krim;2011;G-15;;;2. heat/Bane "
    "2/11.52/6/-0,3/////////////12.18;\r\n";

QTEST_GUILESS_MAIN(TstRunningScenarios)
#include "tst_running_scenarios.moc"
