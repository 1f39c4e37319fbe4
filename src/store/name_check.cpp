/*
 * Checks names in two steps. isValidName only looks for the nine forbidden characters. nameRefusal
 * asks why for the first rule the name breaks and wraps that reason in a message that names the
 * kind. The order of the checks in why decides which message a name with several faults gets.
 */
#include "store/name_check.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A name becomes a folder or file name ("name.txt" and the temporary file beside it),
// and the disks allow 255 bytes per name; a meet name also goes into the paths of its
// folder files, and Windows paths are short.
constexpr qsizetype longestName = 120;
// Both limits apply. name.size() counts UTF-16 units, so 100 "ø" pass at 200 bytes, while 100
// characters of three bytes each make 300 bytes and are refused with the same message about 120
// characters.
constexpr qsizetype longestNameBytes = 240;

bool tooLong(const QString &name) {
    return name.size() > longestName || name.toUtf8().size() > longestNameBytes;
}

bool onlyDotsAndBlanks(const QString &name) {
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(' '); });
}

// Windows reserves these device names whatever ending follows them ("con.txt").
bool isWindowsDeviceName(const QString &name) {
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The stem is the text before the first dot, trimmed: "con.txt" and "COM1 .log" both give a
    // device name, while "CONSOLE" does not.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    return device.match(stem).hasMatch();
}

bool holdsControlCharacter(const QString &name) {
    return std::any_of(name.begin(), name.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString why(const QString &name, NameKind kind) {
    if (name.isEmpty())
        return {};
    if (tooLong(name))
        return QStringLiteral("er for langt: det kan ha høyst %1 tegn.").arg(longestName);
    if (holdsControlCharacter(name))
        return QStringLiteral("kan ikke inneholde kontrolltegn (som tabulator eller linjeskift).");
    // This check comes before the leading-dot rule, so "..." gets this message and not the one
    // about a leading dot.
    if (onlyDotsAndBlanks(name))
        return QStringLiteral("kan ikke bestå bare av punktum og mellomrom.");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("kan ikke begynne med punktum.");
    // These two rules apply only to meets, because listMeets skips such folders in a season.
    if (kind == NameKind::Meet && name.startsWith(QLatin1Char('~')))
        return QStringLiteral("kan ikke begynne med tegnet ~.");
    if (kind == NameKind::Meet &&
        name.compare(QLatin1String("Resultatliste"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("kan ikke være \"Resultatliste\".");
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return QStringLiteral("kan ikke slutte med punktum eller mellomrom.");
    if (isWindowsDeviceName(name))
        return QStringLiteral("kan ikke være et navn som Windows har reservert: CON, PRN, AUX, "
                              "NUL, COM1 til COM9 og LPT1 til LPT9.");
    return {};
}

} // namespace

bool isValidName(const QString &name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name)
        if (forbidden.contains(c))
            return false;
    return true;
}

QString trimmedName(const QString &name) {
    return name.trimmed();
}

bool isBlankName(const QString &name) {
    return trimmedName(name).isEmpty();
}

QString nameRefusal(const QString &name, NameKind kind) {
    const QString reason = why(name, kind);
    if (reason.isEmpty())
        return {};
    const QString what = kind == NameKind::Meet   ? QStringLiteral("Stevnenavnet")
                         : kind == NameKind::Club ? QStringLiteral("Klubbnavnet")
                                                  : QStringLiteral("Navnet på startkortmappa");
    // e.g. a meet typed as "resultatliste" gives: Stevnenavnet "resultatliste" kan ikke være
    // "Resultatliste".
    return QStringLiteral("%1 \"%2\" %3").arg(what, name, reason);
}
