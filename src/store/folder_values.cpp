#include "store/folder_values.h"

#include "store/athlete_register.h"
#include "store/attempt_groups.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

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

Status outOfRange(const Place &at, const QString &field, const QString &value, qint64 low,
                  qint64 high) {
    return Status::failure(
        QStringLiteral("Fila \"%1\", linje %2, feltet \"%3\": talet \"%4\" er utanfor det "
                       "tillatne området %5 til %6.")
            .arg(QDir::toNativeSeparators(at.path))
            .arg(at.line)
            .arg(field, value)
            .arg(low)
            .arg(high));
}

// A text that is a whole number must lie within [low, high]; other texts pass.
Status checkNumber(const Place &at, const QString &field, const QString &text, qint64 low,
                   qint64 high) {
    static const QRegularExpression integer(QStringLiteral("^\\s*[-+]?\\d+\\s*$"));
    if (!integer.match(text).hasMatch())
        return Status::success();
    bool fits = false;
    const qint64 value = text.trimmed().toLongLong(&fits);
    return fits && value >= low && value <= high ? Status::success()
                                                 : outOfRange(at, field, text, low, high);
}

// Every run of digits in a mark or plan text: the whole metres or centimetres
// of a mark, the heights and steps of a plan. Decimals are read two at most.
Status checkDigitRuns(const Place &at, const QString &field, const QString &text) {
    static const QRegularExpression run(QStringLiteral("\\d+"));
    for (const QRegularExpressionMatch &m : run.globalMatch(text))
        if (m.capturedLength() > 4 && m.captured().toLongLong() > maxCentimetres)
            return outOfRange(at, field, m.captured(), 0, maxCentimetres);
    return Status::success();
}

QString withoutPrefix(QString text, const QString &prefix) {
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

// A running row's heats and lanes, rounds 1 to 3 (values 0, 6, 12 and 1, 7, 13).
Status checkRounds(const Place &at, const QString &lister, int heats, int lanes) {
    const QStringList values = lister.split(u'/');
    for (int round = 0; round < 3; ++round) {
        const QString heat = values.value(round * 6).section(u'.', 0, 0);
        const QString lane = withoutPrefix(values.value(round * 6 + 1), QStringLiteral("Bane "));
        Status status = checkNumber(at, QStringLiteral("R%1_Heat").arg(round + 1), heat, 0, heats);
        if (status.ok())
            status = checkNumber(at, QStringLiteral("R%1_Bane").arg(round + 1), lane, 0, lanes);
        if (!status.ok())
            return status;
    }
    return Status::success();
}

Status checkSettings(const Place &at, TStartKortType type, const QString &line) {
    if (type == HoydeKort)
        return checkDigitRuns(at, QStringLiteral("Oppflytting"), line.section(u'=', 1));
    if (type != LopsKort)
        return Status::success();
    const QStringList parts = line.split(u';');
    const QStringList fields{QStringLiteral("Heatoppsett"), QStringLiteral("AntalBanar"),
                             QStringLiteral("Finaleuttak")};
    for (int i = 0; i < fields.size(); ++i) {
        const Status status = checkNumber(at, fields[i], parts.value(i).section(u'=', 1), 0, 99);
        if (!status.ok())
            return status;
    }
    return Status::success();
}

Status checkAthlete(const Place &at, TStartKortType type, const TDeltakar &a, int heats) {
    const QList<Status> checks{
        checkNumber(at, QStringLiteral("Startnummer"), a.Starnr, 0, maxStartNumber),
        checkNumber(at, QStringLiteral("Fødd"), a.FAar, 0, 9999),
        // Times of the running cards are compared as texts of digits, never summed.
        type == HoydeKort || type == LengdeKort
            ? checkDigitRuns(at, QStringLiteral("Resultat"), a.Resultat)
            : Status::success(),
        type == LopsKort    ? checkRounds(at, a.Lister, heats, qMax(maxLanes, heats))
        : type == LopsKort2 ? Status::success()
                            : checkDigitRuns(at, QStringLiteral("Forsøk"), a.Lister),
    };
    const auto failed =
        std::find_if(checks.begin(), checks.end(), [](const Status &s) { return !s.ok(); });
    return failed == checks.end() ? Status::success() : *failed;
}

} // namespace

Status checkFolderValues(const QStringList &lines, TStartKortType type, const QString &path) {
    if (lines.size() >= headerLineCount) {
        const Status settings = checkSettings({path, headerLineCount}, type, lines[3]);
        if (!settings.ok())
            return settings;
    }
    const int athletes =
        int(std::count_if(lines.begin() + qMin(lines.size(), headerLineCount), lines.end(),
                          [](const QString &l) { return !l.isEmpty(); }));
    const int heats = qMax(maxHeats, athletes);
    for (int i = headerLineCount; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const Status status =
            checkAthlete({path, i + 1}, type, TDeltakar::fromLine(lines[i]), heats);
        if (!status.ok())
            return status;
    }
    return Status::success();
}
