/*
 * Exercises the print page engine three ways: layOut splits a Document's record bands into pages,
 * PagePainter paints one page onto a QPainter at a given resolution, and skrivPdf writes the whole
 * document to a PDF that is read back through the pdfText, pdfPages and pdfFonts helpers. The
 * layout rows are table-driven: documentOf turns lists of heights and keep-with-next flags into
 * bands, and pagesOf reduces the result to a short string. The remaining tests check where the
 * title and page header land, the pixel colours of painted boxes, per-page PDF text and fonts,
 * ligature-free text, and the failure status of a write that cannot succeed.
 */
#include "reports/print/page_layout.h"
#include "reports/print/page_painter.h"
#include "reports/print/pdf_output.h"
#include "tools/pdf.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Utskrift;

// These declarations let QTest::addColumn and QFETCH carry the height and keep lists as typed data
// columns.
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QList<bool>)

namespace {

// Margins 20 mm and a footer of 17 mm leave a body of exactly 240 mm.
Document documentOf(const QList<double> &heights, const QList<bool> &keep = {}) {
    Document d;
    d.pageFooter.height = 17;
    for (int i = 0; i < heights.size(); ++i) {
        Band band;
        band.height = heights[i];
        band.keepWithNext = i < keep.size() && keep[i];
        // The text box is at least 1 mm tall even on a band of height 0, so a zero-height band
        // still carries content, and the layout row for such bands shows that they are dropped for
        // their height alone.
        band.addText({0, 0, 100, qMax(heights[i], 1.0)}, QStringLiteral("Rad %1").arg(i));
        d.records << band;
    }
    return d;
}

// The pages as lists of record numbers: "0 1|2" is records 0 and 1 on page 1, 2 on page 2.
QString pagesOf(const QList<PageOfBands> &pages) {
    QStringList out;
    for (const PageOfBands &page : pages) {
        QStringList records;
        for (const PlacedBand &b : page.bands)
            records << QString::number(b.record);
        out << records.join(u' ');
    }
    return out.join(u'|');
}

} // namespace

class TestPageEngine : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void layout_data();
    void layout();
    void titleOnlyOnFirstPage();
    void paintsBoxesOnImage();
    void pdfReadBack();
    void namesKeepTheirLetters();
    void pdfToUnwritableFolderFails();
};

void TestPageEngine::layout_data() {
    QTest::addColumn<QList<double>>("heights");
    QTest::addColumn<QList<bool>>("keep");
    QTest::addColumn<QString>("pages");

    QTest::newRow("no records: one empty page") << QList<double>{} << QList<bool>{} << "";
    QTest::newRow("exactly full page") << QList<double>{120, 120} << QList<bool>{} << "0 1";
    // 100 + 100 = 200 mm, and record 2 would end at 250 mm, so it moves whole to page 2.
    QTest::newRow("a record is never split")
        << QList<double>{100, 100, 50} << QList<bool>{} << "0 1|2";
    // Records 0 and 1 fill 230 mm; the 5 mm heading alone would fit, but with its chained 20 mm
    // record it would end at 255 mm, so both move to page 2.
    QTest::newRow("heading kept with its first record")
        << QList<double>{115, 115, 5, 20} << QList<bool>{false, false, true, false} << "0 1|2 3";
    QTest::newRow("heading fits with its record")
        << QList<double>{100, 100, 10, 30} << QList<bool>{false, false, true, false} << "0 1 2 3";
    // The chain of bands 1, 2 and 3 needs 50 mm, and 200 + 50 = 250 mm, so all three start page 2.
    QTest::newRow("two headings chained to a record")
        << QList<double>{200, 10, 10, 30} << QList<bool>{false, true, true, false} << "0|1 2 3";
    // Bands 1 and 2 chained need 300 mm, more than a page, so the chain gives way: 10 + 150 = 160
    // mm fit and band 2 takes the next page.
    QTest::newRow("chain taller than a page breaks where it must")
        << QList<double>{10, 150, 150} << QList<bool>{false, true, false} << "0 1|2";
    // The keep flag on the zero-height band 0 chains nothing, as that band is not placed at all.
    QTest::newRow("bands of height 0 are left out")
        << QList<double>{0, 50, 0, 50} << QList<bool>{true, false, false, false} << "1 3";
    QTest::newRow("a band taller than a page gets a page of its own")
        << QList<double>{10, 300, 10} << QList<bool>{} << "0|1|2";
}

void TestPageEngine::layout() {
    QFETCH(QList<double>, heights);
    QFETCH(QList<bool>, keep);
    QFETCH(QString, pages);
    const QList<PageOfBands> laidOut = layOut(documentOf(heights, keep));
    QCOMPARE(pagesOf(laidOut), pages);
    // Every band must start at or below the body top and end within 240 mm, with 1e-9 allowed for
    // summed doubles; a band alone on its page or taller than the body is exempt. b.record indexes
    // the heights list directly, as documentOf adds records in that order.
    for (const PageOfBands &page : laidOut)
        for (const PlacedBand &b : page.bands)
            QVERIFY(b.top >= 0 && (b.top + heights[b.record] <= 240 + 1e-9 ||
                                   page.bands.size() == 1 || heights[b.record] > 240));
}

// Band 0 fits in the 190 mm of page 1 but 100 + 100 would not, so bands 1 and 2 share page 2 in
// 200 of its 230 mm. Tops count from the body top: on page 1 the header sits under the 40 mm title
// and the first band under the 10 mm header, at 50; later pages have no title.
void TestPageEngine::titleOnlyOnFirstPage() {
    Document d = documentOf({100, 100, 100});
    d.reportTitle.height = 40;
    d.pageHeader.height = 10;
    const QList<PageOfBands> pages = layOut(d);
    // 240 - 40 - 10 = 190 on the first page, 230 on the others.
    QCOMPARE(pagesOf(pages), QStringLiteral("0|1 2"));
    QVERIFY(pages[0].withTitle);
    QVERIFY(!pages[1].withTitle);
    QCOMPARE(pages[0].headerTop, 40.0);
    QCOMPARE(pages[0].bands[0].top, 50.0);
    QCOMPARE(pages[1].headerTop, 0.0);
    QCOMPARE(pages[1].bands[0].top, 10.0);
}

// Band coordinates are in mm inside the 10 mm margins, so the filled box covers 10 to 60 by 10 to
// 30 mm of the page and the framed one starts at x = 70 mm; pixels are mm times dpi / 25.4, so A4
// is round(793.7) = 794 pixels wide.
void TestPageEngine::paintsBoxesOnImage() {
    Document d;
    d.page.margins = {10, 10, 10, 10};
    Band band;
    band.height = 30;
    Box &filled = band.addText({0, 0, 50, 20}, QString());
    filled.background = Qt::red;
    Box &framed = band.addText({60, 0, 50, 20}, QStringLiteral("ÆØÅ"), {Skrift::Sans, 30, true},
                               Qt::AlignCenter);
    framed.frame.width = 1;
    d.records << band;

    const double dpi = 96;
    QImage image(qRound(210 * dpi / 25.4), qRound(297 * dpi / 25.4), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PagePainter pages(painter, d, dpi);
    QCOMPARE(pages.pageCount(), 1);
    pages.paintPage(0);
    painter.end();

    auto at = [&](double xMm, double yMm) {
        return image.pixelColor(qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4));
    };
    QCOMPARE(at(35, 20), QColor(Qt::red));   // inside the fill (margin 10 + 25, 10 + 10)
    QCOMPARE(at(5, 5), QColor(Qt::white));   // the margin stays blank
    QCOMPARE(at(70, 10), QColor(Qt::black)); // the frame's top edge
    int inked = 0;                           // the text in the framed box
    // This 40 by 10 mm window lies inside the framed box, clear of its edges, so dark pixels there
    // come from the centred text; the count is printed if the check fails.
    for (int x = qRound(75 * dpi / 25.4); x < qRound(115 * dpi / 25.4); ++x)
        for (int y = qRound(15 * dpi / 25.4); y < qRound(25 * dpi / 25.4); ++y)
            inked += image.pixelColor(x, y).lightness() < 128;
    QVERIFY2(inked > 50, qPrintable(QString::number(inked)));
}

// Copied or searched, a printed name reads as it was typed: "fi", "ff" and "fl" are
// letters of their own, not one ligature glyph, in every font of the lists.
void TestPageEngine::namesKeepTheirLetters() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("namn.pdf"));
    const QString names = QStringLiteral("Sofie Steffi Grefle Affleck");
    Document d;
    const Font fonts[] = {
        {}, {Skrift::Sans, 10, true}, {Skrift::Serif, 19, true}, {Skrift::Serif, 11, false, true}};
    for (const Font &font : fonts) {
        Band band;
        band.height = 12;
        band.addText({0, 0, 170, 12}, names, font);
        d.records << band;
    }
    QVERIFY(skrivPdf(d, path).ok());
    const QString text = pdfText(path);
    QCOMPARE(text.count(names), 4);
    // The three code points are the Unicode ligature characters for the letter pairs named above.
    for (QChar ligature : {QChar(0xFB00), QChar(0xFB01), QChar(0xFB02)})
        QVERIFY(!text.contains(ligature));
}

void TestPageEngine::pdfReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.pdf"));
    Document d;
    d.title = QStringLiteral("Prøve");
    d.reportTitle.height = 15;
    d.reportTitle.addText({0, 0, 170, 15}, QStringLiteral("Vårstemne på Ås"),
                          {Skrift::Serif, 20, true}, Qt::AlignCenter);
    d.pageFooter = standardFooter(d.page);
    for (int i = 1; i <= 60; ++i) {
        Band band;
        band.height = 10;
        band.addText({0, 0, 80, 10}, QStringLiteral("Ærlige Øyvind Åsen %1").arg(i));
        // The second column prints i and then i % 100 padded to two digits, so row 7 reads "7,07";
        // being right-aligned, it is matched below with any number of spaces before it.
        band.addText({80, 0, 30, 10},
                     QStringLiteral("%1,%2").arg(i).arg(i % 100, 2, 10, QChar('0')), {},
                     Qt::AlignRight | Qt::AlignVCenter);
        d.records << band;
    }
    QVERIFY(skrivPdf(d, path).ok());

    QCOMPARE(pdfPages(path), 3); // 257 - 8 - 15 = 234 mm hold 23 rows, then 24 a page
    // Pages are split on form-feed characters. 23 rows on page 1 and 24 on page 2 take the list to
    // row 47, leaving 13 for page 3, and the checks below test both boundaries.
    const QStringList pages = pdfText(path).split(u'\f');
    QVERIFY(pages[0].contains(QStringLiteral("Vårstemne på Ås")));
    QVERIFY(!pages[1].contains(QStringLiteral("Vårstemne")));
    QVERIFY(pages[0].contains(QStringLiteral("Side 1 av 3")));
    QVERIFY(pages[2].contains(QStringLiteral("Side 3 av 3")));
    QVERIFY(pages[0].contains(QStringLiteral("Ærlige Øyvind Åsen 23")));
    QVERIFY(!pages[0].contains(QStringLiteral("Åsen 24 ")));
    QVERIFY(pages[1].contains(QStringLiteral("Ærlige Øyvind Åsen 24")));
    QVERIFY(pages[1].contains(QStringLiteral("Ærlige Øyvind Åsen 47")));
    QVERIFY(!pages[1].contains(QStringLiteral("Åsen 48 ")));
    QVERIFY(pages[2].contains(QStringLiteral("Ærlige Øyvind Åsen 60")));
    QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("Åsen 7 +7,07"))));

    const QString fonts = pdfFonts(path);
    QVERIFY2(fonts.contains(QStringLiteral("DejaVuSans")), qPrintable(fonts));
    QVERIFY2(fonts.contains(QStringLiteral("DejaVuSerif-Bold")), qPrintable(fonts));
    for (const QString &line : fonts.split(u'\n').mid(2))
        if (!line.trimmed().isEmpty())
            QVERIFY2(line.contains(QStringLiteral(" yes ")), qPrintable(line)); // embedded
}

void TestPageEngine::pdfToUnwritableFolderFails() {
    // The path lies in a folder that does not exist under /proc, where no file can be made, so the
    // write fails and its message must name the full path.
    const Status s = skrivPdf(documentOf({10}), QStringLiteral("/proc/ingen/liste.pdf"));
    QVERIFY(!s.ok());
    QVERIFY(
        s.message.startsWith(QStringLiteral("Kunne ikke lagre PDF-filen /proc/ingen/liste.pdf.")));
}

// QTEST_MAIN rather than the GUI-less variant, since painting text needs the fonts of a GUI
// application.
QTEST_MAIN(TestPageEngine)
#include "tst_page_engine.moc"
