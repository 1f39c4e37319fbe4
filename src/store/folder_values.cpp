#include "store/folder_values.h"

#include "store/athlete_register.h"
#include "store/text_file.h"

#include <QDir>

namespace {

constexpr int headerLineCount = 4;
constexpr int maxCentimetres = 9999; // bar heights and the metres of marks, in digits
constexpr int maxLanes = 8;          // the most lanes a running folder can have
constexpr int maxHeats = 99;         // more heats than that need more runners than heats

// Where a value was read, for the message.
struct Place {
    const QString &path;
    int line;
};

Status outOfRange(const Place &at, const QString &field, QStringView value, qint64 low,
                  qint64 high) {
    return Status::failure(
        QStringLiteral("Fila \"%1\", linje %2, feltet \"%3\": talet \"%4\" er utanfor det "
                       "tillatne området %5 til %6.")
            .arg(QDir::toNativeSeparators(at.path))
            .arg(at.line)
            .arg(field, value.toString())
            .arg(low)
            .arg(high));
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Blanks, an optional sign, digits and blanks, and nothing else.
bool isWholeNumber(QStringView text) {
    qsizetype i = 0;
    const auto skip = [&](auto test) {
        const qsizetype from = i;
        while (i < text.size() && test(text[i]))
            ++i;
        return i - from;
    };
    skip(isBlank);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (skip(isDigit) == 0)
        return false;
    skip(isBlank);
    return i == text.size();
}

// A text that is a whole number outside [low, high]; other texts are left to the event.
// The bounds lie well within 18 digits, so a number of more digits is outside them.
bool outside(QStringView text, qint64 low, qint64 high) {
    if (!isWholeNumber(text))
        return false;
    QStringView digits = text.trimmed();
    const bool negative = digits.front() == u'-';
    if (!isDigit(digits.front()))
        digits = digits.sliced(1);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    if (digits.size() > 18)
        return true;
    qint64 value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    if (negative)
        value = -value;
    return value < low || value > high;
}

Status checkNumber(const Place &at, const QString &field, QStringView text, qint64 low,
                   qint64 high) {
    return outside(text, low, high) ? outOfRange(at, field, text, low, high) : Status::success();
}

// The first run of digits in a mark or plan text that is too large: the whole
// metres or centimetres of a mark, the heights and steps of a plan. Decimals are
// read two at most, so only runs of more than four digits can be too large.
QStringView tooLargeRun(QStringView text) {
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        const qsizetype from = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        const QStringView run = text.sliced(from, i - from);
        if (run.size() > 4 && run.toLongLong() > maxCentimetres)
            return run;
    }
    return {};
}

Status checkDigitRuns(const Place &at, const QString &field, QStringView text) {
    const QStringView run = tooLargeRun(text);
    return run.isEmpty() ? Status::success() : outOfRange(at, field, run, 0, maxCentimetres);
}

QStringView withoutPrefix(QStringView text, QStringView prefix) {
    return text.startsWith(prefix) ? text.sliced(prefix.size()) : text;
}

// A running row's heats and lanes, rounds 1 to 3 (values 0, 6, 12 and 1, 7, 13).
Status checkRounds(const Place &at, const QString &lister, int heats, int lanes) {
    const std::array<QStringView, 14> values = firstParts<14>(lister, u'/');
    for (int round = 0; round < 3; ++round) {
        const QStringView heat = partBefore(values[round * 6], u'.');
        const QStringView lane = withoutPrefix(values[round * 6 + 1], u"Bane ");
        if (outside(heat, 0, heats))
            return outOfRange(at, QStringLiteral("R%1_Heat").arg(round + 1), heat, 0, heats);
        if (outside(lane, 0, lanes))
            return outOfRange(at, QStringLiteral("R%1_Bane").arg(round + 1), lane, 0, lanes);
    }
    return Status::success();
}

Status checkSettings(const Place &at, TStartKortType type, const QString &line) {
    if (type == HoydeKort)
        return checkDigitRuns(at, QStringLiteral("Oppflytting"), partAfter(line, u'='));
    if (type != LopsKort)
        return Status::success();
    const std::array<QStringView, 3> parts = firstParts<3>(line, u';');
    const QStringList fields{QStringLiteral("Heatoppsett"), QStringLiteral("AntalBanar"),
                             QStringLiteral("Finaleuttak")};
    for (int i = 0; i < fields.size(); ++i) {
        const Status status = checkNumber(at, fields[i], partAfter(parts[i], u'='), 0, 99);
        if (!status.ok())
            return status;
    }
    return Status::success();
}

Status checkAthlete(const Place &at, TStartKortType type, const TDeltakar &a, int heats) {
    if (outside(a.Starnr, 0, maxStartNumber))
        return outOfRange(at, QStringLiteral("Startnummer"), a.Starnr, 0, maxStartNumber);
    if (outside(a.FAar, 0, 9999))
        return outOfRange(at, QStringLiteral("Fødd"), a.FAar, 0, 9999);
    if (type == LopsKort)
        return checkRounds(at, a.Lister, heats, qMax(maxLanes, heats));
    // Times of the running cards are compared as texts of digits, never summed.
    if (type == LopsKort2)
        return Status::success();
    const Status result = checkDigitRuns(at, QStringLiteral("Resultat"), a.Resultat);
    return result.ok() ? checkDigitRuns(at, QStringLiteral("Forsøk"), a.Lister) : result;
}

} // namespace

Status checkFolderValues(const QStringList &lines, const Folder &folder, const QString &path) {
    const TStartKortType type = folder.header.StartKortType;
    if (lines.size() >= headerLineCount) {
        const Status settings = checkSettings({path, headerLineCount}, type, lines[3]);
        if (!settings.ok())
            return settings;
    }
    const int heats = qMax(maxHeats, int(folder.athletes.size()));
    qsizetype next = 0; // the athlete read from the next line that is not empty
    for (int i = headerLineCount; i < lines.size() && next < folder.athletes.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const Status status = checkAthlete({path, i + 1}, type, folder.athletes[next++], heats);
        if (!status.ok())
            return status;
    }
    return Status::success();
}
