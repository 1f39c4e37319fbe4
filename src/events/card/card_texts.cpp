/*
 * Builds the texts of a field event's start card from a Table: marks in centimetres shown as
 * metres, the card name with the birth year, the name lines of the due and the ready athlete, the
 * word after an attempt's number, and a series cut or padded to six attempts. Row 0 is never taken
 * as an athlete, and the name lines stay empty outside input mode.
 */
#include "events/card/card_texts.h"

#include "store/folder_grid.h"

namespace {

// An empty text counts as not digits only, so metres("") returns it unchanged.
bool digitsOnly(const QString &text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

bool isAthleteRow(const Table &table, int row) {
    return row >= 1 && row < table.rowCount();
}

QString fullName(const Table &table, int row) {
    return table.cell(row, FieldColumn::Fornamn) + u' ' + table.cell(row, FieldColumn::Etternamn);
}

QString nameLine(const Table &table, int row, bool inputMode, const QString &ending) {
    if (!inputMode || !isAthleteRow(table, row))
        return {};
    return fullName(table, row) + ending;
}

} // namespace

// Fewer than three digits are padded with zeros first, so that "95" gives
// "0,95" and a single digit "5" gives "0,05" rather than "0,5".
QString metres(const QString &text) {
    if (!digitsOnly(text))
        return text;
    QString shown = text.rightJustified(3, u'0');
    // The comma goes before the last two digits, so "1234" gives "12,34".
    shown.insert(shown.size() - 2, u',');
    return shown;
}

QString cardName(const Table &table, int row) {
    // mid(2) drops the first two characters of the year, so "2009" gives "09".
    return fullName(table, row) + QStringLiteral(" (") + table.cell(row, FieldColumn::FAar).mid(2) +
           u')';
}

QString dueNameLine(const Table &table, int SkalHoppeNr, bool inputMode) {
    return nameLine(table, SkalHoppeNr, inputMode, QStringLiteral(" hoppar"));
}

QString readyNameLine(const Table &table, int Gjerklarnr, bool inputMode) {
    return nameLine(table, Gjerklarnr, inputMode, QStringLiteral(" gjer seg klar"));
}

QString attemptWord(const QString &event) {
    static const QStringList jumps{QStringLiteral("Lengde"), QStringLiteral("Tresteg"),
                                   QStringLiteral("Lengde uten tilløp")};
    static const QStringList throws{QStringLiteral("Diskos"), QStringLiteral("Spyd"),
                                    QStringLiteral("Slegge"), QStringLiteral("Liten ball"),
                                    QStringLiteral("Slengball")};
    // The match is exact and case-sensitive; any other event, such as "Høyde", falls through to ".
    // omgang".
    if (jumps.contains(event))
        return QStringLiteral(". hopp");
    if (event == QStringLiteral("Kule"))
        return QStringLiteral(". støt");
    if (throws.contains(event))
        return QStringLiteral(". kast");
    return QStringLiteral(". omgang");
}

QList<AttemptGroup> sixAttempts(const QString &field) {
    // Six or more groups keep their first six; fewer are padded by resize with default
    // AttemptGroup values, so two groups come back with four empty ones after them.
    QList<AttemptGroup> groups = attemptGroups(field).mid(0, 6);
    groups.resize(6);
    return groups;
}
