#include "events/field/mark_entry.h"

#include <algorithm>

namespace {

bool isSeparator(QChar c) {
    return c == u',' || c == u'.';
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool anyDigit(const QString &s) {
    return std::any_of(s.begin(), s.end(), isDigit);
}

// Whole part without leading zeros ("0" when empty).
QString wholePart(QString whole) {
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return whole.isEmpty() ? QStringLiteral("0") : whole;
}

} // namespace

void MarkEntry::reset(bool overTen, bool over10) {
    typed_.clear();
    overTen_ = overTen;
    over10_ = over10 && overTen;
}

int MarkEntry::wholeDigits() const {
    return overTen_ ? 2 : 1;
}

QString MarkEntry::type(QChar c) {
    const qsizetype comma = typed_.indexOf(u',');
    const QString most = overTen_ ? QStringLiteral("99,99") : QStringLiteral("9,99");
    if (isSeparator(c)) {
        if (comma >= 0)
            return QStringLiteral("Resultatet har alt komma.");
        if (typed_.size() > wholeDigits())
            return QStringLiteral("Et resultat her har høyst ") + QString::number(wholeDigits()) +
                   QStringLiteral(" siffer før komma (") + most + QStringLiteral(" meter).");
        typed_ += u',';
        return {};
    }
    if (!isDigit(c))
        return QStringLiteral("Skriv bare tall i resultatfeltet: \"x\" eller \"D\" er ugyldig "
                              "forsøk, \"-\" at utøveren står over.");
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
    if (comma >= 0)
        return typed_.size() - comma - 1 >= 2;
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
        const int before = typed_.size() == 4 || (typed_.size() == 2 && over10_) ? 2 : 1;
        whole = typed_.left(before);
        decimals = typed_.mid(before);
    }
    return wholePart(whole) + u',' + decimals.leftJustified(2, u'0');
}

void WindEntry::reset(const QString &stored, QChar sign) {
    const bool hasSign = stored.startsWith(u'+') || stored.startsWith(u'-');
    sign_ = hasSign ? stored[0] : sign;
    typed_ = hasSign ? stored.mid(1) : QString();
}

QString WindEntry::type(QChar c) {
    const qsizetype comma = typed_.indexOf(u',');
    if (isSeparator(c)) {
        if (comma >= 0)
            return QStringLiteral("Vinden har alt komma.");
        typed_ += u',';
        return {};
    }
    if (!isDigit(c))
        return QStringLiteral("Skriv bare tall i vindfeltet.");
    if (comma >= 0 && typed_.size() - comma - 1 >= 1)
        return QStringLiteral("Vinden har bare én desimal.");
    if (comma < 0 && typed_.size() >= 2)
        return QStringLiteral("Vinden har høyst to siffer før komma. Skriv komma før tidelen, "
                              "for eksempel 1,2.");
    typed_ += c;
    return {};
}

void WindEntry::backspace() {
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
    return sign_ + wholePart(whole) + u',' + tenth.leftJustified(1, u'0');
}

int WindEntry::tenths() const {
    const int value = wind().mid(1).remove(u',').toInt();
    return sign_ == u'-' ? -value : value;
}
