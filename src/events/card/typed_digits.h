#pragma once

#include <QString>

#include <algorithm>

// Small rules shared by the entries that take a mark or a wind key by key.
namespace typed_digits {

inline bool isSeparator(QChar c) {
    return c == u',' || c == u'.';
}

inline bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

inline bool anyDigit(const QString &s) {
    return std::any_of(s.begin(), s.end(), isDigit);
}

// The whole part without leading zeros ("0" when empty).
inline QString wholePart(QString whole) {
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return whole.isEmpty() ? QStringLiteral("0") : whole;
}

} // namespace typed_digits
