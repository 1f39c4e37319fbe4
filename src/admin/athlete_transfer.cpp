/*
 * Moves athletes between a meet's register and other register files, treating rows as the same
 * athlete when first name, last name and club, joined with ';', are equal. readAthleteRows gives a
 * file's athlete lines and identities the keys of a table whose row 0 is the title line.
 * exportToDatabase rewrites the whole database renumbered and then reloads the meet;
 * importAthletes appends only new athletes after Siste_startnr.
 */
#include "admin/athlete_transfer.h"

#include "store/text_file.h"

#include <QFileInfo>

#include <QSet>

#include <algorithm>

namespace {

QString identity(const QStringList &row) {
    return QStringList{row.value(ColFornavn), row.value(ColEtternavn), row.value(ColKlubb)}.join(
        u';');
}

// The athletes of a table by first name, last name and club.
QSet<QString> identities(const Table &athletes) {
    QSet<QString> known;
    known.reserve(athletes.rowCount());
    // Row 0 is the title line, so athletes start at row 1.
    for (int r = 1; r < athletes.rowCount(); ++r)
        known.insert(identity(athletes.row(r)));
    return known;
}

// The athlete lines of a register file, without creating it when it is missing.
Result<QList<QStringList>> readAthleteRows(const QString &path) {
    if (!QFileInfo::exists(path))
        return {{}, Status::failure(QStringLiteral("Fila \"%1\" finst ikkje.").arg(path))};
    const Result<QStringList> lines = readTextLines(path);
    if (!lines.ok())
        return {{}, lines.status};
    QList<QStringList> rows;
    // Index 0 is the title line; blank lines are skipped, and each other line is split with
    // registerColumnCount as its column count.
    for (int i = 1; i < lines.value.size(); ++i)
        if (!lines.value[i].trimmed().isEmpty())
            rows << splitFields(lines.value[i], registerColumnCount, Trim::Yes);
    return {rows, {}};
}

} // namespace

QString normaliseBirthYear(const QString &typed, int currentYear) {
    bool ok = false;
    const int year = typed.trimmed().toInt(&ok);
    if (!ok || year < 0)
        return {};
    // With currentYear 2026, 25 gives 2025 but 26 gives 1926, because 2026 is not before 2026.
    if (year < 100)
        return QString::number(2000 + year < currentYear ? 2000 + year : 1900 + year);
    // With currentYear 2026 only 1926 to 2026 pass; years from 100 to 999 also land here and give
    // empty.
    if (year >= currentYear - 100 && year <= currentYear)
        return QString::number(year);
    return {};
}

Status exportToDatabase(RegisterWork &meet, const QString &databasePath) {
    const Result<QList<QStringList>> database = readAthleteRows(databasePath);
    if (!database.ok())
        return database.status;
    const Table &own = meet.register_.StringGrid_Deltaktar_arkiv;
    const QSet<QString> known = identities(own);
    // The meet's rows go in first, so the stable sort by club text keeps them ahead of database
    // rows of the same club.
    QList<QStringList> all;
    for (int r = 1; r < own.rowCount(); ++r)
        all << own.row(r);
    for (const QStringList &row : database.value)
        if (!known.contains(identity(row)))
            all << row;
    std::stable_sort(all.begin(), all.end(), [](const QStringList &a, const QStringList &b) {
        return a[ColKlubb] < b[ColKlubb];
    });
    Table numbered(registerColumnCount);
    numbered.setRow(0, registerHeaderLine().split(u';'));
    for (QStringList row : all) {
        // The row count before the insert is the new number: the first athlete after the title
        // line gets 1, the next 2.
        row[ColStnr] = QString::number(numbered.rowCount());
        numbered.insertRow(numbered.rowCount(), row);
    }
    const Status written = writeRegister(numbered, databasePath);
    // The meet is reloaded only after a successful write; a failed write returns its own status.
    return written.ok() ? reloadRegister(meet) : written;
}

Result<int> importAthletes(RegisterWork &meet, const QString &sourcePath) {
    const Result<QList<QStringList>> source = readAthleteRows(sourcePath);
    if (!source.ok())
        return {0, source.status};
    // A copy, so an early return leaves the meet's table as it was.
    Table athletes = meet.register_.StringGrid_Deltaktar_arkiv;
    QSet<QString> known = identities(athletes);
    int number = meet.register_.Siste_startnr;
    int added = 0;
    for (QStringList row : source.value) {
        if (known.contains(identity(row)))
            continue;
        // Reaching maxStartNumber drops every athlete gathered so far: nothing is written and 0 is
        // returned.
        if (number >= maxStartNumber)
            return {0,
                    Status::failure(QStringLiteral("Det er ikkje fleire startnummer ledige etter "
                                                   "%1. Ingen utøvarar vart lagde til.")
                                        .arg(maxStartNumber))};
        // Adding the key here also skips repeats within the source file itself.
        known.insert(identity(row));
        row[ColStnr] = QString::number(++number);
        athletes.insertRow(athletes.rowCount(), row);
        ++added;
    }
    // Nothing new means the register file is not rewritten.
    if (added == 0)
        return {0, {}};
    return {added, writeAndReload(meet, athletes)};
}
