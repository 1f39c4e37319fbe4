/*
 * Checks the printed running-event lists (check-in, heat, start-card and result lists) by building
 * a finished 100 m folder table, wrapping each list built from it in its document type, writing it
 * to PDF and searching the text read back. ferdigFolder fills the first and second rounds through
 * the runde(n) column sets, and skrivOgLes squeezes runs of blanks so expectations can be written
 * with single spaces. results() sorts the same table twice, first into heat order and then into
 * final order, building each list right after its sort.
 */
#include "events/running/qualification.h"
#include "events/running/running_fixture.h"
#include "events/running/running_settings.h"
#include "reports/print/pdf_output.h"
#include "reports/print/running_print_painter.h"
#include "tools/pdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A 100 m folder of five girls 15 after two heats and a final.
Table ferdigFolder() {
    Table t = klasseTabell("J-15", {"12.90", "13.10", "12.80", "13.40", "12.70"});
    // Each row is one runner: heat, lane, time, place, wind and qualifying mark; runner i goes to
    // table row i + 1.
    const QList<QStringList> forsok{{"1", "4", "12.95", "1", "+1,2", "Q"},
                                    {"1", "5", "13.20", "2", "+1,2", "q"},
                                    {"2", "3", "12.85", "1", "-0,4", "Q"},
                                    {"2", "4", "DNF", "", "-0,4", ""},
                                    {"2", "5", "12.60", "2", "-0,4", "q"}};
    for (int i = 0; i < forsok.size(); ++i) {
        const QStringList &f = forsok[i];
        settForsok(t, i + 1, f[0].toInt(), f[1].toInt(), f[2], f[3]);
        t.setCell(i + 1, runde(1).vind, f[4]);
        t.setCell(i + 1, runde(1).kvalik, f[5]);
        // Only runners with Q or q get a second-round heat, so the DNF runner in heat 2 stays out
        // of the final.
        if (f[5].isEmpty())
            continue;
        t.setCell(i + 1, runde(2).heat, "1. heat");
    }
    // Each row gives the table row, final lane, time and place; all four finalists share the wind
    // +0,3.
    const QList<QStringList> finale{{"1", "3", "12.70", "2"},
                                    {"2", "1", "13.05", "4"},
                                    {"3", "4", "12.55", "1"},
                                    {"5", "2", "12.90", "3"}};
    for (const QStringList &f : finale) {
        const int r = f[0].toInt();
        t.setCell(r, runde(2).bane, baneTekst(f[1].toInt()));
        t.setCell(r, runde(2).tid, f[2]);
        t.setCell(r, runde(2).plass, f[3]);
        t.setCell(r, runde(2).vind, "+0,3");
    }
    return t;
}

// Returns no points for any runner, so the result lists carry none.
const Lopspoeng ingenPoeng = [](const QString &, const Table &, int) { return QString(); };

// The PDF's text with runs of blanks made one.
QString skrivOgLes(const Utskrift::Document &d) {
    // A failed write returns its message after "FEIL: ", which then shows in the printed text of
    // the failing check. The PDF is read before the temporary folder is removed on return.
    QTemporaryDir dir;
    const QString fil = dir.filePath("utskrift.pdf");
    const Status s = Utskrift::skrivPdf(d, fil);
    if (!s.ok())
        return "FEIL: " + s.message;
    // Collapsing blanks keeps column padding out of the expected strings.
    return pdfText(fil).replace(QRegularExpression(" +"), " ");
}

} // namespace

// The running prints rendered to PDF and read back as a viewer shows them.
class TstRunningPrintPainter : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void checkInList() {
        Table t = ferdigFolder();
        // Moving runner 2 to G-15 gives the list two classes, and G-15 must print before J-15.
        t.setCell(2, FieldColumn::Klasse, "G-15");
        const QString tekst = skrivOgLes(AvkryssingDokument(Avkryssingsliste(t, "100 meter")));
        QVERIFY2(tekst.indexOf("G-15") < tekst.indexOf("J-15"), qPrintable(tekst));
        QVERIFY(tekst.contains("Avkryssning"));
        QVERIFY(tekst.contains("Årsbeste"));
        QVERIFY(tekst.contains("2 Fornamn2 Etternamn2 IL Krim"));
        QVERIFY(tekst.contains("Side 1 av 1"));
    }

    // Eight lanes per heat; empty lanes print their lane alone.
    void heatLists() {
        const Table t = ferdigFolder();
        const QString tekst = skrivOgLes(
            HeatlisteDokument(Heatfordeling(t, {"1. heat", "2. heat"}, 8, "100 meter J-15")));
        QVERIFY(tekst.contains("100 meter J-15"));
        QVERIFY(tekst.contains("1. heat"));
        QVERIFY(tekst.contains("2. heat"));
        QVERIFY2(tekst.contains("Bane 4 1 Fornamn1 Etternamn1 IL Krim"), qPrintable(tekst));
        QVERIFY(tekst.contains("Bane 3 3 Fornamn3 Etternamn3"));
        // Five runners in two heats of eight lanes leave lane 8 empty in each heat, so it shows
        // twice.
        QCOMPARE(tekst.count("Bane 8"), 2);
        // The final list takes the lanes set in ferdigFolder: runner 1 in lane 3 and runner 3 in
        // lane 4.
        const QString finale =
            skrivOgLes(HeatlisteDokument(Finaleheatliste(t, 4, "100 meter", "J-15")));
        QVERIFY(finale.contains("100 meter J-15"));
        QVERIFY(finale.contains("Finale"));
        QVERIFY2(finale.contains("Bane 3 1 Fornamn1 Etternamn1"), qPrintable(finale));
        QVERIFY(finale.contains("Bane 4 3 Fornamn3 Etternamn3"));
    }

    void startCards() {
        Table t = ferdigFolder();
        t.setCell(1, RunColumn::Info, "76,2 cm");
        const QString tekst = skrivOgLes(StartkortDokument(
            Startkortliste(t, {"1. heat", "2. heat"}, 8, ForsoksheatFinale, "100 meter hekk")));
        // One card per runner; the info set on row 1 and the event name, printed as "100 HK",
        // appear on them.
        QCOMPARE(tekst.count("Startnr."), 5);
        QVERIFY(tekst.contains("Fornamn1 Etternamn1 - IL Krim"));
        QVERIFY(tekst.contains("100 HK"));
        QVERIFY(tekst.contains("76,2"));
        QVERIFY(tekst.contains("FORSØKSHEAT"));
        QVERIFY(tekst.contains("FINALE(R) :"));
        QVERIFY(tekst.contains("12.95"));
        QVERIFY(tekst.contains("12.90"));
    }

    // Heats in heat order with lanes, times with their marks and the heat's
    // wind; the final in final order with its places.
    void results() {
        Table t = ferdigFolder();
        Sorter_heatrekkefolge(t);
        const Utskrift::Tittel tittel{"Vårstemne", "Resultatliste", "Ås", "05.06.2026"};
        const QString forsok = skrivOgLes(ResultatDokument(
            Resultat_forsok(t, ForsoksheatFinale, "100 meter", false, "J-15", ingenPoeng), tittel));
        QVERIFY(forsok.contains("Vårstemne"));
        QVERIFY(forsok.contains("Resultatliste"));
        QVERIFY(forsok.contains("05.06.2026"));
        QVERIFY(forsok.contains("Vind: +1,2"));
        // "L ?4" lets the lane print with or without a space before its number.
        QVERIFY2(forsok.contains(
                     QRegularExpression("L ?4 Fornamn1 Etternamn1 \\(11\\) IL Krim 12.95 Q")),
                 qPrintable(forsok));
        QVERIFY(
            forsok.contains(QRegularExpression("L ?4 Fornamn4 Etternamn4 \\(11\\) IL Krim DNF")));
        QVERIFY(forsok.indexOf("1. heat") < forsok.indexOf("2. heat"));

        // The same table is resorted into final order before the final list is built.
        Sorter_finalerekkefolge(t);
        const QString finale = skrivOgLes(
            ResultatDokument(Resultat_finale(t, "100 meter", "J-15", ingenPoeng), tittel));
        QVERIFY(finale.contains("Finaleheat"));
        QVERIFY(finale.contains("Vind: +0,3"));
        QVERIFY2(finale.contains("1 Fornamn3 Etternamn3 (11) IL Krim 12.55"), qPrintable(finale));
        // "Q" runners first: the winner of the final (a "Q") before the "q" in second.
        QVERIFY(finale.indexOf("Fornamn1") < finale.indexOf("Fornamn5"));
        // Runner 3 won the final (place 1, a "Q") and comes before runner 2, fourth and a "q".
        QVERIFY(finale.indexOf("Fornamn3") < finale.indexOf("Fornamn2"));
    }

    // A direct final: the heats and then the overall placing.
    void directFinalOverall() {
        Table t = ferdigFolder();
        // Clearing every round-1 qualifying mark leaves only heat results, from which
        // DirekteFinale builds the overall placing.
        for (int r = 1; r < t.rowCount(); ++r)
            t.setCell(r, runde(1).kvalik, QString());
        const QString tekst = skrivOgLes(ResultatDokument(
            Resultat_forsok(t, DirekteFinale, "100 meter", false, "J-15", ingenPoeng),
            {"Vårstemne", "Resultatliste", "Ås", "05.06.2026"}));
        // By time the order is 12.60, 12.85, 12.95, 13.20, so runner 5 is first and runner 2
        // fourth, each with the wind of their own heat in brackets.
        QVERIFY(tekst.contains("Plassering totalt"));
        QVERIFY2(tekst.contains("1 Fornamn5 Etternamn5 (11) IL Krim 12.60 (-0,4)"),
                 qPrintable(tekst));
        QVERIFY(tekst.contains("4 Fornamn2 Etternamn2 (11) IL Krim 13.20 (+1,2)"));
    }
};

QTEST_MAIN(TstRunningPrintPainter)
#include "tst_running_print_painter.moc"
