/*
 * Tests of the running-event window, each driven from the main window: a meet with one running
 * folder is made by stemneMedLopsmappe and opened by opneLopsmappe, whose callback works the
 * window through its named widgets. Results are typed in card windows through iKortvindauge, which
 * must be set up before the button that opens the card is clicked. After each step the folder file
 * is read back with lesLopstabell and checked cell by cell with celleFor. The file-local helpers
 * set the lanes and layout, pick a heat, read a column and type season bests.
 */
#include "events/running/qualification.h"
#include "store/text_file.h"
#include "ui/main_window/list_drops.h"
#include "ui/running/running_window_fixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// Season best of start number n: all different, 7.50 to 9.21.
QString aarsbeste(int n) {
    // The brackets bind as ((n*7)%20)*9; 7 and 20 share no factor, so n = 1..20 give twenty
    // different values from 750 to 921, e.g. n = 1 gives 7*9 = 63, h = 813, "8.13", and n = 3
    // gives 21%20 = 1, h = 759, "7.59".
    const int h = 750 + (n * 7) % 20 * 9;
    // The hundredths are padded to two digits, so that a value such as 805 reads "8.05" and not
    // "8.5".
    return QStringLiteral("%1.%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0'));
}

// First-round time of start number n, two decimals or one with manual timing.
QString forsokstid(int n, bool manuell) {
    // As with the season bests, 11 and 20 share no factor, so the twenty start numbers give twenty
    // different even values from 800 to 838; n = 1 gives 11*2 = 22, h = 822, "8.22".
    const int h = 800 + (n * 11) % 20 * 2;
    // The manual time keeps only the tenths digit, cut and not rounded: h = 822 gives "8.2" and h
    // = 838 gives "8.3".
    if (manuell)
        return QStringLiteral("%1.%2").arg(h / 100).arg(h % 100 / 10);
    return QStringLiteral("%1.%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0'));
}

// List rows count from 0 and heats from 1; the comparison shows that the selection reached the
// window's motor and is not only a highlighted row.
void velHeat(TForm_StartkortMappe_Lop *w, int heat) {
    auto *liste = kontroll<QListWidget>(w, "ListBox_heat_runde1");
    liste->setCurrentRow(heat - 1);
    QCOMPARE(w->motor().valtHeat(), heatTekst(heat));
}

// activated is emitted by hand because setCurrentIndex only sends currentIndexChanged, and the
// window acts on activated; the two comparisons check that the motor took both the lane count and
// the layout.
void velOppsett(TForm_StartkortMappe_Lop *w, int banar, int oppsett) {
    kontroll<QSpinBox>(w, "SpinEdit_antal_i_heatet")->setValue(banar);
    auto *val = kontroll<QComboBox>(w, "ComboBox_Heatoppsett");
    val->setCurrentIndex(oppsett);
    Q_EMIT val->activated(oppsett);
    QCOMPARE(w->motor().oppsett().AntalBanar, banar);
    QCOMPARE(w->motor().oppsett().Heatoppsett, oppsett);
}

// Row 0 is left out, as in every loop over a table here (twenty athletes give 21 rows in the
// overall table below).
QStringList lopKolonne(const Table &t, int kolonne) {
    QStringList c;
    for (int r = 1; r < t.rowCount(); ++r)
        c << t.cell(r, kolonne);
    return c;
}

// Types the season bests of every athlete on the season-best cards.
void skrivAarsbeste(TForm_StartkortMappe_Lop *w, int antal) {
    // Set by iKortvindauge once the season-best card window has been shown and its callback has
    // run; it is checked after the click that opens that window.
    bool vist = false;
    iKortvindauge(
        "Form_Registrere_arsbeste_Lop",
        [antal](Kortskriving &k) {
            // Each season best is looked up by the start number in row r of the card window's own
            // table, so the typed value matches aarsbeste(n) whatever order the rows are in; after
            // the last one the time field is hidden.
            k.klikkTid(1);
            for (int r = 1; r <= antal; ++r)
                k.skriv(aarsbeste(k.w->motor().tabell().cell(r, HeatKolonne::Stnr).toInt()));
            QVERIFY(!k.tid()->isVisible());
        },
        vist);
    kontroll<QPushButton>(w, "Button1")->click();
    QVERIFY(vist);
}

} // namespace

class TstRunningWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A 60 m folder of 20 boys from the main window: season bests typed, heats
    // and a final on 6 lanes, every heat typed with a DNS, a DNF, winds and a
    // manually timed heat, the final by place and time; the file after every step.
    void heatsAndFinalFromTheMainWindow() {
        MainWindowFixture f;
        const QString fil =
            stemneMedLopsmappe(f, Lopsmappe::ny("60 meter", "G-15", 20), "60 meter G-15");

        opneLopsmappe(f, "60 meter G-15", [&](TForm_StartkortMappe_Lop *w) {
            QCOMPARE(w->windowTitle(), QString("60 meter G-15"));
            // No season best is typed yet, and the seeding button is off until they are.
            QVERIFY(!kontroll<QPushButton>(w, "Button_Seeding_av_heat")->isEnabled());
            skrivAarsbeste(w, 20);
            Table t = lesLopstabell(fil);
            for (int n = 1; n <= 20; ++n)
                QCOMPARE(celleFor(t, QString::number(n), LopKolonne::Aarsbeste), aarsbeste(n));

            // Twenty athletes on six lanes: four heats of five, with the second round shown in
            // Panel2.
            velOppsett(w, 6, ForsoksheatFinale);
            QVERIFY(kontroll<QWidget>(w, "Panel2")->isVisible());
            kontroll<QPushButton>(w, "Button_Seeding_av_heat")->click();
            QCOMPARE(w->motor().heatliste(),
                     (QStringList{"1. heat", "2. heat", "3. heat", "4. heat"}));
            // After seeding, nobody is left outside a heat, and the lane list shows the six lanes
            // of the selected heat.
            QCOMPARE(kontroll<QTreeWidget>(w, "ListView")->topLevelItemCount(), 0);
            QCOMPARE(kontroll<QTreeWidget>(w, "ListView1")->topLevelItemCount(), 6);
            QVERIFY(!kontroll<QComboBox>(w, "ComboBox_Heatoppsett")->isEnabled());

            for (int heat = 1; heat <= 4; ++heat) {
                velHeat(w, heat);
                // Heat 3 is typed with manual timing, to check that one-decimal times are stored
                // as typed and ranked together with electronic ones.
                const bool manuell = heat == 3;
                QStringList iHeatet;
                bool vist = false;
                iKortvindauge(
                    "Form_Registrere_resultat_Lop",
                    [&](Kortskriving &k) {
                        QCOMPARE(k.w->windowTitle(), "60 meter G-15 - " + heatTekst(heat));
                        // Ctrl+M turns manual timing on in the card window; the check below
                        // expects it on in heat 3 only.
                        if (manuell)
                            QTest::keyClick(k.w, Qt::Key_M, Qt::ControlModifier);
                        QVERIFY(kontroll<QAction>(k.w, "Manuelltidtaking1")->isChecked() ==
                                manuell);
                        const Table &h = k.w->motor().tabell();
                        // The start numbers of the heat, in the card's row order: the first of
                        // heat 1 is given DNS ("S") and the last of heat 2 DNF ("F").
                        for (int r = 1; r < h.rowCount(); ++r)
                            if (Oppteken(h, r))
                                iHeatet << h.cell(r, HeatKolonne::Stnr);
                        k.skrivHeat(
                            [&](const QString &stnr) {
                                if (heat == 1 && stnr == iHeatet.first())
                                    return QStringLiteral("S");
                                if (heat == 2 && stnr == iHeatet.last())
                                    return QStringLiteral("F");
                                return forsokstid(stnr.toInt(), manuell);
                            },
                            heat == 2 ? "-03" : "+1,2");
                        // Manual timing is turned off again once the heat is typed; the check
                        // above expects it off in every heat but the third.
                        if (manuell)
                            kontroll<QAction>(k.w, "Manuelltidtaking1")->trigger();
                    },
                    vist);
                kontroll<QPushButton>(w, "Button_Registrere_Runde_1")->click();
                QVERIFY(vist);
                // Five athletes counted in each of the four heats, so all twenty were typed.
                QCOMPARE(iHeatet.size(), 5);
                // The file holds the heat as typed, with places and the heat's wind.
                t = lesLopstabell(fil);
                for (const QString &stnr : iHeatet) {
                    const QString tid = celleFor(t, stnr, runde(1).tid);
                    if (heat == 1 && stnr == iHeatet.first())
                        QCOMPARE(tid, QString("DNS"));
                    else if (heat == 2 && stnr == iHeatet.last())
                        QCOMPARE(tid, QString("DNF"));
                    else {
                        QCOMPARE(tid, forsokstid(stnr.toInt(), manuell));
                        // Each valid time gets a place in its heat; DNS and DNF are checked by
                        // time and wind only.
                        QVERIFY(!celleFor(t, stnr, runde(1).plass).isEmpty());
                    }
                    QCOMPARE(celleFor(t, stnr, runde(1).vind),
                             QString(heat == 2 ? "-0,3" : "+1,2"));
                }
                // The first round is complete only after the fourth heat.
                QCOMPARE(w->motor().Forsoksrunde_Ferdig(), heat == 4);
            }

            auto *regel = kontroll<QComboBox>(w, "ComboBox_Regler_Uttak2");
            QVERIFY(regel->isEnabled());
            QCOMPARE(regel->itemText(0), QString("Heatvinner + de beste tidene"));
            // Heat winners plus the best times: the four winners get "Q" and the two best of the
            // rest "q", filling the six lanes of the final; each "Q" row must have place 1 in its
            // heat.
            regel->setCurrentIndex(Heatvinnar);
            Q_EMIT regel->activated(Heatvinnar);
            kontroll<QPushButton>(w, "Button_Opprett_Andre_runde")->click();
            t = lesLopstabell(fil);
            const QStringList merke = lopKolonne(t, runde(1).kvalik);
            QCOMPARE(merke.count("Q"), 4);
            QCOMPARE(merke.count("q"), 2);
            for (int r = 1; r < t.rowCount(); ++r)
                if (t.cell(r, runde(1).kvalik) == "Q")
                    QCOMPARE(t.cell(r, runde(1).plass), QString("1"));
            auto *finale = kontroll<QTreeWidget>(w, "ListView2");
            QVERIFY(finale->isVisible());
            QCOMPARE(finale->topLevelItemCount(), 6);
            int medQ = 0;
            for (int k = 0; k < 6; ++k) {
                QVERIFY(!finale->topLevelItem(k)->text(1).isEmpty());
                // Column 7 of the final list ends in " Q" for a heat winner, and column 1 is
                // filled in every row, so all six lanes are taken.
                medQ += finale->topLevelItem(k)->text(7).endsWith(" Q");
            }
            QCOMPARE(medQ, 4);

            bool vist = false;
            iKortvindauge(
                "Form_Registrere_resultat_Lop",
                [](Kortskriving &k) {
                    QCOMPARE(k.w->windowTitle(), QString("60 meter G-15 - Finale"));
                    k.skrivHeat(
                        [](const QString &stnr) {
                            // Final times 7.51 to 7.70 by start number, all different and all
                            // faster than any heat time.
                            return QStringLiteral("7.%1").arg(50 + stnr.toInt());
                        },
                        "+04");
                },
                vist);
            kontroll<QPushButton>(w, "Button_Registrere_Runde_2")->click();
            QVERIFY(vist);
            QVERIFY(w->motor().Finalerunde_Ferdig());
            // Column 9 of the final list, checked for the first row, is filled once the final is
            // taken in.
            QCOMPARE(finale->topLevelItem(0)->text(9).isEmpty(), false);
        });

        // Closed: the main window wrote the folder with its settings.
        QCOMPARE(readTextLines(fil).value.value(3),
                 QString("Heatoppsett=1;AntalBanar=6;Finaleuttak=1"));
        const Table t = lesLopstabell(fil);
        // The final: places by time among the six.
        QMap<qint64, QString> finaletider;
        // Only the six finalists have a final time; the map is ordered by time value, so its
        // values must read 1 to 6 if places follow times.
        for (int r = 1; r < t.rowCount(); ++r)
            if (!t.cell(r, runde(2).tid).isEmpty())
                finaletider.insert(Tid_som_tal(t.cell(r, runde(2).tid)), t.cell(r, runde(2).plass));
        QCOMPARE(finaletider.values(), (QStringList{"1", "2", "3", "4", "5", "6"}));
        // The overall placing of the heats: by duration, manual and electronic
        // times together, the DNS and DNF last without a place.
        const Table totalt = Plassering_totalt(t, 1);
        // A header row plus one row per athlete.
        QCOMPARE(totalt.rowCount(), 21);
        qint64 forrige = 0;
        // Rows 1 to 18 are the twenty athletes less the DNS and the DNF: times must not fall,
        // manual and electronic mixed, and each has an overall place.
        for (int r = 1; r <= 18; ++r) {
            const qint64 tal = Tid_som_tal(totalt.cell(r, RangKolonne::Tid));
            QVERIFY(tal >= forrige);
            QVERIFY(!totalt.cell(r, RangKolonne::Totalplass).isEmpty());
            forrige = tal;
        }
        QCOMPARE(totalt.cell(1, RangKolonne::Totalplass), QString("1"));
        // The DNS and DNF take the last two rows in either order, so they are sorted before the
        // comparison.
        QStringList ugyldige{totalt.cell(19, RangKolonne::Tid), totalt.cell(20, RangKolonne::Tid)};
        ugyldige.sort();
        QCOMPARE(ugyldige, (QStringList{"DNF", "DNS"}));
        QCOMPARE(totalt.cell(20, RangKolonne::Totalplass), QString());
        QVERIFY(f.dialogs.texts().isEmpty());
    }

    // A direct final run as three timed sections on 4 lanes: when the last
    // section is typed the event is placed over all of them ("Plassering totalt").
    void directFinalOverSeveralHeats() {
        MainWindowFixture f;
        const QString fil = stemneMedLopsmappe(
            f, Lopsmappe::ny("60 meter", "J-13", 10, [](int k) { return aarsbeste(k + 1); }),
            "60 meter J-13");
        const auto tid = [](const QString &stnr) {
            // The brackets bind as 10 + ((n*37)%40); 37 and 40 share no factor, so ten start
            // numbers give ten different times, always two digits: n = 1 gives 47, "9.47", and n =
            // 3 gives 111%40 = 31, so 41, "9.41".
            return QStringLiteral("9.%1").arg(10 + stnr.toInt() * 37 % 40);
        };
        opneLopsmappe(f, "60 meter J-13", [&](TForm_StartkortMappe_Lop *w) {
            velOppsett(w, 4, DirekteFinale);
            // A direct final has no second round, so Panel2 stays hidden.
            QVERIFY(!kontroll<QWidget>(w, "Panel2")->isVisible());
            QCOMPARE(kontroll<QPushButton>(w, "Button_Registrere_Runde_1")->text().remove(u'&'),
                     QString("Registrer resultat direkte finale"));
            kontroll<QPushButton>(w, "Button_Seeding_av_heat")->click();
            // Ten athletes on four lanes make three sections.
            QCOMPARE(w->motor().heatliste().size(), 3);
            for (int heat = 1; heat <= 3; ++heat) {
                velHeat(w, heat);
                bool vist = false;
                iKortvindauge(
                    "Form_Registrere_resultat_Lop",
                    [&](Kortskriving &k) { k.skrivHeat(tid, "+05"); }, vist);
                kontroll<QPushButton>(w, "Button_Registrere_Runde_1")->click();
                QVERIFY(vist);
                // The event is finished only when the third section is typed.
                QCOMPARE(w->motor().OvelseErFerdig(), heat == 3);
            }
        });
        // The event's placing is the overall place by time, its result the time.
        Folder lest;
        QVERIFY(Opne_mappe(lest, fil).ok());
        // Ordered by time value, the places must read 1 to 10: one ranking over all three
        // sections, not per section.
        QMap<qint64, QString> plassar;
        for (const TDeltakar &a : lest.athletes) {
            QCOMPARE(a.Resultat, tid(a.Starnr));
            plassar.insert(Tid_som_tal(a.Resultat), a.Plassering);
        }
        QCOMPARE(plassar.values(),
                 (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        QVERIFY(f.window->state().OvelseFerdig());
    }

    // Heats made by hand: athletes dropped into lanes, one dragged from one heat
    // to the other, lanes changed from the keyboard; the file after each step.
    void heatsByHandAndDrags() {
        MainWindowFixture f;
        const QString fil =
            stemneMedLopsmappe(f, Lopsmappe::ny("200 meter", "J-14", 6), "200 meter J-14");
        opneLopsmappe(f, "200 meter J-14", [&](TForm_StartkortMappe_Lop *w) {
            auto *utan = kontroll<TAthleteListView>(w, "ListView");
            auto *baner = kontroll<TAthleteListView>(w, "ListView1");
            // Without season bests, seeding is off, so the heats are made by hand.
            QVERIFY(!kontroll<QPushButton>(w, "Button_Seeding_av_heat")->isEnabled());
            kontroll<QPushButton>(w, "Button_Opprett_nytt_heat")->click();
            kontroll<QPushButton>(w, "Button_Opprett_nytt_heat")->click();
            QCOMPARE(w->motor().heatliste(), (QStringList{"1. heat", "2. heat"}));

            velHeat(w, 1);
            utan->selectRows({0, 1, 2});
            // The drop onto row 1 of the lane list puts the three selected athletes into lanes 2,
            // 3 and 4 of heat 1; the first three table rows must then read those lanes.
            QVERIFY(dropAthletes(baner, "ListView", 1));
            Table t = lesLopstabell(fil);
            QCOMPARE(lopKolonne(t, runde(1).bane).mid(0, 3),
                     (QStringList{"Bane 2", "Bane 3", "Bane 4"}));

            // From the keyboard: Enter puts the selected athlete into heat 2.
            velHeat(w, 2);
            utan->selectRows({0});
            utan->setFocus();
            // Athlete 4, first of those left, goes into heat 2 at lane 1.
            QTest::keyClick(utan, Qt::Key_Return);
            t = lesLopstabell(fil);
            QCOMPARE(celleFor(t, "4", runde(1).heat), QString("2. heat"));
            QCOMPARE(celleFor(t, "4", runde(1).bane), QString("Bane 1"));

            // Athlete 2 (lane 3 of heat 1) dragged out, then into lane 1 of heat 2,
            // which is held: he gets a new lane before it.
            velHeat(w, 1);
            baner->selectRows({2});
            // A drop onto the outside list with row -1 takes the athlete out of his heat, so his
            // heat cell is empty.
            QVERIFY(dropAthletes(utan, "ListView1", -1));
            QCOMPARE(celleFor(lesLopstabell(fil), "2", runde(1).heat), QString());
            velHeat(w, 2);
            utan->selectRows({0});
            // Athlete 2 is now first in the outside list.
            QCOMPARE(utan->topLevelItem(0)->text(0), QString("2"));
            // Dropped on lane 1 of heat 2, which athlete 4 holds: athlete 2 takes lane 1 and
            // athlete 4 moves to lane 2.
            QVERIFY(dropAthletes(baner, "ListView", 0));
            t = lesLopstabell(fil);
            QCOMPARE(celleFor(t, "2", runde(1).heat), QString("2. heat"));
            QCOMPARE(celleFor(t, "2", runde(1).bane), QString("Bane 1"));
            QCOMPARE(celleFor(t, "4", runde(1).bane), QString("Bane 2"));

            // Ctrl+Down moves the athlete of lane 1 to lane 2; Delete takes him out.
            baner->setFocus();
            baner->selectRows({0});
            // Ctrl+Down swaps lanes 1 and 2: athlete 2 to lane 2, athlete 4 back to lane 1.
            QTest::keyClick(baner, Qt::Key_Down, Qt::ControlModifier);
            t = lesLopstabell(fil);
            QCOMPARE(celleFor(t, "2", runde(1).bane), QString("Bane 2"));
            QCOMPARE(celleFor(t, "4", runde(1).bane), QString("Bane 1"));
            baner->selectRows({1});
            // Row 1 is lane 2, now athlete 2; Delete takes him out, leaving athletes 2, 5 and 6
            // outside.
            QTest::keyClick(baner, Qt::Key_Delete);
            QCOMPARE(celleFor(lesLopstabell(fil), "2", runde(1).heat), QString());
            QCOMPARE(utan->topLevelItemCount(), 3);
            // Heat 1 keeps lanes 2 and 4; nobody shares a lane.
            t = lesLopstabell(fil);
            // The gap left at lane 3 of heat 1 is not closed up.
            QCOMPARE(celleFor(t, "1", runde(1).bane), QString("Bane 2"));
            QCOMPARE(celleFor(t, "3", runde(1).bane), QString("Bane 4"));
            QVERIFY(f.dialogs.texts().isEmpty());
        });
    }
};

QTEST_MAIN(TstRunningWindow)
#include "tst_running_window.moc"
