/*
 * Checks the two class pickers. FinnMogelegeKlassar lists the classes offered for an age and a sex
 * letter. FinnFellesKlasse picks one class that fits every athlete row at once, or reports that
 * there is none. The second one takes a FixedClock, so ages come out the same on every run, and a
 * season flag that can add one year. The helper athlete builds the rows for it.
 */
#include "store/class_choices.h"
#include "tools/fakes.h"

#include <QTest>

namespace {

// Only the birth year and the class are set. Every other field keeps the default of TDeltakar.
TDeltakar athlete(const QString &birthYear, const QString &klasse) {
    TDeltakar a;
    a.FAar = birthYear;
    a.Klasse = klasse;
    return a;
}

} // namespace

class TstClassChoices : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void offeredClassesPerAgeBand_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("offered");
        // The rows test the edges of the age bands. The letter may be junior or senior (K at 17, M
        // at 19), and the result uses junior letters for youth classes and MJ/MS or KJ/KS for the
        // adult ones. From age 15 the adult classes are offered as well, and from 24 the list is
        // just the senior class plus a five-year veteran band. For example, 37 gives K35-39 and 90
        // gives K90+.
        QTest::newRow("8") << 8 << "G" << QStringList{"G-Rekr.", "G-Rekr.", "G-10", "G-11", "G-12"};
        QTest::newRow("9") << 9 << "J" << QStringList{"J-Rekr.", "J-10", "J-11", "J-12"};
        QTest::newRow("10") << 10 << "G" << QStringList{"G-10", "G-11", "G-12", "G-13",
                                                        "G-14", "G-15", "G-16", "G-17"};
        QTest::newRow("14") << 14 << "J" << QStringList{"J-14", "J-15", "J-16", "J-17"};
        QTest::newRow("15") << 15 << "G"
                            << QStringList{"G-15", "G-16", "G-17", "G-18/19", "MJ", "MS"};
        QTest::newRow("17 from a senior class")
            << 17 << "K" << QStringList{"J-17", "J-18/19", "KJ", "KS"};
        QTest::newRow("18") << 18 << "G" << QStringList{"G-18/19", "MJ", "MS"};
        QTest::newRow("19 from MJ") << 19 << "M" << QStringList{"G-18/19", "MJ", "MS"};
        QTest::newRow("20") << 20 << "J" << QStringList{"KJ", "KS"};
        QTest::newRow("23") << 23 << "G" << QStringList{"MJ", "MS"};
        QTest::newRow("24") << 24 << "G" << QStringList{"MS", "M20-24"};
        QTest::newRow("37") << 37 << "K" << QStringList{"KS", "K35-39"};
        QTest::newRow("89") << 89 << "M" << QStringList{"MS", "M85-89"};
        QTest::newRow("90") << 90 << "J" << QStringList{"KS", "K90+"};
    }

    void offeredClassesPerAgeBand() {
        QFETCH(int, age);
        QFETCH(QString, letter);
        QFETCH(QStringList, offered);
        QCOMPARE(FinnMogelegeKlassar(age, letter), offered);
    }

    void commonClass_data() {
        QTest::addColumn<QList<TDeltakar>>("rows");
        QTest::addColumn<bool>("season");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("klasse");
        // Today is 2026.
        QTest::newRow("oldest boy decides")
            << QList<TDeltakar>{athlete("2013", "G-13"), athlete("2011", "G-15"),
                                athlete("2012", "G-14")}
            << false << true << "G-15";
        // The same rows with the season flag on move the oldest athlete from age 15 to 16, so the
        // common class becomes G-16.
        QTest::newRow("season adds a year")
            << QList<TDeltakar>{athlete("2013", "G-13"), athlete("2011", "G-15")} << true << true
            << "G-16";
        // Men's classes and boys' classes count as the same sex. The oldest athlete decides, so a
        // veteran pulls the whole group up to MS.
        QTest::newRow("men and boys share the sex")
            << QList<TDeltakar>{athlete("2008", "G-18/19"), athlete("1990", "M35-39")} << false
            << true << "MS";
        // A 20-year-old in KJ with a 16-year-old gives J-18/19, so at age 20 the common class
        // still uses the 18/19 band rather than the junior class KJ.
        QTest::newRow("20-year-old girl is 18/19")
            << QList<TDeltakar>{athlete("2006", "KJ"), athlete("2010", "J-16")} << false << true
            << "J-18/19";
        // A clash of sexes, or any row whose class is empty, gives no common class: funnen is
        // false and klasse is empty.
        QTest::newRow("mixed sexes")
            << QList<TDeltakar>{athlete("2013", "G-13"), athlete("2013", "J-13")} << false << false
            << "";
        QTest::newRow("a row without class")
            << QList<TDeltakar>{athlete("2013", "G-13"), athlete("2012", "")} << false << false
            << "";
        QTest::newRow("no rows") << QList<TDeltakar>{} << false << false << "";
        // Birth years that do not parse count as age 0, and the season flag adds no year to them,
        // so both girls land in J-Rekr.
        QTest::newRow("unreadable birth years count as age 0, no season year")
            << QList<TDeltakar>{athlete("", "J-Rekr."), athlete("x", "J-10")} << true << true
            << "J-Rekr.";
    }

    void commonClass() {
        QFETCH(QList<TDeltakar>, rows);
        QFETCH(bool, season);
        QFETCH(bool, found);
        QFETCH(QString, klasse);
        // The clock falls in November, inside the window where the season option is shown. Even
        // so, only the season argument decides whether a year is added.
        const FellesKlasse common = FinnFellesKlasse(rows, FixedClock(QDate(2026, 11, 5)), season);
        QCOMPARE(common.funnen, found);
        QCOMPARE(common.klasse, klasse);
    }
};

QTEST_GUILESS_MAIN(TstClassChoices)
#include "tst_class_choices.moc"
