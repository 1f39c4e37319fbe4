#include "events/running/time_typing.h"

#include <QRegularExpression>
#include <optional>

namespace {

// A mask as groups of digit positions: the whole groups (hours, minutes,
// seconds) with the separators after them, then the decimals.
struct Layout {
    QList<int> widths;
    QString separators; // after each whole group; the last is the decimal point
    int decimals = 0;

    int wholeSlots() const {
        int n = 0;
        for (int w : widths)
            n += w;
        return n;
    }
};

Layout layoutOf(const QString &mask) {
    QString body = mask.section(u';', 0, 0);
    if (body.startsWith(u'!'))
        body.remove(0, 1);
    Layout l;
    int width = 0;
    for (QChar c : body) {
        if (c == u'9') {
            ++width;
            continue;
        }
        l.widths << width;
        l.separators += c;
        width = 0;
    }
    l.decimals = width;
    return l;
}

bool isDecimalPoint(QChar c) {
    return c == u'.' || c == u',';
}

// The keys typed, split at the decimal point (the last "." or ","): the whole
// groups before it, and the decimals after it when one was typed.
struct Typed {
    QStringList whole;
    std::optional<QString> decimals;

    explicit Typed(const QString &keys) {
        int point = -1;
        for (int i = int(keys.size()) - 1; i >= 0 && point < 0; --i)
            if (isDecimalPoint(keys[i]))
                point = i;
        static const QRegularExpression separator(QStringLiteral("[:.,]"));
        whole = (point < 0 ? keys : keys.left(point)).split(separator);
        if (point >= 0)
            decimals = keys.mid(point + 1);
    }
    // The digits typed for the decimals and the last whole group in `l`.
    int decimalDigits(const Layout &l) const {
        if (decimals)
            return int(decimals->size());
        const int before = whole.size() == 1 ? l.wholeSlots() : l.widths.value(l.widths.size() - 1);
        return qMax(int(whole.last().size()) - before, 0);
    }
    bool secondsTyped(const Layout &l) const {
        if (decimals || whole.size() > 1)
            return !whole.last().isEmpty();
        return whole.first().size() > l.wholeSlots() - l.widths.value(l.widths.size() - 1);
    }
};

QString right(const QString &digits, int width) {
    return QString(width - digits.size(), u' ') + digits;
}

QString left(const QString &digits, int width) {
    return digits + QString(width - digits.size(), u' ');
}

// The whole groups of `l`, each given by `group(i)`, with their separators.
template <class Group> QString wholePart(const Layout &l, Group group) {
    QString text;
    for (int i = 0; i < l.widths.size(); ++i)
        text += right(group(i), l.widths[i]) + l.separators[i];
    return text;
}

// The typed keys in the form of mask `l`, or nothing when they do not fit it.
std::optional<QString> fit(const QString &keys, const Layout &l) {
    const Typed t(keys);
    const int m = int(l.widths.size()), n = int(t.whole.size());
    if (n > m || (t.decimals && t.decimals->contains(u':')))
        return std::nullopt;
    // Whole groups typed before the last (or all of them before a decimal
    // point) stand right-aligned in the last groups of the mask.
    const int aligned = t.decimals ? n : n - 1;
    for (int j = 0; j < aligned; ++j)
        if (t.whole[j].size() > l.widths[m - n + j])
            return std::nullopt;
    if (t.decimals) {
        if (t.decimals->size() > l.decimals)
            return std::nullopt;
        return wholePart(l, [&](int i) { return i >= m - n ? t.whole[i - (m - n)] : QString(); }) +
               left(*t.decimals, l.decimals);
    }
    const QString last = t.whole.last();
    if (n == 1) {
        // Digits alone fill the positions from the left, as a masked editor does.
        if (last.size() > l.wholeSlots() + l.decimals)
            return std::nullopt;
        int from = 0;
        const QString whole = wholePart(l, [&](int i) {
            const QString g = last.mid(from, l.widths[i]);
            from += l.widths[i];
            return g;
        });
        return whole + left(last.mid(qMin(from, int(last.size()))), l.decimals);
    }
    // After a ":" the digits fill the seconds, then the decimals.
    const int seconds = l.widths[m - 1];
    if (last.size() > seconds + l.decimals)
        return std::nullopt;
    return wholePart(l,
                     [&](int i) {
                         if (i == m - 1)
                             return last.left(seconds);
                         return i >= m - n ? t.whole[i - (m - n)] : QString();
                     }) +
           left(last.mid(qMin(seconds, int(last.size()))), l.decimals);
}

} // namespace

void TimeTyping::start(const QStringList &masks, int mode) {
    masks_ = masks;
    mode_ = qBound(0, mode, qMax(int(masks.size()) - 1, 0));
    typed_.clear();
    refusal_.clear();
}

int TimeTyping::modeFor(const QString &typed) const {
    for (int m = mode_; m < masks_.size(); ++m)
        if (fit(typed, layoutOf(masks_[m])))
            return m;
    return -1;
}

bool TimeTyping::type(QChar key) {
    refusal_.clear();
    if (!key.isDigit() && !isDecimalPoint(key) && key != u':')
        return false;
    const QString candidate = typed_ + key;
    if (modeFor(candidate) >= 0) {
        typed_ = candidate;
        return true;
    }
    const Layout l = layoutOf(mask());
    const Typed t(candidate);
    if (t.decimals && t.decimals->size() > l.decimals && key.isDigit())
        refusal_ = l.decimals == 1
                       ? QStringLiteral("Manuell tid er slått på: tida har bare ett "
                                        "desimal (tideler). Ctrl+M slår manuell tid av.")
                       : QStringLiteral("Tida har bare to desimaler (hundredeler).");
    else if (key.isDigit())
        refusal_ = QStringLiteral("Tida har for mange sifre.");
    else
        refusal_ = QStringLiteral("«%1» kan ikke stå her i tida %2.").arg(key).arg(typed_);
    return false;
}

QString TimeTyping::mask() const {
    const int m = modeFor(typed_);
    return masks_.value(m < 0 ? mode_ : m);
}

QString TimeTyping::shown() const {
    return fit(typed_, layoutOf(mask())).value_or(QString());
}

QString TimeTyping::missing(bool decimalsToo) const {
    if (typed_.isEmpty())
        return {};
    const Layout l = layoutOf(mask());
    const Typed t(typed_);
    for (int i = 1; i + 1 < t.whole.size(); ++i)
        if (t.whole[i].isEmpty())
            return QStringLiteral("Tida %1 mangler minutter.").arg(typed_);
    if (!t.secondsTyped(l))
        return QStringLiteral("Tida %1 mangler sekunder.").arg(typed_);
    if (decimalsToo && t.decimalDigits(l) < l.decimals)
        return l.decimals == 1
                   ? QStringLiteral("Tida %1 mangler tidelen.").arg(typed_)
                   : QStringLiteral("Tida %1 mangler hundredeler: skriv to desimaler, eller slå "
                                    "på manuell tid (Ctrl+M) for tideler.")
                         .arg(typed_);
    return {};
}
