#pragma once

#include <QString>

// The page of a start-card sheet: the first and last table row whose card is
// shown; card k of the page shows row StartKortFra + k - 1. An empty page has
// StartKortTil < StartKortFra. `athletes` is the number of table rows below
// the heading, `perPage` the sheet's StartkortPerSide.
struct CardPage {
    int StartKortFra = 1;
    int StartKortTil = 0;

    int shown() const { return StartKortTil - StartKortFra + 1; }
    // Card index of a table row on this page; 0 when the row is not shown.
    int cardOf(int row) const {
        return row >= StartKortFra && row <= StartKortTil ? row - StartKortFra + 1 : 0;
    }
    // Table row of card k.
    int rowOf(int k) const { return StartKortFra + k - 1; }
    bool operator==(const CardPage &) const = default;
};

// The page, counted in whole pages from row 1, that shows row `dueRow`.
CardPage pageOfDueAthlete(int athletes, int perPage, int dueRow);
CardPage firstPage(int athletes, int perPage);
CardPage nextPage(const CardPage &page, int athletes, int perPage);
// The page before `page`, always a whole page: from a page the wheel has
// scrolled, row 1 shows on the first page and never on a part of it.
CardPage previousPage(const CardPage &page, int athletes, int perPage);
// The last whole-page block, shown when stepping back from row 1.
CardPage lastPage(int athletes, int perPage);
// The mouse wheel moves the sheet by one card; the last page shrinks from the
// bottom and grows back before it scrolls up.
CardPage wheelDown(const CardPage &page, int athletes);
CardPage wheelUp(const CardPage &page, int perPage);

// The status line, for example "1 - 7 av 23".
QString statusText(const CardPage &page, int athletes);
// The page label of the simple running card, for example "Side 2/4".
QString pageLabelText(const CardPage &page, int athletes, int perPage);

// Where the status line goes in a window of the given size: its top 60 pixels
// plus its own height above the bottom, its left 90 pixels from the right edge.
struct StatusLinePlace {
    int top = 0;
    int left = 0;
    bool operator==(const StatusLinePlace &) const = default;
};
StatusLinePlace statusLinePlace(int windowWidth, int windowHeight, int labelHeight);
