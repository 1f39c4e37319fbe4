/*
 * Checks the number-range helpers with Qt data-driven tests. parseNumberRange turns text such as
 * "34-39,42" into the numbers it names. rangeTypingMessages gives the hints shown while such text
 * is typed. rangeConfirmState decides whether a confirm button is enabled and with which message.
 * Each _data slot fills a table of rows, and its partner slot runs once per row, fetches the
 * columns and compares. The slots share no state.
 */
#include "store/number_range.h"

#include <QTest>

// Registering RangeConfirmState as a metatype lets it be a QTest column type, which QFETCH in
// enablesConfirmButton needs.
Q_DECLARE_METATYPE(RangeConfirmState)

class TstNumberRange : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void parsesRanges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers");
        // Ranges are inclusive and expand in the order written, and blanks around items are
        // ignored, so this row gives 34 to 39, then 42, 45 and 50 to 55.
        QTest::newRow("example") << "34-39,42, 45 , 50-55"
                                 << QList<int>{34, 35, 36, 37, 38, 39, 42,
                                               45, 50, 51, 52, 53, 54, 55};
        QTest::newRow("single") << "7" << QList<int>{7};
        // A range whose end is below its start is accepted but expands to nothing. Beside other
        // items it simply drops out, as the next row shows.
        QTest::newRow("descending range gives nothing") << "5-3" << QList<int>{};
        QTest::newRow("empty range among others") << "1,5-3,8" << QList<int>{1, 8};
        QTest::newRow("repeats kept") << "3,1-3" << QList<int>{3, 1, 2, 3};
        // Blanks and letters are dropped before reading, so " 1 0 - 1x2 ,a4" reads as "10-12,4"
        // and gives 10, 11, 12, 4.
        QTest::newRow("blanks and letters ignored")
            << " 1 0 - 1x2 ,a4" << QList<int>{10, 11, 12, 4};
        // Six digits is the longest number accepted; the seven-digit row in
        // refusesMalformedItems_data is refused.
        QTest::newRow("six digits") << "999998-999999" << QList<int>{999998, 999999};
    }

    void parsesRanges() {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        const Result<QList<int>> parsed = parseNumberRange(text);
        // The status message is printed when parsing fails, so a failing row shows why.
        QVERIFY2(parsed.ok(), qPrintable(parsed.status.message));
        QCOMPARE(parsed.value, numbers);
    }

    void refusesMalformedItems_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("trailing comma") << "12,";
        QTest::newRow("two commas") << "1,,2";
        QTest::newRow("open range") << "12-";
        QTest::newRow("two dashes") << "1-2-3";
        QTest::newRow("letters only") << "1,abc";
        QTest::newRow("seven digits") << "1-1000000";
    }

    void refusesMalformedItems() {
        QFETCH(QString, text);
        const Result<QList<int>> parsed = parseNumberRange(text);
        QVERIFY(!parsed.ok());
        // Every refusal must quote the whole input text in its message, the empty text included.
        QVERIFY(parsed.status.message.contains(text));
    }

    void informsWhileTyping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        const QString start = "Du må starta med eit tal .";
        const QString sign = "Ulovelg tegn .";
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("good") << "34-39,42, 45 , 50-55" << QStringList();
        // Input that is incomplete but still valid, such as an open dash or "1-,3", produces no
        // message while it is being typed.
        QTest::newRow("open dash") << "12-" << QStringList();
        QTest::newRow("zero first") << "0-5" << QStringList{start};
        QTest::newRow("blank first") << " 5" << QStringList{start};
        QTest::newRow("dash first") << "-5" << QStringList{start};
        QTest::newRow("two dashes in an item") << "1-2-3" << QStringList{sign};
        QTest::newRow("two dashes apart") << "1-2,3-4" << QStringList();
        QTest::newRow("dash after comma") << "1, -3" << QStringList{sign};
        QTest::newRow("comma after comma") << "1, ,3" << QStringList{sign};
        QTest::newRow("comma after dash") << "1-,3" << QStringList();
        // When both faults occur, the start message comes before the sign message.
        QTest::newRow("comma first, comma after comma") << ", ,3" << QStringList{start, sign};
        QTest::newRow("zero first, two dashes") << "0-1-2" << QStringList{start, sign};
    }

    void informsWhileTyping() {
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        QCOMPARE(rangeTypingMessages(text), messages);
    }

    void enablesConfirmButton_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RangeConfirmState>("state");
        const RangeConfirmState on{true, {}};
        const RangeConfirmState off{false, {}};
        const RangeConfirmState format{false, "Uloveleg format"};
        QTest::newRow("example") << "34-39,42, 45 , 50-55" << on;
        QTest::newRow("single") << "5" << on;
        QTest::newRow("zero") << "0" << off;
        QTest::newRow("empty") << "" << off;
        // Parsing alone does not enable the button: "12,5" and "12-12" parse but stay disabled
        // without a message, so each later number must be above the one before.
        QTest::newRow("last smaller") << "12,5" << off;
        QTest::newRow("last equal") << "12-12" << off;
        QTest::newRow("open dash") << "12-" << off;
        QTest::newRow("trailing comma") << "12," << off;
        QTest::newRow("blanks inside numbers") << "1 2, 1 3" << on;
        // Only misplaced separators give the format message; the other disabled rows, seven digits
        // included, give none.
        QTest::newRow("two separators") << "12,,15" << format;
        QTest::newRow("dash after comma") << "12,-15" << format;
        QTest::newRow("separator first") << ",15" << format;
        QTest::newRow("seven digits") << "1-1000000" << off;
    }

    void enablesConfirmButton() {
        QFETCH(QString, text);
        QFETCH(RangeConfirmState, state);
        const RangeConfirmState actual = rangeConfirmState(text);
        // The two fields are compared one by one rather than as whole structs.
        QCOMPARE(actual.enabled, state.enabled);
        QCOMPARE(actual.message, state.message);
    }
};

// Runs the slots without a GUI application; the moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstNumberRange)
#include "tst_number_range.moc"
