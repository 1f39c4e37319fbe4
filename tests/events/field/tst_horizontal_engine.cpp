/*
 * Drives the attempt-entry engine of a horizontal field event through a fixture that owns it and
 * records every save. Tests type marks, fouls and passes, move the due athlete and attempt,
 * correct earlier attempts, and mark athletes as not started. They also cut to the final, make and
 * reopen the result list, and switch the wind and over-ten-metre options. After each action they
 * check the series text, the due position as {row, attempt}, the number of saves, and that the
 * last saved table equals the engine's table. Dialog texts and answers go through the fixture, so
 * confirmations and error messages can be scripted and read back.
 */
#include "events/field/field_fixture.h"

#include <QTest>

namespace {

// Ten athletes who have made three attempts: 10,00, 9,00, ... 1,00 in the first.
QStringList tiKastarar() {
    // Row 1 gets 10,00 and row 10 gets 1,00. Attempts 2 and 3 are fouls, so every athlete has a
    // full first round of three.
    QStringList serier;
    for (int i = 10; i >= 1; --i)
        serier << QString::number(i) + ",00()x()x()()()()";
    return serier;
}

} // namespace

class TstHorizontalEngine : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void aTypedMarkIsStoredAndTheNextAthleteIsDue() {
        Felt f({"", "", ""});
        // The fixture reports the due position as {row, attempt}, and Gjerklarnr gives the row
        // after it.
        QCOMPARE(f.due(), QList<int>({1, 1}));
        QCOMPARE(f.motor.Gjerklarnr(), 2);
        f.motor.Register_hopp_Gaa_Til_Neste("5,23", "");
        QCOMPARE(f.serie(1), QString("5,23()()()()()()"));
        QCOMPARE(f.due(), QList<int>({2, 1}));
        QCOMPARE(f.motor.Gjerklarnr(), 3);
        QCOMPARE(f.lagringar, 1);
        // Each stored mark saves the whole table at once, so the saved copy must match the engine.
        QCOMPARE(f.lagraTabell, f.motor.tabell());
    }

    void marksAndWinds_data() {
        QTest::addColumn<QString>("oevelse");
        QTest::addColumn<bool>("noterevind");
        QTest::addColumn<bool>("utandors");
        QTest::addColumn<QString>("merke");
        QTest::addColumn<QString>("vind");
        QTest::addColumn<QString>("serie");
        QTest::newRow("wind noted") << "Lengde" << true << true << "5,23"
                                    << "+1,2"
                                    << "5,23(+1,2)()()()()()";
        QTest::newRow("head wind") << "Tresteg" << true << true << "11,23"
                                   << "-0,4"
                                   << "11,23(-0,4)()()()()()";
        QTest::newRow("wind not noted") << "Lengde" << false << true << "5,23"
                                        << "+1,2"
                                        << "5,23()()()()()()";
        QTest::newRow("indoors") << "Lengde" << true << false << "5,23"
                                 << "+1,2"
                                 << "5,23()()()()()()";
        QTest::newRow("no wind for a foul") << "Lengde" << true << true << "x"
                                            << "+1,2"
                                            << "x()()()()()()";
        QTest::newRow("wind without sign") << "Lengde" << true << true << "5,23"
                                           << "1,2"
                                           << "5,23()()()()()()";
        // In a shot put the wide mask is in use, so the leading zero of "05,23" is dropped.
        QTest::newRow("over ten metres") << "Kule" << false << true << "05,23"
                                         << ""
                                         << "5,23()()()()()()";
        QTest::newRow("two digits typed in a shot") << "Kule" << false << true << "1207"
                                                    << ""
                                                    << "12,07()()()()()()";
        QTest::newRow("long jump has one digit") << "Lengde" << false << true << "523"
                                                 << ""
                                                 << "5,23()()()()()()";
    }
    void marksAndWinds() {
        QFETCH(QString, oevelse);
        QFETCH(bool, noterevind);
        QFETCH(bool, utandors);
        QFETCH(QString, merke);
        QFETCH(QString, vind);
        Felt f({"", ""}, oevelse, noterevind, utandors);
        f.motor.Register_hopp_Gaa_Til_Neste(merke, vind);
        QTEST(f.serie(1), "serie");
        // The folder's saved wind flag follows the option passed in, even when no wind is stored
        // in the series.
        QCOMPARE(f.lagraVind, noterevind);
    }

    // A foul and a pass are saved at once, like any mark.
    void foulAndPass() {
        Felt f({"", ""});
        f.motor.UgyldigHopp();
        f.motor.Sto_over();
        QCOMPARE(f.serie(1), QString("x()()()()()()"));
        QCOMPARE(f.serie(2), QString("-()()()()()()"));
        QCOMPARE(f.lagringar, 2);
        // Each of the two athletes has now taken attempt 1, so the order wraps to row 1, attempt
        // 2.
        QCOMPARE(f.due(), QList<int>({1, 2}));
    }

    // A click makes an earlier attempt due; the order goes on from there.
    void correctingAnEarlierAttempt() {
        Felt f({"5,00()()()()()()", "4,00()()()()()()", "x()()()()()()"});
        QCOMPARE(f.due(), QList<int>({1, 2}));
        // The click makes row 2, attempt 1 due, and lagraMerke then returns the mark stored there
        // for editing.
        QVERIFY(f.motor.klikkForsok(2, 1));
        QCOMPARE(f.motor.lagraMerke(), QString("4,00"));
        f.motor.Register_hopp_Gaa_Til_Neste("4,10", "");
        QCOMPARE(f.serie(2), QString("4,10()()()()()()"));
        // Back to the attempt that was due, not on to the stored "x" of row 3.
        QCOMPARE(f.due(), QList<int>({1, 2}));
        // An empty mark clears the attempt.
        QVERIFY(f.motor.klikkForsok(3, 1));
        f.motor.Register_hopp_Gaa_Til_Neste(" ,  ", "");
        // The untouched mask clears the attempt, but the group stays in place, so the series still
        // has six groups.
        QCOMPARE(f.serie(3), QString("()()()()()()"));
        QCOMPARE(f.due(), QList<int>({1, 2}));
        // The click is refused for an attempt past six and for a row past the table.
        QVERIFY(!f.motor.klikkForsok(2, 7));
        QVERIFY(!f.motor.klikkForsok(4, 1));
    }

    void upAndDown() {
        Felt f({"5,00()()()()()()", "", ""});
        QCOMPARE(f.due(), QList<int>({2, 1}));
        f.motor.GaaTilForjeHopper();
        // Going back from row 1 stays at row 1 and does not wrap to the last athlete.
        QCOMPARE(f.due(), QList<int>({1, 1}));
        f.motor.GaaTilForjeHopper();
        QCOMPARE(f.due(), QList<int>({1, 1}));
        f.motor.GaaTilNesteHopper();
        f.motor.GaaTilNesteHopper();
        f.motor.GaaTilNesteHopper();
        // Three steps forward go from {1,1} through {2,1} and {3,1} to {1,2}, wrapping to the next
        // attempt.
        QCOMPARE(f.due(), QList<int>({1, 2}));
        // Moving the due position alone never saves.
        QCOMPARE(f.lagringar, 0);
    }

    void secretariatEntersOneCardAtATime() {
        Felt f({"", ""});
        f.motor.settSekretariatModus(true);
        // In secretariat mode the six marks all go to athlete 1 before row 2 becomes due, as when
        // a whole card is typed at once.
        f.runde({"5,00", "x", "5,10", "-", "x", "5,20"});
        QCOMPARE(f.serie(1), QString("5,00()x()5,10()-()x()5,20()"));
        QCOMPARE(f.due(), QList<int>({2, 1}));
        QCOMPARE(f.motor.Gjerklarnr(), 2);
        f.motor.GaaTilForjeHopper();
        // Going back from row 2 lands on athlete 1's sixth attempt, not his first.
        QCOMPARE(f.due(), QList<int>({1, 6}));
    }

    void athleteWhoDidNotStart() {
        Felt f({"", "", ""});
        // An athlete with no attempts is offered "did not start" from the card menu.
        QCOMPARE(f.motor.cardMenu(1), CardMenu::DidNotStart);
        QCOMPARE(f.motor.cardMenuText(1), QString("\"Fornamn1 Etternamn1\" ikke møtt."));
        f.motor.avbrytKonkuransen(1);
        QCOMPARE(f.res(1), QString("DNS"));
        // The DNS athlete is skipped, so row 2 becomes due.
        QCOMPARE(f.due(), QList<int>({2, 1}));
        QCOMPARE(f.lagringar, 1);
        f.runde({"5,00", "5,10"});
        // The two marks go to rows 2 and 3, attempt 1, and then row 1 is skipped again.
        QCOMPARE(f.due(), QList<int>({2, 2}));
        // Attempts of a DNS athlete cannot be clicked for correction.
        QVERIFY(!f.motor.klikkForsok(1, 1));
        // Row 2 has a mark, so the "did not start" entry is no longer offered.
        QCOMPARE(f.motor.cardMenu(2), CardMenu::None);
        QCOMPARE(f.motor.cardMenu(1), CardMenu::UndoDidNotStart);
        QCOMPARE(f.motor.cardMenuText(1), QString("Opphev ikke møtt"));
        f.motor.opphevAvbruttKonkuranse(1);
        QCOMPARE(f.res(1), QString());
        // Four saves so far: the DNS, two marks, and lifting the DNS.
        QCOMPARE(f.lagringar, 4);
        f.runde({"5,20", "5,30"});
        QCOMPARE(f.due(), QList<int>({1, 3}));
        // Athlete 1 is back in the order but missed attempts 1 and 2, so his series stays empty
        // and row 1 is due for attempt 3.
        QCOMPARE(f.serie(1), QString());
        // Rows outside 1 to 3 get no menu.
        QCOMPARE(f.motor.cardMenu(0), CardMenu::None);
        QCOMPARE(f.motor.cardMenu(4), CardMenu::None);
    }

    void startNumberSearch_data() {
        QTest::addColumn<QString>("stnr");
        QTest::addColumn<QList<int>>("due");
        QTest::addColumn<QString>("melding");
        QTest::newRow("found") << "2" << QList<int>{2, 3} << "";
        // Athlete 3 has used all six attempts, so the search stops at attempt 6 instead of going
        // past it.
        QTest::newRow("at most the sixth") << "3" << QList<int>{3, 6} << "";
        // A failed search returns false, leaves the due position at {1,6} and shows the message
        // given.
        QTest::newRow("unknown") << "9" << QList<int>{1, 6} << "Startnummer 9 eksisterer ikkje.";
        QTest::newRow("did not start")
            << "4" << QList<int>{1, 6}
            << "Startnummer 4 \"Fornamn4 Etternamn4\" er registrert som ikkje møtt (DNS).";
        QTest::newRow("out") << "5" << QList<int>{1, 6}
                             << "Startnummer 5 \"Fornamn5 Etternamn5\" er ferdig med konkurransen.";
    }
    void startNumberSearch() {
        QFETCH(QString, stnr);
        QFETCH(QString, melding);
        QList<QStringList> rader{{"G-14", "5,00()x()()()()()"},
                                 {"G-14", "5,00()x()()()()()"},
                                 {"G-14", "x()x()x()x()x()x()"},
                                 {"G-14", "", "DNS"},
                                 {"G-14", "x()x()x()()()()", "NM"}};
        Felt f({});
        // Loading a table resets the engine to its rows, so the fixture starts with an empty
        // series list.
        f.motor.lastInn(hoydeTabell(rader), false, "Kule", true);
        QCOMPARE(f.due(), QList<int>({1, 6}));
        QCOMPARE(f.motor.sokStartnummer(stnr), melding.isEmpty());
        QTEST(f.due(), "due");
        QCOMPARE(f.dialogs.texts(), melding.isEmpty() ? QStringList() : QStringList{melding});
    }

    void finalRoundsAreOfferedAfterThreeRounds() {
        Felt f({"", "", ""});
        QVERIFY(!f.motor.klargjerFinalePaa());
        QVERIFY(!f.motor.RadioButton_Finaleomganger());
        f.runde({"5,00", "6,00", "x", "5,10", "x", "4,00", "x", "6,10", "x"});
        // Three athletes times three rounds fills nine attempts, so attempt 4 is due and the final
        // can be prepared.
        QCOMPARE(f.due(), QList<int>({1, 4}));
        QVERIFY(f.motor.klargjerFinalePaa());
        QVERIFY(f.motor.RadioButton_Finaleomganger());
        QCOMPARE(f.motor.Til_finalen(), 3);
        // Going on without a final: everybody jumps attempts 4 to 6.
        f.motor.Register_hopp_Gaa_Til_Neste("5,50", "");
        QVERIFY(!f.motor.klargjerFinalePaa());
        QVERIFY(!f.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
    }

    void finalOrderAndTheDueAthlete() {
        Felt f({"6,00()x()x()", "", "5,00()x()x()", "7,00()x()x()"});
        f.motor.avbrytKonkuransen(2);
        QVERIFY(f.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
        // Finalists go from the weakest to the best (5,00, 6,00, 7,00), and the DNS athlete comes
        // last.
        QCOMPARE(startnr(f.motor.tabell()), QStringList({"3", "1", "4", "2"}));
        // The due position points into the reordered table, so row 1 is now athlete 3.
        QCOMPARE(f.due(), QList<int>({1, 4}));
        QCOMPARE(f.lagraTabell, f.motor.tabell());
        f.runde({"x", "x", "x", "x"});
        // Four fouls fill attempt 4 for the three finalists, and the last one is attempt 5 for row
        // 1. The DNS row is skipped, which leaves row 2, attempt 5 due.
        QCOMPARE(f.due(), QList<int>({2, 5}));
    }

    // The athletes left out of the final are skipped; a correction of one of
    // them gives him his new result and placing at once.
    void correctingAnAthleteLeftOutOfTheFinal() {
        Felt f(tiKastarar());
        QVERIFY(f.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
        // Athletes 9 and 10 are left out of the final, with results and placings already written.
        QCOMPARE(resultat(f.motor.tabell()).mid(8), QStringList({"2,00", "1,00"}));
        QCOMPARE(plasser(f.motor.tabell()).mid(8), QStringList({"9", "10"}));
        QCOMPARE(f.motor.Til_finalen(), 8);
        f.runde({"x", "x", "x", "x", "x", "x", "x", "x"});
        // Eight fouls complete attempt 4 of the eight finalists, so attempt 5 of row 1 is due and
        // rows 9 and 10 are skipped.
        QCOMPARE(f.due(), QList<int>({1, 5}));
        // Row 10 holds athlete 10 with 1,00. His corrected 2,50 beats athlete 9's 2,00, so the two
        // swap places at once while keeping placings 9 and 10.
        QVERIFY(f.motor.klikkForsok(10, 2));
        f.motor.Register_hopp_Gaa_Til_Neste("2,50", "");
        QCOMPARE(startnr(f.motor.tabell()).mid(8), QStringList({"10", "9"}));
        QCOMPARE(resultat(f.motor.tabell()).mid(8), QStringList({"2,50", "2,00"}));
        QCOMPARE(plasser(f.motor.tabell()).mid(8), QStringList({"9", "10"}));
        QCOMPARE(f.lagraTabell, f.motor.tabell());
    }

    void resultListAndReopening() {
        Felt f({"5,00()x()x()()()()", "6,00()x()x()()()()", "x()x()x()()()()"});
        // The first confirmation dialog is answered no.
        f.dialogs.answers = {false};
        // A declined confirmation leaves the table with no results.
        QVERIFY(!f.motor.Finnplassering1Click());
        QCOMPARE(resultat(f.motor.tabell()), QStringList({"", "", ""}));
        QVERIFY(f.motor.Finnplassering1Click());
        QCOMPARE(f.dialogs.texts().last(),
                 QString("Vil du lage resultatliste og avslutte konkuransen?"));
        QVERIFY(f.motor.OvelseErFerdig());
        QCOMPARE(resultat(f.motor.tabell()), QStringList({"6,00", "5,00", "NM"}));
        QCOMPARE(plasser(f.motor.tabell()), QStringList({"1", "2", ""}));
        QCOMPARE(f.lagraTabell, f.motor.tabell());
        // A finished competition has no attempts left and no "Lag resultatliste". It offers
        // editing, refuses clicks, and ignores a typed foul.
        QVERIFY(!f.motor.harForsokTilgode());
        QVERIFY(!f.motor.lagResultatlistePaa());
        QVERIFY(f.motor.redigerResultatlistePaa());
        QVERIFY(!f.motor.klikkForsok(1, 1));
        const Table ferdig = f.motor.tabell();
        f.motor.UgyldigHopp();
        QCOMPARE(f.motor.tabell(), ferdig);

        // Reopening clears results and placings and makes the first attempt after the three rounds
        // due again, so the final can be prepared once more.
        QVERIFY(f.motor.Redigerresultatliste1Click());
        QVERIFY(!f.motor.OvelseErFerdig());
        QCOMPARE(resultat(f.motor.tabell()), QStringList({"", "", ""}));
        QCOMPARE(plasser(f.motor.tabell()), QStringList({"", "", ""}));
        QCOMPARE(f.due(), QList<int>({1, 4}));
        QVERIFY(f.motor.klargjerFinalePaa());
        QCOMPARE(f.lagraTabell, f.motor.tabell());
    }

    // A folder where nobody turned up is not finished: "DNS" can be lifted.
    void nobodyStartedIsNotFinished() {
        Felt f({"", ""});
        f.motor.avbrytKonkuransen(1);
        f.motor.avbrytKonkuransen(2);
        // Without a single started athlete the event is not finished, and neither is any attempt
        // still due.
        QVERIFY(!f.motor.OvelseErFerdig());
        QVERIFY(!f.motor.harForsokTilgode());
        QCOMPARE(f.motor.cardMenu(2), CardMenu::UndoDidNotStart);
    }

    // "Lag resultatliste" when nobody started finishes the competition like
    // any other: only "Rediger resultatliste" is offered then.
    void aResultListWhenNobodyStarted() {
        Felt f({"", ""});
        f.motor.avbrytKonkuransen(1);
        f.motor.avbrytKonkuransen(2);
        QVERIFY(f.motor.Finnplassering1Click());
        QVERIFY(f.motor.OvelseErFerdig());
        QVERIFY(f.motor.redigerResultatlistePaa());
        QVERIFY(!f.motor.lagResultatlistePaa());
        QVERIFY(!f.motor.klargjerFinalePaa());
        QCOMPARE(f.motor.cardMenu(1), CardMenu::None);
        // The saved table shows that DNS is written as the result of both rows.
        QCOMPARE(resultat(f.lagraTabell), QStringList({"DNS", "DNS"}));
        // Reopened, "DNS" can be lifted again.
        QVERIFY(f.motor.Redigerresultatliste1Click());
        QCOMPARE(f.motor.cardMenu(1), CardMenu::UndoDidNotStart);
        // A folder whose athletes all have a result opens finished.
        Felt g({"x()" + QString("()").repeated(5)});
        QVERIFY(!g.motor.OvelseErFerdig());
        Table t = g.motor.tabell();
        t.setCell(1, FieldColumn::Resultat, "DNS");
        g.motor.lastInn(t, false, "Kule", true);
        // Once every row has a result cell, loading the table opens the competition finished.
        QVERIFY(g.motor.OvelseErFerdig());
    }

    // A correction after the cut, before any final attempt, that brings an
    // athlete among the eight best makes the cut again; one that does not
    // only places those left out again. After the first final attempt the
    // cut stays.
    void aCorrectionThatChangesTheCut() {
        Felt f(tiKastarar());
        QVERIFY(f.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
        QCOMPARE(startnr(f.motor.tabell()).mid(8), QStringList({"9", "10"}));
        QCOMPARE(f.motor.Til_finalen(), 8);
        // Athlete 10 (row 10) jumped 2,50 in his second attempt: still ninth.
        QVERIFY(f.motor.klikkForsok(10, 2));
        f.motor.Register_hopp_Gaa_Til_Neste("2,50", "");
        QCOMPARE(startnr(f.motor.tabell()).mid(8), QStringList({"10", "9"}));
        QCOMPARE(f.motor.Til_finalen(), 8);
        // Then 9,50 in his third: he is in the final, athlete 8 (3,00) is out.
        QVERIFY(f.motor.klikkForsok(9, 3));
        f.motor.Register_hopp_Gaa_Til_Neste("9,50", "");
        // The new finalists run from athlete 7 (4,00) to athlete 1 (10,00), with athlete 10 (9,50)
        // just below athlete 1. Athlete 8 (3,00) and athlete 9 (2,00) are left out and placed 9
        // and 10.
        QCOMPARE(startnr(f.motor.tabell()),
                 QStringList({"7", "6", "5", "4", "3", "2", "10", "1", "8", "9"}));
        QCOMPARE(resultat(f.motor.tabell()).mid(7), QStringList({"", "3,00", "2,00"}));
        QCOMPARE(plasser(f.motor.tabell()).mid(8), QStringList({"9", "10"}));
        // A cut made again starts the final over at its first attempt.
        QCOMPARE(f.due(), QList<int>({1, 4}));
        QCOMPARE(f.lagraTabell, f.motor.tabell());
        // A final attempt, then a correction: the cut stays.
        f.runde({"x"});
        // Row 10 now holds athlete 9. Because a final attempt has been taken, his 9,90 only places
        // him among those left out, above athlete 8.
        QVERIFY(f.motor.klikkForsok(10, 1));
        f.motor.Register_hopp_Gaa_Til_Neste("9,90", "");
        QCOMPARE(startnr(f.motor.tabell()).mid(8), QStringList({"9", "8"}));
        QCOMPARE(resultat(f.motor.tabell()).mid(8), QStringList({"9,90", "3,00"}));
    }

    // A series set back from the journal is a correction: after the cut and before
    // any final attempt it makes the cut again; after the result list it places again.
    void aSeriesSetBackRunsTheRulesAgain() {
        Felt f(tiKastarar());
        QVERIFY(f.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
        QCOMPARE(startnr(f.motor.tabell()).mid(8), QStringList({"9", "10"}));
        // The set-back series gives athlete 10 a 9,50 in attempt 3 and runs the same redo of the
        // cut as a clicked correction.
        f.motor.settTilbakeSerie(10, "1,00()x()9,50()()()()");
        QCOMPARE(startnr(f.motor.tabell()),
                 QStringList({"7", "6", "5", "4", "3", "2", "10", "1", "8", "9"}));
        QCOMPARE(plasser(f.motor.tabell()).mid(8), QStringList({"9", "10"}));
        QCOMPARE(f.due(), QList<int>({1, 4}));
        QCOMPARE(f.lagraTabell, f.motor.tabell());

        Felt g({"5,00()x()x()()()()", "6,00()x()x()()()()"});
        QVERIFY(g.motor.Finnplassering1Click());
        QCOMPARE(plasser(g.motor.tabell()), QStringList({"1", "2"}));
        QCOMPARE(startnr(g.motor.tabell()), QStringList({"2", "1"}));
        // After the result list, row 2 holds athlete 1. His new 7,00 places him first while the
        // competition stays finished.
        g.motor.settTilbakeSerie(2, "5,00()x()7,00()()()()");
        QVERIFY(g.motor.OvelseErFerdig());
        QCOMPARE(startnr(g.motor.tabell()), QStringList({"1", "2"}));
        QCOMPARE(resultat(g.motor.tabell()), QStringList({"7,00", "6,00"}));
        QCOMPARE(plasser(g.motor.tabell()), QStringList({"1", "2"}));
        QCOMPARE(g.lagraTabell, g.motor.tabell());
    }

    void windOptionIsSavedWithTheFolder() {
        Felt f({""}, "Lengde");
        QVERIFY(f.motor.vindSynleg());
        // Turning wind on saves the folder once, with the flag set.
        f.motor.settNoterevind(true);
        QVERIFY(f.motor.vindNotert());
        QCOMPARE(f.lagringar, 1);
        QVERIFY(f.lagraVind);

        Felt kule({""}, "Kule", true);
        QVERIFY(!kule.motor.vindSynleg());
        QVERIFY(!kule.motor.vindNotert());
        // In a shot put the wind option is hidden, and setting it saves nothing.
        kule.motor.settNoterevind(false);
        QCOMPARE(kule.lagringar, 0);
        // The wind typed here is not stored, because the option is hidden for this event.
        kule.motor.Register_hopp_Gaa_Til_Neste("12,00", "+1,0");
        // The folder keeps its flag though the option is hidden.
        QVERIFY(kule.lagraVind);
        QCOMPARE(kule.serie(1), QString("12,00()()()()()()"));
    }

    void overTenMetresByEvent() {
        Felt lengde({""}, "Lengde");
        QVERIFY(!lengde.motor.Over10meter());
        lengde.motor.settOver10meter(true);
        // Long jump does not allow two digits, so the setting is ignored.
        QVERIFY(!lengde.motor.Over10meter());

        Felt spyd({"x()"}, "Spyd");
        QVERIFY(spyd.motor.Over10meter());
        spyd.motor.settOver10meter(false);
        QVERIFY(!spyd.motor.Over10meter());
        // Activating the engine again restores the event's over-ten-metres setting, undoing the
        // change just made.
        spyd.motor.aktiver();
        QVERIFY(spyd.motor.Over10meter());
    }

    void windSignOfTheDueAttempt() {
        Felt f({"5,00(-0,4)()()()()()", ""}, "Lengde", true);
        // Row 2 is due and has no wind stored, so the sign comes from MedvindDefault.
        QCOMPARE(f.motor.vindforteikn(), QChar('+'));
        f.motor.MedvindDefault = false;
        QCOMPARE(f.motor.vindforteikn(), QChar('-'));
        f.motor.MedvindDefault = true;
        f.motor.GaaTilForjeHopper();
        QCOMPARE(f.motor.lagraVind(), QString("-0,4"));
        // Row 1 has -0,4 stored, so its own sign wins over the default.
        QCOMPARE(f.motor.vindforteikn(), QChar('-'));
    }

    void aFailedSaveIsShown() {
        Felt f({""});
        // The fixture's next save reports this failure.
        f.svar = Status::failure("Kan ikkje skrive fila.");
        f.motor.UgyldigHopp();
        QCOMPARE(f.dialogs.texts(), QStringList({"Kan ikkje skrive fila."}));
        // The failure is shown as a dialog, but the foul stays in the engine's series.
        QCOMPARE(f.serie(1), QString("x()()()()()()"));
    }

    // The window publishes its page after each save, so every stored attempt is one.
    void everyStoredAttemptIsSaved() {
        Felt f({"", ""});
        const int foer = f.lagringar;
        f.motor.UgyldigHopp();
        QCOMPARE(f.lagringar, foer + 1);
        QCOMPARE(f.lagraTabell.cell(1, FieldColumn::Lister), f.serie(1));
        f.motor.Sto_over();
        f.motor.GaaTilNesteHopper();
        // The pass adds one save, and moving on to the next athlete adds none.
        QCOMPARE(f.lagringar, foer + 2);
        QCOMPARE(f.lagraTabell.cell(2, FieldColumn::Lister), f.serie(2));
        QVERIFY(f.serie(2).startsWith("-"));
    }

    void mixedClasses() {
        Felt f({"", ""});
        // The fixture's table does not mix classes. Loading G-14 and J-14 rows makes it mixed.
        QVERIFY(!f.motor.Blanda_klasse());
        f.motor.lastInn(hoydeTabell({{"G-14", ""}, {"J-14", ""}}), false, "Kule", true);
        QVERIFY(f.motor.Blanda_klasse());
    }
};

QTEST_GUILESS_MAIN(TstHorizontalEngine)
#include "tst_horizontal_engine.moc"
