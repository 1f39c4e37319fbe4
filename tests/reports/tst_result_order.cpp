/*
 * Checks that SorterRapport puts a generated meet's report rows in the same order as a slow
 * reference sort, and that SettPlassar then gives both copies the same places. readGenerated
 * writes a meet into a temporary folder and reads each folder the report picks into a fresh report
 * table. exchangeSort orders a copy by swapping neighbours whenever maaByte says the upper row
 * belongs lower. maaByte compares class order, then event name, then applies a rule chosen by the
 * row's result type.
 */
#include "admin/class_order.h"
#include "events/field/field_ranking.h"
#include "events/vertical/series.h"
#include "reports/result_grid.h"
#include "reports/result_order.h"
#include "store/meet_info.h"
#include "store/meet_tree.h"
#include "tools/meet_days.h"
#include "tools/meet_generator.h"

#include <QTemporaryDir>
#include <QTest>

namespace K = RapportKolonne;

namespace {

// The order of the result list as the exchange sort of adjacent rows defines it,
// rule by rule, kept here as the reference the fast sort must agree with.
int intOr(const QString &text, int fallback) {
    // Any text that toInt rejects, such as "" or "DNS", yields the fallback.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

int place(const QStringList &row) {
    // An empty or unreadable place becomes 999, so it sorts after every numbered place.
    return intOr(row[K::Plass], 999);
}

int time(const QStringList &row) {
    QString digits = row[K::Tid];
    // Separators are stripped so that times compare as whole numbers: "1:02.34" becomes 10234 and
    // "10.52" becomes 1052. Unreadable times become 9999999 and go last.
    digits.remove(u':').remove(u'.').remove(u',').remove(u' ');
    return intOr(digits, 9999999);
}

bool verticalSwap(const QStringList &x, const QStringList &y) {
    // Higher marks come first. Non-numeric marks count as 0, so "NM" and "DNS" tie with each
    // other.
    if (intOr(x[K::Tid], 0) < intOr(y[K::Tid], 0))
        return true;
    // Equal numbers written differently keep their order.
    if (x[K::Tid] != y[K::Tid])
        return false;
    const int lastX = RivVedBeste(x[K::FellesKlasse]);
    const int lastY = RivVedBeste(y[K::FellesKlasse]);
    if (lastY != lastX)
        return lastY < lastX;
    return RivTotalt(y[K::FellesKlasse]) < RivTotalt(x[K::FellesKlasse]);
}

bool runningSwap(const QStringList &x, const QStringList &y) {
    const QString &lx = x[K::Heat], &ly = y[K::Heat];
    const QString heat = QStringLiteral(". heat");
    // Final rows sink below rows of a numbered heat, so heats come before finals.
    if ((lx == u"Finaleheat" || lx == u"Direkte finale") && ly.contains(heat))
        return true;
    if (lx.contains(heat) && ly.contains(heat)) {
        // Heat numbers are compared as the text before the first point.
        if (lx.section(u'.', 0, 0) > ly.section(u'.', 0, 0))
            return true;
        // Inside one heat the lower place rises. Rows of different heats that are already in order
        // stay put.
        return lx == ly && place(y) < place(x);
    }
    if (lx == u"Direkte finale" && ly == u"Direkte finale") {
        // Direct-final rows go by time, then by place when the time text is identical.
        if (time(y) < time(x))
            return true;
        return x[K::Tid] == y[K::Tid] && place(y) < place(x);
    }
    // A final-heat row moves down only when the row below has a better place; every other pairing
    // stays.
    return lx == u"Finaleheat" && place(y) < place(x);
}

bool maaByte(const QStringList &x, const QStringList &y) {
    // Rows of different classes are ordered by klasseKjemEtter alone and never reach the per-type
    // rules.
    if (klasseKjemEtter(x[K::Klasse], y[K::Klasse]))
        return true;
    if (x[K::Klasse] != y[K::Klasse])
        return false;
    // Events of one class sort by name, ascending.
    if (x[K::Ovelse] != y[K::Ovelse])
        return x[K::Ovelse] > y[K::Ovelse];
    // The type '1' and '2' rules apply only to rows with a place; unplaced rows fall through to
    // place(), where they count as 999.
    if (!x[K::Plass].isEmpty() && x[K::Type] == u'1')
        return verticalSwap(x, y);
    if (!x[K::Plass].isEmpty() && x[K::Type] == u'2')
        return BedreEnn(x[K::FellesKlasse], y[K::FellesKlasse]);
    if (x[K::Type] == u'3')
        return runningSwap(x, y);
    return place(y) < place(x);
}

// Rows swap only when one strictly must move, so equal rows keep the order they were read in. Row
// 0 never moves. With rowCount 5, n is 4 and the passes run k = 1..3, which is enough to order
// rows 1 to 4.
void exchangeSort(Table &grid) {
    const int n = grid.rowCount() - 1;
    for (int k = 1; k < n; ++k)
        for (int i = 1; i <= n - k; ++i)
            if (maaByte(grid.row(i), grid.row(i + 1)))
                grid.swapRows(i, i + 1);
}

Table readGenerated(int folders, int athletes, quint32 seed) {
    // The folder is deleted when dir goes out of scope, after all its files have been read into
    // grid.
    QTemporaryDir dir;
    writeGeneratedMeet(dir.path(), folders, athletes, seed);
    Table grid = nyRapportTabell();
    const TMeetInfo info = meetOn(QDate(2026, 6, 5), QDate(2026, 6, 5));
    for (const QString &path : rapportMappefiler(dir.path(), info, QString()))
        Les_inn_mappe(grid, path);
    return grid;
}

} // namespace

class TestResultOrder : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void fastSortKeepsTheExchangeOrder_data();
    void fastSortKeepsTheExchangeOrder();
};

void TestResultOrder::fastSortKeepsTheExchangeOrder_data() {
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("athletes");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("two folders") << 2 << 9 << 1u;
    QTest::newRow("a dozen folders of every kind") << 12 << 120 << 2u;
    QTest::newRow("many small folders, classes meeting across them") << 60 << 240 << 3u;
    QTest::newRow("a larger meet") << 40 << 600 << 4u;
}

void TestResultOrder::fastSortKeepsTheExchangeOrder() {
    QFETCH(int, folders);
    QFETCH(int, athletes);
    QFETCH(quint32, seed);
    const Table read = readGenerated(folders, athletes, seed);
    // Guards against a read that yields almost nothing, which would make the comparison
    // meaningless.
    QVERIFY(read.rowCount() > athletes / 2);

    Table expected = read;
    exchangeSort(expected);
    Table fast = read;
    SorterRapport(fast);
    // Rows are compared one at a time from row 1, so a failure names the first differing row.
    for (int r = 1; r < read.rowCount(); ++r)
        QCOMPARE(fast.row(r), expected.row(r));
    QVERIFY(fast != read); // the generated order was not already sorted

    // Places are set on both copies only after sorting, and then the whole tables must match.
    SettPlassar(expected);
    SettPlassar(fast);
    QCOMPARE(fast, expected);
}

QTEST_MAIN(TestResultOrder)
#include "tst_result_order.moc"
