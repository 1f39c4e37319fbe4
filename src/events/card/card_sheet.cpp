/*
 * Lays out a start card in integer pixels for a client width and counts how many cards fit the
 * client height. The vertical layout splits the card width into percentage-sized fields plus a run
 * of height fields, each over three attempt boxes. The horizontal layout places fields at
 * per-mille positions and result slots one pitch apart. The box functions turn card-relative
 * rectangles into window rectangles for card k through CardSheet::onCard, and the entry-field
 * function places the editors inside those boxes' outlines.
 */
#include "events/card/card_sheet.h"

#include <algorithm>

namespace {

// num / den rounded to the nearest integer, exact halves to the even neighbour.
int roundHalfEven(long long num, long long den) {
    // Integer division truncates towards zero, so a negative remainder is moved into 0..den-1 to
    // get the floor. For -7 / 2 that gives q = -4 and r = 1, and the tie then stays at the even
    // -4; 25 / 10 gives 2 and 35 / 10 gives 4. den must be positive.
    long long q = num / den;
    long long r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        q += 1;
    return int(q);
}

// Card height and the two rows of fields, from fractions of the height 85:
// top 0.05 and height 0.36, top 0.45 and height 0.5.
constexpr int CardHeight = 85;
// 0.05 x 85 = 4.25 rounds to 4, 0.36 x 85 = 30.6 to 31, 0.45 x 85 = 38.25 to 38, and 0.5 x 85 =
// 42.5 to the even 42.
constexpr int FirstRowTop = 4;
constexpr int FirstRowHeight = 31;
constexpr int SecondRowTop = 38;
constexpr int SecondRowHeight = 42;

// Vertical attempt list: a height field over three attempt boxes.
constexpr int HeightFieldWidth = 39;
constexpr int AttemptBoxWidth = 13;

TFelt firstRow(int left, int width) {
    return {FirstRowTop, left, width, FirstRowHeight};
}
TFelt secondRow(int left, int width) {
    return {SecondRowTop, left, width, SecondRowHeight};
}

int cardsPerPage(int room, int pitch) {
    return std::max(0, room / pitch);
}

void setMargins(TStartkort &k, int top, int bottom) {
    k.TMarg = top;
    k.BMarg = bottom;
    k.VMarg = 10;
    k.HMarg = 10;
    k.Avstand = 3;
}

TStartkort verticalLayout(int clientWidth) {
    TStartkort k;
    setMargins(k, 2, 8);
    // For a client width of 820, w = 800 and c = 780, so a = 78, f = 250, g = 187, h = 140, l = 62
    // and q = 525. The first row then runs from 4 to 793, with 2-pixel gaps between fields.
    const int w = std::max(0, std::min(clientWidth - 20, 1200));
    k.Startkort = {10, 10, w, CardHeight};
    const int c = w - 20;
    const int a = roundHalfEven(c, 10);
    const int f = roundHalfEven(32LL * c, 100);
    const int g = roundHalfEven(24LL * c, 100);
    const int h = roundHalfEven(18LL * c, 100);
    const int l = roundHalfEven(8LL * c, 100);
    const int q = a + f + g + 10;
    k.Startnr = firstRow(4, a);
    k.Navn = firstRow(a + 6, f);
    k.Klubb = firstRow(a + f + 8, g);
    k.Ovelse = firstRow(q, h);
    k.Notat = firstRow(q + h + 2, l);
    k.Plass = firstRow(q + h + l + 4, l);
    k.Klasse = secondRow(4, 80);

    TFListe &list = k.FListe;
    // With w = 800 there are (800 - 180) / 39 = 15 height fields. The list runs from 86 to 671,
    // and the result field starts at 673 and is 121 wide.
    list.AntalFelt = std::max(0, (w - 180) / HeightFieldWidth);
    const int listLeft = k.Klasse.right() + 2;
    list.Ramme = secondRow(listLeft, list.AntalFelt * HeightFieldWidth);
    const int half = SecondRowHeight / 2;
    list.HoydeFelt = {0, 0, HeightFieldWidth, half};
    // The attempt boxes fill the lower half under their height field; three boxes of 13 pixels
    // make exactly the field's 39.
    list.ForsoksFelt = {half, 0, AttemptBoxWidth, half};
    const int resultLeft = list.Ramme.right() + 2;
    k.Resultat = secondRow(resultLeft, std::max(0, w - resultLeft - 6));
    k.InputForsok = {0, 0, 12, 20};
    return k;
}

TStartkort horizontalLayout(int clientWidth) {
    TStartkort k;
    setMargins(k, 0, 16);
    const int w = std::max(0, std::min(clientWidth - 20, 1000));
    k.Startkort = {10, 10, w, CardHeight};
    auto part = [w](int perThousand) { return roundHalfEven(1LL * perThousand * w, 1000); };
    const int e = part(95);
    const int h = part(80);
    k.Startnr = firstRow(part(10), e);
    k.Navn = firstRow(part(110), part(300));
    k.Klubb = firstRow(part(415), part(220));
    k.Ovelse = firstRow(part(640), part(180));
    k.Notat = firstRow(part(825), h);
    k.Plass = firstRow(part(910), h);
    k.Klasse = secondRow(part(10), h);
    k.Resultat = secondRow(part(850), part(140));

    // p = 0.75 W / 6 = W / 8, unrounded; the boxes sit at the bottom of the
    // list: result boxes 0.36 x 85 = 31 high (top 80 - 30.6 = 49.4), wind
    // boxes 0.26 x 85 = 22.1 high (top 80 - 22.1 = 57.9).
    TFListe &list = k.FListe;
    list.Ramme = secondRow(e, part(750));
    // u plus the wind box width, 6W/80 + 4W/80, is W/8, so a box with wind spans the same pitch as
    // one without. For w = 1000 the pitch is 125, u is 75 and the wind box is 50 wide at 170; six
    // pitches equal the list's 750.
    const int u = roundHalfEven(6LL * w, 80);
    list.ResFeltUV = {49, e, roundHalfEven(w, 8), 31};
    list.ResFeltMV = {49, e, u, 31};
    list.VindFelt = {58, e + u, roundHalfEven(4LL * w, 80), 22};
    return k;
}

} // namespace

CardSheet SettStartKort(CardVariant variant, int clientWidth, int clientHeight,
                        int nameLineHeight) {
    CardSheet sheet;
    sheet.variant = variant;
    const bool vertical = variant == CardVariant::Vertical;
    sheet.Startkort = vertical ? verticalLayout(clientWidth) : horizontalLayout(clientWidth);
    if (variant == CardVariant::SimpleRunning)
        setMargins(sheet.Startkort, 2, 0);
    TStartkort &k = sheet.Startkort;
    // For a vertical window 600 high with a 20-pixel name line, room is 600 - 20 - 2 - 8 = 570,
    // giving 570 / 88 = 6 cards.
    const int room = clientHeight - (variant == CardVariant::Horizontal ? 0 : nameLineHeight) -
                     k.TMarg - k.BMarg;
    sheet.StartkortPerSide =
        k.Startkort.width > 0 ? cardsPerPage(room, k.Startkort.hight + k.Avstand) : 0;
    return sheet;
}

TFelt heightField(const CardSheet &sheet, int k, int j) {
    const TFListe &list = sheet.Startkort.FListe;
    const TFelt first = list.HoydeFelt.moved(list.Ramme.left, list.Ramme.top);
    return sheet.onCard(k, first.moved(j * list.HoydeFelt.width, 0));
}

TFelt attemptBox(const CardSheet &sheet, int k, int j, int i) {
    const TFListe &list = sheet.Startkort.FListe;
    const TFelt first = list.ForsoksFelt.moved(list.Ramme.left, list.Ramme.top);
    return sheet.onCard(k, first.moved(j * list.HoydeFelt.width + i * list.ForsoksFelt.width, 0));
}

TFelt cursorBox(const CardSheet &sheet, int k, int group, int attempt) {
    const TFelt box = attemptBox(sheet, k, group - 1, attempt);
    const TFelt &size = sheet.Startkort.InputForsok;
    // InputForsok is 12 x 20, exactly the interior of a 13 x 21 attempt box.
    return {box.top + 1, box.left + 1, size.width, size.hight};
}

int attemptPitch(const CardSheet &sheet) {
    return sheet.Startkort.FListe.ResFeltUV.width;
}

TFelt resultBox(const CardSheet &sheet, int k, int i, bool wind) {
    const TFListe &list = sheet.Startkort.FListe;
    return sheet.onCard(k,
                        (wind ? list.ResFeltMV : list.ResFeltUV).moved(i * attemptPitch(sheet), 0));
}

TFelt windBox(const CardSheet &sheet, int k, int i) {
    return sheet.onCard(k, sheet.Startkort.FListe.VindFelt.moved(i * attemptPitch(sheet), 0));
}

EntryFields Flytt_intasting_til_den_som_skal_hoppe(const CardSheet &sheet, int attempt, int k,
                                                   bool wind, bool finished, int athletes) {
    EntryFields fields;
    if (attempt < 1 || attempt > 6 || !sheet.onPage(k) || finished || athletes < 1)
        return fields;
    const TFelt box = resultBox(sheet, k, attempt - 1, wind);
    const int height = sheet.Startkort.FListe.ResFeltUV.hight - 1;
    fields.markShown = true;
    // The mark field covers the result box inside its outline. For w = 1000, card 1 and a noted
    // wind it is {50, 106, 74, 30}.
    fields.mark = {box.top + 1, box.left + 1, box.width - 1, height};
    if (wind) {
        const TFelt w = windBox(sheet, k, attempt - 1);
        fields.windShown = true;
        fields.wind = {w.top + 1, w.left + 1, w.width - 1, w.hight - 1};
    }
    return fields;
}
