/*
 * Checks two key-by-key entry helpers: MarkEntry, which builds a field mark with a comma and two
 * decimals, and WindEntry, which builds a signed wind reading. Each test resets an entry first,
 * then feeds a string one key at a time through typeAll and compares the text the entry reports
 * afterwards. Refused keys leave the entry as it was, so the expected mark is what the accepted
 * keys alone produce, e.g. "5a" gives "5,00".
 */
#include "events/card/wind_entry.h"
#include "events/field/mark_entry.h"

#include <QTest>

namespace {

// Types every key; the reasons of the refused ones, joined by "|".
template <class Entry> QString typeAll(Entry &entry, const QString &keys) {
    QStringList refused;
    // Typing goes on after a refused key, so later keys are still tried; a non-empty string from
    // type() counts as a refusal.
    for (QChar c : keys)
        if (const QString why = entry.type(c); !why.isEmpty())
            refused << why;
    // An empty result means every key was taken.
    return refused.join(u'|');
}

} // namespace

class TstMarkEntry : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The digits stay in the order and place typed; the comma follows them.
    void marksAsTheDigitsCome_data() {
        // Both flags go to reset() in this order; the rows show that with the first one false only
        // one digit stands before the comma ("6123" stops at "6,12"), and that with the second one
        // true two digits stay whole metres ("12" gives "12,00", while "52" without it gives
        // "5,20").
        QTest::addColumn<bool>("overTen");
        QTest::addColumn<bool>("over10");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("refused");
        QTest::newRow("one digit is whole metres") << true << false << "8"
                                                   << "8,00" << false;
        QTest::newRow("two are metres and tenths") << true << false << "52"
                                                   << "5,20" << false;
        QTest::newRow("two are whole metres with Ins") << true << true << "12"
                                                       << "12,00" << false;
        QTest::newRow("812 in shot put is 8,12") << true << true << "812"
                                                 << "8,12" << false;
        QTest::newRow("a fourth digit moves the comma") << true << true << "1240"
                                                        << "12,40" << false;
        QTest::newRow("a leading zero goes") << true << false << "0523"
                                             << "5,23" << false;
        QTest::newRow("a typed comma is kept") << true << false << "12,4"
                                               << "12,40" << false;
        QTest::newRow("a point is a comma") << true << false << "8.1"
                                            << "8,10" << false;
        // The fifth key is refused and the mark keeps the four digits already placed.
        QTest::newRow("a fifth digit is refused") << true << false << "12345"
                                                  << "12,34" << true;
        QTest::newRow("long jump has one digit before the comma") << false << false << "6123"
                                                                  << "6,12" << true;
        QTest::newRow("a third decimal is refused") << true << false << "1,234"
                                                    << "1,23" << true;
        QTest::newRow("a letter is refused") << true << false << "5a"
                                             << "5,00" << true;
        // A lone comma is accepted but yields an empty mark, not "0,00".
        QTest::newRow("only a comma is no mark") << true << false << ","
                                                 << "" << false;
    }
    void marksAsTheDigitsCome() {
        QFETCH(bool, overTen);
        QFETCH(bool, over10);
        QFETCH(QString, keys);
        QFETCH(QString, mark);
        QFETCH(bool, refused);
        MarkEntry entry;
        entry.reset(overTen, over10);
        // A row counts as refused when at least one key came back with a reason.
        QCOMPARE(!typeAll(entry, keys).isEmpty(), refused);
        QCOMPARE(entry.mark(), mark);
    }

    // Under reset(true, false) four digits fill the entry: after "1240" backspace drops the 0,
    // leaving "1,24" and room for one more digit, which "7" takes.
    void backspaceUndoesTheLastKey() {
        MarkEntry entry;
        entry.reset(true, false);
        typeAll(entry, "1240");
        entry.backspace();
        QCOMPARE(entry.mark(), QString("1,24"));
        QVERIFY(!entry.isFull());
        typeAll(entry, "7");
        QVERIFY(entry.isFull());
    }

    // A wind is never shifted behind a comma nobody typed.
    void windsAsTyped_data() {
        // A wind text already stored, passed to reset() together with the default sign '+'.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("wind");
        QTest::addColumn<int>("tenths");
        // shown is the text as typed with its sign, wind the same value with one decimal, and
        // tenths the integer count, e.g. "99" shows "+99", reads "+99,0" and counts 990.
        QTest::newRow("with a comma") << ""
                                      << "1,2"
                                      << "+1,2"
                                      << "+1,2" << 12;
        QTest::newRow("+99 is ninety-nine") << ""
                                            << "99"
                                            << "+99"
                                            << "+99,0" << 990;
        QTest::newRow("one digit") << ""
                                   << "3"
                                   << "+3"
                                   << "+3,0" << 30;
        // A leading zero puts the comma after it, so "04" already shows "+0,4" and counts 4
        // tenths.
        QTest::newRow("a leading zero") << ""
                                        << "04"
                                        << "+0,4"
                                        << "+0,4" << 4;
        QTest::newRow("a bare comma") << ""
                                      << ",5"
                                      << "+,5"
                                      << "+0,5" << 5;
        QTest::newRow("a third digit is refused") << ""
                                                  << "123"
                                                  << "+12"
                                                  << "+12,0" << 120;
        // No keys are typed; the stored minus sign wins over the '+' given to reset(), so tenths
        // comes out -4.
        QTest::newRow("a stored wind keeps its sign") << "-0,4"
                                                      << ""
                                                      << "-0,4"
                                                      << "-0,4" << -4;
    }
    void windsAsTyped() {
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, wind);
        QFETCH(int, tenths);
        WindEntry entry;
        entry.reset(stored, u'+');
        typeAll(entry, keys);
        QCOMPARE(entry.shown(), shown);
        QCOMPARE(entry.wind(), wind);
        QCOMPARE(entry.tenths(), tenths);
    }
};

QTEST_GUILESS_MAIN(TstMarkEntry)
#include "tst_mark_entry.moc"
