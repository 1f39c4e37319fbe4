/*
 * Checks the running-event heat entry: the input mode and wind for each distance, the time masks,
 * checking and storing typed times, places within a heat, and a HeatEntryEngine driven through
 * keys, clicks and page changes. The helper heat builds heat tables where row n holds lane n and
 * row 0 stays unused, and heatKolonne reads one column from row 1 down. Each engine test calls
 * lastInn first, with the table, the event name and a flag that turns wind off when false. Every
 * later call acts on that loaded state. ScriptedDialogs records each message shown so the tests
 * can compare the texts.
 */
#include "events/running/heat_entry_engine.h"
#include "events/running/heat_table.h"
#include "events/running/time_texts.h"
#include "running_fixture.h"

#include <QTest>

namespace {

// A heat table with runners in the given lanes: {lane, class, time, place}.
Table heat(const QList<QStringList> &loeparar) {
    // The table starts with only row 0, which no runner fills; rows grow on demand, so a runner in
    // lane 5 lands in row 5 and rows 1–4 stay blank.
    Table h(HeatKolonne::Count, 1);
    for (const QStringList &l : loeparar) {
        const int bane = l[0].toInt();
        if (bane >= h.rowCount())
            h.setRowCount(bane + 1);
        // The start number is 100 plus the lane; time and place come from the third and fourth
        // entries, and QStringList::value gives an empty string when a runner lists fewer.
        h.setRow(bane, {QString::number(100 + bane), l.value(1), "F", "E", "2011", "IL",
                        baneTekst(bane), l.value(2), l.value(3), ""});
    }
    return h;
}

QStringList heatKolonne(const Table &h, int kolonne) {
    // Row 0 is skipped, so the list has one entry per lane, from lane 1 to the last row.
    QStringList celler;
    for (int r = 1; r < h.rowCount(); ++r)
        celler << h.cell(r, kolonne);
    return celler;
}

} // namespace

class TstTimeEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The mode follows the distance: 60 m gives 0, 100 to 400 m give 1, 800 m gives 2, and 3000 m
    // and longer and the relay give 3. Wind is measured up to 200 m, and a name with no digits
    // falls back to mode 0 with wind.
    void distanceModesAndWind_data() {
        QTest::addColumn<QString>("oevelse");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("vind");
        // For example, 60 m goes 0 → 1 → 0 and 10000 m goes 3 → 4 → 3, while 800 m stays at 2 both
        // times.
        QTest::addColumn<QList<int>>("forandra"); // modes after pressing Ins twice
        QTest::newRow("60 meter") << "60 meter" << 0 << true << QList<int>{1, 0};
        QTest::newRow("100 meter") << "100 meter" << 1 << true << QList<int>{0, 1};
        QTest::newRow("200 meter hekk") << "200 meter hekk" << 1 << true << QList<int>{2, 1};
        QTest::newRow("400 meter") << "400 meter" << 1 << false << QList<int>{2, 1};
        QTest::newRow("800 meter") << "800 meter" << 2 << false << QList<int>{2, 2};
        QTest::newRow("3000 meter") << "3000 meter" << 3 << false << QList<int>{2, 3};
        QTest::newRow("10000 meter") << "10000 meter" << 3 << false << QList<int>{4, 3};
        QTest::newRow("relay") << "4 x 100 m" << 3 << false << QList<int>{2, 3};
        QTest::newRow("no digits") << "Stafett" << 0 << true << QList<int>{1, 0};
    }
    void distanceModesAndWind() {
        QFETCH(QString, oevelse);
        QFETCH(int, modus);
        QFETCH(bool, vind);
        QFETCH(QList<int>, forandra);
        ScriptedDialogs d;
        HeatEntryEngine e(d);
        e.lastInn(heat({{"1", "G-14"}}), oevelse, true);
        QCOMPARE(e.Input_maske_modus(), modus);
        QCOMPARE(e.vindMaalast(), vind);
        // Loading the same event with the flag false turns wind off even for a sprint.
        e.lastInn(heat({{"1", "G-14"}}), oevelse, false);
        QVERIFY(!e.vindMaalast());
        for (int m : forandra) {
            e.forandreInntastingsmaske();
            QCOMPARE(e.Input_maske_modus(), m);
        }
    }

    void masks() {
        // Modes 0 to 4 give ever longer layouts, from seconds with hundredths up to hours; with
        // the manual flag mode 3 ends in one decimal.
        QCOMPARE(InnMaske(0, false), QString("!9.99;1; "));
        QCOMPARE(InnMaske(1, false), QString("!99.99;1; "));
        QCOMPARE(InnMaske(2, false), QString("!9:99.99;1; "));
        QCOMPARE(InnMaske(3, true), QString("!99:99.9;1; "));
        QCOMPARE(InnMaske(4, false), QString("!9:99:99.99;1; "));
        // MaskeFraTid builds the layout from a stored time, with one 9 per digit: "1.02.34" gives
        // "!9.99.99".
        QCOMPARE(MaskeFraTid("1.02.34"), QString("!9.99.99;1; "));
    }

    // Seconds of 60 or more after a minute figure fail unless that minute is 0 or blank ("0.75.00"
    // passes). Minutes of 60 after hours fail, status texts such as DNS pass, and letters in a
    // time fail.
    void checkingATime_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("ok");
        QTest::newRow("seconds") << "12.34" << true;
        QTest::newRow("75 seconds in a minute") << "1.75.00" << false;
        QTest::newRow("no minutes") << "0.75.00" << true;
        QTest::newRow("blank minutes") << " .75.00" << true;
        QTest::newRow("60 minutes") << "60.01.00" << false;
        QTest::newRow("59 minutes") << "59.59.99" << true;
        QTest::newRow("75 seconds after a colon") << "1:75.00" << false;
        QTest::newRow("minute and seconds with colon") << "12:59.99" << true;
        QTest::newRow("no minutes with colon") << "0:75.00" << true;
        QTest::newRow("hours, 60 minutes") << "1:60:03.45" << false;
        QTest::newRow("hours, 61 seconds") << "1:02:61.45" << false;
        QTest::newRow("did not start") << "DNS" << true;
        QTest::newRow("hours") << "1.02.03.45" << true;
        QTest::newRow("letters") << "a.02.03" << false;
    }
    void checkingATime() {
        QFETCH(QString, tekst);
        QFETCH(bool, ok);
        QCOMPARE(TidOK(tekst), ok);
    }

    void storingATime_data() {
        // LagraTid trims leading blanks, upper-cases status text, and stores nothing for a field
        // of only blanks and separators.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("distanse");
        QTest::addColumn<QString>("lagra");
        QTest::addColumn<QChar>("skilje");
        QTest::newRow("leading blank") << " 9.87" << 100 << "9.87" << QChar(u'.');
        // At 800 m the blank minute digit becomes 0 and the colon is kept: " :59.43" → "0:59.43".
        QTest::newRow("blank minute digit stays 0") << " :59.43" << 800 << "0:59.43" << QChar(u'.');
        // At 400 m, seconds over 59 become minutes, written with the given separator: "75.43" →
        // "1.15.43", or "1:15.43" when the separator is ':'. The same text at 800 m is kept as
        // typed.
        QTest::newRow("400 m in seconds") << "75.43" << 400 << "1.15.43" << QChar(u'.');
        QTest::newRow("300 m under a minute") << "45.10" << 300 << "45.10" << QChar(u'.');
        // At 400 m a zero minute is dropped, and "00.99" at 60 m keeps one leading zero.
        QTest::newRow("400 m, zero minutes") << "0.59.43" << 400 << "59.43" << QChar(u'.');
        QTest::newRow("400 m, zero minutes, 75 seconds")
            << " .75.00" << 400 << "1.15.00" << QChar(u'.');
        QTest::newRow("400 m with colon") << "1:05.43" << 400 << "1:05.43" << QChar(u'.');
        QTest::newRow("800 m not converted") << "75.43" << 800 << "75.43" << QChar(u'.');
        QTest::newRow("only separators") << "  .  " << 100 << "" << QChar(u'.');
        QTest::newRow("empty") << "" << 100 << "" << QChar(u'.');
        QTest::newRow("lower case") << "dnf" << 100 << "DNF" << QChar(u'.');
        QTest::newRow("two zeros") << "00.99" << 60 << "0.99" << QChar(u'.');
        QTest::newRow("400 m, colon as time separator")
            << "75.43" << 400 << "1:15.43" << QChar(u':');
        QTest::newRow("manual") << " 9.9" << 100 << "9.9" << QChar(u'.');
    }
    void storingATime() {
        QFETCH(QString, tekst);
        QFETCH(int, distanse);
        QFETCH(QString, lagra);
        QFETCH(QChar, skilje);
        QCOMPARE(LagraTid(tekst, distanse, skilje), lagra);
    }

    // Places by time, ties share (lower lane first); invalid runs and
    // children's classes get none.
    void placesInAHeat_data() {
        // Each row is {lane, class, time, place}; expected places are listed from lane 1, and an
        // empty entry means no place.
        QTest::addColumn<QList<QStringList>>("loeparar");
        QTest::addColumn<QStringList>("plassar");
        // Lanes 3 and 5 tie at 12.34 and both get 1, so lane 4 is third, not second; lanes 1 and 2
        // hold no runner.
        QTest::newRow("tie") << QList<QStringList>{{"3", "G-14", "12.34"},
                                                   {"4", "G-14", "12.50"},
                                                   {"5", "G-14", "12.34"}}
                             << QStringList{"", "", "1", "3", "1"};
        QTest::newRow("1, 2, 2, 4") << QList<QStringList>{{"1", "G-14", "12.1"},
                                                          {"2", "G-14", "12.2"},
                                                          {"3", "G-14", "12.2"},
                                                          {"4", "G-14", "12.4"}}
                                    << QStringList{"1", "2", "2", "4"};
        // J-10 gets no place though it is fastest, and DNF, DQ and DNS get none, so the only valid
        // G-14 run, 12.5, is first.
        QTest::newRow("children and invalid runs") << QList<QStringList>{{"1", "J-10", "11.9"},
                                                                         {"2", "G-14", "DNF"},
                                                                         {"3", "G-14", "12.5"},
                                                                         {"4", "G-14", "DQ"},
                                                                         {"5", "G-14", "DNS"}}
                                                   << QStringList{"", "", "1", "", ""};
        // Times compare by duration: 1:00.20 is slower than 59.80 even though its digits start
        // lower.
        QTest::newRow("by duration, not by digits") << QList<QStringList>{{"1", "G-14", "13.1"},
                                                                          {"2", "G-14", "12.45"},
                                                                          {"3", "G-14", "1:00.20"},
                                                                          {"4", "G-14", "59.80"}}
                                                    << QStringList{"2", "1", "4", "3"};
        // Lane 1 comes in with place 2 and keeps it although it is faster, and lane 2 then gets 1.
        QTest::newRow("a place kept")
            << QList<QStringList>{{"1", "G-14", "12.1", "2"}, {"2", "G-14", "12.2"}}
            << QStringList{"2", "1"};
    }
    void placesInAHeat() {
        QFETCH(QList<QStringList>, loeparar);
        QFETCH(QStringList, plassar);
        Table h = heat(loeparar);
        // Finn_Plassering writes the places into the table's Plass column.
        Finn_Plassering(h);
        QCOMPARE(heatKolonne(h, HeatKolonne::Plass), plassar);
    }

    // The heat table from the running table and back: row n is lane n.
    void fillingAndTakingBack() {
        // Four runners in the running table; rows 1, 2 and 4 run heat 1 in lanes 6, 2 and 3, and
        // row 3 runs heat 2 in lane 1.
        Table t = klasseTabell("G-14", {"", "", "", ""});
        settForsok(t, 1, 1, 6, "", "");
        settForsok(t, 2, 1, 2, "", "");
        settForsok(t, 3, 2, 1, "", "");
        settForsok(t, 4, 1, 3, "", "");
        // Heat 1's highest lane is 6, so the heat table has rows 0–6; lanes 2, 3 and 6 carry start
        // numbers 2, 4 and 1.
        const Result<Table> h = FyllHeattabell(t, 1, "1. heat");
        QVERIFY(h.ok());
        QCOMPARE(h.value.rowCount(), 7);
        QCOMPARE(heatKolonne(h.value, HeatKolonne::Stnr), (QStringList{"", "2", "4", "", "", "1"}));
        Table ut = h.value;
        ut.setCell(6, HeatKolonne::Tid, "12.1");
        ut.setCell(6, HeatKolonne::Plass, "1");
        ut.setCell(6, HeatKolonne::Vind, "+0,3");
        // Time, place and wind from heat row 6 go back into running row 1, whose columns 8 to 13
        // hold heat, lane text, time, place, wind and one blank. The heat-2 row keeps empty result
        // fields.
        TaTilbakeHeattabell(t, 1, ut);
        QCOMPARE(t.row(1).mid(8, 6), (QStringList{"1. heat", "Bane 6", "12.1", "1", "+0,3", ""}));
        QCOMPARE(t.row(3).mid(8, 6), (QStringList{"2. heat", "Bane 1", "", "", "", ""}));
    }

    // Lanes 2, 3 and 6: seven rows; the keys walk over the empty lanes and
    // stop at the ends; Enter goes on and the last Enter asks for the wind,
    // which goes into every row before the places are found.
    void typingAHeat() {
        ScriptedDialogs d;
        HeatEntryEngine e(d);
        // Runners in lanes 2, 3 and 6 give seven rows, and the time field stays hidden until a
        // time cell is clicked.
        e.lastInn(heat({{"2", "G-14"}, {"3", "G-14"}, {"6", "G-14"}}), "100 meter", true);
        QCOMPARE(e.tabell().rowCount(), 7);
        QVERIFY(!e.tidsfeltSynleg());
        QVERIFY(e.klikkTid(2));
        QCOMPARE(e.tidsmaske(), QString("!99.99;1; "));
        QVERIFY(e.skriv("12.34"));
        // Ned skips the empty lanes 4 and 5, so it goes from 3 to 6, and at the last runner it
        // stays on 6.
        QVERIFY(e.tidTast(Tidstast::Ned));
        QCOMPARE(e.LoeperNummer(), 3);
        QVERIFY(e.tidTast(Tidstast::Ned));
        QCOMPARE(e.LoeperNummer(), 6);
        QVERIFY(e.tidTast(Tidstast::Ned));
        QCOMPARE(e.LoeperNummer(), 6);
        QVERIFY(e.tidTast(Tidstast::Opp));
        QCOMPARE(e.LoeperNummer(), 3);
        // 75 seconds after a minute fails on Enter: the message shows, the cursor stays on lane 3,
        // and the field keeps the text in the colon layout.
        QVERIFY(e.skriv("1.75.00"));
        QVERIFY(!e.tidTast(Tidstast::Enter));
        QCOMPARE(d.texts(), QStringList{"Feilt format på tida"});
        QCOMPARE(e.LoeperNummer(), 3);
        QCOMPARE(e.tidsfelt(), QString("1:75.00"));
        QVERIFY(e.tidTast(Tidstast::Esc));
        QCOMPARE(e.tidsfelt(), QString());
        // After Esc empties the field, F and then Enter store DNF for lane 3 and move on to lane
        // 6.
        QVERIFY(e.tidTast(Tidstast::F));
        QVERIFY(e.tidTast(Tidstast::Enter));
        QCOMPARE(e.LoeperNummer(), 6);
        QVERIFY(e.skriv("12.20"));
        // Enter on the last runner closes the time field and opens the wind field, prefilled with
        // "+".
        QVERIFY(e.tidTast(Tidstast::Enter));
        QVERIFY(!e.tidsfeltSynleg());
        QVERIFY(e.vindfeltSynleg());
        QCOMPARE(e.vindfelt(), QString("+"));
        // Each wind key returns an empty refusal; the typed '-' takes the place of the prefilled
        // '+'.
        for (QChar c : QString("-,4"))
            QVERIFY(e.vindTast(c).isEmpty());
        QCOMPARE(e.vindfelt(), QString("-,4"));
        // vindEnter stores "-0,4" in each runner row, DNF included, and then sets places: 12.20
        // first, 12.34 second, DNF none.
        QVERIFY(e.vindEnter());
        QCOMPARE(heatKolonne(e.tabell(), HeatKolonne::Tid),
                 (QStringList{"", "12.34", "DNF", "", "", "12.20"}));
        QCOMPARE(heatKolonne(e.tabell(), HeatKolonne::Vind),
                 (QStringList{"", "-0,4", "-0,4", "", "", "-0,4"}));
        QCOMPARE(heatKolonne(e.tabell(), HeatKolonne::Plass),
                 (QStringList{"", "2", "", "", "", "1"}));
        QVERIFY(e.redigerInntastingPaa());
        // With places a click on a time does not open the editor.
        QVERIFY(e.klikkTid(2));
        QVERIFY(!e.tidsfeltSynleg());
        QVERIFY(e.klikkPlass(6));
        QCOMPARE(e.plassvalRad(), 6);
        // The place choice offers 1 to 3, one for each runner in the heat.
        QCOMPARE(e.plassval(), (QStringList{"1", "2", "3"}));
        e.velPlass("2");
        QCOMPARE(e.tabell().cell(6, HeatKolonne::Plass), QString("2"));
        // Here Rediger_inntasting turns editing off and clears every place, so the next time click
        // opens the editor with the stored 12.34.
        e.Rediger_inntasting();
        QVERIFY(!e.redigerInntastingPaa());
        QCOMPARE(heatKolonne(e.tabell(), HeatKolonne::Plass), QStringList(6, QString()));
        QVERIFY(e.klikkTid(2));
        QCOMPARE(e.tidsfelt(), QString("12.34"));
        QCOMPARE(e.tidsmaske(), QString("!99.99;1; "));
        // Leaving the editor finds places again from the times, which drops the hand-chosen 2.
        QVERIFY(e.klikkAnnan());
        QCOMPARE(heatKolonne(e.tabell(), HeatKolonne::Plass),
                 (QStringList{"", "2", "", "", "", "1"}));
    }

    // Indoors no wind is asked for; an empty time clears the stored one; a
    // wrong time blocks clicks and page changes.
    void indoorsAndClearing() {
        ScriptedDialogs d;
        HeatEntryEngine e(d);
        e.lastInn(heat({{"1", "G-14", "8.10"}, {"2", "G-14"}}), "60 meter", false);
        QVERIFY(e.klikkTid(1));
        QCOMPARE(e.tidsmaske(), QString("!9.99;1; "));
        // Slett then Enter stores an empty time, which clears 8.10, and moves on to lane 2.
        QVERIFY(e.tidTast(Tidstast::Slett));
        QVERIFY(e.tidTast(Tidstast::Enter));
        QCOMPARE(e.tabell().cell(1, HeatKolonne::Tid), QString());
        QVERIFY(e.skriv("8.31"));
        // Clicking another time cell stores the typed 8.31 in lane 2 before it moves to lane 1.
        QVERIFY(e.klikkTid(1));
        QCOMPARE(e.tabell().cell(2, HeatKolonne::Tid), QString("8.31"));
        QVERIFY(e.skriv("0.07.70"));
        // With wind off, this Enter sets places at once: 0.07.70 in lane 1 beats 8.31.
        QVERIFY(e.tidTast(Tidstast::Enter));
        QVERIFY(!e.vindfeltSynleg());
        QCOMPARE(heatKolonne(e.tabell(), HeatKolonne::Plass), (QStringList{"1", "2"}));
        // With wind off, clicking the wind cell returns true but opens nothing.
        QVERIFY(e.klikkVind());
        QVERIFY(!e.vindfeltSynleg());
        e.Rediger_inntasting();
        QVERIFY(e.klikkTid(2));
        QVERIFY(e.skriv("1.99.00"));
        // While the field holds a bad time, klikkAnnan and klikkTid return false and each shows
        // the format message, so two texts are recorded.
        QVERIFY(!e.klikkAnnan());
        QVERIFY(!e.klikkTid(1));
        QCOMPARE(d.texts(), QStringList(2, "Feilt format på tida"));
    }

    // Pages of three cards: moving past the page turns it.
    void pages() {
        ScriptedDialogs d;
        HeatEntryEngine e(d);
        QCOMPARE(KortPerSide(80 + 30 + 3 * 48 + 47, 30), 3);
        // Runners in lanes 1, 2, 5 and 8 make eight cards, so three per page gives pages 1–3, 4–6
        // and 7–8.
        e.lastInn(heat({{"1", "G-14"}, {"2", "G-14"}, {"5", "G-14"}, {"8", "G-14"}}), "100 meter",
                  true);
        e.settKortPerSide(3);
        QCOMPARE(e.sideTekst(), QString("Side 1/3"));
        // On the first page only sideOpp is on.
        QVERIFY(!e.sideNedPaa() && e.sideOppPaa());
        QVERIFY(e.klikkTid(2));
        QVERIFY(e.skriv("12.00"));
        // Enter from lane 2 skips to lane 5, which is among cards 4–6, so the page turns to 2.
        QVERIFY(e.tidTast(Tidstast::Enter));
        QCOMPARE(e.LoeperNummer(), 5);
        QCOMPARE(e.StartKortFra(), 4);
        QCOMPARE(e.StartKortTil(), 6);
        QCOMPARE(e.sideTekst(), QString("Side 2/3"));
        QVERIFY(e.skriv("1.99.00"));
        // A bad time blocks the page change and shows the format message.
        QVERIFY(!e.sideOpp());
        QCOMPARE(d.texts(), QStringList{"Feilt format på tida"});
        QVERIFY(e.skriv("12.10"));
        // A good time is stored when the page turns, and the field closes. The last page ends at
        // card 8, and sideOpp there fails.
        QVERIFY(e.sideOpp());
        QVERIFY(!e.tidsfeltSynleg());
        QCOMPARE(e.tabell().cell(5, HeatKolonne::Tid), QString("12.10"));
        QCOMPARE(e.StartKortTil(), 8);
        QVERIFY(!e.sideOpp());
        QVERIFY(e.sideNed() && e.sideNed());
        QCOMPARE(e.StartKortFra(), 1);
        // With one card per page, the eight cards make eight pages.
        e.settKortPerSide(1);
        QCOMPARE(e.sideTekst(), QString("Side 1/8"));
    }

    void maskChanges() {
        ScriptedDialogs d;
        HeatEntryEngine e(d);
        // 1500 m starts in mode 2, as 800 m does.
        e.lastInn(heat({{"1", "G-14"}}), "1500 meter", true);
        QCOMPARE(e.Input_maske_modus(), 2);
        QVERIFY(e.klikkTid(1));
        QVERIFY(e.skriv("4.12.00"));
        // Changing the mask drops the typed text, and at mode 2 the mode does not change.
        e.forandreInntastingsmaske();
        QCOMPARE(e.tidsfelt(), QString());
        QCOMPARE(e.Input_maske_modus(), 2);
        // Manual timing gives the one-decimal layout for the same mode.
        e.settManuellTid(true);
        QCOMPARE(e.tidsmaske(), QString("!9:99.9;1; "));
        // Q fills the field with DQ, which Enter stores as it stands.
        QVERIFY(e.tidTast(Tidstast::Q));
        QCOMPARE(e.tidsfelt(), QString("DQ"));
        QVERIFY(e.tidTast(Tidstast::Enter));
        QCOMPARE(e.tabell().cell(1, HeatKolonne::Tid), QString("DQ"));
    }
};

QTEST_GUILESS_MAIN(TstTimeEntry)
#include "tst_time_entry.moc"
