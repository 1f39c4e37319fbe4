/*
 * Tests the attempt order for horizontal field events. A Forsoksplass is a row and round pair,
 * where rounds 1 to 6 are attempts and round 7 means nothing is left. ForsteForsok finds the place
 * that is due when a folder is opened, and NesteForsok and ForrigeForsok step forward and back
 * from a given place. In secretariat mode the steps run through one athlete's six attempts before
 * moving to the next athlete, and in the normal mode they run round by round.
 */
#include "events/field/attempt_order.h"
#include "events/vertical/vertical_fixture.h"

#include <QTest>

// Registering the type lets QTest use Forsoksplass as a data column and compare it with QCOMPARE
// and QTEST.
Q_DECLARE_METATYPE(Forsoksplass)

namespace {

// Rows of the class G-14 with the given series; "DNS" as a series marks an
// athlete who did not start, "5,00" as a result one left out of the final.
Table tabell(const QStringList &serier) {
    // An "ute" row has 5,00 followed by two fouls, the result 5,00 and the stored placing 9.
    QList<QStringList> rader;
    for (const QString &s : serier)
        rader << (s == "DNS"   ? QStringList{"G-14", "", "DNS"}
                  : s == "ute" ? QStringList{"G-14", "5,00()x()x()()()()", "5,00", "9"}
                               : QStringList{"G-14", s});
    return hoydeTabell(rader);
}

// Each series has six "mark(wind)" slots. En fills the first slot, To fills the second with a
// foul, and Tre fills the third with a pass.
const QString En = "5,00()()()()()()";
const QString To = "5,00()x()()()()()";
const QString Tre = "5,00()x()-()()()()";

} // namespace

class TstAttemptOrder : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void dueWhenAFolderIsOpened_data() {
        QTest::addColumn<QStringList>("serier");
        QTest::addColumn<Forsoksplass>("due");
        // With no attempts taken, row 1 in round 1 is due.
        QTest::newRow("not started") << QStringList{"", "", ""} << Forsoksplass{1, 1};
        QTest::newRow("first round half done") << QStringList{En, En, ""} << Forsoksplass{3, 1};
        QTest::newRow("second round begins") << QStringList{En, En, En} << Forsoksplass{1, 2};
        // Row 2's first slot is empty but its second holds a foul, and it still counts as two
        // attempts taken, so round 3 is due.
        QTest::newRow("cleared attempt below the count")
            << QStringList{To, "()x()()()()()", To} << Forsoksplass{1, 3};
        QTest::newRow("all three done") << QStringList{Tre, Tre, Tre} << Forsoksplass{1, 4};
        // Rows marked DNS are skipped when looking for who is due.
        QTest::newRow("row 1 did not start") << QStringList{"DNS", "", ""} << Forsoksplass{2, 1};
        QTest::newRow("skipped in every round")
            << QStringList{"DNS", Tre, Tre} << Forsoksplass{2, 4};
        // The row left out of the final is skipped. Row 2 has already taken its fourth attempt, so
        // row 3 is due in round 4.
        QTest::newRow("left out of the final")
            << QStringList{"ute", "5,00()x()x()x()()()", Tre} << Forsoksplass{3, 4};
        QTest::newRow("all done") << QStringList{"x()x()x()x()x()x()"} << Forsoksplass{1, 7};
        // When nobody can jump, the result is the end place, row 1 in round 7.
        QTest::newRow("nobody started") << QStringList{"DNS", "DNS"} << Forsoksplass{1, 7};
    }
    void dueWhenAFolderIsOpened() {
        QFETCH(QStringList, serier);
        QFETCH(Forsoksplass, due);
        QCOMPARE(ForsteForsok(tabell(serier)), due);
    }

    void nextAndPrevious_data() {
        QTest::addColumn<QStringList>("serier");
        QTest::addColumn<bool>("sekretariat");
        QTest::addColumn<Forsoksplass>("fra");
        QTest::addColumn<Forsoksplass>("neste");
        QTest::addColumn<Forsoksplass>("forrige");
        const QStringList tre{"", "", ""};
        QTest::newRow("middle") << tre << false << Forsoksplass{2, 1} << Forsoksplass{3, 1}
                                << Forsoksplass{1, 1};
        QTest::newRow("round turns")
            << tre << false << Forsoksplass{3, 2} << Forsoksplass{1, 3} << Forsoksplass{2, 2};
        QTest::newRow("back from row 1")
            << tre << false << Forsoksplass{1, 2} << Forsoksplass{2, 2} << Forsoksplass{3, 1};
        // Going back from the first attempt of row 1 stays where it is.
        QTest::newRow("first attempt of row 1")
            << tre << false << Forsoksplass{1, 1} << Forsoksplass{2, 1} << Forsoksplass{1, 1};
        QTest::newRow("last attempt")
            << tre << false << Forsoksplass{3, 6} << Forsoksplass{1, 7} << Forsoksplass{2, 6};
        // From the end place, previous goes to the last real attempt, row 3 in round 6.
        QTest::newRow("back from the end")
            << tre << false << Forsoksplass{1, 7} << Forsoksplass{1, 7} << Forsoksplass{3, 6};
        QTest::newRow("skips DNS")
            << QStringList{"", "DNS", "", "DNS"} << false << Forsoksplass{1, 1}
            << Forsoksplass{3, 1} << Forsoksplass{1, 1};
        // From row 3, next skips DNS row 4 and wraps to row 2 in round 2, because row 1 is DNS as
        // well.
        QTest::newRow("skips DNS at the round's end")
            << QStringList{"DNS", "", "", "DNS"} << false << Forsoksplass{3, 1}
            << Forsoksplass{2, 2} << Forsoksplass{2, 1};
        // With a single athlete left, next moves to the same row in the next round, and previous
        // stays put.
        QTest::newRow("nobody without result above")
            << QStringList{"DNS", ""} << false << Forsoksplass{2, 1} << Forsoksplass{2, 2}
            << Forsoksplass{2, 1};
        QTest::newRow("secretariat: next attempt")
            << tre << true << Forsoksplass{2, 3} << Forsoksplass{2, 4} << Forsoksplass{2, 2};
        QTest::newRow("secretariat: next athlete")
            << tre << true << Forsoksplass{1, 6} << Forsoksplass{2, 1} << Forsoksplass{1, 5};
        // In secretariat mode, previous from row 3's first attempt skips DNS row 2 and goes to row
        // 1's sixth attempt.
        QTest::newRow("secretariat: back to previous athlete")
            << QStringList{"", "DNS", ""} << true << Forsoksplass{3, 1} << Forsoksplass{3, 2}
            << Forsoksplass{1, 6};
        QTest::newRow("secretariat: the end")
            << tre << true << Forsoksplass{3, 6} << Forsoksplass{1, 7} << Forsoksplass{3, 5};
    }
    void nextAndPrevious() {
        QFETCH(QStringList, serier);
        QFETCH(bool, sekretariat);
        QFETCH(Forsoksplass, fra);
        const Table t = tabell(serier);
        // From a place past round 6 the test does not call NesteForsok and expects the place to
        // stay as it is.
        const Forsoksplass neste = fra.Omgangnummer > 6 ? fra : NesteForsok(t, fra, sekretariat);
        QTEST(neste, "neste");
        QTEST(ForrigeForsok(t, fra, sekretariat), "forrige");
    }
};

QTEST_GUILESS_MAIN(TstAttemptOrder)
#include "tst_attempt_order.moc"
