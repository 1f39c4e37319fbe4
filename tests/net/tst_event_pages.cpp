// The event pages written from a folder's table: names and texts shown as typed, the
// refresh line only while the competition runs, class rows in mixed folders, the series.
#include "net/event_pages.h"
#include "store/folder_grid.h"
#include "tools/fakes.h"

#include <QTest>

namespace {

// Rows of {start number, class, first name, last name, birth year, club, place, result,
// series}.
Table grid(const QList<QStringList> &rows) {
    // Columns are sized to FieldColumn::Count, and each row is appended at the end, so the table
    // keeps the order the rows are given in.
    Table table(FieldColumn::Count);
    for (const QStringList &row : rows)
        table.insertRow(table.rowCount(), row);
    return table;
}

// The header's fields hold "&", angle brackets and non-ASCII letters so that escaping and encoding
// both have something to show; the third field is markup that must come out as text.
const FolderListHeader header{"Vår & Haust", "Ørsta IL", "<i>Ørsta</i>", "01.06.2026"};

} // namespace

class TstEventPages : public QObject {
    Q_OBJECT

    FixedClock clock{QDate(2026, 6, 1)};

  private Q_SLOTS:
    void valuesAreShownAsTypedAndAddNoMarkup() {
        // Markup, double quotes, an ampersand and an apostrophe each appear in a field, so that
        // every character that needs an entity is covered.
        const Table table =
            grid({{"1", "G-15", "<b>x</b>", "\"quoted\"", "2011", "Ås & Bø", "1", "150",
                   "140(o)145(xo)150(o)155(xxx)"},
                  {"2", "G-15", "Per", "O'Neil", "2011", "<script>", "", "", "140()"}});
        const QString page =
            verticalJumpPage({"Høyde <G-15>", "Høyde", "Regn & vind", header, false}, table, clock)
                .join("\n");
        // The apostrophe is listed because the page must write it as &#39;, so the plain "O'Neil"
        // must not appear either.
        for (const char *markup : {"<b>x</b>", "<i>", "<script>", "<G-15>", "O'Neil"})
            QVERIFY2(!page.contains(QString::fromUtf8(markup)), markup);
        // "(11)" is the birth year 2011 cut to its last two digits; the non-ASCII letters stay as
        // they are while only the markup characters become entities.
        for (const char *shown :
             {"&lt;b&gt;x&lt;/b&gt; &quot;quoted&quot; (11)", "Ås &amp; Bø", "Per O&#39;Neil (11)",
              "&lt;script&gt;", "Vår &amp; Haust", "&lt;i&gt;Ørsta&lt;/i&gt;", "Høyde &lt;G-15&gt;",
              "<b>Regn &amp; vind</b>"})
            QVERIFY2(page.contains(QString::fromUtf8(shown)), shown);
        // The page declares UTF-8, which is why "Ås" and "Bø" can stay unescaped.
        QVERIFY(page.contains("charset=utf-8"));
    }

    void refreshOnlyWhileRunningAndTheSeriesInMetres_data() {
        QTest::addColumn<bool>("finished");
        QTest::newRow("running") << false;
        QTest::newRow("finished") << true;
    }
    void refreshOnlyWhileRunningAndTheSeriesInMetres() {
        QFETCH(bool, finished);
        const Table table = grid(
            {{"7", "J-14", "Kari", "Li", "2012", "IL Krim", "1", "95", "90(o)95(xo)100(xxx)"}});
        const QStringList page =
            verticalJumpPage({"Høyde J-14", "Høyde", {}, header, finished}, table, clock);
        // The 30-second refresh line is present only while the competition is not finished.
        QCOMPARE(page.contains("    <meta http-equiv=\"refresh\" content=\"30\">"), !finished);
        // The series "90(o)95(xo)100(xxx)" is given in centimetres and shown in metres with a
        // decimal comma, each height above its attempt marks: 90 gives "0,90" over "o", and 100
        // gives "1,00" over "xxx".
        QVERIFY(page.contains("           <td class=\"d\"><font size=\"4\">0,90<br>o</font></td>"));
        QVERIFY(
            page.contains("           <td class=\"d\"><font size=\"4\">1,00<br>xxx</font></td>"));
        // The result column turns "95" into "0,95" in the same way.
        QVERIFY(page.contains("      <td align=\"center\"><font size=\"5\">0,95</font></td>"));
        QVERIFY(page.contains("      <td><font size=\"5\">Kari Li (12)</font></td>"));
        // One class: the title carries the class's event text; no class row.
        QVERIFY(
            !page.join("\n").contains("<td valign=\"top\" align=\"center\"><font size=\"4\">J-14"));
        // The lines must open and close the html element exactly, with nothing before or after.
        QCOMPARE(page.first(), QString("<html>"));
        QCOMPARE(page.last(), QString("</html>"));
    }

    void mixedFolderShowsThePlainEventAndEachClass() {
        const Table table = grid({{"1", "G-15", "A", "B", "2011", "K", "", "", "120()"},
                                  {"2", "J-14", "C", "D", "2012", "K", "", "", "120()"}});
        const QString page =
            verticalJumpPage({"Høyde mix", "Høyde", {}, header, false}, table, clock).join("\n");
        // With two classes in one folder, the title shows the plain event "Høyde" rather than the
        // event text "Høyde mix".
        QVERIFY(page.contains(
            "<td align=\"center\" style=\"width:40%\"><font size=\"6\"><b>Høyde</b>"));
        QVERIFY(page.contains(
            "    <td valign=\"top\" align=\"center\"><font size=\"4\">J-14</font></td>"));
    }

    // Horizontal pages: the wind row only when a wind was noted; a one-class folder is
    // titled with its implement, a mixed one shows each class and its implement.
    void horizontalPageRowsAndTitles_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Six attempts with empty winds, among them a fail "x" and a pass "-"; the title carries
        // "4kg" for the single class, and no "Klasse:" label may appear.
        QTest::newRow("one class, no wind")
            << QList<QStringList>{{"3", "G-14", "Ola", "Nor", "2012", "IL Krim", "1", "9,87",
                                   "9,12()x()9,87()-()()()"}}
            << QStringList{"<font size=\"6\"><b>Kule - 4kg</b>",
                           "<font size=\"4\">9,12</font></td>", "<font size=\"4\">x</font></td>",
                           "<font size=\"5\">9,87</font></td>",
                           "<td valign=\"bottom\" align=\"center\"><font size=\"5\"></font></td>"}
            << QStringList{"Klasse:"};
        QTest::newRow("mixed, with wind")
            << QList<QStringList>{{"3", "G-14", "Ola", "Nor", "2012", "K", "", "", "9,12(+1,2)"},
                                  {"4", "J-14", "Eva", "Li", "2012", "K", "", "", "8,00()"}}
            << QStringList{"<font size=\"6\"><b>Kule</b>",
                           "Klasse:", "<font size=\"5\">(J-14)</font></td>",
                           "<font size=\"4\">3kg</font></td>", "<font size=\"4\">+1,2</font></td>"}
            << QStringList{};
    }
    void horizontalPageRowsAndTitles() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QStringList lines =
            horizontalPage({"Kule", "Kule", "<x>", header, false}, grid(rows), clock);
        const QString page = lines.join("\n");
        for (const QString &text : present)
            QVERIFY2(page.contains(text), qPrintable(text));
        for (const QString &text : absent)
            QVERIFY2(!page.contains(text), qPrintable(text));
        // One "det" table per athlete, with a wind row only where a wind is noted.
        QCOMPARE(page.count("<table class=\"det\">"), rows.size());
        // One indented row per athlete plus one wind row where a wind is noted: the mixed case
        // expects 2 + 1 = 3.
        QCOMPARE(lines.count("               <tr>"), rows.size() + (page.contains("+1,2") ? 1 : 0));
        // The third field, "<x>", must also come out escaped on horizontal pages.
        QVERIFY(page.contains("&lt;x&gt;"));
    }
};

QTEST_GUILESS_MAIN(TstEventPages)
#include "tst_event_pages.moc"
