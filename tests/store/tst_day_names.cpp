/*
 * Checks how meet days are named. dayFolderName gives a "dd-MM" folder name. dayLine gives a
 * Norwegian weekday followed by "dd/MM". dayFolderOfLine turns such a line back into the folder
 * name. dayLines, dayFolderNames and meetDays list every day from the first date to the last, both
 * included.
 */
#include "store/day_names.h"

#include <QTest>

class TstDayNames : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void namesADay_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("line");
        QTest::newRow("monday") << QDate(2025, 6, 2) << "02-06"
                                << "Mandag 02/06";
        QTest::newRow("saturday") << QDate(2025, 6, 7) << "07-06"
                                  << "Lørdag 07/06";
        QTest::newRow("sunday") << QDate(2025, 6, 8) << "08-06"
                                << "Søndag 08/06";
        // Day and month are always padded to two digits, as in "05-06".
        QTest::newRow("two digits") << QDate(2025, 12, 31) << "31-12"
                                    << "Onsdag 31/12";
        QTest::newRow("thursday") << QDate(2025, 6, 5) << "05-06"
                                  << "Torsdag 05/06";
    }

    void namesADay() {
        QFETCH(QDate, date);
        QFETCH(QString, folder);
        QFETCH(QString, line);
        QCOMPARE(dayFolderName(date), folder);
        QCOMPARE(dayLine(date), line);
        QCOMPARE(dayFolderOfLine(line), folder);
    }

    void listsEveryDayOfAMeet() {
        QCOMPARE(dayLines(QDate(2025, 6, 5), QDate(2025, 6, 6)),
                 QStringList({"Torsdag 05/06", "Fredag 06/06"}));
        // The range crosses the end of a year. Folder names carry no year, so they simply go on
        // with "01-01".
        QCOMPARE(dayFolderNames(QDate(2025, 12, 31), QDate(2026, 1, 1)),
                 QStringList({"31-12", "01-01"}));
        QCOMPARE(dayFolderNames(QDate(2025, 6, 5), QDate(2025, 6, 5)), QStringList({"05-06"}));
        // An end date before the start date, or an invalid start date, gives an empty list.
        QVERIFY(meetDays(QDate(2025, 6, 6), QDate(2025, 6, 5)).isEmpty());
        QVERIFY(meetDays(QDate(), QDate(2025, 6, 5)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstDayNames)
#include "tst_day_names.moc"
