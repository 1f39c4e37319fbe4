#pragma once

#include "store/status.h"

#include <QList>
#include <QString>
#include <QStringList>

// Start numbers are given as a range text such as "34-39,42, 45 , 50-55": items
// separated by ",", each a single number or "a-b"; blanks and other characters
// than digits, "-" and "," are ignored.

// The numbers of the text in the order written (repeats kept; "5-3" gives none).
// An item without a number, with more than one "-" or with a number of more than
// six digits makes the whole text invalid.
Result<QList<int>> parseNumberRange(const QString &text);

// The information shown while the text is typed, in order: "Du må starta med eit
// tal ." when it does not begin with a digit 1 to 9, and "Ulovelg tegn ." for a
// misplaced "-" or ","; either, both or none. It never blocks the input.
QStringList rangeTypingMessages(const QString &text);

// Whether the confirming button may be pressed for the text: not empty, ending in
// a digit, and the last number greater than the one before it (0 when there is
// only one). When the number before the last cannot be read the button stays
// disabled and "Uloveleg format" is shown.
struct RangeConfirmState {
    bool enabled = false;
    QString message;

    bool operator==(const RangeConfirmState &) const = default;
};
RangeConfirmState rangeConfirmState(const QString &text);
