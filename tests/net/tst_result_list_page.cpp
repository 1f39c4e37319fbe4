// The complete result list as a web page: a group per class and event, heat headings in
// running groups, points only for an athlete's own implement, the series of the field
// events, and every value escaped.
#include "net/result_list_page.h"
#include "reports/result_grid.h"
#include "tools/fakes.h"

#include <QTest>

namespace {

// {event, first, last, club, birth year, class, place, result, series, type, note, info,
//  final, heat, lane, wind, qualification}
Table report(const QList<QStringList> &rows) {
    Table table = nyRapportTabell();
    for (const QStringList &row : rows)
        table.insertRow(table.rowCount(), row);
    return table;
}

const FolderListHeader header{"Vårstemne", "Ørsta IL", "Ørsta", "01.06.2026"};

const QList<QStringList> rows = {{"Høyde", "Åse", "Ås & Bø", "IL Krim", "2012", "J-14", "1", "130",
                                  "125(o)130(xo)", "1", "", "", "", "", "", "", ""},
                                 {"Kule", "Kari", "<b>x</b>", "IL Krim", "2012", "J-14", "1",
                                  "10,00", "9,50()10,00()", "2", "", "", "", "", "", "", ""},
                                 {"Kule", "Kari", "Sterk", "IL Krim", "2012", "J-18/19", "1",
                                  "9,00", "9,00()", "2", "", "", "", "", "", "", ""},
                                 {"60 m", "Ida", "Fart", "IL Krim", "2012", "J-14", "1", "891", "",
                                  "3", "", "", "1", "Heat 1", "3", "+1,2", "Q"},
                                 {"60 m", "Mia", "Løp", "IL Krim", "2012", "J-14", "1", "902", "",
                                  "3", "", "", "1", "Heat 2", "4", "-0,3", "q"},
                                 {"Ballkast", "Tor", "Fri", "IL Krim", "2015", "G-11", "1", "2500",
                                  "", "4", "", "", "", "", "", "", ""}};

} // namespace

class TstResultListPage : public QObject {
    Q_OBJECT

    FixedClock clock{QDate(2026, 6, 1)};

  private Q_SLOTS:
    void groupsHeatsAndRows() {
        const QStringList lines = completeResultListPage(header, report(rows), false, clock);
        const QString page = lines.join("\n");
        // One group per class and event, a heading per heat, the simple running card left out.
        QCOMPARE(page.count("class=\"desc\">&nbsp;</td>"), 4);
        for (const char *title :
             {"<b>J-14</b>", "<b>Kule - 3kg</b>", "<b>Kule - 4kg</b>", "<b><b>Heat 1</b></b>",
              "<b>Vind: +1,2</b>", "<b><b>Heat 2</b></b>", "<b>Vind: -0,3</b>"})
            QVERIFY2(page.contains(QString::fromUtf8(title)), title);
        QVERIFY(!page.contains("Tor Fri"));
        QCOMPARE(page.count("Plass:</font></th>"), 5);
        // Results as shown: heights in metres, times with a comma and the qualification.
        QVERIFY(page.contains("<font size=\"5\">1,30</font>"));
        QVERIFY(page.contains("<font size=\"5\">8,91 Q</font>"));
        QVERIFY(page.contains("<td align=\"center\"><font size=\"5\">&nbsp;1</font></td>"));
        QVERIFY(page.contains("<font size=\"4\">1,25<br>o</font>"));
        QVERIFY(page.contains("<font size=\"4\">9,50</font>"));
        // Every table opened is closed; the page ends as every page does.
        QCOMPARE(page.count("<table"), page.count("</table>"));
        QCOMPARE(lines.last(), QString("</html>"));
        QVERIFY(!page.contains("refresh"));
        // Values show as typed.
        QVERIFY(page.contains("Åse Ås &amp; Bø (12)"));
        QVERIFY(page.contains("Kari &lt;b&gt;x&lt;/b&gt; (12)") && !page.contains("<b>x</b>"));
    }

    // A girl of 14 gets points with her own 3 kg shot and none with the 4 kg of an older
    // class; a direct final shows the wind after the time.
    void pointsOnlyForTheOwnImplement() {
        const QStringList lines = completeResultListPage(header, report(rows), false, clock);
        const auto pointsOf = [&](const QString &name) {
            const qsizetype at = lines.indexOf(QRegularExpression(".*" + name + ".*"));
            return lines.value(at + 3);
        };
        QVERIFY(!pointsOf("Kari &lt;b&gt;x").contains("&nbsp;"));
        QVERIFY(pointsOf("Kari Sterk").contains("&nbsp;"));
        QList<QStringList> final = {rows[3]};
        final[0][13] = "Direkte finale";
        const QString page = completeResultListPage(header, report(final), false, clock).join("\n");
        QVERIFY(page.contains("8,91 (+1,2)"));
        QVERIFY(page.contains("<b><b>Samleliste J-14 60 m</b></b>"));
    }
};

QTEST_GUILESS_MAIN(TstResultListPage)
#include "tst_result_list_page.moc"
