/*
 * Scenario tests of VerticalEngine through the Motor fixture. Each one loads a small table and
 * plan, types marks or calls an engine action, then checks the series, results, start order,
 * placings, saves and dialogs that follow. The engine re-sorts rows as heights advance, so row
 * numbers in later checks refer to the current order and not to start numbers. Together the tests
 * cover choosing and reading a height plan, raising the bar, being out, undo, withdrawals,
 * secretariat mode and saving.
 */
#include "events/vertical/height_plan.h"
#include "events/vertical/vertical_fixture.h"

#include <QTest>

namespace {

// Builds antal identical rows, by default waiting at 120 in class G-13.
QList<QStringList> venter(int antal, const QString &serie = "120()",
                          const QString &klasse = "G-13") {
    QList<QStringList> rader;
    for (int i = 0; i < antal; ++i)
        rader << QStringList{klasse, serie};
    return rader;
}

} // namespace

class TstVerticalEngine : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void activationReadsTheTable() {
        Motor m;
        Table t = hoydeTabell({{"J-13", ""}, {"G-14", ""}});
        // Both rows have an empty series, so no heights are set and nobody is due; row 2 gets the
        // unreadable birth year "x", and Alder is 0 with the fixture's fixed date.
        t.setCell(2, FieldColumn::FAar, "x");
        m.start(t, "");
        QVERIFY(!m.motor.Alle_Opp_hoyder_satt());
        QVERIFY(!m.motor.KonkuranseErStarta());
        QVERIFY(m.motor.settHopphoyderPaa());
        QCOMPARE(m.motor.Alder(), 0);
        QVERIFY(m.motor.Jente());
        QCOMPARE(m.motor.SkalHoppeNr(), 0);
        QCOMPARE(m.motor.cardMenu(1), CardMenu::None); // no heights yet
    }

    void applyingAPlanGivesEveryoneTheStartHeight() {
        Motor m;
        Table t = hoydeTabell(venter(3, ""));
        t.setCell(1, FieldColumn::FAar, "2011");
        m.start(t, "");
        // The dialog opens filled with the plan suggested from the athletes' ages.
        HoydeplanDialog d = m.motor.opneHoydeplan();
        // The youngest (born 2012) is 14: boys' high jump starts at 130.
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("130,135,140,145 +5"));
        QVERIFY(m.motor.brukHoydeplan(d));
        // Applying the plan gives every athlete the first height and saves once, with the plan,
        // after which athlete 1 is due and athlete 2 is getting ready.
        QCOMPARE(serier(m.motor.tabell()), QStringList({"130()", "130()", "130()"}));
        QCOMPARE(m.lagraPlan, QString("130,135,140,145 +5"));
        QCOMPARE(m.lagringar, 1);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        QCOMPARE(m.motor.Gjerklarnr(), 2);
        QCOMPARE(m.motor.hopparLinje(), QString("Fornamn1 Etternamn1 hoppar"));
        QCOMPARE(m.motor.gjerKlarLinje(), QString("Fornamn2 Etternamn2 gjer seg klar"));
        QVERIFY(m.motor.HopphoyderAktiv());
        // The interval is the plan's final raise of 5.
        QCOMPARE(m.motor.FlyttOppInterval(), 5);
        QVERIFY(m.motor.angrePaa());
    }

    // A plan from the file is held to what the dialog could make: one that does not
    // rise at every height is said to be unusable and the suggested plan is shown.
    void aPlanFromTheFileThatDoesNotRiseGivesAMessage_data() {
        QTest::addColumn<QString>("plan");
        QTest::newRow("equal heights") << "120,120,130 +3";
        QTest::newRow("falling heights") << "130,125 +3";
        QTest::newRow("no final raise") << "120,125 +0";
        QTest::newRow("height 0") << "0,5 +5";
    }

    void aPlanFromTheFileThatDoesNotRiseGivesAMessage() {
        QFETCH(QString, plan);
        // Both the plan parser and the dialog's file reader reject it.
        QVERIFY(!lesHoydeplan(plan).gyldig());
        QVERIFY(!HoydeplanDialog().Les_inn_hopphoeyder_fra_fil(plan));
        Motor m;
        Table t = hoydeTabell(venter(2, ""));
        t.setCell(1, FieldColumn::FAar, "2011");
        m.start(t, plan);
        const HoydeplanDialog d = m.motor.opneHoydeplan();
        // Loading such a plan shows exactly one message that quotes it, and the dialog falls back
        // to the suggested plan.
        QCOMPARE(m.dialogs.texts().size(), 1);
        QVERIFY(m.dialogs.texts().first().contains("\"" + plan + "\", er ikkje ein plan"));
        QCOMPARE(d.Lag_hopp_hoeydeliste(), QString("130,135,140,145 +5"));
    }

    void suggestedHeightFollowsTheYoungest() {
        Motor m;
        Table t = hoydeTabell(venter(2, ""));
        t.setCell(1, FieldColumn::FAar, "2011"); // 15 in 2026
        t.setCell(2, FieldColumn::FAar, "2011");
        m.start(t, "");
        QCOMPARE(m.motor.Alder(), 15);
        QCOMPARE(m.motor.opneHoydeplan().Lag_hopp_hoeydeliste(), QString("140,145,150,155 +5"));
        // A valid plan given at load replaces the age-based suggestion.
        m.start(t, "120,125,130,133,136 +2");
        QCOMPARE(m.motor.opneHoydeplan().Lag_hopp_hoeydeliste(), QString("120,125,130,133,136 +2"));
    }

    void raiseFollowsThePlan() {
        Motor m;
        m.start(hoydeTabell(venter(1)), "120,125,130,133,136 +3");
        m.tast("o");
        QCOMPARE(m.serie(1), QString("120(o)125()"));
        m.tast("xoooooo");
        // After xo at 125 the plan gives 130, 133 and 136, then +3 gives 139, 142 and 145.
        QCOMPARE(m.serie(1), QString("120(o)125(xo)130(o)133(o)136(o)139(o)142(o)145()"));
        QCOMPARE(m.motor.HoydenViHopperPaa(), 145);
        QCOMPARE(m.motor.FlyttOppInterval(), 3);
    }

    void planStillFollowedAfterReopening() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,130,135 +5");
        QVERIFY(m.motor.HopphoyderAktiv());
        m.tast("o");
        QCOMPARE(m.serie(1), QString("120(o)130()"));
        m.start(m.motor.tabell(), m.motor.Edit_Flytte_Opp());
        QVERIFY(m.motor.HopphoyderAktiv());
        // The reopened engine still treats the plan as active, and the interval it reports is 10,
        // the step from 120 to 130 that this series holds.
        QCOMPARE(m.motor.FlyttOppInterval(), 10);
    }

    void planFollowedUpToItsLastListedHeight() {
        Motor m;
        m.start(hoydeTabell(venter(1, "120(o)125()")), "120,125 +5");
        QVERIFY(m.motor.HopphoyderAktiv());
        // 123 is not a plan height, so the series has left the plan and the plan is no longer
        // active.
        m.start(hoydeTabell(venter(1, "120(o)123(o)126()")), "120,125 +5");
        QVERIFY(!m.motor.HopphoyderAktiv());
    }

    void outAfterThreeFailuresAcrossAPass() {
        Motor m;
        m.start(hoydeTabell(venter(2, "140()")), "140,150,155 +5");
        m.tast("oo");    // both clear 140
        m.tast("xxxx-"); // 150: 1 x, 2 x, 1 x, 2 x, 1 passes
        QCOMPARE(m.serie(1), QString("140(o)150(xx-)155()"));
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        m.tast("x"); // 2 is out at 150
        QCOMPARE(m.res(2), QString("140"));
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.tast("x");
        QCOMPARE(m.res(1), QString("140"));
        QVERIFY(m.motor.KonkuranseErFerdig());
        // Both end at 140 with the same failures, so they share placing 1 and stay in start order,
        // and the jump-off becomes available.
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"1", "2"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "1"}));
        QVERIFY(m.motor.klargjerOmhoppPaa());
        // The final table, placings included, is what was last saved.
        QCOMPARE(m.lagraTabell, m.motor.tabell());
    }

    void keySubstitutionsAndHelp() {
        Motor m;
        m.start(hoydeTabell(venter(3)), "120,125 +5");
        // Upper-case O and X and the underscore are taken as o, x and -.
        QCOMPARE(m.motor.tastetrykk('O'), Tastesvar::Registrert);
        QCOMPARE(m.motor.tastetrykk('X'), Tastesvar::Registrert);
        QCOMPARE(m.motor.tastetrykk('_'), Tastesvar::Registrert);
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125()", "120(x)", "120(-)125()"}));
        const int lagra = m.lagringar;
        // An unknown key asks for help and changes nothing, not even the save count.
        QCOMPARE(m.motor.tastetrykk('a'), Tastesvar::Hjelp);
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125()", "120(x)", "120(-)125()"}));
        QCOMPARE(m.lagringar, lagra);
    }

    void newHeightMessageAndReorder() {
        Motor m;
        // Turns on the message shown when the bar goes up.
        m.motor.VarsleNyHoyde = true;
        m.start(hoydeTabell(venter(3)), "120,125,130 +5");
        m.tast("xoo"); // 1 fails, 2 and 3 clear
        m.tast("xx");  // 1 is out at 120 with NM
        QCOMPARE(m.dialogs.texts(), QStringList({"Ny høyde!! 125"}));
        // The athlete who is out moves below the others, so row 3 now holds start number 1 and row
        // 1, start number 2, is due at 125.
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"2", "3", "1"}));
        QCOMPARE(m.res(3), QString("NM"));
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        // The height may be changed only until the first mark is given at the new height.
        QVERIFY(m.motor.endreHopphoydePaa());
        m.tast("o");
        QVERIFY(!m.motor.endreHopphoydePaa());
    }

    void noMessageWithoutTheOption() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,125,130 +5");
        m.tast("oo");
        QVERIFY(m.dialogs.shown.isEmpty());
        // The engine still reports a new height; only the message is left out.
        QVERIFY(m.motor.NyHoyde());
    }

    void lastAthleteLeftJumpsOn() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,125,130 +5");
        m.tast("oxxx"); // 2 is out, 1 alone at 125
        QCOMPARE(m.res(2), QString("NM"));
        QVERIFY(!m.motor.KonkuranseErFerdig());
        m.tast("oo");
        // Athlete 1 clears 125 and 130 alone, and the bar keeps rising to 135.
        QCOMPARE(m.serie(1), QString("120(o)125(o)130(o)135()"));
        m.tast("xxx");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(m.res(1), QString("130"));
        // Once the competition is finished, keys are ignored and the series stays as it was.
        QCOMPARE(m.motor.tastetrykk('o'), Tastesvar::Ignorert);
        QCOMPARE(m.serie(1), QString("120(o)125(o)130(o)135(xxx)"));
    }

    void undoRestoresOnlyTheLastChange() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,125 +5");
        m.tast("ox");
        m.motor.Angre();
        // Only athlete 2's x is undone and undo is then switched off, so a second Angre changes
        // nothing; the undone table is saved as well.
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125()", "120()"}));
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        QVERIFY(!m.motor.angrePaa());
        m.motor.Angre();
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125()", "120()"}));
        QCOMPARE(m.lagraTabell, m.motor.tabell());
    }

    void undoTheFinishingMark() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,125 +5");
        // 1 x, 2 o, then 1 x x puts athlete 1 out with NM, and 2 x x x at 125 ends athlete 2 with
        // 120, which finishes the competition.
        m.tast("xoxxxxx");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"2", "1"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", ""}));
        m.motor.Angre();
        QVERIFY(!m.motor.KonkuranseErFerdig());
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"", ""}));
        // Undo removes athlete 2's last x, clears the placings and leaves row 1, start number 2,
        // due with two marks made at 125.
        QCOMPARE(m.serie(1), QString("120(o)125(xx)"));
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        QCOMPARE(m.motor.Forsok(), 2);
    }

    void endingAnAthletesCompetitionFromThePopUp() {
        Motor m;
        m.start(hoydeTabell(venter(3)), "120,125 +5");
        m.tast("o");
        // The menu text depends on whether the athlete has any marks: one who has gets "end
        // competition", one who has none gets "did not start".
        QCOMPARE(m.motor.cardMenuText(1),
                 QString("Avbryt konkuransen til \"Fornamn1 Etternamn1\""));
        QCOMPARE(m.motor.cardMenuText(2), QString("Sett \"Fornamn2 Etternamn2\" til ikke møtt!"));
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        const int lagra = m.lagringar;
        // Ending an athlete with no marks gives DNS, saves once and moves the turn straight to
        // athlete 3.
        m.motor.avbrytKonkuransen(2);
        QCOMPARE(m.res(2), QString("DNS"));
        // The due athlete is found at once: the next key goes to athlete 3.
        QCOMPARE(m.motor.SkalHoppeNr(), 3);
        QCOMPARE(m.lagringar, lagra + 1);
        QCOMPARE(m.motor.cardMenuText(2),
                 QString("Fjern DNS, da \"Fornamn2 Etternamn2\" har møtt likevell"));
        m.tast("o");
        // The new height moves the absent athlete below the others.
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"1", "3", "2"}));
        QCOMPARE(serier(m.motor.tabell()), QStringList({"120(o)125()", "120(o)125()", "120()"}));
        m.motor.avbrytKonkuransen(1);
        // Ending an athlete who cleared 120 gives 120 as the result.
        QCOMPARE(m.res(1), QString("120"));
        QCOMPARE(m.motor.SkalHoppeNr(), 2);
        m.motor.Angre();
        QCOMPARE(m.res(1), QString());
        // Row 3 holds start number 2 after the reorder, so removing its DNS puts that athlete back
        // at 120.
        m.motor.fjernDNS(3);
        QCOMPARE(m.res(3), QString());
        QCOMPARE(m.motor.SkalHoppeNr(), 3); // back at 120, the lowest height
    }

    void endingTheLastAthleteFinishesAtOnce() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,125 +5");
        m.tast("oxxx");
        // Athlete 2 is already out, so ending athlete 1 finishes the competition: nobody is due
        // and the card menu is empty.
        m.motor.avbrytKonkuransen(1);
        QVERIFY(m.motor.KonkuranseErFerdig());
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", ""}));
        QCOMPARE(m.motor.SkalHoppeNr(), 0);
        QCOMPARE(m.motor.cardMenu(1), CardMenu::None);
    }

    void everybodyDnsIsFinishedWithoutPlacings() {
        Motor m;
        // When every athlete is DNS, loading alone finishes the competition, with no placings and
        // no jump-off.
        m.start(hoydeTabell({{"G-13", "120()", "DNS"}, {"G-13", "120()", "DNS"}}), "120 +5");
        QVERIFY(m.motor.KonkuranseErFerdig());
        QVERIFY(m.motor.redigerStartmappePaa());
        QVERIFY(!m.motor.klargjerOmhoppPaa());
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"", ""}));
    }

    void secretariatEntersOneCardAfterTheOther() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,125,130 +5");
        // In secretariat mode each athlete's whole card is entered before the next: athlete 1's
        // marks run up to three failures at 130.
        m.motor.settSekretariatModus(true);
        QCOMPARE(m.motor.SkalHoppeNr(), 1);
        m.tast("oxoxxx");
        QCOMPARE(m.serie(1), QString("120(o)125(xo)130(xxx)"));
        QCOMPARE(m.res(1), QString("125"));
        // After athlete 1 is out, the cursor moves to athlete 2 at the first round with no marks
        // made yet.
        QCOMPARE(QList<int>({m.motor.SkalHoppeNr(), m.motor.Omgang(), m.motor.Forsok()}),
                 QList<int>({2, 1, 0}));
        m.tast("-o");
        QCOMPARE(m.serie(2), QString("120(-)125(o)130()"));
        // Round 3 is the third height, 130, with no attempt made.
        QCOMPARE(QList<int>({m.motor.Omgang(), m.motor.Forsok(), m.motor.HoydenViHopperPaa()}),
                 QList<int>({3, 0, 130}));
        m.tast("xxx");
        QVERIFY(m.motor.KonkuranseErFerdig());
        // Fewer failures at 125 puts the second card first.
        QCOMPARE(startnr(m.motor.tabell()), QStringList({"2", "1"}));
        QCOMPARE(plasser(m.motor.tabell()), QStringList({"1", "2"}));
    }

    void undoInSecretariatModeStaysOnTheCard() {
        Motor m;
        m.start(hoydeTabell(venter(2, "120()")), "120,125 +5");
        m.motor.settSekretariatModus(true);
        m.tast("oxx");
        // Athlete 1 has o at 120 and x x at 125; undo removes the last x and keeps the cursor on
        // athlete 1's second attempt at 125.
        m.motor.Angre();
        QCOMPARE(m.serie(1), QString("120(o)125(x)"));
        // The card being copied stays under the cursor, not the lowest height.
        QCOMPARE(QList<int>({m.motor.SkalHoppeNr(), m.motor.Omgang(), m.motor.Forsok()}),
                 QList<int>({1, 2, 1}));
        m.tast("o");
        QCOMPARE(m.serie(1), QString("120(o)125(xo)130()"));
        QCOMPARE(m.serie(2), QString("120()"));
    }

    void stepsFromHeightsJumpedOnceThePlanIsLeft() {
        Motor m;
        // 128 and 131 are not plan heights, so the plan is inactive and the next height keeps the
        // 3 cm step jumped last, giving 134.
        m.start(hoydeTabell(venter(1, "120(o)125(o)128(o)131()")), "120,125,130 +5");
        QVERIFY(!m.motor.HopphoyderAktiv());
        m.tast("o");
        QCOMPARE(m.serie(1), QString("120(o)125(o)128(o)131(o)134()"));
    }

    void heightsWithoutAPlanStillRaiseTheBar() {
        Motor m;
        // With no plan the bar still rises, from 120 to 125.
        m.start(hoydeTabell(venter(2)), "");
        m.tast("o");
        QCOMPARE(m.serie(1), QString("120(o)125()"));
        QVERIFY(!m.motor.OmhoppMode());
    }

    // The window publishes its page after each save, so every mark is one.
    void everyMarkIsSaved() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120,125 +5");
        const int foer = m.lagringar;
        m.tast("o");
        QCOMPARE(m.lagringar, foer + 1);
        m.tast("xq");
        // The unknown key q adds no save; only the x does.
        QCOMPARE(m.lagringar, foer + 2);
        m.motor.avbrytKonkuransen(2);
        QCOMPARE(m.lagringar, foer + 3);
        // The saved table carries the same result for the ended athlete as the engine's own table.
        QCOMPARE(m.lagraTabell.cell(2, FieldColumn::Resultat),
                 m.motor.tabell().cell(2, FieldColumn::Resultat));
    }

    void noteIsKept() {
        Motor m;
        m.start(hoydeTabell(venter(2)), "120 +5");
        m.motor.settNotat(2, "Skada fot");
        QCOMPARE(m.lagraTabell.cell(2, FieldColumn::Notering), QString("Skada fot"));
    }

    void saveFailureIsShown() {
        ScriptedDialogs dialogs;
        FixedClock klokke(QDate(2026, 6, 1));
        // The saver fails, and the engine shows the failure's text as an error dialog.
        VerticalEngine motor(dialogs, klokke, [](const Table &, const QString &) {
            return Status::failure("Kan ikkje skriva fila \"x.txt\"");
        });
        motor.lastInn(hoydeTabell(venter(1)), "120 +5", Hoppoevelse::Hoyde);
        motor.tastetrykk('o');
        QCOMPARE(dialogs.texts(), QStringList({"Kan ikkje skriva fila \"x.txt\""}));
        QCOMPARE(dialogs.shown.first().kind, ScriptedDialogs::Error);
    }
};

QTEST_GUILESS_MAIN(TstVerticalEngine)
#include "tst_vertical_engine.moc"
