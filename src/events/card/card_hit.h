#pragma once

#include "events/card/card_sheet.h"

// Where a mouse click at (x, y) in the client area falls on the sheet. Card
// indexes count from 1 on the page; 0 means no card. A card place on the page
// may lie past the last athlete: callers check the row.

// The card under y; the gap below a card counts to that card.
int cardAt(const CardSheet &sheet, int y);

// Vertical jumps: an attempt box of the card under the point.
struct HeightAttemptHit {
    int card = 0;   // 0 when no box is hit
    int Omgang = 0; // height group, from 1
    int Forsok = 0; // attempt within the group, 0 to 2
    bool operator==(const HeightAttemptHit &) const = default;
};
HeightAttemptHit verticalAttemptAt(const CardSheet &sheet, int x, int y);

// Horizontal jumps and throws: an attempt box of the card under the point.
struct AttemptHit {
    int card = 0;    // 0 when no box is hit
    int attempt = 0; // 1 to 6
    bool operator==(const AttemptHit &) const = default;
};
AttemptHit horizontalAttemptAt(const CardSheet &sheet, int x, int y);

// Vertical jumps: the card whose first height field holds the point, or 0.
int firstHeightFieldAt(const CardSheet &sheet, int x, int y);

// The card whose note field holds the point, or 0.
int noteFieldAt(const CardSheet &sheet, int x, int y);
