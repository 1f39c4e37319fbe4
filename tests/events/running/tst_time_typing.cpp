/*
 * Checks TimeTyping, which gets a list of masks and a starting mode and then receives a time one
 * key at a time. Each key either fits the current mask, or fits a larger mask in the list that the
 * typing moves to, or is refused with a text from refusal. shown gives the text in the current
 * mask's layout, and missing names what the time still lacks. Hundredeler, which reads a stored
 * time as a count of hundredths, is checked as well.
 */
#include "events/running/time_texts.h"
#include "events/running/time_typing.h"

#include <QTest>

namespace {

QStringList masks(bool manual) {
    // Returns the masks for modes 0 to 4 in order, with or without manual timing.
    QStringList m;
    for (int mode = 0; mode <= 4; ++mode)
        m << InnMaske(mode, manual);
    return m;
}

} // namespace

// A time typed key by key: shown in the mask it needs, never a digit dropped
// or moved into another group; what no mask holds is refused with a reason,
// and what a whole time lacks is named.
class TstTimeTyping : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typedKeys_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // Only the start of each message is compared, so its wording after that is free.
        QTest::addColumn<QString>("refused"); // the start of the refusal, or empty
        QTest::addColumn<QString>("missing"); // the start of what a whole time lacks
        const QString none;
        QTest::newRow("60 m, digits fill the mask") << 0 << false << "998"
                                                    << "9.98" << none << none;
        // Four digits don't fit "9.99", so the text moves to the "99.99" layout as 10.01 instead
        // of losing a digit.
        QTest::newRow("60 m, a fourth digit needs two-digit seconds") << 0 << false << "1001"
                                                                      << "10.01" << none << none;
        QTest::newRow("60 m, 10.01 with its point") << 0 << false << "10.01"
                                                    << "10.01" << none << none;
        QTest::newRow("60 m, 4388 is 43.88") << 0 << false << "4388"
                                             << "43.88" << none << none;
        // A fifth digit moves up to minutes: 10012 → 1:00.12.
        QTest::newRow("60 m, five digits are minutes") << 0 << false << "10012"
                                                       << "1:00.12" << none << none;
        // Seven digits fill the hours layout, so the eighth is refused and 1:23:45.67 is kept.
        QTest::newRow("60 m, too many digits") << 0 << false << "12345678"
                                               << "1:23:45.67"
                                               << "Tida har for mange sifre" << none;
        // In mode 2 a blank minute shows as " :", and a single decimal leaves the hundredths
        // missing.
        QTest::newRow("600 m, 59.8 stays seconds")
            << 2 << false << "59.8"
            << " :59.8 " << none << "Tida 59.8 mangler hundredeler";
        QTest::newRow("800 m, 59.43") << 2 << false << "59.43"
                                      << " :59.43" << none << none;
        QTest::newRow("800 m, :59.43") << 2 << false << ":59.43"
                                       << " :59.43" << none << none;
        QTest::newRow("800 m, minutes then the rest") << 2 << false << "1:5943"
                                                      << "1:59.43" << none << none;
        // A point right after "1:" leaves the seconds blank, and missing names them.
        QTest::newRow("400 m, 1:. has no seconds")
            << 1 << false << "1:."
            << "1:  .  " << none << "Tida 1:. mangler sekunder";
        QTest::newRow("400 m, 1. has no decimals")
            << 1 << false << "1."
            << " 1.  " << none << "Tida 1. mangler hundredeler";
        QTest::newRow("400 m, two points: minutes") << 1 << false << "1.15.43"
                                                    << "1:15.43" << none << none;
        QTest::newRow("100 m, 9.87 in two-digit seconds") << 1 << false << "9.87"
                                                          << " 9.87" << none << none;
        // Manual timing allows one decimal, so the second 8 is refused and 9.9 stays.
        QTest::newRow("manual, a hundredth is refused") << 0 << true << "9.98"
                                                        << "9.9"
                                                        << "Manuell tid er slått på" << none;
        QTest::newRow("manual, 8.1") << 0 << true << "8.1"
                                     << "8.1" << none << none;
        QTest::newRow("two decimals at most") << 1 << false << "12.345"
                                              << "12.34"
                                              << "Tida har bare to desimaler" << none;
        // A colon cannot follow decimals, so it is refused, and the second decimal is still
        // missing.
        QTest::newRow("no colon after the decimals") << 1 << false << "12.3:"
                                                     << "12.3 "
                                                     << "«:» kan ikke stå her"
                                                     << "Tida 12.3 mangler hundredeler";
        QTest::newRow("10 000 m, hours") << 3 << false << "1:02:03.45"
                                         << "1:02:03.45" << none << none;
    }
    void typedKeys() {
        QFETCH(int, mode);
        QFETCH(bool, manual);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, refused);
        QFETCH(QString, missing);
        TimeTyping t;
        t.start(masks(manual), mode);
        QString refusal;
        for (QChar c : keys)
            if (!t.type(c) && refusal.isEmpty())
                refusal = t.refusal();
        QCOMPARE(t.shown(), shown);
        QVERIFY2(refused.isEmpty() ? refusal.isEmpty() : refusal.startsWith(refused),
                 qPrintable(refusal));
        QVERIFY2(missing.isEmpty() ? t.missing().isEmpty() : t.missing().startsWith(missing),
                 qPrintable(t.missing()));
        // The mask is the one the text is shown in.
        QCOMPARE(t.mask().size() - 5, t.shown().size());
    }

    // The simple running card's masks have a decimal comma, and its times may
    // lack the second decimal.
    void commaMasks() {
        TimeTyping t;
        // The first two masks use a comma, and a point typed into them shows as the comma.
        t.start({"!9,99;1; ", "!99,99;1; ", "!9:99.99;1; "}, 0);
        for (QChar c : QString("9.1"))
            QVERIFY(t.type(c));
        QCOMPARE(t.shown(), QString("9,1 "));
        // missing(false) accepts a single decimal, while missing() with its default asks for two.
        QVERIFY(t.missing(false).isEmpty());
        QVERIFY(!t.missing().isEmpty());
        t.clear();
        // "1:05" needs the third mask, which shows a point even where a comma is typed, and a
        // following 0 fills its second decimal.
        for (QChar c : QString("1:05,2"))
            QVERIFY(t.type(c));
        QCOMPARE(t.shown(), QString("1:05.2 "));
        QVERIFY(t.type(u'0'));
        QCOMPARE(t.mask(), QString("!9:99.99;1; "));
    }

    // The duration a plausibility check reads from a stored time.
    void hundredths() {
        // A point or a comma is accepted. "1.02.34" is 62 s and 34 hundredths, 6234; "1:02:03.45"
        // is 3723 s, 372345. Status text or blank seconds give nullopt.
        QCOMPARE(Hundredeler("12.3"), std::optional<int>(1230));
        QCOMPARE(Hundredeler("9,87"), std::optional<int>(987));
        QCOMPARE(Hundredeler("0:59.43"), std::optional<int>(5943));
        QCOMPARE(Hundredeler("1.02.34"), std::optional<int>(6234));
        QCOMPARE(Hundredeler("1:02:03.45"), std::optional<int>(372345));
        QCOMPARE(Hundredeler("DNS"), std::nullopt);
        QCOMPARE(Hundredeler("1:.00"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TstTimeTyping)
#include "tst_time_typing.moc"
