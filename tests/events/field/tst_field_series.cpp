/*
 * Checks how typed attempt input becomes stored series text, and how series strings are read back.
 * Typed marks and winds come from fixed entry masks. They are normalised to a comma decimal with
 * two decimals for marks and one for wind, or to the foul and pass signs. A series holds six
 * groups, each a mark followed by its wind in parentheses. Attempt counts, valid marks and the
 * best mark are derived from that string. The last test ties the wind and two-digit options to the
 * event name and to indoor or outdoor use.
 */
#include "events/field/entry_masks.h"
#include "events/field/field_series.h"

#include <QTest>

class TstFieldSeries : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typedMarksAreStoredNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("over10");
        QTest::addColumn<QString>("stored");
        // The second column selects the wide two-digit mask used when marks over ten metres are
        // allowed.
        QTest::newRow("masked 5,23") << "5,23" << false << "5,23";
        QTest::newRow("leading zero over 10 m") << "05,23" << true << "5,23";
        QTest::newRow("mask gaps") << "5,2 " << false << "5,20";
        // An empty place before the comma becomes a single 0.
        QTest::newRow("nothing before comma") << " ,85" << false << "0,85";
        QTest::newRow("zeros before comma") << "00,85" << true << "0,85";
        QTest::newRow("two digits kept") << "12,07" << true << "12,07";
        QTest::newRow("blanks inside") << "1 2,0 7" << true << "12,07";
        // Bare digits fill the mask from the left. With one place before the comma, "523" becomes
        // 5,23; with two places, "1207" becomes 12,07.
        QTest::newRow("digits fill the mask") << "523" << false << "5,23";
        QTest::newRow("digits fill the wide mask") << "1207" << true << "12,07";
        QTest::newRow("one digit") << "5" << false << "5,00";
        // Extra decimals are dropped, not rounded, so 5,237 is kept as 5,23.
        QTest::newRow("third decimal cut") << "5,237" << false << "5,23";
        QTest::newRow("foul") << "x" << false << "x";
        QTest::newRow("foul capital") << "X" << false << "x";
        QTest::newRow("pass") << "-" << false << "-";
        // A mask left untouched stores nothing, the same as empty input.
        QTest::newRow("empty mask") << " ,  " << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void typedMarksAreStoredNormalised() {
        QFETCH(QString, typed);
        QFETCH(bool, over10);
        QFETCH(QString, stored);
        QCOMPARE(NormaliserMerke(typed, over10), stored);
    }

    void typedWindsAreStoredNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plus") << "+1,2"
                              << "+1,2";
        QTest::newRow("minus") << "-0,4"
                               << "-0,4";
        QTest::newRow("bare comma") << "+ ,5"
                                    << "+0,5";
        QTest::newRow("decimal padded") << "+2, "
                                        << "+2,0";
        QTest::newRow("digits fill the mask") << "+12"
                                              << "+1,2";
        // A wind without a leading sign is rejected and stored as empty.
        QTest::newRow("no sign") << "1,2"
                                 << "";
        QTest::newRow("untouched mask") << "+ , "
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void typedWindsAreStoredNormalised() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(NormaliserVind(typed), stored);
    }

    void oneAttemptIsSetAndSixGroupsAreKept() {
        // Setting attempt 1 of an empty series pads the result to six groups.
        QCOMPARE(medForsok("", 1, "5,23", ""), QString("5,23()()()()()()"));
        // Attempts before the one set keep their mark and wind, and the missing groups are added
        // after it.
        QCOMPARE(medForsok("5,23(+1,2)x()", 3, "-", ""), QString("5,23(+1,2)x()-()()()()"));
        // An empty mark clears only attempt 2 and leaves its neighbours as they were.
        QCOMPARE(medForsok("5,23()x()-()()()()", 2, "", ""), QString("5,23()()-()()()()"));
        QCOMPARE(merkeAv("5,23(+1,2)x()", 1), QString("5,23"));
        QCOMPARE(vindAv("5,23(+1,2)x()", 1), QString("+1,2"));
        // Asking for attempt 6 when the series holds only two groups yields an empty string, not
        // an error.
        QCOMPARE(merkeAv("5,23(+1,2)x()", 6), QString());
    }

    void attemptCountIsTheLastAttemptHoldingAMark_data() {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("cleared") << "()()()()()()" << 0;
        // The pass in attempt 3 counts as an attempt taken.
        QTest::newRow("three") << "5,23()x()-()()()()" << 3;
        // Empty attempts before the last filled one still count, so the result is the position of
        // the last mark.
        QTest::newRow("gap counts") << "()()4,10()()()()" << 3;
        QTest::newRow("six") << "x()x()x()x()x()1,00()" << 6;
    }
    void attemptCountIsTheLastAttemptHoldingAMark() {
        QFETCH(QString, series);
        QFETCH(int, count);
        QCOMPARE(ForsokTeke(series), count);
    }

    void validMarksBestFirst() {
        // Fouls and passes are dropped, and the rest are ordered by value, so 12,07 comes first
        // although it is written fourth.
        QCOMPARE(GyldigeMerker("5,10()x()5,20()-()12,07()0,85()"),
                 QStringList({"12,07", "5,20", "5,10", "0,85"}));
        QCOMPARE(BesteMerke("9,99()10,01()()()()()"), QString("10,01"));
        // With no valid mark, or an empty series, the best mark is "NM".
        QCOMPARE(BesteMerke("x()-()x()()()()"), QString("NM"));
        QCOMPARE(BesteMerke(""), QString("NM"));
    }

    void signOfTheWindField() {
        // With no wind stored, the sign comes from the second argument. A stored wind keeps its
        // own sign whatever that argument is.
        QCOMPARE(vindforteikn("", true), QChar('+'));
        QCOMPARE(vindforteikn("", false), QChar('-'));
        QCOMPARE(vindforteikn("-0,4", true), QChar('-'));
        QCOMPARE(vindforteikn("+0,4", false), QChar('+'));
    }

    void optionsByEvent_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("outdoors");
        QTest::addColumn<bool>("wind");
        QTest::addColumn<bool>("over10");
        QTest::newRow("long jump outdoors") << "Lengde" << true << true << false;
        QTest::newRow("long jump indoors") << "Lengde" << false << false << false;
        QTest::newRow("triple jump") << "Tresteg" << true << true << true;
        // Standing long jump notes no wind even outdoors, although its name starts like long jump.
        QTest::newRow("standing long jump") << "Lengde uten tilløp" << true << false << false;
        QTest::newRow("shot") << "Kule" << true << false << true;
        QTest::newRow("javelin") << "Spyd" << true << false << true;
    }
    void optionsByEvent() {
        QFETCH(QString, event);
        QFETCH(bool, outdoors);
        QFETCH(bool, wind);
        QFETCH(bool, over10);
        QCOMPARE(vindKanNoterast(event, outdoors), wind);
        QCOMPARE(over10KanVeljast(event), over10);
    }
};

QTEST_GUILESS_MAIN(TstFieldSeries)
#include "tst_field_series.moc"
