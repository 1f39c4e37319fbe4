/*
 * Checks how ages and classes are derived. FinnAlder turns birth-year text into an age against a
 * clock. sesongAlder can add the season year and gives no value for a year it cannot read. Three
 * class functions map an age and a sex letter to a class: one at entry, one as the athlete's own
 * class and one at class update. The table in classRules puts the three side by side, so their
 * differences around 18 to 20 and from 35 upward show in one place.
 */
#include "store/classes.h"
#include "tools/fakes.h"

#include <QTest>

class TstClasses : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void ageFromBirthYear_data() {
        QTest::addColumn<QString>("birthYear");
        QTest::addColumn<int>("age");
        // Age is the clock's year minus the birth year. A future year therefore gives a negative
        // age, and blanks around the year are trimmed.
        QTest::newRow("plain") << "2012" << 14;
        QTest::newRow("this year") << "2026" << 0;
        QTest::newRow("future") << "2030" << -4;
        QTest::newRow("blanks") << " 2000 " << 26;
        // Text that is not a plain whole number, such as letters or a decimal comma, gives age 0
        // rather than an error.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "19x9" << 0;
        QTest::newRow("decimal") << "1999,5" << 0;
        // Years no one writes are not years: no age is computed from them.
        QTest::newRow("smallest integer") << "-2147483648" << 0;
        QTest::newRow("largest integer") << "2147483647" << 0;
        QTest::newRow("negative") << "-1" << 0;
    }

    void ageFromBirthYear() {
        QFETCH(QString, birthYear);
        QFETCH(int, age);
        // The season option never changes this age, even in December.
        QCOMPARE(FinnAlder(birthYear, FixedClock(QDate(2026, 12, 20))), age);
    }

    void seasonAgeAddsOneWhileTicked() {
        const FixedClock november(QDate(2026, 11, 2));
        // Unlike FinnAlder, an unreadable year here gives std::nullopt rather than 0. A readable
        // year gives its age plus one while the flag is set, and FinnKlasse follows that age from
        // G-13 to G-14.
        QCOMPARE(sesongAlder("2013", november, false), std::optional<int>(13));
        QCOMPARE(sesongAlder("2013", november, true), std::optional<int>(14));
        QCOMPARE(sesongAlder("tretten", november, true), std::nullopt);
        QCOMPARE(sesongAlder("-2147483648", november, true), std::nullopt);
        QCOMPARE(FinnKlasse(*sesongAlder("2013", november, false), "G"), QString("G-13"));
        QCOMPARE(FinnKlasse(*sesongAlder("2013", november, true), "G"), QString("G-14"));
    }

    // Rule C (entry), rule B (own class) and rule A (class update) side by side.
    void classRules_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("atEntry");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("onUpdate");
        auto row = [](const char *name, int age, const char *sex, const char *c, const char *b,
                      const char *a) {
            // Each row is one line, read in the order name, age, sex and then the classes for
            // rules C, B and A.
            QTest::newRow(name) << age << QString(sex) << QString(c) << QString(b) << QString(a);
        };
        row("G 0", 0, "G", "G-Rekr.", "G-Rekr.", "G-Rekr.");
        row("G 9", 9, "G", "G-Rekr.", "G-Rekr.", "G-Rekr.");
        row("J 9", 9, "J", "J-Rekr.", "J-Rekr.", "J-Rekr.");
        row("G 10", 10, "G", "G-10", "G-10", "G-10");
        row("J 14", 14, "J", "J-14", "J-14", "J-14");
        row("G 17", 17, "G", "G-17", "G-17", "G-17");
        // At 18 and 19, entry and own class use the shared band G-18/19, while the update rule
        // gives single-year classes such as G-18.
        row("G 18", 18, "G", "G-18/19", "G-18/19", "G-18");
        row("J 19", 19, "J", "J-18/19", "J-18/19", "J-19");
        row("G 19", 19, "G", "G-18/19", "G-18/19", "G-19");
        // At age 20 the entry and update rules already give MJ or KJ, but the own class stays in
        // the 18/19 band until 21.
        row("G 20", 20, "G", "MJ", "G-18/19", "MJ");
        row("J 20", 20, "J", "KJ", "J-18/19", "KJ");
        row("G 21", 21, "G", "MJ", "MJ", "MJ");
        row("J 22", 22, "J", "KJ", "KJ", "KJ");
        row("G 23", 23, "G", "MS", "MS", "MS");
        row("J 34", 34, "J", "KS", "KS", "KS");
        // From 35 up, entry and update use five-year veteran bands while the own class stays MS or
        // KS.
        row("G 35", 35, "G", "M35-39", "MS", "M35-39");
        row("J 37", 37, "J", "K35-39", "KS", "K35-39");
        row("G 39", 39, "G", "M35-39", "MS", "M35-39");
        row("G 40", 40, "G", "M40-44", "MS", "M40-44");
        row("J 89", 89, "J", "K85-89", "KS", "K85-89");
        // Entry stops at M90+ or K90+, while update keeps counting in five-year bands, so at 101
        // it gives M100-104.
        row("G 90", 90, "G", "M90+", "MS", "M90-94");
        row("J 90", 90, "J", "K90+", "KS", "K90-94");
        row("G 92", 92, "G", "M90+", "MS", "M90-94");
        row("G 101", 101, "G", "M90+", "MS", "M100-104");
        // A negative age from a future birth year falls into the youngest class.
        row("future birth year", -3, "J", "J-Rekr.", "J-Rekr.", "J-Rekr.");
        // The senior letter K is accepted as the sex and gives the same classes as J would at this
        // age.
        row("letter from a class", 25, "K", "KS", "KS", "KS");
    }

    void classRules() {
        QFETCH(int, age);
        QFETCH(QString, sex);
        QFETCH(QString, atEntry);
        QFETCH(QString, own);
        QFETCH(QString, onUpdate);
        QCOMPARE(FinnKlasse(age, sex), atEntry);
        QCOMPARE(FinnEigenKlasse(age, sex), own);
        QCOMPARE(FinnKlasseVedOppdatering(age, sex), onUpdate);
    }
};

QTEST_GUILESS_MAIN(TstClasses)
#include "tst_classes.moc"
