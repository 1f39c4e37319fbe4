/*
 * Runs whole horizontal-event competitions through HorizontalEngine. Each engine saves through the
 * real folder writer into a temporary directory. After each typed step, spel checks who is due and
 * who gets ready, and it checks that reading the file back gives the engine's own table. The
 * scenarios cover three rounds, the cut to the final, final rounds, placing, and reopening the
 * result list.
 */
#include "events/field/field_fixture.h"
#include "events/field/field_saver.h"
#include "store/folder_file.h"
#include "tools/files.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One stored attempt: the mark typed ("x" the foul key, "-" the pass key), the
// wind typed, then the start numbers of the athlete due and of the one who
// gets ready ("" for nobody).
struct Steg {
    QString merke;
    QString vind;
    QString hoppar;
    QString gjerKlar;
};

// A folder on disk and the engine that runs it, saving through the real writer.
struct Stevne {
    // dir is declared before fil because fil's initializer calls dir.filePath.
    QTemporaryDir dir;
    QString fil;
    FolderHeader header;
    // dialogs is declared before motor because the engine is constructed with it.
    ScriptedDialogs dialogs;
    HorizontalEngine motor;

    Stevne(const QString &oevelse, const QList<QStringList> &rader, bool noterevind)
        : fil(dir.filePath(oevelse + ".txt")), header{oevelse,    "Kveldsstevne",
                                                      LengdeKort, "",
                                                      noterevind, 0,
                                                      6,          0},
          motor(dialogs, lagreHorisontalMappe(header, fil)) {
        // The last argument passed to lastInn is true, where Felt in the fixture passes an outdoor
        // meet.
        motor.lastInn(hoydeTabell(rader), noterevind, oevelse, true);
    }

    QString stnr(int rad) const {
        // Rows start at 1, and row 0 is taken as "nobody", which gives the empty start number that
        // Steg uses.
        return rad > 0 ? motor.tabell().cell(rad, FieldColumn::Stnr) : QString();
    }
    // When no attempts are left the result is empty, so the final steps can expect "".
    QString hoppar() const {
        return motor.harForsokTilgode() ? stnr(motor.SkalHoppeNummer()) : QString();
    }

    // The file holds exactly what the engine shows.
    void sjekkFil() const {
        Folder lest;
        // Opne_mappe must read the file back, and its athletes are compared with the engine's
        // table converted by Overfor_Startmappeliste_til_Deltakarliste.
        QVERIFY(Opne_mappe(lest, fil).ok());
        QCOMPARE(lest.athletes, Overfor_Startmappeliste_til_Deltakarliste(motor.tabell()));
        QCOMPARE(lest.header.StartKortType, LengdeKort);
        QCOMPARE(lest.header.Noterevind, motor.Noterevind());
        QCOMPARE(lest.header.oevelse, header.oevelse);
    }

    void spel(const QList<Steg> &steg) {
        for (int i = 0; i < steg.size(); ++i) {
            if (steg[i].merke == "x")
                motor.UgyldigHopp();
            else if (steg[i].merke == "-")
                motor.Sto_over();
            else
                motor.Register_hopp_Gaa_Til_Neste(steg[i].merke, steg[i].vind);
            // The failure message records the step number and the actual due and ready start
            // numbers.
            const QByteArray kva = "step " + QByteArray::number(i + 1) + " due " +
                                   hoppar().toLatin1() + " ready " +
                                   stnr(motor.Gjerklarnr()).toLatin1();
            QVERIFY2(hoppar() == steg[i].hoppar, kva.constData());
            QVERIFY2(stnr(motor.Gjerklarnr()) == steg[i].gjerKlar, kva.constData());
            sjekkFil();
            // A failed QVERIFY inside sjekkFil returns only from sjekkFil, so this check stops the
            // loop at the first failing step.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QList<QStringList> klasse(const QString &k, int antal) {
    // Gives antal rows of class k with empty series.
    return QList<QStringList>(antal, QStringList{k, ""});
}

// The winds of a folder line, emptied when wind is not noted.
QByteArray utanVind(const char *linjer, bool noterevind) {
    QString tekst = QString::fromUtf8(linjer);
    if (!noterevind)
        tekst.replace(QRegularExpression("\\([^)]*\\)"), "()");
    // The text is passed through cp1252 so it can be compared byte for byte with readBytes of the
    // saved file.
    return cp1252(tekst.toUtf8().constData());
}

} // namespace

class TstFieldCompetitionScenarios : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sixAthletesThroughThreeRoundsAndTheFinal_data() {
        QTest::addColumn<bool>("noterevind");
        QTest::newRow("wind noted") << true;
        QTest::newRow("wind not noted") << false;
    }

    void sixAthletesThroughThreeRoundsAndTheFinal() {
        QFETCH(bool, noterevind);
        Stevne s("Lengde", klasse("J-14", 6), noterevind);
        QCOMPARE(s.hoppar(), QString("1"));
        QCOMPARE(s.stnr(s.motor.Gjerklarnr()), QString("2"));
        // The final cannot be prepared before three rounds are complete.
        QVERIFY(!s.motor.klargjerFinalePaa());
        // clang-format off
        s.spel({
            {"4,50", "+1,2", "2", "3"}, {"x", "", "3", "4"}, {"5,10", "+0,3", "4", "5"},
            {"4,80", "-0,5", "5", "6"}, {"-", "", "6", "1"}, {"4,20", "+2,1", "1", "2"},
            {"4,60", "+0,8", "2", "3"}, {"4,90", "+1,0", "3", "4"}, {"x", "", "4", "5"},
            {"4,80", "+0,2", "5", "6"}, {"3,90", "+0,1", "6", "1"}, {"x", "", "1", "2"},
            {"x", "", "2", "3"}, {"5,00", "+0,0", "3", "4"}, {"5,05", "-0,1", "4", "5"},
            {"x", "", "5", "6"}, {"4,10", "+1,1", "6", "1"}, {"4,40", "+0,9", "1", "2"},
        });
        // clang-format on
        QCOMPARE(s.motor.Omgangnummer(), 4);
        // After 18 steps, six athletes have each taken three attempts, so round 4 is due and the
        // final can be prepared.
        QVERIFY(s.motor.klargjerFinalePaa());

        // Six athletes: all go to the final, the best after three rounds last.
        QVERIFY(s.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
        s.sjekkFil();
        // The final order runs from weakest to best after three rounds: 5 (4,10), 6 (4,40), 1
        // (4,60), 4 (4,80), 2 (5,00), 3 (5,10).
        QCOMPARE(startnr(s.motor.tabell()), QStringList({"5", "6", "1", "4", "2", "3"}));
        QCOMPARE(s.motor.Til_finalen(), 6);
        QCOMPARE(s.hoppar(), QString("5"));
        QCOMPARE(s.stnr(s.motor.Gjerklarnr()), QString("6"));
        // clang-format off
        s.spel({
            {"x", "", "6", "1"}, {"4,45", "+0,5", "1", "4"}, {"4,70", "+1,9", "4", "2"},
            {"x", "", "2", "3"}, {"5,12", "+0,4", "3", "5"}, {"-", "", "5", "6"},
            {"4,20", "+0,2", "6", "1"}, {"x", "", "1", "4"}, {"x", "", "4", "2"},
            {"4,95", "+1,5", "2", "3"}, {"x", "", "3", "5"}, {"5,08", "+0,7", "5", "6"},
            {"x", "", "6", "1"}, {"x", "", "1", "4"}, {"4,95", "-1,0", "4", "2"},
            {"x", "", "2", "3"}, {"x", "", "3", ""}, {"x", "", "", ""},
        });
        // clang-format on
        QCOMPARE(s.motor.Omgangnummer(), 7);
        QVERIFY(s.motor.Finnplassering1Click());
        s.sjekkFil();
        // 4 and 1 share the best mark; 4 has the better second best.
        QCOMPARE(readBytes(s.fil),
                 utanVind("Lengde\r\nKveldsstevne\r\nStartkorttype=2\r\n", noterevind) +
                     (noterevind ? "Noterevind=1\r\n" : "Noterevind=0\r\n") +
                     utanVind("2;Fornamn2;Etternamn2;IL Krim;2012;J-14;1;5,12;"
                              "x()4,90(+1,0)5,00(+0,0)5,12(+0,4)x()x();\r\n"
                              "3;Fornamn3;Etternamn3;IL Krim;2012;J-14;2;5,10;"
                              "5,10(+0,3)x()5,05(-0,1)-()5,08(+0,7)x();\r\n"
                              "4;Fornamn4;Etternamn4;IL Krim;2012;J-14;3;4,95;"
                              "4,80(-0,5)4,80(+0,2)x()x()4,95(+1,5)x();\r\n"
                              "1;Fornamn1;Etternamn1;IL Krim;2012;J-14;4;4,95;"
                              "4,50(+1,2)4,60(+0,8)x()4,70(+1,9)x()4,95(-1,0);\r\n"
                              "6;Fornamn6;Etternamn6;IL Krim;2012;J-14;5;4,45;"
                              "4,20(+2,1)x()4,40(+0,9)4,45(+0,5)x()x();\r\n"
                              "5;Fornamn5;Etternamn5;IL Krim;2012;J-14;6;4,20;"
                              "-()3,90(+0,1)4,10(+1,1)x()4,20(+0,2)x();\r\n",
                              noterevind));
    }

    // Ten shot putters: the two weakest leave after three rounds with their
    // placings, the eight others throw three more in the final order.
    void tenAthletesAndTheCut() {
        // The marks "10,0" and "11" are typed without two decimals, and the final check expects
        // "10,00" and "11,00".
        Stevne s("Kule", klasse("G-16", 10), false);
        const QStringList merker{"5,00", "6,00", "6,00", "7,00",  "8,00",
                                 "9,00", "10,0", "11",   "12,00", "4,00"};
        QList<Steg> tre;
        for (int runde = 1; runde <= 3; ++runde)
            for (int i = 1; i <= 10; ++i)
                tre << Steg{runde == 1 ? merker[i - 1] : "x", "", QString::number(i % 10 + 1),
                            QString::number((i + 1) % 10 + 1)};
        s.spel(tre);
        QVERIFY(s.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
        s.sjekkFil();
        // Only eight go to the final. Start numbers 1 (5,00) and 10 (4,00) stay last with places 9
        // and 10, and the eight others are ordered weakest first, ending with 9 (12,00).
        QCOMPARE(startnr(s.motor.tabell()),
                 QStringList({"2", "3", "4", "5", "6", "7", "8", "9", "1", "10"}));
        QCOMPARE(resultat(s.motor.tabell()).mid(8), QStringList({"5,00", "4,00"}));
        QCOMPARE(plasser(s.motor.tabell()).mid(8), QStringList({"9", "10"}));
        QCOMPARE(s.motor.Til_finalen(), 8);

        const QStringList finale{"2", "3", "4", "5", "6", "7", "8", "9"};
        QList<Steg> finaleSteg;
        for (int runde = 4; runde <= 6; ++runde)
            for (int i = 0; i < 8; ++i) {
                const bool sist = runde == 6;
                // In round 6 nobody is due after the eighth athlete, and nobody is ready after the
                // seventh.
                finaleSteg << Steg{"x", "", sist && i == 7 ? "" : finale[(i + 1) % 8],
                                   sist && i >= 6 ? "" : finale[(i + 2) % 8]};
            }
        s.spel(finaleSteg);
        QVERIFY(s.motor.Finnplassering1Click());
        s.sjekkFil();
        // Everyone fouls the final, so the order is by the best three-round mark. Start numbers 2
        // and 3 both have 6,00, share place 7 and keep start order, and the next athlete is placed
        // 9.
        QCOMPARE(startnr(s.motor.tabell()),
                 QStringList({"9", "8", "7", "6", "5", "4", "2", "3", "1", "10"}));
        QCOMPARE(resultat(s.motor.tabell()), QStringList({"12,00", "11,00", "10,00", "9,00", "8,00",
                                                          "7,00", "6,00", "6,00", "5,00", "4,00"}));
        QCOMPARE(plasser(s.motor.tabell()),
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "7", "9", "10"}));
    }

    // "Rediger resultatliste" brings the athletes left out back into the order;
    // the folder file follows every step.
    void reopeningAfterTheCut() {
        QList<QStringList> rader;
        for (int i = 1; i <= 9; ++i)
            rader << QStringList{"G-16", QString("%1,00()x()x()()()()").arg(i)};
        Stevne s("Spyd", rader, false);
        QVERIFY(s.motor.Klargjerforfinaleomganger1Click(Finaleval{}));
        // Nine athletes are cut to eight, so start number 1 with 1,00 is left out and is last.
        QCOMPARE(resultat(s.motor.tabell()).last(), QString("1,00"));
        QVERIFY(s.motor.Finnplassering1Click());
        QVERIFY(s.motor.Redigerresultatliste1Click());
        s.sjekkFil();
        // Reopening empties all nine results, and this is written to the file as well.
        QCOMPARE(resultat(s.motor.tabell()), QStringList(9));
        QCOMPARE(s.hoppar(), QString("9"));
        // One more foul checks that the order continues with 8 due and 7 ready, and spel also
        // checks the file again.
        s.spel({{"x", "", "8", "7"}});
    }
};

QTEST_GUILESS_MAIN(TstFieldCompetitionScenarios)
#include "tst_field_competition_scenarios.moc"
