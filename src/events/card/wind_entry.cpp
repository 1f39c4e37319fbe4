/*
 * Implements WindEntry's key-by-key editing. type and backspace both call begin first, so the
 * first key after a reset clears the stored digits but keeps the sign. wind and tenths derive the
 * stored form from the sign and the typed text.
 */
#include "events/card/wind_entry.h"

#include "events/card/typed_digits.h"

using namespace typed_digits;

void WindEntry::reset(const QString &stored, QChar sign) {
    const bool hasSign = stored.startsWith(u'+') || stored.startsWith(u'-');
    sign_ = hasSign ? stored[0] : sign;
    // A stored wind without a sign loads no digits and takes the given sign.
    typed_ = hasSign ? stored.mid(1) : QString();
    begun_ = false;
}

void WindEntry::begin() {
    if (!begun_)
        typed_.clear();
    begun_ = true;
}

QString WindEntry::type(QChar c) {
    begin();
    const qsizetype comma = typed_.indexOf(u',');
    if (isSeparator(c)) {
        if (comma >= 0)
            return QStringLiteral("Vinden har alt komma.");
        typed_ += u',';
        return {};
    }
    if (!isDigit(c))
        return QStringLiteral("Skriv bare tall i vindfeltet.");
    if (comma < 0 && typed_ == QStringLiteral("0")) {
        // Nothing stands in front of a leading zero: the next digit is the tenth.
        typed_ += u',';
        // The comma now stands, so the recursive call stores the digit as the tenth: "0" then "4"
        // gives "0,4".
        return type(c);
    }
    if (comma >= 0 && typed_.size() - comma - 1 >= 1)
        return QStringLiteral("Vinden har bare én desimal.");
    if (comma < 0 && typed_.size() >= 2)
        return QStringLiteral("Vinden har høyst to siffer før komma. Skriv komma før tidelen, "
                              "for eksempel 1,2.");
    typed_ += c;
    return {};
}

void WindEntry::backspace() {
    begin();
    typed_.chop(1);
}

bool WindEntry::hasDigits() const {
    return anyDigit(typed_);
}

QString WindEntry::wind() const {
    if (!hasDigits())
        return {};
    const qsizetype comma = typed_.indexOf(u',');
    const QString whole = comma >= 0 ? typed_.left(comma) : typed_;
    const QString tenth = comma >= 0 ? typed_.mid(comma + 1) : QString();
    // Leading zeros go and a missing tenth becomes 0: "12" gives "+12,0", "1," gives "+1,0", and
    // ",5" gives "+0,5".
    return sign_ + wholePart(whole) + u',' + tenth.leftJustified(1, u'0');
}

int WindEntry::tenths() const {
    // The sign and comma are dropped, so "-1,2" gives 12 and then -12; with no digits, wind is
    // empty and the result is 0.
    const int value = wind().mid(1).remove(u',').toInt();
    return sign_ == u'-' ? -value : value;
}
