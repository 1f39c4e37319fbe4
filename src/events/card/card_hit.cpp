/*
 * Maps a click position to a card and a field of the start-card sheet. cardAt counts card pitches
 * (card height plus gap) down from the top margin, and the attempt lookups count field widths
 * across from the list's left edge, both through stepsWhilePositive; an attempt hit also needs the
 * point below the list top of the found card.
 */
#include "events/card/card_hit.h"

namespace {

// How many steps of `step` it takes, from `offset`, until the remainder is no
// longer positive, stopping after `most` steps.
int stepsWhilePositive(int offset, int step, int most) {
    // Example: offset 25 and step 10 go 25, 15, 5, -5, giving 3; an offset of 0 or less gives 0.
    int count = 0;
    while (offset > 0 && count < most) {
        offset -= step;
        ++count;
    }
    return count;
}

int listOffset(const CardSheet &sheet, int x) {
    return x - sheet.Startkort.VMarg - sheet.Startkort.FListe.Ramme.left;
}

int listTop(const CardSheet &sheet, int k) {
    return sheet.cardTop(k) + sheet.Startkort.FListe.Ramme.top;
}

} // namespace

int cardAt(const CardSheet &sheet, int y) {
    const TStartkort &k = sheet.Startkort;
    const int pitch = k.Startkort.hight + k.Avstand;
    // With pitch 100, top margin 20 and y 250 the remainder 230 takes 3 steps, so card 3; onPage
    // decides whether that card exists, otherwise 0.
    const int card = stepsWhilePositive(y - k.TMarg, pitch, sheet.StartkortPerSide + 1);
    return sheet.onPage(card) ? card : 0;
}

HeightAttemptHit verticalAttemptAt(const CardSheet &sheet, int x, int y) {
    const TFListe &list = sheet.Startkort.FListe;
    const int k = cardAt(sheet, y);
    const int boxes = 3 * list.AntalFelt;
    // The minus 1 turns the step count into a box index from 0: with box width 20 an offset of 45
    // gives j 2 (group 1, attempt 2) and 65 gives j 3 (group 2, attempt 0).
    const int j = stepsWhilePositive(listOffset(sheet, x), list.ForsoksFelt.width, boxes + 1) - 1;
    if (k == 0 || j < 0 || j >= boxes || y <= listTop(sheet, k) + list.ForsoksFelt.top)
        return {};
    return {k, j / 3 + 1, j % 3};
}

AttemptHit horizontalAttemptAt(const CardSheet &sheet, int x, int y) {
    const int k = cardAt(sheet, y);
    const int pitch = attemptPitch(sheet);
    if (k == 0 || pitch <= 0 || y <= listTop(sheet, k))
        return {};
    // At most 7 steps, so any offset past the sixth box yields 7 and is refused below.
    const int i = stepsWhilePositive(listOffset(sheet, x), pitch, 7);
    if (i < 1 || i > 6)
        return {};
    return {k, i};
}

int firstHeightFieldAt(const CardSheet &sheet, int x, int y) {
    const int k = cardAt(sheet, y);
    return k != 0 && heightField(sheet, k, 0).strictlyContains(x, y) ? k : 0;
}

int noteFieldAt(const CardSheet &sheet, int x, int y) {
    const int k = cardAt(sheet, y);
    return k != 0 && sheet.onCard(k, sheet.Startkort.Notat).strictlyContains(x, y) ? k : 0;
}
