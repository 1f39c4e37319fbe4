/*
 * Tests meet-level prints built from whole meet folders: result lists, start lists and participant
 * lists. `resultListText` reads a meet for one day, or for every day when the day is empty, builds
 * result lines, wraps them in a titled `Document`, writes the PDF and returns its text or the
 * first error message. Most checks match regexes against that text.
 * `headingsStayWithTheirFirstLine` also looks at `layOut` pages, to confirm that no page ends on a
 * band whose record must stay with the next one, and that the PDF page count equals the layout's.
 */
#include "reports/meet_report.h"
#include "reports/print/page_layout.h"
#include "reports/print/pdf_output.h"
#include "reports/print/printed_list_documents.h"
#include "reports/print/result_list_document.h"
#include "reports/result_lines.h"
#include "store/meet_tree.h"
#include "tools/fakes.h"
#include "tools/meet_copy.h"
#include "tools/meet_generator.h"
#include "tools/pdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Utskrift;

namespace {

// The date is fixed so that the date and the points in the printed text stay the same between
// runs.
const FixedClock testClock(QDate(2026, 6, 5));

Tittel tittelFor(const TStemnefakta &f, const QString &dokument) {
    // The title takes the meet name, the document name, the place and the meet date formatted as
    // dd.MM.yyyy.
    return {f.StemneNamn, dokument, f.Sted, f.Dato.toString(QStringLiteral("dd.MM.yyyy"))};
}

// The PDF of the meet's result list, as text.
QString resultListText(const QString &meet, const QString &dag, const QString &pdf) {
    const Result<TStemneliste> liste = lesStemneliste(meet, dag, testClock);
    // A failed read returns its message in place of PDF text, so callers can check refusal
    // messages such as "ingen dag 07-06" with the same `contains`.
    if (!liste.ok())
        return liste.status.message;
    const Document d =
        resultatlisteDokument(LagResultatlinjer(liste.value.rapport.StringGrid_Rapport, testClock),
                              tittelFor(liste.value.fakta, QStringLiteral("Resultatliste")));
    const Status s = skrivPdf(d, pdf);
    return s.ok() ? pdfText(pdf) : s.message;
}

bool matches(const QString &text, const QString &pattern) {
    return text.contains(QRegularExpression(pattern));
}

TMeetInfo infoOf(const QString &meet) {
    // The meet info is read with "Ås IL" as the club argument and the fixed clock.
    return readMeetInfo(meetInfoPath(meet), QStringLiteral("Ås IL"), testClock).value;
}

} // namespace

class TestMeetPrints : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void resultList_data();
    void resultList();
    void headingsStayWithTheirFirstLine();
    void severalDays();
    void startList();
    void participantList();

  private:
    QTemporaryDir progkat_;
};

void TestMeetPrints::resultList_data() {
    // Each row is one regex matched against the same result-list text.
    QTest::addColumn<QString>("pattern");
    QTest::newRow("meet name") << "Vårstemne på Ås";
    QTest::newRow("title") << "Resultatliste";
    QTest::newRow("place and date") << "Ås stadion +05\\.06\\.2026";
    QTest::newRow("class, event and info") << "J-13 +Høyde +\\(Finale\\)";
    QTest::newRow("column headings") << "Navn +Klubb +Resultat +Poeng";
    QTest::newRow("metres and points") << "1 +Åse Ørnes \\(13\\) +Bærum IL +1,45 +\\d{3,4}";
    QTest::newRow("tie-break order") << "2 +Bea Berg \\(13\\) +IL Bjørk +1,40";
    QTest::newRow("no valid mark") << "Dina Dal \\(13\\) +Ås IL +NM";
    QTest::newRow("vertical attempts") << "130\\(o\\) 135\\(o\\) 140\\(xo\\) 145\\(xxo\\)";
    QTest::newRow("implement in the event") << "G-14 +Kule - 4kg";
    QTest::newRow("horizontal attempts with wind") << "5,23 \\(\\+1,2\\) +x +-";
    QTest::newRow("combined list of a direct final") << "Samleliste J-12 60 meter";
    QTest::newRow("heat with wind") << "1\\. heat +Vind: \\+0,5";
    QTest::newRow("running result") << "Nora Næss \\(14\\) +IL Ask +8\\.55 +\\(\\+0,5\\)";
    QTest::newRow("footer") << "Krimfeld +Side 1 av 2";
    // `pdfText` separates pages with form feeds, so this matches the page-1 footer followed by the
    // combined-list heading at the top of page 2.
    QTest::newRow("heading kept with its line on the next page")
        << "Side 1 av 2\\s*\\f?\\s*Samleliste J-12 60 meter";
}

void TestMeetPrints::resultList() {
    QFETCH(QString, pattern);
    // The text is static so the fixture is copied and printed only on the first data row, and
    // every later row reuses it.
    static QString text;
    if (text.isEmpty()) {
        const QString meet = copyFixtureMeet(progkat_.path(), QStringLiteral("Vårstemne"));
        text = resultListText(meet, {}, progkat_.filePath(QStringLiteral("resultat.pdf")));
    }
    QVERIFY2(matches(text, pattern), qPrintable(text));
}

void TestMeetPrints::headingsStayWithTheirFirstLine() {
    const QString meet = QDir(progkat_.path()).filePath(QStringLiteral("2026/Stort"));
    // The generated meet is large enough to give more than five pages, so page breaks fall in many
    // places.
    writeGeneratedMeet(meet, 40, 500, 7);
    const Result<TStemneliste> liste = lesStemneliste(meet, {}, testClock);
    QVERIFY(liste.ok());
    const Document d =
        resultatlisteDokument(LagResultatlinjer(liste.value.rapport.StringGrid_Rapport, testClock),
                              tittelFor(liste.value.fakta, QStringLiteral("Resultatliste")));
    const QList<PageOfBands> pages = layOut(d);
    QVERIFY(pages.size() > 5);
    // The last band on each page must not be a `keepWithNext` record, which would be a heading cut
    // off from its first line.
    for (const PageOfBands &page : pages)
        QVERIFY(!d.records[page.bands.last().record].keepWithNext);

    const QString pdf = progkat_.filePath(QStringLiteral("stort.pdf"));
    QVERIFY(skrivPdf(d, pdf).ok());
    QCOMPARE(pdfPages(pdf), int(pages.size()));
    const QStringList texts = pdfText(pdf).split(u'\f');
    // Page 2 carries its own "Side 2 av N" footer but not the meet title.
    QVERIFY(texts[1].contains(QStringLiteral("Side 2 av %1").arg(pages.size())));
    QVERIFY(!texts[1].contains(QStringLiteral("Generert stevne"))); // the title is on page 1
}

void TestMeetPrints::severalDays() {
    const QString meet = copyFixtureMeet(progkat_.path(), QStringLiteral("Sommerstemne"));
    // Asking for day "06-06" gives only that day's events and its date. An empty day gives both
    // days' events.
    const QString second = resultListText(meet, QStringLiteral("06-06"),
                                          progkat_.filePath(QStringLiteral("dag2.pdf")));
    QVERIFY2(second.contains(QStringLiteral("Spyd - 400g")), qPrintable(second));
    QVERIFY(second.contains(QStringLiteral("06.06.2026")));
    QVERIFY(!second.contains(QStringLiteral("Høyde")));
    const QString all = resultListText(meet, {}, progkat_.filePath(QStringLiteral("alle.pdf")));
    QVERIFY(all.contains(QStringLiteral("Høyde")) && all.contains(QStringLiteral("Spyd")));
    // Reading a day that does not exist fails before any PDF is written, which is why the empty
    // path is never used.
    QVERIFY(resultListText(meet, QStringLiteral("07-06"), {})
                .contains(QStringLiteral("ingen dag 07-06")));
}

void TestMeetPrints::startList() {
    const QString meet = copyFixtureMeet(progkat_.path(), QStringLiteral("Vårstemne"));
    // The start list is sorted before printing, and the check below expects start number order
    // within each class and event.
    Table grid = listetabell(rapportMappefiler(meet, infoOf(meet), {}));
    sorterStartliste(grid);
    const QString pdf = progkat_.filePath(QStringLiteral("start.pdf"));
    QVERIFY(skrivPdf(
                startlisteDokument(startlistelinjer(grid),
                                   {QStringLiteral("Vårstemne på Ås"), QStringLiteral("Startliste"),
                                    QStringLiteral("Ås"), QStringLiteral("05.06.2026")}),
                pdf)
                .ok());
    const QString text = pdfText(pdf);
    QVERIFY2(matches(text, QStringLiteral("G-14 +Høyde")), qPrintable(text));
    QVERIFY(matches(text, QStringLiteral("G-14 +Kule\\s")));
    // The event name is printed without its implement, unlike the result list's "Kule - 4kg".
    QVERIFY(!text.contains(QStringLiteral("4kg"))); // the implement is left out
    QVERIFY(matches(text, QStringLiteral("Startnr +Navn +Klubb")));
    // Within a class and event by start number: 7 before 8.
    QVERIFY(matches(text, QStringLiteral("7 +Geir Gran \\(12\\)[^\\n]*\\n\\s*8 +Håkon Holm")));
}

void TestMeetPrints::participantList() {
    const QString meet = copyFixtureMeet(progkat_.path(), QStringLiteral("Vårstemne"));
    // The participant list is built from every file of the meet folder, yet each athlete is listed
    // only once, with their events and classes stacked below.
    Table grid = listetabell(allFolderFilePaths(meet, infoOf(meet)));
    sorterDeltakarliste(grid);
    const QString pdf = progkat_.filePath(QStringLiteral("deltakar.pdf"));
    QVERIFY(skrivPdf(deltakarlisteDokument(deltakarlinjer(grid),
                                           {QStringLiteral("Vårstemne på Ås"),
                                            QStringLiteral("Deltakerliste"), QStringLiteral("Ås"),
                                            QStringLiteral("05.06.2026")}),
                     pdf)
                .ok());
    const QString text = pdfText(pdf);
    QCOMPARE(text.count(QStringLiteral("Håkon Holm")), 1);
    QVERIFY2(matches(text, QStringLiteral("8 +Håkon Holm \\(12\\) +Høyde +G-14\\s+Kule +G-14\\s+"
                                          "Spyd +G-14")),
             qPrintable(text));
    // Each club heading is followed by the column headings for that club's block.
    QVERIFY(matches(text, QStringLiteral("IL Ask\\s+Startnr +Navn +Øvelser +Klasse")));
}

QTEST_MAIN(TestMeetPrints)
#include "tst_meet_prints.moc"
