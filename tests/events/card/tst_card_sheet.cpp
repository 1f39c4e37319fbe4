/*
 * Checks the card sheet's geometry and the pure helpers around it, without painting anything.
 * SettStartKort turns a client width and height, plus a name-line height for the vertical variant,
 * into a CardSheet. Its Startkort holds each field's rectangle relative to its card, and
 * StartkortPerSide says how many cards fit. The hit tests, box helpers and entry-field placement
 * all take that sheet and add the card's offset on the page. Paging functions map a folder size, a
 * cards-per-page count and a due row to a CardPage range. The text helpers format metres, names,
 * attempt words and attempt-list strings.
 */
#include "events/card/card_hit.h"
#include "events/card/card_paging.h"
#include "events/card/card_sheet.h"
#include "events/card/card_texts.h"
#include "store/folder_grid.h"

#include <QTest>

// QTest calls this overload to print both sides when a QCOMPARE on TFelt fails, and it frees the
// returned text itself.
char *toString(const TFelt &f) {
    return QTest::toString(QStringLiteral("top %1 left %2 width %3 hight %4")
                               .arg(f.top)
                               .arg(f.left)
                               .arg(f.width)
                               .arg(f.hight));
}

// Prints a CardPage as first-last row, e.g. 15-21, in failure messages.
char *toString(const CardPage &p) {
    return QTest::toString(QStringLiteral("%1-%2").arg(p.StartKortFra).arg(p.StartKortTil));
}

namespace {

// Takes its arguments in the TFelt member order used by every expected value below: top, left,
// width, hight.
TFelt felt(int top, int left, int width, int hight) {
    return {top, left, width, hight};
}

// No athlete is inserted at row 0 or row 3, which the name tests rely on for their empty results.
// Ola has no birth year, which gives the empty brackets in his card name.
Table athletes() {
    Table table(FieldColumn::Count, 1);
    table.insertRow(1, {"12", "J-13", "Kari", "Nordmann", "2009", "Krim IL", "", "", "", ""});
    table.insertRow(2, {"14", "J-13", "Ola", "Li", "", "Krim IL", "", "", "", ""});
    return table;
}

} // namespace

class TstCardSheet : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void verticalWidths_data() {
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("cardWidth");
        QTest::addColumn<int>("antalFelt");
        QTest::addColumn<TFelt>("ramme");
        QTest::addColumn<TFelt>("resultat");
        QTest::newRow("1000") << 1000 << 980 << 20 << felt(38, 86, 780, 42)
                              << felt(38, 868, 106, 42);
        QTest::newRow("1220") << 1220 << 1200 << 26 << felt(38, 86, 1014, 42)
                              << felt(38, 1102, 92, 42);
        QTest::newRow("wide") << 2000 << 1200 << 26 << felt(38, 86, 1014, 42)
                              << felt(38, 1102, 92, 42);
        QTest::newRow("600") << 600 << 580 << 10 << felt(38, 86, 390, 42) << felt(38, 478, 96, 42);
        QTest::newRow("no height field")
            << 150 << 130 << 0 << felt(38, 86, 0, 42) << felt(38, 88, 36, 42);
        QTest::newRow("no card") << 15 << 0 << 0 << felt(38, 86, 0, 42) << felt(38, 88, 0, 42);
    }

    // The fields checked after the result do not depend on the width. A height field is 39 x 21,
    // with its three 13-wide attempt boxes on the row below it. The input cursor is 12 x 20, one
    // less than an attempt box each way. The class field takes 80 pixels from left 4, so the frame
    // starts at 4 + 80 + 2 = 86.
    void verticalWidths() {
        QFETCH(int, clientWidth);
        QFETCH(int, cardWidth);
        QFETCH(int, antalFelt);
        QFETCH(TFelt, ramme);
        QFETCH(TFelt, resultat);
        // Only the Startkort layout of the returned CardSheet is compared here.
        const TStartkort k = SettStartKort(CardVariant::Vertical, clientWidth, 700, 18).Startkort;
        QCOMPARE(k.Startkort, felt(10, 10, cardWidth, 85));
        QCOMPARE(k.FListe.AntalFelt, antalFelt);
        QCOMPARE(k.FListe.Ramme, ramme);
        QCOMPARE(k.Resultat, resultat);
        QCOMPARE(k.FListe.HoydeFelt, felt(0, 0, 39, 21));
        QCOMPARE(k.FListe.ForsoksFelt, felt(21, 0, 13, 21));
        QCOMPARE(k.InputForsok.width, 12);
        QCOMPARE(k.InputForsok.hight, 20);
        QCOMPARE(k.Klasse, felt(38, 4, 80, 42));
        QCOMPARE((QList<int>{k.TMarg, k.BMarg, k.VMarg, k.HMarg, k.Avstand}),
                 (QList<int>{2, 8, 10, 10, 3}));
    }

    // The first row of a vertical card in parts of c = W - 20, halves to even.
    void verticalFirstRow_data() {
        // The parts are 10, 32, 24, 18, 8 and 8 per cent of c, and c is the client width less 40.
        // Each field starts 2 past the end of the one before it, beginning at left 4. At c 960 the
        // widths are 96, 307 (from 307.2), 230, 173 (from 172.8), 77 and 77, so the lefts are 4,
        // 102, 411, 643, 818 and 897.
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<QList<TFelt>>("fields"); // Startnr, Navn, Klubb, Ovelse, Notat, Plass
        QTest::newRow("c 960") << 1000 << QList<TFelt>{felt(4, 4, 96, 31),    felt(4, 102, 307, 31),
                                                       felt(4, 411, 230, 31), felt(4, 643, 173, 31),
                                                       felt(4, 818, 77, 31),  felt(4, 897, 77, 31)};
        // 96.5 rounds down to 96; 308.8, 231.6, 173.7, 77.2 to the nearest.
        QTest::newRow("c 965") << 1005 << QList<TFelt>{felt(4, 4, 96, 31),    felt(4, 102, 309, 31),
                                                       felt(4, 413, 232, 31), felt(4, 647, 174, 31),
                                                       felt(4, 823, 77, 31),  felt(4, 902, 77, 31)};
        // 97.5 rounds up to 98, 175.5 up to 176.
        QTest::newRow("c 975") << 1015 << QList<TFelt>{felt(4, 4, 98, 31),    felt(4, 104, 312, 31),
                                                       felt(4, 418, 234, 31), felt(4, 654, 176, 31),
                                                       felt(4, 832, 78, 31),  felt(4, 912, 78, 31)};
    }

    // All six first-row fields share top 4 and height 31 at every tested width, so only lefts and
    // widths move.
    void verticalFirstRow() {
        QFETCH(int, clientWidth);
        QFETCH(QList<TFelt>, fields);
        const TStartkort k = SettStartKort(CardVariant::Vertical, clientWidth, 700, 18).Startkort;
        QCOMPARE((QList<TFelt>{k.Startnr, k.Navn, k.Klubb, k.Ovelse, k.Notat, k.Plass}), fields);
    }

    void horizontalFields_data() {
        // The horizontal card width W is the client width less 20, capped at 1000. Every field is
        // the W 1000 layout scaled by W / 1000, with halves rounded to even. At W 850, Klubb 220
        // becomes 187 and its left 415 becomes 352.75, rounded to 353.
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<QList<TFelt>>("fields");
        // Startnr, Navn, Klubb, Ovelse, Notat, Plass, Klasse, Ramme, Resultat,
        // ResFeltUV, ResFeltMV, VindFelt.
        // A wider window keeps the fields of W 1000.
        const QList<TFelt> w1000{
            felt(4, 10, 95, 31),   felt(4, 110, 300, 31), felt(4, 415, 220, 31),
            felt(4, 640, 180, 31), felt(4, 825, 80, 31),  felt(4, 910, 80, 31),
            felt(38, 10, 80, 42),  felt(38, 95, 750, 42), felt(38, 850, 140, 42),
            felt(49, 95, 125, 31), felt(49, 95, 75, 31),  felt(58, 170, 50, 22)};
        QTest::newRow("W 1000") << 1020 << w1000;
        QTest::newRow("wide") << 1400 << w1000;
        // W 850: 8.5 -> 8, 93.5 -> 94, 42.5 -> 42 (the wind box), 80.75 -> 81.
        QTest::newRow("W 850") << 870
                               << QList<TFelt>{felt(4, 8, 81, 31),     felt(4, 94, 255, 31),
                                               felt(4, 353, 187, 31),  felt(4, 544, 153, 31),
                                               felt(4, 701, 68, 31),   felt(4, 774, 68, 31),
                                               felt(38, 8, 68, 42),    felt(38, 81, 638, 42),
                                               felt(38, 722, 119, 42), felt(49, 81, 106, 31),
                                               felt(49, 81, 64, 31),   felt(58, 145, 42, 22)};
    }

    // Unlike the vertical card, the horizontal one has no top margin and a 16-pixel bottom margin.
    // SettStartKort is called here without a name line, and the card height stays 85 at both
    // tested widths.
    void horizontalFields() {
        QFETCH(int, clientWidth);
        QFETCH(QList<TFelt>, fields);
        const TStartkort k = SettStartKort(CardVariant::Horizontal, clientWidth, 700).Startkort;
        const TFListe &l = k.FListe;
        QCOMPARE((QList<TFelt>{k.Startnr, k.Navn, k.Klubb, k.Ovelse, k.Notat, k.Plass, k.Klasse,
                               l.Ramme, k.Resultat, l.ResFeltUV, l.ResFeltMV, l.VindFelt}),
                 fields);
        QCOMPARE((QList<int>{k.TMarg, k.BMarg, k.VMarg, k.HMarg, k.Avstand}),
                 (QList<int>{0, 16, 10, 10, 3}));
        QCOMPARE(k.Startkort.hight, 85);
    }

    void cardsPerPage_data() {
        // Each card takes 85 pixels plus the 3-pixel gap, 88 in all. The count is what is left
        // after the margins, divided by 88 and rounded down. Vertical: 732 - 18 - 2 - 8 = 704 = 8
        // x 88 gives 8, and one pixel less gives 7. Horizontal: 720 - 16 = 704 gives 8 whatever
        // the name line is. A remainder below 88, negative included, gives 0.
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("nameLine");
        QTest::addColumn<int>("cards");
        QTest::newRow("horizontal 700") << false << 700 << 18 << 7;
        QTest::newRow("horizontal 719") << false << 719 << 0 << 7;
        QTest::newRow("horizontal ignores the name line") << false << 720 << 18 << 8;
        QTest::newRow("vertical 700") << true << 700 << 18 << 7;
        QTest::newRow("vertical 731") << true << 731 << 18 << 7;
        QTest::newRow("vertical 732") << true << 732 << 18 << 8;
        QTest::newRow("vertical without name line") << true << 714 << 0 << 8;
        QTest::newRow("one card") << true << 116 << 18 << 1;
        QTest::newRow("too low") << true << 115 << 18 << 0;
        QTest::newRow("no height") << false << 0 << 0 << 0;
        QTest::newRow("below the margins") << true << 10 << 18 << 0;
    }

    // A fixed client width of 1000 leaves only the height to decide the count.
    void cardsPerPage() {
        QFETCH(bool, vertical);
        QFETCH(int, clientHeight);
        QFETCH(int, nameLine);
        QFETCH(int, cards);
        const auto variant = vertical ? CardVariant::Vertical : CardVariant::Horizontal;
        QCOMPARE(SettStartKort(variant, 1000, clientHeight, nameLine).StartkortPerSide, cards);
    }

    // Width 20 leaves a vertical card 0 wide, and width 5 leaves none horizontally. Either way no
    // card fits, even at height 700.
    void tooNarrowHasNoCard() {
        QCOMPARE(SettStartKort(CardVariant::Vertical, 20, 700, 18).StartkortPerSide, 0);
        QCOMPARE(SettStartKort(CardVariant::Horizontal, 5, 700).StartkortPerSide, 0);
    }

    void paging_data() {
        // pageOfDueAthlete takes the athlete count, cards per page and due row, and returns the
        // fixed page holding that row. For 23 athletes at 7 per page the pages are 1-7, 8-14,
        // 15-21 and 22-23, so row 16 gives 15-21. Row 0 gives the first page and a row past the
        // folder gives the last. No card places or no athletes give the empty range 1-0.
        // previousPage steps back a page but never before row 1, then shows a full page from
        // there: 3-9 goes to 1-7.
        QTest::addColumn<CardPage>("page");
        QTest::addColumn<CardPage>("expected");
        QTest::newRow("due in row 16") << pageOfDueAthlete(23, 7, 16) << CardPage{15, 21};
        QTest::newRow("nobody due") << pageOfDueAthlete(23, 7, 0) << CardPage{1, 7};
        QTest::newRow("due on the last page") << pageOfDueAthlete(23, 7, 23) << CardPage{22, 23};
        QTest::newRow("due past the folder") << pageOfDueAthlete(23, 7, 40) << CardPage{22, 23};
        QTest::newRow("no card fits") << pageOfDueAthlete(23, 0, 16) << CardPage{1, 0};
        QTest::newRow("empty folder") << pageOfDueAthlete(0, 7, 0) << CardPage{1, 0};
        QTest::newRow("first page") << firstPage(23, 7) << CardPage{1, 7};
        QTest::newRow("first page, few") << firstPage(3, 7) << CardPage{1, 3};
        QTest::newRow("next") << nextPage({1, 7}, 23, 7) << CardPage{8, 14};
        QTest::newRow("next to the last") << nextPage({15, 21}, 23, 7) << CardPage{22, 23};
        QTest::newRow("previous") << previousPage({22, 23}, 23, 7) << CardPage{15, 21};
        QTest::newRow("previous of a scrolled page is the whole first page")
            << previousPage({3, 9}, 23, 7) << CardPage{1, 7};
        QTest::newRow("previous of a scrolled page, few athletes")
            << previousPage({2, 5}, 5, 7) << CardPage{1, 5};
        QTest::newRow("last page") << lastPage(23, 7) << CardPage{22, 23};
        QTest::newRow("last page, full") << lastPage(21, 7) << CardPage{15, 21};
        QTest::newRow("last page, no card fits") << lastPage(23, 0) << CardPage{1, 0};
        QTest::newRow("last page, empty") << lastPage(0, 7) << CardPage{1, 0};
        // wheelDown moves both ends one row down but never lets the end pass the folder size, so
        // the page shrinks until it is 23-23. wheelUp moves the start up one row and keeps the old
        // end unless that would exceed the per-page count: 22-23 gives 21-23, but 15-21 gives
        // 14-20.
        QTest::newRow("wheel down") << wheelDown({1, 7}, 23) << CardPage{2, 8};
        QTest::newRow("wheel down shrinks") << wheelDown({17, 23}, 23) << CardPage{18, 23};
        QTest::newRow("wheel down at one card") << wheelDown({23, 23}, 23) << CardPage{23, 23};
        QTest::newRow("wheel up, full") << wheelUp({15, 21}, 7) << CardPage{14, 20};
        QTest::newRow("wheel up grows back") << wheelUp({22, 23}, 7) << CardPage{21, 23};
        QTest::newRow("wheel up at the top") << wheelUp({1, 7}, 7) << CardPage{1, 7};
    }

    // Each paging call already ran when its data row was built, so this slot only compares the two
    // ranges.
    void paging() {
        QFETCH(CardPage, page);
        QFETCH(CardPage, expected);
        QCOMPARE(page, expected);
    }

    // Down to the last card and back up again ends on the first page.
    void wheelRoundTrip() {
        // Thirty steps are more than enough each way. Twenty-two steps down reach 23-23. Going up,
        // six steps grow it back to 17-23 and sixteen more slide it to 1-7, where further steps
        // leave it.
        CardPage page = firstPage(23, 7);
        for (int i = 0; i < 30; ++i)
            page = wheelDown(page, 23);
        QCOMPARE(page, (CardPage{23, 23}));
        for (int i = 0; i < 30; ++i)
            page = wheelUp(page, 7);
        QCOMPARE(page, (CardPage{1, 7}));
    }

    // The status text is first - last av total. An empty folder still prints the 1 - 0 range that
    // the paging functions give for it.
    void statusLine() {
        QCOMPARE(statusText({1, 7}, 23), QStringLiteral("1 - 7 av 23"));
        QCOMPARE(statusText(pageOfDueAthlete(23, 7, 16), 23), QStringLiteral("15 - 21 av 23"));
        QCOMPARE(statusText(firstPage(0, 7), 0), QStringLiteral("1 - 0 av 0"));
        QCOMPARE(statusLinePlace(1000, 760, 13), (StatusLinePlace{687, 910}));
    }

    void pageCards() {
        // cardOf maps a folder row to its card on the page, counted from 1, and gives 0 for any
        // row off the page. rowOf goes the other way: card 3 of 15-21 is row 15 + 3 - 1 = 17.
        const CardPage page{15, 21};
        QCOMPARE(page.cardOf(15), 1);
        QCOMPARE(page.cardOf(21), 7);
        QCOMPARE(page.cardOf(14), 0);
        QCOMPARE(page.cardOf(22), 0);
        QCOMPARE(page.rowOf(3), 17);
    }

    // Vertical sheet 1000 x 700: cards 85 high every 88 pixels from y 2.
    void cardHits_data() {
        // A card owns the pixels from one past its place's top to the end of the gap below it.
        // Card k therefore covers y 2 + (k - 1) x 88 + 1 to 2 + k x 88, so card 1 is y 3..90 and
        // card 2 starts at 91. Only the 7 places that fit count, so y 619 and anything above the
        // window give 0.
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("card");
        QTest::newRow("top margin") << 2 << 0;
        QTest::newRow("first pixel") << 3 << 1;
        QTest::newRow("card bottom") << 87 << 1;
        QTest::newRow("gap below") << 90 << 1;
        QTest::newRow("next card") << 91 << 2;
        QTest::newRow("last card's gap") << 2 + 7 * 88 << 7;
        QTest::newRow("below the last card place") << 3 + 7 * 88 << 0;
        QTest::newRow("above the window") << -5 << 0;
    }

    void cardHits() {
        QFETCH(int, y);
        QFETCH(int, card);
        QCOMPARE(cardAt(SettStartKort(CardVariant::Vertical, 1000, 700, 18), y), card);
    }

    // The list starts at x 96 (10 + 86); boxes are 13 wide; the boxes' band
    // starts below y 61 on the first card (2 + 38 + 21).
    void verticalAttemptHits_data() {
        // Within the list, the x offset picks the height field and the attempt box, and each right
        // edge belongs to its box. So x 109 (96 + 13) is still box 0, and x 135 (96 + 39) is still
        // the first field's box 2. The gap below a card still counts as that card. In the
        // third-card row, x 175 lies 79 past the list start, which falls in field 3 (past 78) and
        // its box 0.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<HeightAttemptHit>("hit");
        QTest::newRow("left of the list") << 50 << 70 << HeightAttemptHit{};
        QTest::newRow("list's left edge") << 96 << 70 << HeightAttemptHit{};
        QTest::newRow("first box") << 97 << 70 << HeightAttemptHit{1, 1, 0};
        QTest::newRow("first box's right edge") << 109 << 70 << HeightAttemptHit{1, 1, 0};
        QTest::newRow("second box") << 110 << 70 << HeightAttemptHit{1, 1, 1};
        QTest::newRow("third box") << 135 << 70 << HeightAttemptHit{1, 1, 2};
        QTest::newRow("second height") << 136 << 70 << HeightAttemptHit{1, 2, 0};
        QTest::newRow("last box") << 96 + 780 << 70 << HeightAttemptHit{1, 20, 2};
        QTest::newRow("right of the list") << 97 + 780 << 70 << HeightAttemptHit{};
        QTest::newRow("on the height field") << 100 << 61 << HeightAttemptHit{};
        QTest::newRow("top of the boxes") << 100 << 62 << HeightAttemptHit{1, 1, 0};
        QTest::newRow("gap below the card") << 100 << 89 << HeightAttemptHit{1, 1, 0};
        QTest::newRow("third card") << 175 << 2 + 2 * 88 + 70 << HeightAttemptHit{3, 3, 0};
        QTest::newRow("below the last card place") << 100 << 700 << HeightAttemptHit{};
    }

    void verticalAttemptHits() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(HeightAttemptHit, hit);
        QCOMPARE(verticalAttemptAt(SettStartKort(CardVariant::Vertical, 1000, 700, 18), x, y), hit);
    }

    // The list starts at x 105 (10 + 95), pitch 125; below y 38 on card 1.
    void horizontalAttemptHits_data() {
        // The boundaries work as in the vertical list: 106 to 230 is attempt 1, 231 starts attempt
        // 2, and six attempts end at 105 + 6 x 125 = 855. The second card starts 88 lower because
        // the horizontal sheet has no top margin. Its x 400 lies in the third pitch, 356 to 480.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<AttemptHit>("hit");
        QTest::newRow("list's left edge") << 105 << 60 << AttemptHit{};
        QTest::newRow("first") << 106 << 60 << AttemptHit{1, 1};
        QTest::newRow("first's right edge") << 230 << 60 << AttemptHit{1, 1};
        QTest::newRow("second") << 231 << 60 << AttemptHit{1, 2};
        QTest::newRow("sixth") << 855 << 60 << AttemptHit{1, 6};
        QTest::newRow("right of the list") << 856 << 60 << AttemptHit{};
        QTest::newRow("list top") << 150 << 38 << AttemptHit{};
        QTest::newRow("below the list top") << 150 << 39 << AttemptHit{1, 1};
        QTest::newRow("second card") << 400 << 88 + 60 << AttemptHit{2, 3};
    }

    void horizontalAttemptHits() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(AttemptHit, hit);
        QCOMPARE(horizontalAttemptAt(SettStartKort(CardVariant::Horizontal, 1020, 700), x, y), hit);
    }

    // First height field of card 1: x strictly between 96 and 135, y between 40 and 61.
    void firstHeightFieldHits_data() {
        // Unlike the attempt lists, this test excludes the field's edges on all four sides. On
        // card 1 only x 97..134 and y 41..60 hit, and the fourth card adds 3 x 88 to y.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("card");
        QTest::newRow("inside") << 110 << 50 << 1;
        QTest::newRow("top-left corner inside") << 97 << 41 << 1;
        QTest::newRow("bottom-right corner inside") << 134 << 60 << 1;
        QTest::newRow("left edge") << 96 << 50 << 0;
        QTest::newRow("right edge") << 135 << 50 << 0;
        QTest::newRow("top edge") << 110 << 40 << 0;
        QTest::newRow("bottom edge") << 110 << 61 << 0;
        QTest::newRow("fourth card") << 110 << 2 + 3 * 88 + 50 << 4;
    }

    void firstHeightFieldHits() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, card);
        QCOMPARE(firstHeightFieldAt(SettStartKort(CardVariant::Vertical, 1000, 700, 18), x, y),
                 card);
    }

    // Note field at W 980: left 818, top 4, 77 x 31; on card 2 x 828..905, y 94..125.
    void noteFieldHits_data() {
        // Like the height field, the note field excludes all four edges. Card 2's offsets are 10 +
        // 818 across and 2 + 88 + 4 down.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("card");
        QTest::newRow("inside") << 850 << 110 << 2;
        QTest::newRow("corner inside") << 829 << 95 << 2;
        QTest::newRow("left edge") << 828 << 110 << 0;
        QTest::newRow("right edge") << 905 << 110 << 0;
        QTest::newRow("top edge") << 850 << 94 << 0;
        QTest::newRow("last row inside") << 850 << 124 << 2;
        QTest::newRow("bottom edge") << 850 << 125 << 0;
    }

    void noteFieldHits() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, card);
        QCOMPARE(noteFieldAt(SettStartKort(CardVariant::Vertical, 1000, 700, 18), x, y), card);
    }

    void noCardPlaceNoHit() {
        // At height 100 no card place exists, so every hit test returns nothing, even at points
        // that hit on a full sheet. The 5-wide horizontal sheet likewise has no cards.
        const CardSheet sheet = SettStartKort(CardVariant::Vertical, 1000, 100, 18);
        QCOMPARE(sheet.StartkortPerSide, 0);
        QCOMPARE(cardAt(sheet, 20), 0);
        QCOMPARE(verticalAttemptAt(sheet, 100, 70), HeightAttemptHit{});
        QCOMPARE(noteFieldAt(sheet, 850, 20), 0);
        const CardSheet flat = SettStartKort(CardVariant::Horizontal, 5, 700);
        QCOMPARE(horizontalAttemptAt(flat, 10, 60), AttemptHit{});
    }

    void boxes() {
        // heightField and attemptBox count the group from 0, so group 1 is the second field, at 96
        // + 39, and attempt 2 adds 2 x 13. cursorBox counts the group from 1 and sits one pixel
        // inside the attempt box. For group 2, attempt 1 on card 1 that gives left 96 + 39 + 13 +
        // 1 = 149, top 2 + 38 + 21 + 1 = 62, size 12 x 20.
        const CardSheet sheet = SettStartKort(CardVariant::Vertical, 1000, 700, 18);
        QCOMPARE(heightField(sheet, 2, 1), felt(90 + 38, 96 + 39, 39, 21));
        QCOMPARE(attemptBox(sheet, 2, 1, 2), felt(90 + 59, 96 + 39 + 26, 13, 21));
        QCOMPARE(cursorBox(sheet, 1, 2, 1), felt(62, 149, 12, 20));
        const CardSheet h = SettStartKort(CardVariant::Horizontal, 1020, 700);
        // On the horizontal sheet attempts count from 0 and step by 125. With the flag set, the
        // result box narrows from 125 to 75, and the wind box sits 170 in and 58 down on the card,
        // shifted by the same pitch.
        QCOMPARE(resultBox(h, 2, 1, true), felt(88 + 49, 10 + 95 + 125, 75, 31));
        QCOMPARE(resultBox(h, 2, 1, false), felt(88 + 49, 10 + 95 + 125, 125, 31));
        QCOMPARE(windBox(h, 2, 5), felt(88 + 58, 10 + 170 + 5 * 125, 50, 22));
    }

    void entryFields() {
        // The first number picks the attempt from 1 and the second the card. Attempt 2 on card 1
        // puts the mark one pixel inside the 75-wide result box, at 10 + 95 + 125 + 1 = 231 and
        // top 49 + 1, and one pixel smaller each way; the wind box shrinks the same way. With the
        // first flag false, the mark spans the 125 pitch less one and no wind box is shown.
        const CardSheet h = SettStartKort(CardVariant::Horizontal, 1020, 700);
        EntryFields f = Flytt_intasting_til_den_som_skal_hoppe(h, 2, 1, true, false, 5);
        QVERIFY(f.markShown && f.windShown);
        QCOMPARE(f.mark, felt(50, 231, 74, 30));
        QCOMPARE(f.wind, felt(59, 306, 49, 21));
        f = Flytt_intasting_til_den_som_skal_hoppe(h, 6, 7, false, false, 5);
        QVERIFY(f.markShown && !f.windShown);
        QCOMPARE(f.mark, felt(6 * 88 + 50, 10 + 95 + 5 * 125 + 1, 124, 30));
        // The mark is hidden for attempt 7 (past six), card 8 (past the 7 places) or card 0. A
        // true second flag hides only the wind, and 0 as the last argument hides the mark.
        QVERIFY(!Flytt_intasting_til_den_som_skal_hoppe(h, 7, 1, true, false, 5).markShown);
        QVERIFY(!Flytt_intasting_til_den_som_skal_hoppe(h, 1, 8, true, false, 5).markShown);
        QVERIFY(!Flytt_intasting_til_den_som_skal_hoppe(h, 1, 0, true, false, 5).markShown);
        QVERIFY(!Flytt_intasting_til_den_som_skal_hoppe(h, 1, 1, true, true, 5).windShown);
        QVERIFY(!Flytt_intasting_til_den_som_skal_hoppe(h, 1, 1, false, false, 0).markShown);
    }

    void metresRule_data() {
        // A text of digits only is read as centimetres and shown as metres with a comma and two
        // decimals, so 5 becomes 0,05. Text with any other character, an existing comma, a leading
        // blank, or no text at all, is shown unchanged.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("145") << "145"
                             << "1,45";
        QTest::newRow("150") << "150"
                             << "1,50";
        QTest::newRow("95") << "95"
                            << "0,95";
        QTest::newRow("one digit") << "5"
                                   << "0,05";
        QTest::newRow("zero") << "0"
                              << "0,00";
        QTest::newRow("pole vault") << "405"
                                    << "4,05";
        QTest::newRow("NM") << "NM"
                            << "NM";
        QTest::newRow("DNS") << "DNS"
                             << "DNS";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("already metres") << "1,45"
                                        << "1,45";
        QTest::newRow("digits and letters") << "12a"
                                            << "12a";
        QTest::newRow("blank") << " 145"
                               << " 145";
    }

    void metresRule() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(metres(text), shown);
    }

    void names() {
        // The card name adds the last two digits of the birth year in brackets, and empty brackets
        // when there is none. The due and ready lines are empty when their flag is false or when
        // the row holds no athlete.
        const Table table = athletes();
        QCOMPARE(cardName(table, 1), QStringLiteral("Kari Nordmann (09)"));
        QCOMPARE(cardName(table, 2), QStringLiteral("Ola Li ()"));
        QCOMPARE(dueNameLine(table, 1, true), QStringLiteral("Kari Nordmann hoppar"));
        QCOMPARE(readyNameLine(table, 2, true), QStringLiteral("Ola Li gjer seg klar"));
        QCOMPARE(dueNameLine(table, 1, false), QString());
        QCOMPARE(readyNameLine(table, 2, false), QString());
        QCOMPARE(dueNameLine(table, 0, true), QString());
        QCOMPARE(readyNameLine(table, 3, true), QString());
    }

    void attemptWords_data() {
        // Tresteg gives hopp but Tresteg uten tilløp gives omgang, while Lengde uten tilløp keeps
        // hopp. So the word is not chosen by the first word of the event name alone.
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("word");
        QTest::newRow("Lengde") << "Lengde"
                                << ". hopp";
        QTest::newRow("Tresteg") << "Tresteg"
                                 << ". hopp";
        QTest::newRow("Lengde uten tilløp") << "Lengde uten tilløp"
                                            << ". hopp";
        QTest::newRow("Kule") << "Kule"
                              << ". støt";
        QTest::newRow("Diskos") << "Diskos"
                                << ". kast";
        QTest::newRow("Slengball") << "Slengball"
                                   << ". kast";
        QTest::newRow("Liten ball") << "Liten ball"
                                    << ". kast";
        QTest::newRow("Vektkast") << "Vektkast"
                                  << ". omgang";
        QTest::newRow("Tresteg uten tilløp") << "Tresteg uten tilløp"
                                             << ". omgang";
    }

    void attemptWords() {
        QFETCH(QString, event);
        QFETCH(QString, word);
        QCOMPARE(attemptWord(event), word);
    }

    void groups() {
        // attemptGroups splits a list of height(marks) pairs. It keeps an empty mark list and
        // drops a last group whose bracket is not closed. In both cases shown, sixAttempts yields
        // exactly six groups: missing attempts are padded with empty groups and a seventh is
        // dropped.
        QCOMPARE(attemptGroups("120(o)125(-)130(xo)135()"),
                 (QList<AttemptGroup>{{"120", "o"}, {"125", "-"}, {"130", "xo"}, {"135", ""}}));
        QCOMPARE(attemptGroups(""), QList<AttemptGroup>{});
        QCOMPARE(attemptGroups("150(o)155(x"), (QList<AttemptGroup>{{"150", "o"}}));
        const QList<AttemptGroup> six = sixAttempts("5,23(+1,2)x()-()");
        QCOMPARE(six.size(), 6);
        QCOMPARE(six[0], (AttemptGroup{"5,23", "+1,2"}));
        QCOMPARE(six[1], (AttemptGroup{"x", ""}));
        QCOMPARE(six[2], (AttemptGroup{"-", ""}));
        QCOMPARE(six[5], AttemptGroup{});
        QCOMPARE(sixAttempts("1(a)2(b)3(c)4(d)5(e)6(f)7(g)").last(), (AttemptGroup{"6", "f"}));
    }
};

// Nothing here paints, so no GUI application object is created.
QTEST_GUILESS_MAIN(TstCardSheet)
#include "tst_card_sheet.moc"
