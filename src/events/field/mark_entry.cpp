/*
 * Keystroke buffer behind MarkEntry: typed_ holds digits and at most one comma, reset sets the
 * limits, type accepts or refuses one key, and mark turns the buffer into the stored "m,cc" text.
 */
#include "events/field/mark_entry.h"

#include "events/card/typed_digits.h"

using namespace typed_digits;

void MarkEntry::reset(bool overTen, bool over10) {
    typed_.clear();
    overTen_ = overTen;
    // Two digits are read as whole metres only in an event whose marks reach 10 metres.
    over10_ = over10 && overTen;
}

int MarkEntry::wholeDigits() const {
    return overTen_ ? 2 : 1;
}

QString MarkEntry::type(QChar c) {
    const qsizetype comma = typed_.indexOf(u',');
    // The largest mark allowed, quoted in the refusal texts.
    const QString most = overTen_ ? QStringLiteral("99,99") : QStringLiteral("9,99");
    if (isSeparator(c)) {
        if (comma >= 0)
            return QStringLiteral("Resultatet har alt komma.");
        // A comma is refused after more whole digits than allowed; for example, with overTen off,
        // "12" followed by "," is refused.
        if (typed_.size() > wholeDigits())
            return QStringLiteral("Et resultat her har høyst ") + QString::number(wholeDigits()) +
                   QStringLiteral(" siffer før komma (") + most + QStringLiteral(" meter).");
        // The separator is always stored as ",", whichever separator key was typed.
        typed_ += u',';
        return {};
    }
    if (!isDigit(c))
        return QStringLiteral("Skriv bare tall i resultatfeltet: \"x\" eller \"D\" er ugyldig "
                              "forsøk, \"-\" at utøveren står over.");
    // A full buffer refuses further digits, and the message tells the user how to store the mark
    // or start over.
    if (isFull())
        return QStringLiteral("Resultatet er fullt (høyst ") + most +
               QStringLiteral(" meter). Trykk Enter for å lagre det, eller Delete for å "
                              "begynne på nytt.");
    typed_ += c;
    return {};
}

void MarkEntry::backspace() {
    typed_.chop(1);
}

bool MarkEntry::hasDigits() const {
    return anyDigit(typed_);
}

bool MarkEntry::isFull() const {
    const qsizetype comma = typed_.indexOf(u',');
    // With a comma, two decimals fill the buffer: "8,1" takes one more digit, but "8,12" takes
    // none.
    if (comma >= 0)
        return typed_.size() - comma - 1 >= 2;
    // Without a comma, the whole digits plus two fill it: 3 digits such as "812", or 4 such as
    // "1240" with overTen.
    return typed_.size() >= wholeDigits() + 2;
}

QString MarkEntry::mark() const {
    if (!hasDigits())
        return {};
    QString whole, decimals;
    if (const qsizetype comma = typed_.indexOf(u','); comma >= 0) {
        whole = typed_.left(comma);
        decimals = typed_.mid(comma + 1);
    } else {
        // Without a comma, 4 digits, or 2 digits with over10_, split as two whole digits; anything
        // else splits as one. So "812" gives "8" and "12", "81" gives "8" and "1", and "12" with
        // over10_ gives "12" and "".
        const int before = typed_.size() == 4 || (typed_.size() == 2 && over10_) ? 2 : 1;
        whole = typed_.left(before);
        decimals = typed_.mid(before);
    }
    // The decimals are padded with zeros to two: "8" with "1" becomes "8,10", and "12" with ""
    // becomes "12,00".
    return wholePart(whole) + u',' + decimals.leftJustified(2, u'0');
}
