/*
 * Checks the points computed by Poeng_i_tyrvingtabellen from a result, an age, a sex letter, an
 * event name and a running flag. Each check looks at both the sum and whether it is shown. rekn
 * wraps the call in a Poeng pair. The scored groups share their columns through scoredColumns and
 * their check through checkScored, which demands the exact sum and that it is shown. The remaining
 * cases cover inputs that give no points, the display threshold, reading of reference texts, the
 * table row chosen by age, and the sex letter taken from a class name.
 */
#include "reports/tyrving_points.h"

#include <QTest>

namespace {

// The pair the points call yields: whether the sum is to be shown, and the sum itself.
struct Poeng {
    bool vist;
    int sum;
};

Poeng rekn(const QString &resultat, int alder, QChar kjonn, const QString &ovelse, bool erlop) {
    // The sum starts at -1 so that a case can tell whether the call wrote it; the no-points cases
    // require 0.
    Poeng p{false, -1};
    p.vist = Poeng_i_tyrvingtabellen(p.sum, resultat, alder, kjonn, ovelse, erlop);
    return p;
}

// Columns shared by every table of scored cases: the inputs and the sum expected to be shown.
void scoredColumns() {
    QTest::addColumn<QString>("resultat");
    QTest::addColumn<int>("alder");
    QTest::addColumn<QChar>("kjonn");
    QTest::addColumn<QString>("ovelse");
    QTest::addColumn<bool>("erlop");
    QTest::addColumn<int>("poeng");
}

void scoredCase(const char *name, const QString &resultat, int alder, char kjonn,
                const QString &ovelse, bool erlop, int poeng) {
    // The sex letter is taken as a char and made a QChar, so a '\0' letter can also be given.
    QTest::newRow(name) << resultat << alder << QChar::fromLatin1(kjonn) << ovelse << erlop
                        << poeng;
}

void checkScored() {
    QFETCH(QString, resultat);
    QFETCH(int, alder);
    QFETCH(QChar, kjonn);
    QFETCH(QString, ovelse);
    QFETCH(bool, erlop);
    QFETCH(int, poeng);
    // Each scored case demands both the exact sum and that it is shown.
    const Poeng p = rekn(resultat, alder, kjonn, ovelse, erlop);
    QCOMPARE(p.sum, poeng);
    QVERIFY(p.vist);
}

} // namespace

class TstTyrvingPoints : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The check values published with the table.
    void officialChecks_data() {
        scoredColumns();
        scoredCase("J 60 m age 12", "8.55", 12, 'J', "60 meter", true, 1000);
        scoredCase("J 800 m age 14", "2:15.30", 14, 'J', "800 meter", true, 1085);
        // A comma or a point as the decimal separator gives the same sum.
        scoredCase("J Kule 3 kg age 17", "13,50", 17, 'J', "Kule", false, 1027);
        scoredCase("J Kule 3 kg age 17 as published", "13.50", 17, 'J', "Kule", false, 1027);
    }
    void officialChecks() { checkScored(); }

    void sprint_data() {
        scoredColumns();
        // A one-decimal time counts as slower than a two-decimal one here: "8.5" scores 959, while
        // "8.55" scores 1000.
        scoredCase("hand time gets its addition", "8.5", 12, 'J', "60 meter", true, 959);
        // Times better than the reference score above 1000.
        scoredCase("better than reference", "8.40", 12, 'J', "60 meter", true, 1040);
        // Leading blanks are skipped.
        scoredCase("leading blanks of the mask", " 8.55", 12, 'J', "60 meter", true, 1000);
        scoredCase("boys 100 m at 12", "13.50", 12, 'G', "100 meter", true, 1000);
        scoredCase("girls 300 m at 12", "45.80", 12, 'J', "300 meter", true, 1000);
        scoredCase("girls 400 m in seconds", "61.60", 14, 'J', "400 meter", true, 1000);
        // Above a minute, "1:01.60", "1.01.60" and "61.60" all give the same 1000.
        scoredCase("400 m with colon minutes", "1:01.60", 14, 'J', "400 meter", true, 1000);
        scoredCase("400 m with point minutes", "1.01.60", 14, 'J', "400 meter", true, 1000);
        // The one-decimal addition applies to minute times too: "1.01.6" gives 994.
        scoredCase("400 m hand time with minutes", "1.01.6", 14, 'J', "400 meter", true, 994);
        scoredCase("boys 400 m over a minute", "1:02.34", 14, 'G', "400 meter", true, 766);
        // The sex letter is read without regard to case.
        scoredCase("lower case sex letter", "8.55", 12, 'j', "60 meter", true, 1000);
        // With the running flag off, a 60 meter time still scores as a time. "8.4" then gets no
        // addition and scores the same 1040 as "8.40".
        scoredCase("time row without running flag", "8.40", 12, 'J', "60 meter", false, 1040);
        scoredCase("one decimal without running flag", "8.4", 12, 'J', "60 meter", false, 1040);
    }
    void sprint() { checkScored(); }

    void middleDistance_data() {
        scoredColumns();
        scoredCase("point as time separator", "2.15.30", 14, 'J', "800 meter", true, 1085);
        // At 800 meter a time in tenths gets no addition, so "2:15.3" equals "2:15.30".
        scoredCase("hand time in tenths gets no addition", "2:15.3", 14, 'J', "800 meter", true,
                   1085);
        // "2:15.35" scores one less than "2:15.30", because the half tenth rounds up.
        scoredCase("half a tenth rounds up", "2:15.35", 14, 'J', "800 meter", true, 1084);
        scoredCase("girls 600 m at 10", "1:55.00", 10, 'J', "600 meter", true, 1000);
        scoredCase("boys 1500 m at 12", "4:54.00", 12, 'G', "1500 meter", true, 1000);
        scoredCase("boys 3000 m", "9:12.00", 16, 'G', "3000 meter", true, 1000);
        scoredCase("3000 m with point separator", "9.12.00", 16, 'G', "3000 meter", true, 1000);
        scoredCase("boys 10000 m", "32:00.00", 19, 'G', "10000 meter", true, 1018);
        // Steeplechase events have rows of their own, matched by "hinder" in the event name.
        scoredCase("girls 3000 m steeple at 17", "11:40.00", 17, 'J', "3000 meter hinder", true,
                   1000);
        scoredCase("boys 1500 m steeple", "4:40.0", 16, 'G', "1500 meter hinder", true, 1000);
    }
    void middleDistance() { checkScored(); }

    void hurdles_data() {
        scoredColumns();
        // Hurdle events carry their height in the event name, and the row depends on the height
        // together with age and sex.
        scoredCase("girls 60 m 68 cm", "11.60", 10, 'J', "60 meter hekk - 68,0cm", true, 1000);
        scoredCase("girls 60 m 13", "10.10", 13, 'J', "60 meter hekk - 76,2cm", true, 1000);
        scoredCase("girls 100 m at 17", "15.00", 17, 'J', "100 meter hekk - 76,2cm", true, 1000);
        scoredCase("girls 100 m at 18", "14.90", 18, 'J', "100 meter hekk - 84,0cm", true, 1000);
        scoredCase("girls 400 m hurdles", "1:03.10", 18, 'J', "400 meter hekk - 76,2cm", true,
                   1000);
        scoredCase("boys 100 m 84 cm at 15", "14.00", 15, 'G', "100 meter hekk - 84,0cm", true,
                   1000);
        scoredCase("boys 100 m 91,4 cm at 16", "14.50", 16, 'G', "100 meter hekk - 91,4cm", true,
                   1000);
        scoredCase("boys 110 m 91,4 cm", "15.30", 17, 'G', "110 meter hekk - 91,4cm", true, 1000);
        scoredCase("boys 110 m 100 cm at 17", "15.80", 17, 'G', "110 meter hekk - 100,0cm", true,
                   1000);
        scoredCase("boys 110 m 106,7 cm", "15.70", 18, 'G', "110 meter hekk - 106,7cm", true, 1000);
        // A one-decimal time gets an addition here: 15.0 scores 976.
        scoredCase("110 m hand time", "15.0", 19, 'G', "110 meter hekk - 100,0cm", true, 976);
        scoredCase("boys 200 m hurdles at 11", "34.80", 11, 'G', "200 meter hekk - 68,0cm", true,
                   1000);
        scoredCase("boys 300 m hurdles at 16", "41.80", 16, 'G', "300 meter hekk - 84,0cm", true,
                   1000);
        // Hurdle sums can go above 1000 as well.
        scoredCase("boys 400 m hurdles 84 cm", "56.00", 17, 'G', "400 meter hekk - 84,0cm", true,
                   1034);
    }
    void hurdles() { checkScored(); }

    void jumps_data() {
        scoredColumns();
        // Heights given in centimetres and in metres with a comma score the same.
        scoredCase("high jump in centimetres", "122", 10, 'J', "Høyde", false, 1000);
        scoredCase("high jump in metres", "1,22", 10, 'J', "Høyde", false, 1000);
        scoredCase("high jump above", "130", 10, 'J', "Høyde", false, 1060);
        scoredCase("standing high jump", "138", 19, 'J', "Høyde uten tilløp", false, 1000);
        // Below the reference, pole vault falls to 920 at 200 and to 616 at 150.
        scoredCase("pole vault middle stage", "200", 12, 'J', "Stav", false, 920);
        scoredCase("pole vault lowest stage", "150", 12, 'J', "Stav", false, 616);
        scoredCase("pole vault boys", "450", 19, 'G', "Stav", false, 1000);
        // Long jump at 13 uses the row with a take-off zone; at 14 it uses the plain row.
        scoredCase("long jump with zone", "5,00", 13, 'J', "Lengde", false, 1000);
        scoredCase("long jump without zone", "5,25", 14, 'J', "Lengde", false, 1000);
        scoredCase("long jump with point", "5.25", 14, 'J', "Lengde", false, 1000);
        scoredCase("standing long jump", "2,10", 10, 'G', "Lengde uten tilløp", false, 1000);
        scoredCase("triple jump", "11,10", 13, 'G', "Tresteg", false, 1000);
        // A nine-digit mark still parses, and its sum is held at INT_MAX and shown. The
        // twenty-digit case among the no-points cases does not parse at all.
        scoredCase("absurd mark held at the limit", "999999999", 10, 'J', "Høyde", false, INT_MAX);
    }
    void jumps() { checkScored(); }

    void throws_data() {
        scoredColumns();
        scoredCase("boys shot 4 kg at 14", "14.50", 14, 'G', "Kule", false, 1036);
        scoredCase("boys shot 3 kg at 12", "11,30", 12, 'G', "Kule", false, 1000);
        // Shot at age 10 falls to 952 at 6,00 and to 865 at 5,00.
        scoredCase("shot middle stage", "6,00", 10, 'J', "Kule", false, 952);
        scoredCase("shot lowest stage", "5,00", 10, 'J', "Kule", false, 865);
        // Throwing rows depend on the implement weight, which the age decides.
        scoredCase("girls javelin 500 g", "40,00", 16, 'J', "Spyd", false, 1000);
        scoredCase("girls hammer 3 kg at 16", "41,00", 16, 'J', "Slegge", false, 1000);
        scoredCase("boys hammer 2 kg at 12", "38,00", 12, 'G', "Slegge", false, 1000);
        scoredCase("boys hammer 3 kg at 13", "37,00", 13, 'G', "Slegge", false, 1000);
        scoredCase("boys discus", "51,00", 15, 'G', "Diskos", false, 1000);
        scoredCase("small ball", "80,00", 14, 'G', "Liten ball", false, 1000);
        scoredCase("sling ball", "31,00", 12, 'J', "Slengball", false, 1000);
    }
    void throws() { checkScored(); }

    // Cases that show nothing and compute no sum.
    void noPoints_data() {
        // There is no points column here: every case must leave the sum at 0 and not shown.
        QTest::addColumn<QString>("resultat");
        QTest::addColumn<int>("alder");
        QTest::addColumn<QChar>("kjonn");
        QTest::addColumn<QString>("ovelse");
        QTest::addColumn<bool>("erlop");
        // erlop defaults to false, which suits the field events.
        auto row = [](const char *name, const QString &resultat, int alder, char kjonn,
                      const QString &ovelse, bool erlop = false) {
            QTest::newRow(name) << resultat << alder << QChar::fromLatin1(kjonn) << ovelse << erlop;
        };
        // Ages at both ends of a row.
        row("age 9", "9.25", 9, 'J', "60 meter", true);
        row("age 20", "7.90", 20, 'J', "60 meter", true);
        // Some event and age pairs have no row even where a nearby age scores. Girls' 800 meter
        // scores at 14 but not at 13, and sling ball scores at 12 but not at 13.
        row("girls 800 m at 13", "2:21.00", 13, 'J', "800 meter", true);
        row("girls 100 m at 11", "13.80", 11, 'J', "100 meter", true);
        row("girls 200 m at 10", "29.70", 10, 'J', "200 meter", true);
        row("40 m at 12", "6.40", 12, 'G', "40 meter", true);
        row("girls 80 m hurdles at 14", "12.50", 14, 'J', "80 meter hekk - 76,2cm", true);
        // Boys' 110 meter over 91,4 cm has no row at 16 but has one at 17, while 100 meter over
        // 91,4 cm does score at 16.
        row("boys 110 m 91,4 cm at 16", "14.50", 16, 'G', "110 meter hekk - 91,4cm", true);
        // A hurdle event without its height finds no row.
        row("boys 110 m without height", "15.00", 19, 'G', "110 meter hekk", true);
        row("girls 110 m hurdles", "15.00", 18, 'J', "110 meter hekk - 84,0cm", true);
        row("sling ball at 13", "31,00", 13, 'J', "Slengball", false);
        // Sex letters other than J and G.
        row("letter M", "8.55", 12, 'M', "60 meter", true);
        row("letter K", "8.55", 12, 'K', "60 meter", true);
        row("letter X", "8.55", 12, 'X', "60 meter", true);
        // A null QChar as the sex letter finds no table.
        row("no letter", "8.55", 12, '\0', "60 meter", true);
        // Events without a row.
        row("race walk", "5:20.00", 11, 'J', "1000 meter Kappgang", true);
        row("race walk lower case", "16:42.00", 13, 'J', "3000 meter kappgang", true);
        row("standing triple jump", "6,00", 12, 'G', "Tresteg uten tilløp", false);
        row("weight throw", "10,00", 15, 'G', "Vektkast", false);
        // An event name with more words after the distance, such as a relay, finds no row.
        row("free running event", "8.55", 12, 'J', "60 meter stafett", true);
        // Results that cannot be read.
        row("empty", "", 12, 'J', "60 meter", true);
        row("blanks", "   ", 12, 'J', "60 meter", true);
        row("DNS", "DNS", 12, 'J', "60 meter", true);
        row("DNF", "DNF", 12, 'J', "60 meter", true);
        row("DQ", "DQ", 12, 'J', "60 meter", true);
        row("NM", "NM", 14, 'J', "Lengde", false);
        row("no valid run", "-", 12, 'J', "60 meter", true);
        // Field marks need exactly two decimals, so "5,4" is unreadable even though a one-decimal
        // 60 meter time is read.
        row("comma and one digit", "5,4", 14, 'J', "Lengde", false);
        row("point and one digit mark", "5.4", 14, 'J', "Lengde", false);
        row("mark with three decimals", "5,255", 14, 'J', "Lengde", false);
        row("mark with two separators", "5,25.1", 14, 'J', "Lengde", false);
        row("time with three decimals", "8.555", 12, 'J', "60 meter", true);
        // A time that includes hours is unreadable.
        row("time with hours", "1:02:03.45", 19, 'G', "10000 meter", true);
        row("letters in time", "8.5a", 12, 'J', "60 meter", true);
        row("zero", "0", 10, 'J', "Høyde", false);
        row("too long for a number", "99999999999999999999", 10, 'J', "Høyde", false);
    }
    void noPoints() {
        QFETCH(QString, resultat);
        QFETCH(int, alder);
        QFETCH(QChar, kjonn);
        QFETCH(QString, ovelse);
        QFETCH(bool, erlop);
        const Poeng p = rekn(resultat, alder, kjonn, ovelse, erlop);
        QVERIFY(!p.vist);
        // The sum is written as 0 rather than left at -1.
        QCOMPARE(p.sum, 0);
    }

    // A computed sum is shown only above 400; at or below it the sum is kept but not shown.
    void threshold_data() {
        QTest::addColumn<QString>("resultat");
        QTest::addColumn<int>("poeng");
        QTest::addColumn<bool>("vist");
        // At 401 the sum is shown; at 400 it is kept but hidden.
        QTest::newRow("401 shown") << "20.99" << 401 << true;
        QTest::newRow("400 not shown") << "21.00" << 400 << false;
        // Slow times give negative sums: 30.00 scores -500.
        QTest::newRow("far below") << "30.00" << -500 << false;
    }
    void threshold() {
        QFETCH(QString, resultat);
        QFETCH(int, poeng);
        QFETCH(bool, vist);
        // All threshold cases use the same event, age and sex, so only the time changes.
        const Poeng p = rekn(resultat, 19, 'G', "110 meter hekk - 100,0cm", true);
        QCOMPARE(p.sum, poeng);
        QCOMPARE(p.vist, vist);
    }

    void referenceTexts_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("verdi");
        QTest::addColumn<bool>("lesbar");
        // The reference text becomes an integer: "9,25" gives 925 and "1,22" gives 122. A single
        // decimal is scaled, so "8,4" gives 840.
        QTest::newRow("seconds") << "9,25" << 925 << true;
        QTest::newRow("metres") << "1,22" << 122 << true;
        QTest::newRow("one decimal") << "8,4" << 840 << true;
        // The minute time "2:21.00" reads as 1410.
        QTest::newRow("minutes") << "2:21.00" << 1410 << true;
        // Empty text counts as readable and gives 0, while an hour form or letters give no value.
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("hours and minutes") << "1:53:30.00" << 0 << false;
        QTest::newRow("letters") << "abc" << 0 << false;
    }
    void referenceTexts() {
        QFETCH(QString, tekst);
        QFETCH(int, verdi);
        QFETCH(bool, lesbar);
        const std::optional<int> r = TyrvingReferanse(tekst);
        QCOMPARE(r.has_value(), lesbar);
        // The value is read only when one is present.
        if (lesbar)
            QCOMPARE(*r, verdi);
    }

    // The row chosen for an event family depends on the age.
    void rowByAge_data() {
        QTest::addColumn<QChar>("kjonn");
        QTest::addColumn<QString>("ovelse");
        QTest::addColumn<int>("alder");
        QTest::addColumn<QString>("rad");
        // Boys' shot moves from the 3 kg row to the 4 kg row at 14.
        QTest::newRow("boys shot 14") << QChar('G') << "Kule" << 14 << "Kule - 4 kg";
        QTest::newRow("boys shot 13") << QChar('G') << "Kule" << 13 << "Kule - 3 kg";
        // Girls' javelin steps from 400 g to 500 g at 15 and to 600 g at 18.
        QTest::newRow("girls javelin 14") << QChar('J') << "Spyd" << 14 << "Spyd - 400 g";
        QTest::newRow("girls javelin 15") << QChar('J') << "Spyd" << 15 << "Spyd - 500 g";
        QTest::newRow("girls javelin 18") << QChar('J') << "Spyd" << 18 << "Spyd - 600 g";
        QTest::newRow("long jump 13") << QChar('G') << "Lengde" << 13 << "Lengde - satsone 0,5 m";
        QTest::newRow("long jump 14") << QChar('G') << "Lengde" << 14 << "Lengde";
        QTest::newRow("girls 60 m hurdles 12") << QChar('J') << "60 meter hekk - 76,2cm" << 12
                                               << "60 meter hekk - 76,2cm - 12,0m - 7,0m";
        // A boy of 18 entered in 400 meter hurdles at 84 cm is scored on the 91,4 cm row.
        QTest::newRow("boys 400 m hurdles 18") << QChar('G') << "400 meter hekk - 84,0cm" << 18
                                               << "400 meter hekk - 91,4cm - 45,00m - 35m";
    }
    void rowByAge() {
        QFETCH(QChar, kjonn);
        QFETCH(QString, ovelse);
        QFETCH(int, alder);
        QFETCH(QString, rad);
        // TyrvingRad gives an index into the table that Tyrvingtabell returns for the sex letter;
        // the row's name confirms the choice.
        const std::optional<int> nr = TyrvingRad(kjonn, ovelse, alder);
        QVERIFY(nr.has_value());
        QCOMPARE(QString::fromUtf8(Tyrvingtabell(kjonn)[*nr].namn), rad);
    }

    void sexOfClass_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QChar>("kjonn");
        // Classes starting with J or G give that letter, "KJ" maps to J and "MS" maps to G.
        QTest::newRow("girls") << "J-14" << QChar('J');
        QTest::newRow("boys") << "G-18/19" << QChar('G');
        QTest::newRow("women") << "KJ" << QChar('J');
        QTest::newRow("men") << "MS" << QChar('G');
        // An unknown class "X" comes back as 'X', and an empty class gives a null QChar.
        QTest::newRow("other") << "X" << QChar('X');
        QTest::newRow("empty") << "" << QChar();
    }
    void sexOfClass() {
        QFETCH(QString, klasse);
        QFETCH(QChar, kjonn);
        QCOMPARE(TyrvingKjonn(klasse), kjonn);
    }
};

QTEST_GUILESS_MAIN(TstTyrvingPoints)
#include "tst_tyrving_points.moc"
