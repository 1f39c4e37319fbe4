/*
 * Computes which table rows a start-card sheet shows, and the texts and place of its status line.
 * Pages are blocks of perPage rows counted from row 1 and clipped at the last athlete. The wheel
 * functions shift a page by one row, and previousPage steps back one page width but never before
 * row 1.
 */
#include "events/card/card_paging.h"

#include <algorithm>

CardPage pageOfDueAthlete(int athletes, int perPage, int dueRow) {
    CardPage page = firstPage(athletes, perPage);
    // Without this guard nextPage would make no progress with zero cards per page, and the loop
    // would never end.
    if (perPage < 1)
        return page;
    // For example, 23 athletes at 7 per page with due row 16 step through {1,7}, {8,14} and
    // {15,21}; a due row past the last athlete stops on the page holding that athlete.
    while (page.StartKortTil < dueRow && page.StartKortTil < athletes)
        page = nextPage(page, athletes, perPage);
    return page;
}

CardPage firstPage(int athletes, int perPage) {
    return {1, std::min(athletes, std::max(0, perPage))};
}

CardPage nextPage(const CardPage &page, int athletes, int perPage) {
    const int from = page.StartKortTil + 1;
    return {from, std::min(athletes, from + std::max(0, perPage) - 1)};
}

CardPage previousPage(const CardPage &page, int athletes, int perPage) {
    const int from = std::max(1, page.StartKortFra - perPage);
    return {from, std::min(athletes, from + std::max(1, perPage) - 1)};
}

CardPage lastPage(int athletes, int perPage) {
    if (perPage < 1 || athletes < 1)
        return firstPage(athletes, perPage);
    // With 23 athletes at 7 per page, 22 / 7 * 7 + 1 = 22, so the last page is {22,23}.
    return {1 + (athletes - 1) / perPage * perPage, athletes};
}

CardPage wheelDown(const CardPage &page, int athletes) {
    if (page.StartKortTil - page.StartKortFra <= 0)
        return page;
    return {page.StartKortFra + 1, std::min(page.StartKortTil + 1, athletes)};
}

CardPage wheelUp(const CardPage &page, int perPage) {
    if (page.StartKortFra < 2)
        return page;
    const bool full = page.shown() >= perPage;
    return {page.StartKortFra - 1, page.StartKortTil - (full ? 1 : 0)};
}

QString statusText(const CardPage &page, int athletes) {
    return QStringLiteral("%1 - %2 av %3")
        .arg(page.StartKortFra)
        .arg(page.StartKortTil)
        .arg(athletes);
}

QString pageLabelText(const CardPage &page, int athletes, int perPage) {
    const int per = std::max(1, perPage);
    return QStringLiteral("Side %1/%2")
        .arg(page.StartKortFra / per + 1)
        .arg(std::max(0, athletes - 1) / per + 1);
}

StatusLinePlace statusLinePlace(int windowWidth, int windowHeight, int labelHeight) {
    return {windowHeight - 60 - labelHeight, windowWidth - 90};
}
