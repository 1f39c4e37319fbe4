/*
 * Turns a typed number series such as "1-3,7" into its numbers and checks the text while it is
 * being typed. parseNumberRange splits on commas and lets parseItem expand each item.
 * rangeTypingMessages reports a bad first character or a misplaced separator. rangeConfirmState
 * reads the last two numbers from the end to tell whether the last one is larger.
 */
#include "store/number_range.h"

#include <QStringList>

namespace {

// Six digits keep toInt within int: the largest is 999999.
constexpr int maxDigits = 6;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Every non-digit is dropped, so "1 2" reads as 12 and "a5" as 5.
QString digitsOf(const QString &text) {
    QString digits;
    for (QChar c : text)
        if (isDigit(c))
            digits += c;
    return digits;
}

Status invalid(const QString &text, const QString &item) {
    return Status::failure(QStringLiteral("Nummerserien \"%1\" har eit ugyldig ledd: \"%2\".")
                               .arg(text, item.trimmed()));
}

// The numbers of one item: "a" or "a-b".
Result<QList<int>> parseItem(const QString &text, const QString &item) {
    // e.g. "3-5" gives 3, 4, 5, and "7" gives 7 because first and last are the same end. "5-3"
    // gives no numbers and no error. An empty item, as in "1,,2" or after a trailing ",", is
    // invalid.
    const QStringList bounds = item.split(u'-');
    if (bounds.size() > 2)
        return {{}, invalid(text, item)};
    QList<int> ends;
    for (const QString &bound : bounds) {
        const QString digits = digitsOf(bound);
        if (digits.isEmpty() || digits.size() > maxDigits)
            return {{}, invalid(text, item)};
        ends << digits.toInt();
    }
    QList<int> numbers;
    for (int n = ends.first(); n <= ends.last(); ++n)
        numbers << n;
    return {numbers, {}};
}

// A number read backwards from `end` over digits and blanks; `stop` is the index
// of the character that ended the scan, -1 when it reached the start.
struct BackwardNumber {
    QString digits;
    int stop = -1;
};

BackwardNumber readBackwards(const QString &text, int end) {
    BackwardNumber number;
    int i = end;
    // e.g. reading "12 - 34" from its end gives "34" and stops at the "-" (stop 3); reading again
    // from before it gives "12", which runs to the start (stop -1).
    for (; i >= 0 && (isDigit(text[i]) || text[i].isSpace()); --i)
        if (isDigit(text[i]))
            number.digits.prepend(text[i]);
    number.stop = i;
    return number;
}

// Whether the text has a second "-" in one item, or a "-" or "," whose nearest
// non-blank character before it is a ",".
bool hasMisplacedSeparator(const QString &text) {
    bool dashInItem = false;
    QChar lastNonBlank;
    for (QChar c : text) {
        if ((c == u'-' && (dashInItem || lastNonBlank == u',')) ||
            (c == u',' && lastNonBlank == u','))
            return true;
        if (c == u'-')
            dashInItem = true;
        else if (c == u',')
            dashInItem = false;
        if (!c.isSpace())
            lastNonBlank = c;
    }
    return false;
}

} // namespace

Result<QList<int>> parseNumberRange(const QString &text) {
    QList<int> numbers;
    for (const QString &item : text.split(u',')) {
        const Result<QList<int>> part = parseItem(text, item);
        if (!part.ok())
            return part;
        numbers << part.value;
    }
    return {numbers, {}};
}

QStringList rangeTypingMessages(const QString &text) {
    QStringList messages;
    if (text.isEmpty())
        return messages;
    if (text[0] < u'1' || text[0] > u'9')
        messages << QStringLiteral("Du må starta med eit tal .");
    if (hasMisplacedSeparator(text))
        messages << QStringLiteral("Ulovelg tegn .");
    return messages;
}

RangeConfirmState rangeConfirmState(const QString &text) {
    if (text.isEmpty() || !isDigit(text.back()))
        return {};
    const BackwardNumber last = readBackwards(text, text.size() - 1);
    BackwardNumber before;
    // Any non-digit, non-blank character ends the last number, not only "-", so "3,5" also
    // compares 5 with 3. With nothing before it, as in "12", before stays empty, reads as 0, and
    // the first field is true.
    if (last.stop >= 0) {
        before = readBackwards(text, last.stop - 1);
        if (before.digits.isEmpty())
            return {false, QStringLiteral("Uloveleg format")};
    }
    // Too many digits give the default state instead of an overflowing toInt.
    if (last.digits.size() > maxDigits || before.digits.size() > maxDigits)
        return {};
    return {last.digits.toInt() > before.digits.toInt(), {}};
}
