/*
 * Checks FinnHekkehoyde, which maps an event name and age to the default hurdle height, with
 * separate tables for the "G" and "J" codes. Each row gives the expected height for both, and any
 * other code gets the "J" height. Events the rows give no height for, such as 250 m hurdles or
 * steeplechase, return an empty string.
 */
#include "store/hurdle_height.h"

#include <QTest>

class TstHurdleHeight : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void defaultHeight_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("boys");
        QTest::addColumn<QString>("girls");
        // Rows are named by event and age so a failure shows which case broke.
        auto row = [](const char *event, int age, const char *boys, const char *girls) {
            QTest::addRow("%s, %d", event, age)
                << QString(event) << age << QString(boys) << QString(girls);
        };
        row("60 meter hekk", 9, "68,0cm", "68,0cm");
        row("60 meter hekk", 11, "68,0cm", "68,0cm");
        // At 12 the height steps up from the one for 11.
        row("60 meter hekk", 12, "76,2cm", "76,2cm");
        row("80 meter hekk", 13, "76,2cm", "76,2cm");
        // At 14 only the "G" height rises, so the codes part here.
        row("80 meter hekk", 14, "84,0cm", "76,2cm");
        row("100 meter hekk", 15, "84,0cm", "76,2cm");
        row("100 meter hekk", 16, "91,4cm", "76,2cm");
        row("110 meter hekk", 17, "91,4cm", "76,2cm");
        row("110 meter hekk", 18, "100,0cm", "84,0cm");
        row("110 meter hekk", 19, "100,0cm", "84,0cm");
        row("110 meter hekk", 20, "106,7cm", "84,0cm");
        row("110 meter hekk", 45, "106,7cm", "84,0cm");
        row("200 meter hekk", 13, "68,0cm", "68,0cm");
        row("200 meter hekk", 14, "76,2cm", "76,2cm");
        row("200 meter hekk", 40, "76,2cm", "76,2cm");
        row("300 meter hekk", 15, "76,2cm", "76,2cm");
        row("300 meter hekk", 16, "84,0cm", "76,2cm");
        row("300 meter hekk", 17, "84,0cm", "76,2cm");
        row("300 meter hekk", 18, "91,4cm", "76,2cm");
        row("400 meter hekk", 17, "84,0cm", "76,2cm");
        row("400 meter hekk", 18, "91,4cm", "76,2cm");
        // Events with no default height give an empty string for both codes.
        row("1500 meter hinder", 16, "", "");
        row("250 meter hekk", 16, "", "");
        // Names with no distance get the heights that the 80, 110 and 100 m rows give at these
        // ages.
        row("meter hekk uten lengde", 14, "84,0cm", "76,2cm");
        row("Korte meter hekk", 20, "106,7cm", "84,0cm");
        row("Hekkeløp", 16, "91,4cm", "76,2cm");
    }

    void defaultHeight() {
        QFETCH(QString, event);
        QFETCH(int, age);
        QFETCH(QString, boys);
        QFETCH(QString, girls);
        QCOMPARE(FinnHekkehoyde(event, age, "G"), boys);
        QCOMPARE(FinnHekkehoyde(event, age, "J"), girls);
        // Only the register's "G" counts as a boy.
        QCOMPARE(FinnHekkehoyde(event, age, "M"), girls);
    }
};

QTEST_GUILESS_MAIN(TstHurdleHeight)
#include "tst_hurdle_height.moc"
