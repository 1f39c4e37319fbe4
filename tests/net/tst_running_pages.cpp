// The running pages: a start list before the heats, every heat with its lanes (results
// empty until timed), the overall list of a timed direct final except for the youngest
// classes, and the final in its order.
#include "events/running/running_table.h"
#include "net/running_pages.h"
#include "store/folder_grid.h"
#include "tools/fakes.h"

#include <QTest>

namespace {

// One runner's row as the tests write it. Members left out of a brace list stay empty, so {"G-12",
// "Ola"} is a runner with no heat, lane, time, wind or place.
struct Runner {
    QString klasse = {}, name = {}, heat = {}, lane = {}, time = {}, wind = {}, place = {};
};

// Runners born 2014 in heat `heat` (empty for none) of round `round`.
Table lop(const QList<Runner> &runners, int round = 1) {
    // The table is as wide as RunColumn::Count, so every column that runde() names for any round
    // exists in each row.
    Table t(RunColumn::Count);
    for (const Runner &r : runners) {
        QStringList row(RunColumn::Count);
        // The start number is the row count before the insert, so the runners get 0, 1, 2, … in
        // list order.
        row[FieldColumn::Stnr] = QString::number(t.rowCount());
        row[FieldColumn::Klasse] = r.klasse;
        row[FieldColumn::Fornamn] = r.name;
        row[FieldColumn::Etternamn] = QStringLiteral("Fart");
        // Every runner is born 2014, which the page shows as the age "(14)" after the name.
        row[FieldColumn::FAar] = QStringLiteral("2014");
        row[FieldColumn::Klubb] = QStringLiteral("IL Krim");
        // runde() maps the round number to the columns that hold that round's heat, lane, time,
        // wind and place. Round 2 is used for the final.
        const Runde k = runde(round);
        row[k.heat] = r.heat;
        row[k.bane] = r.lane;
        row[k.tid] = r.time;
        row[k.vind] = r.wind;
        row[k.plass] = r.place;
        t.insertRow(t.rowCount(), row);
    }
    return t;
}

const FolderListHeader header{"Vårstemne", "Ørsta IL", "Ørsta", "01.06.2026"};

} // namespace

class TstRunningPages : public QObject {
    Q_OBJECT

    FixedClock clock{QDate(2026, 6, 1)};

    // The page lines are built with the fixed clock and joined with newlines, so each check
    // searches one string. direkte defaults to true, so the heats are those of a direct final.
    QString heatsPage(const Table &t, bool direkte = true) const {
        return runningHeatsPage({"60 m G-12", "60 meter", {}, header, false}, t, direkte, clock)
            .join("\n");
    }

  private Q_SLOTS:
    void startListBeforeTheHeats() {
        // Neither runner has a heat, so only the start list can be shown.
        const QString page = heatsPage(lop({{"G-12", "Ola"}, {"G-12", "Per"}}));
        QVERIFY(page.contains("<font size=\"5\">Ola Fart (14)</font>"));
        QVERIFY(!page.contains("Bane:") && !page.contains("Plassering total"));
        QVERIFY(!page.contains("refresh"));
    }

    void heatsWithLanesAndTheOverallList_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<bool>("overall");
        QTest::newRow("not timed") << "G-12" << false << false;
        QTest::newRow("timed") << "G-12" << true << true;
        QTest::newRow("youngest, timed") << "G-10" << true << false;
    }
    void heatsWithLanesAndTheOverallList() {
        QFETCH(QString, klasse);
        QFETCH(bool, timed);
        QFETCH(bool, overall);
        // Times are filled in only in the timed rows, so the not-timed rows stay with empty result
        // cells.
        const auto time = [&](const char *t) { return timed ? QString(t) : QString(); };
        const QString page =
            heatsPage(lop({{klasse, "Ola", "2. heat", "Bane 3", time("902"), timed ? "+0,4" : ""},
                           {klasse, "Per", "1. heat", "Bane 4", time("915")},
                           {klasse, "Åge", "1. heat", "Bane 5", time("888")}}));
        // Ola is listed first but runs in 2. heat, so this shows that heats are ordered by heat,
        // not by row.
        QVERIFY(page.indexOf("<b>1. heat</b>") < page.indexOf("<b>2. heat</b>"));
        // Without this check the line above would also pass when "1. heat" is missing, since
        // indexOf would give -1.
        QVERIFY(page.indexOf("<b>1. heat</b>") > 0);
        // "Bane 4" is shown as the bare lane number.
        QVERIFY(page.contains("<font size=\"5\">&nbsp;4</font>"));
        QCOMPARE(page.contains("<font size=\"5\">&nbsp;</font></td>"), !timed);
        // The stored "888" is shown as 8,88, in hundredths with a decimal comma.
        QCOMPARE(page.contains("<font size=\"5\">8,88</font>"), timed);
        QCOMPARE(page.contains("Plassering total"), overall);
        // In the overall list, Ola's 902 appears as 9,02 with his wind +0,4 beside it. The
        // youngest class G-10 gets no overall list even when timed.
        QCOMPARE(page.contains("9,02&nbsp;&nbsp;&nbsp;(+0,4)"), overall);
        QCOMPARE(page.count("<table"), page.count("</table>"));
    }

    void finalInItsOrder() {
        // The rows use round 2. Per has nothing in that round, so he is not in the final.
        const Table t = lop({{"G-12", "Ola", "Finale", "Bane 3", "902", "-0,2", "2"},
                             {"G-12", "Per", "", "", "", "", ""},
                             {"G-12", "Åge", "Finale", "Bane 4", "888", "-0,2", "1"}},
                            2);
        const QString page =
            runningFinalPage({"60 m G-12", "60 meter", "Regn", header, false}, t, clock).join("\n");
        QVERIFY(page.contains("<b>Finale</b>") && page.contains("<b>Vind: -0,2</b>"));
        // The final is ordered by place: Åge, place 1, comes before Ola, place 2, although Ola is
        // the first row.
        QVERIFY(page.indexOf("Åge Fart") < page.indexOf("Ola Fart"));
        QVERIFY(!page.contains("Per Fart"));
        // Only lanes 3 and 4 are used, so this cell with 1 cannot be a lane number.
        QVERIFY(page.contains("<font size=\"5\">&nbsp;1</font>"));
        // The third field given to runningFinalPage, "Regn", appears in bold on the page.
        QVERIFY(page.contains("<b>Regn</b>"));
        QCOMPARE(page.count("<table"), page.count("</table>"));
    }
};

QTEST_GUILESS_MAIN(TstRunningPages)
#include "tst_running_pages.moc"
