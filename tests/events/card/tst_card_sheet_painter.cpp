/*
 * Paints the card sheet into a 1000 x 700 image and checks the pixels. Sheet bundles a layout from
 * SettStartKort, a nine-athlete folder, the first page of that folder and a CardSheetLook. Each
 * paint call builds a fresh CardSheetPainter, so a test can draw the whole sheet, change the
 * table, look or page, and then draw single cells on top. The checks compare images before and
 * after a call, bound the changed pixels to a cell's box, or count pixels passing a colour test
 * inside a field taken from the same layout.
 */
#include "events/card/card_sheet_painter.h"
#include "store/folder_grid.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Nine athletes; the first seven fill a 1000 x 700 vertical window.
Table folder() {
    // Rows are appended after the table's first row, so the athletes sit in rows 1 to 9. Row 2's
    // note is the only one among the seven rows on the first page; row 9's note falls on the next
    // page.
    const QList<QStringList> rows{
        {"101", "J-13", "Kari", "Nordmann", "2011", "Krim IL", "", "", "120(o)125(xo)130(xxo)135()",
         ""},
        {"102", "J-13", "Ingrid", "Haugen", "2011", "Tromsø IL", "", "", "120(-)125(o)135()",
         "Skadet fot"},
        {"103", "J-13", "Sofie", "Berg", "2012", "IL Gneist", "", "130", "120(o)130(o)135(xxx)",
         ""},
        {"104", "J-14", "Nora", "Dahl", "2010", "Krim IL", "", "", "120(o)125(o)130(xo)135(x)", ""},
        {"105", "J-13", "Emma", "Lie", "2011", "Fana IL", "", "NM", "120(xxx)", ""},
        {"106", "J-13", "Maja", "Strand", "2011", "Krim IL", "", "DNS", "", ""},
        {"107", "J-14", "Thea", "Moen", "2010", "Sandnes IL", "", "95", "90(o)95(o)100(xxx)", ""},
        {"108", "J-13", "Ella", "Aas", "2011", "Krim IL", "", "", "135()", ""},
        {"109", "J-13", "Ida", "Vik", "2011", "Krim IL", "", "", "135()", "Notat"}};
    Table table(FieldColumn::Count, 1);
    for (const QStringList &row : rows)
        table.insertRow(table.rowCount(), row);
    return table;
}

// Member order matters: page is initialised from layout and table, which are declared and
// therefore built before it. The table's row count less its first row gives the athlete count.
struct Sheet {
    CardSheet layout;
    Table table = folder();
    CardPage page;
    CardSheetLook look;

    // Every sheet is 1000 wide with an 18-pixel name line, so only the variant and the height vary
    // between tests.
    explicit Sheet(CardVariant variant = CardVariant::Vertical, int height = 700)
        : layout(SettStartKort(variant, 1000, height, 18)),
          page(firstPage(table.rowCount() - 1, layout.StartkortPerSide)) {
        look.ovelse = variant == CardVariant::Vertical ? "Høyde" : "Lengde";
    }

    // Each draw starts from the same magenta image, so two draws of unchanged state can be
    // compared pixel for pixel.
    QImage blank() const {
        QImage image(1000, 700, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        return image;
    }

    // Paints the whole sheet over the full image. Calling it again after changing the table or
    // look gives a fresh reference to compare against.
    QImage draw() const {
        QImage image = blank();
        paint(image, [](CardSheetPainter &p) { p.Fyll_Startkort_i_mappe({0, 0, 1000, 700}); });
        return image;
    }

    // The QPainter ends when it goes out of scope at the end of this call, so the image holds
    // every stroke once paint returns. Each call wraps the current layout, table, page and look.
    template <class F> void paint(QImage &image, F &&f) const {
        QPainter painter(&image);
        CardSheetPainter sheetPainter(painter, layout, table, page, look);
        f(sheetPainter);
    }
};

// Reorders to QRect's left, top, width, height; TFelt stores top first.
QRect rectOf(const TFelt &f) {
    return {f.left, f.top, f.width, f.hight};
}

// The bounds of every pixel of `area` where the two images differ.
QRect changed(const QImage &a, const QImage &b, const QRect &area = {0, 0, 1000, 700}) {
    // Starts as a null QRect, which the union ignores, so identical images give an empty rectangle
    // and one differing pixel gives a 1 x 1 rectangle.
    QRect all;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                all |= QRect(x, y, 1, 1);
    return all;
}

// Walks the area inclusively, row by row, and counts the pixels for which the test is true.
int count(const QImage &image, const QRect &area, const std::function<bool(QColor)> &test) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Red means red above 200 with green and blue both under 100; dark means HSL lightness under 100.
bool reddish(QColor c) {
    return c.red() > 200 && c.green() < 100 && c.blue() < 100;
}
bool dark(QColor c) {
    return c.lightness() < 100;
}

} // namespace

class TstCardSheetPainter : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The cursor box is 12 x 20, so all 240 of its pixels must be the cursor colour. The four
    // probe points sit just outside that fill: one left of the box, one above it, and one each at
    // right() and bottom(). Since every pixel of rectOf(box) is filled, right() and bottom() must
    // lie past the fill's last column and row.
    void cursorIsYellowInItsBox() {
        Sheet sheet;
        QImage image = sheet.draw();
        sheet.paint(image, [](CardSheetPainter &p) { p.drawCursor(1, 4, 0); });
        const TFelt box = cursorBox(sheet.layout, 1, 4, 0);
        QCOMPARE(box.width * box.hight, 240);
        QCOMPARE(count(image, rectOf(box), [](QColor c) { return c == cursorColour(); }), 240);
        // The box's outline stays black all round.
        for (const QPoint &edge :
             {QPoint(box.left - 1, box.top + 5), QPoint(box.right(), box.top + 5),
              QPoint(box.left + 5, box.top - 1), QPoint(box.left + 5, box.bottom())})
            QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
    }

    // A cell drawn alone touches nothing but its own box, and drawing it again
    // in the card colour gives back the sheet exactly.
    void singleCellRedraw_data() {
        // Groups count from 1 here. Group 4 of row 1 is the empty 135() group, and group 3 is
        // 130(xxo), whose attempt 1 holds an x. Row 7's group 3 is 100(xxx), on the last card of
        // the page.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("attempt");
        QTest::newRow("empty box") << 1 << 4 << 0;
        QTest::newRow("box with a mark") << 1 << 3 << 1;
        QTest::newRow("last card") << 7 << 3 << 2;
    }

    void singleCellRedraw() {
        QFETCH(int, row);
        QFETCH(int, group);
        QFETCH(int, attempt);
        // Both card colours are tried, since eraseCursor must repaint the box exactly as the card
        // was drawn for the image to match the earlier one again.
        for (const QColor &colour : {inputCardColour(), correctionCardColour()}) {
            Sheet sheet;
            sheet.look.Kortfarge = colour;
            const QImage before = sheet.draw();
            QImage image = before;
            sheet.paint(image, [&](CardSheetPainter &p) { p.drawCursor(row, group, attempt); });
            const QRect box = rectOf(cursorBox(sheet.layout, row, group, attempt));
            QVERIFY(!changed(before, image).isEmpty());
            QVERIFY(box.contains(changed(before, image)));
            sheet.paint(image, [&](CardSheetPainter &p) { p.eraseCursor(row, group, attempt); });
            QCOMPARE(image, before);
        }
    }

    // A row whose card is not on the page, or a group without a height field,
    // draws nothing.
    void cellsOffThePage() {
        // Rows 8 and 9 are past the seven cards of the first page, and row 0 holds no athlete.
        // Group 21 is past the 20 height fields of a 1000-wide card. blankHeight counts groups
        // from 0, so its group 20 is one past the last field.
        Sheet sheet;
        const QImage before = sheet.draw();
        QImage image = before;
        sheet.paint(image, [](CardSheetPainter &p) {
            p.drawCursor(8, 1, 0);
            p.drawCursor(1, 21, 0);
            p.fillAttemptBox(0, 1, 0, Qt::yellow);
            p.writeMark("x", 8, Qt::yellow, 0, 1);
            p.drawResult(9, Qt::yellow);
            p.blankHeight(1, 20, Qt::yellow);
        });
        QCOMPARE(image, before);
    }

    void writtenMarkStaysInItsBox() {
        Sheet sheet;
        const QImage before = sheet.draw();
        QImage image = before;
        // writeMark takes the text, row, colour, attempt and group. Those values match
        // cursorBox(1, 4, 0), so the x lands in the empty 135 box.
        sheet.paint(image, [](CardSheetPainter &p) { p.writeMark("x", 1, Qt::yellow, 0, 4); });
        const QRect box = rectOf(cursorBox(sheet.layout, 1, 4, 0));
        QVERIFY(box.contains(changed(before, image)));
        QVERIFY(count(image, box, dark) > 0);
    }

    void heightAndResultCells() {
        Sheet sheet;
        const QImage before = sheet.draw();
        QImage image = before;
        // blankHeight changes the field but keeps its top and left outline, hence the rectangle
        // shrunk by one at the top-left. Row 2's first group is 120, so writing 120 back restores
        // the drawn sheet exactly.
        sheet.paint(image, [](CardSheetPainter &p) { p.blankHeight(2, 0, Qt::yellow); });
        const TFelt field = heightField(sheet.layout, 2, 0);
        QCOMPARE(changed(before, image), rectOf(field).adjusted(1, 1, 0, 0));
        sheet.paint(image, [](CardSheetPainter &p) { p.writeHeight(2, 0, "120"); });
        QCOMPARE(image, before);

        // A result appears only in the lower part of the field; the caption stays.
        sheet.table.setCell(1, FieldColumn::Resultat, "130");
        sheet.paint(image, [](CardSheetPainter &p) { p.drawResult(1, inputCardColour()); });
        const TFelt result = sheet.layout.onCard(1, sheet.layout.Startkort.Resultat);
        // The lower band runs from 3 pixels above the field's middle down to its bottom, starting
        // just past the left outline.
        const QRect lower(result.left + 1, result.top + result.hight / 2 - 3, result.width - 1,
                          result.hight / 2 + 3);
        QVERIFY(lower.contains(changed(before, image)));
        QVERIFY(count(image, lower, dark) > 0);
        // A result drawn alone must match a full draw of the changed table. Clearing the result
        // and drawing again then gives back the original sheet.
        QCOMPARE(image, sheet.draw());
        sheet.table.setCell(1, FieldColumn::Resultat, "");
        sheet.paint(image, [](CardSheetPainter &p) { p.drawResult(1, inputCardColour()); });
        QCOMPARE(image, before);
    }

    void noteIsRed() {
        Sheet sheet;
        const QImage image = sheet.draw();
        const auto note = [&](int k) {
            return rectOf(sheet.layout.onCard(k, sheet.layout.Startkort.Notat));
        };
        // Only row 2 on the first page has a note, so every red pixel in the image must lie inside
        // card 2's note field.
        QVERIFY(count(image, note(2), reddish) > 20);
        QCOMPARE(count(image, note(1), reddish), 0);
        // Nothing else on the sheet is red.
        QCOMPARE(count(image, image.rect(), reddish), count(image, note(2), reddish));
    }

    // In correction mode cards and fields are light grey, in input mode white.
    void correctionModeGreysTheCards() {
        Sheet sheet;
        // The three probes sit inside card 3's Navn field, one pixel left of that field on the
        // card, and inside an attempt box. The fourth probe lies below the seven card places,
        // which end at y 618.
        const TFelt navn = sheet.layout.onCard(3, sheet.layout.Startkort.Navn);
        const QPoint inField(navn.right() - 5, navn.bottom() - 3);
        const QPoint betweenFields(navn.left - 1, navn.top + 10);
        const QPoint attemptBoxInside(cursorBox(sheet.layout, 3, 10, 1).left + 1,
                                      cursorBox(sheet.layout, 3, 10, 1).top + 1);
        const QPoint outside(500, 695);
        QImage image = sheet.draw();
        for (const QPoint &p : {inField, betweenFields, attemptBoxInside})
            QCOMPARE(image.pixelColor(p), inputCardColour());
        QCOMPARE(image.pixelColor(outside), sheet.look.background);

        sheet.look.Kortfarge = correctionCardColour();
        image = sheet.draw();
        for (const QPoint &p : {inField, betweenFields, attemptBoxInside})
            QCOMPARE(image.pixelColor(p), QColor(240, 240, 240));
        QCOMPARE(image.pixelColor(outside), sheet.look.background);
        // The whole image is checked, not only the probes, so outlines and field backgrounds are
        // covered too.
        QVERIFY(count(image, image.rect(), [](QColor c) { return c == Qt::white; }) == 0);
    }

    // Only the rows of the page get cards, and never more than fit.
    // A name or club longer than its field is written smaller, whole, within the field:
    // the field's last pixels stay clear instead of the text running off its edge.
    void longNamesFitTheirFields_data() {
        // Each row pairs a table column with the TStartkort member holding its field, so one test
        // body covers both texts.
        QTest::addColumn<int>("kolonne");
        QTest::addColumn<TFelt TStartkort::*>("felt");
        QTest::newRow("name") << int(FieldColumn::Etternamn) << &TStartkort::Navn;
        QTest::newRow("club") << int(FieldColumn::Klubb) << &TStartkort::Klubb;
    }
    // The ink probe covers the left half of the field. The clear probe is a 3 x 12 strip a few
    // pixels inside right(), centred on the field's middle, where text running off the edge would
    // show. Ink here means lightness under 128.
    void longNamesFitTheirFields() {
        QFETCH(int, kolonne);
        QFETCH(TFelt TStartkort::*, felt);
        Sheet sheet(CardVariant::Horizontal);
        sheet.table.setCell(1, kolonne,
                            "Fjellheim-Sørensen Østerbø Idrettslaget Friidrett og Turn");
        const QImage image = sheet.draw();
        const TFelt f = sheet.layout.onCard(1, sheet.layout.Startkort.*felt);
        const auto blekk = [&](const QRect &r) {
            return count(image, r, [](QColor c) { return c.lightness() < 128; });
        };
        const int midt = f.top + f.hight / 2;
        QVERIFY(blekk(QRect(f.left + 10, f.top + 2, f.width / 2, f.hight - 3)) > 0);
        QCOMPARE(blekk(QRect(f.right() - 4, midt - 6, 3, 12)), 0);
    }

    void cardsOfThePage() {
        // Page 8-9 draws rows 8 and 9 on card places 1 and 2 and leaves place 3 as background.
        // Page 1-9 asks for nine cards but only seven fit, so nothing is painted from the top of
        // an eighth place down.
        Sheet sheet;
        sheet.page = {8, 9};
        const QImage image = sheet.draw();
        const auto onCard = [&](int k) {
            const TFelt navn = sheet.layout.onCard(k, sheet.layout.Startkort.Navn);
            return image.pixelColor(navn.right() - 5, navn.bottom() - 3);
        };
        QCOMPARE(onCard(1), inputCardColour());
        QCOMPARE(onCard(2), inputCardColour());
        QCOMPARE(onCard(3), sheet.look.background);

        sheet.page = {1, 9};
        const QImage all = sheet.draw();
        QCOMPARE(sheet.layout.StartkortPerSide, 7);
        const int below = sheet.layout.cardTop(8);
        QCOMPARE(count(all, QRect(0, below, 1000, 700 - below),
                       [&](QColor c) { return c != sheet.look.background; }),
                 0);
    }

    void noCardPlaceDrawsOnlyTheBackground() {
        // With no card place, every pixel still becomes background, so the painter covers the
        // magenta start even when it has no card to draw.
        Sheet sheet(CardVariant::Vertical, 100);
        QCOMPARE(sheet.layout.StartkortPerSide, 0);
        sheet.page = {1, 9};
        const QImage image = sheet.draw();
        QCOMPARE(count(image, image.rect(), [&](QColor c) { return c != sheet.look.background; }),
                 0);
    }

    // Height groups past the last height field are left off the card.
    void groupsPastTheListAreCut() {
        // A 400-wide window leaves room for 5 height fields. The two groups past the fifth must
        // then add nothing: seven groups draw the same sheet as five.
        Sheet sheet;
        sheet.layout = SettStartKort(CardVariant::Vertical, 400, 700, 18);
        QCOMPARE(sheet.layout.Startkort.FListe.AntalFelt, 5);
        sheet.table.setCell(1, FieldColumn::Lister, "100(o)105(o)110(o)115(o)120(o)125(o)130(xxx)");
        const QImage cut = sheet.draw();
        sheet.table.setCell(1, FieldColumn::Lister, "100(o)105(o)110(o)115(o)120(o)");
        QCOMPARE(cut, sheet.draw());
    }

    void horizontalWindBoxes() {
        // Row 1's list gives attempt 0 a mark with wind, attempt 1 an x and attempt 2 a dash, and
        // leaves attempt 3 empty. With Noterevind on, the wind box gets a black left edge and dark
        // text. With it off, the box's left and top edges show the card colour instead.
        Sheet sheet(CardVariant::Horizontal);
        sheet.look.Noterevind = true;
        sheet.table.setCell(1, FieldColumn::Lister, "5,23(+1,2)x()-()()()()");
        const TFelt resultWithWind = resultBox(sheet.layout, 1, 0, true);
        const TFelt wind = windBox(sheet.layout, 1, 0);
        QImage image = sheet.draw();
        QCOMPARE(image.pixelColor(wind.left, wind.top + 10), QColor(Qt::black));
        QVERIFY(count(image, rectOf(wind).adjusted(1, 1, 0, 0), dark) > 0);
        QVERIFY(count(image, rectOf(resultWithWind).adjusted(1, 1, 0, 0), dark) > 0);
        // Attempts without a mark stay empty.
        QCOMPARE(
            count(image, rectOf(resultBox(sheet.layout, 1, 3, true)).adjusted(1, 1, 0, 0), dark),
            0);

        sheet.look.Noterevind = false;
        image = sheet.draw();
        QCOMPARE(image.pixelColor(wind.left, wind.top + 10), inputCardColour());
        QCOMPARE(image.pixelColor(wind.left + wind.width / 2, wind.top), inputCardColour());
    }

    void horizontalCardsAreWhite() {
        // The correction colour leaves the horizontal card's Navn field in the input colour, and
        // the card's top edge is drawn in green.
        Sheet sheet(CardVariant::Horizontal);
        sheet.look.Kortfarge = correctionCardColour();
        const QImage image = sheet.draw();
        const TFelt navn = sheet.layout.onCard(1, sheet.layout.Startkort.Navn);
        QCOMPARE(image.pixelColor(navn.right() - 5, navn.bottom() - 3), inputCardColour());
        const TFelt card = sheet.layout.card(1);
        QCOMPARE(image.pixelColor(card.left + card.width / 2, card.top), QColor(0, 128, 0));
    }

    // Each card shows the event text of its own class.
    void horizontalEventTextPerClass() {
        // Only rows 4 and 7 are J-14, and their cards sit in places 4 and 7 of the first page. So
        // only those cards differ from the plain draw, and only inside their Ovelse field. The
        // J-13 cards get the same Lengde text and stay unchanged.
        Sheet sheet(CardVariant::Horizontal);
        const QImage plain = sheet.draw();
        sheet.look.eventText = [](const QString &klasse) {
            return klasse == "J-14" ? QStringLiteral("Lengde 14") : QStringLiteral("Lengde");
        };
        const QImage image = sheet.draw();
        for (int k = 1; k <= 7; ++k) {
            const QRect diff = changed(plain, image, rectOf(sheet.layout.card(k)));
            const bool j14 = sheet.table.cell(k, FieldColumn::Klasse) == "J-14";
            QCOMPARE(diff.isEmpty(), !j14);
            QVERIFY(diff.isEmpty() ||
                    rectOf(sheet.layout.onCard(k, sheet.layout.Startkort.Ovelse)).contains(diff));
        }
    }
};

// Painting text into a QImage needs an application object with GUI support, which QTEST_MAIN
// creates.
QTEST_MAIN(TstCardSheetPainter)
#include "tst_card_sheet_painter.moc"
