/*
 * Edits the athlete register held in a RegisterWork: adding, editing, deleting and renumbering
 * athletes. Each edit works on a copy of the register table, which is written to work.path and
 * then read back into work.register_. Row 0 of the table holds the column headings, so athlete
 * rows start at 1. Start numbers are checked for form and for use by another row before anything
 * is written. followEditInFolders carries an edit into start-card folders when the user agrees,
 * and the sort functions keep the list's column and direction.
 */
#include "admin/register_edit.h"

#include "admin/file_field.h"
#include "store/folder_renumbering.h"

#include <QCollator>

#include <algorithm>

namespace {

// Accepts a trimmed whole number of zero or more. " 12 " gives 12 and "007" gives 7; "-3" and
// "12a" give nothing.
std::optional<int> startNumber(const QString &text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok && number >= 0 ? std::optional<int>(number) : std::nullopt;
}

// The athlete with every typed field made safe for the file.
TUtovernode cleaned(const TUtovernode &a) {
    // The fields are passed in the same order that rowOf writes them.
    return {fileField(a.Stnr),  fileField(a.Fornamn), fileField(a.Etternamn),
            fileField(a.Klubb), fileField(a.Faar),    fileField(a.Kjonn)};
}

QStringList rowOf(const TUtovernode &a) {
    return {a.Stnr, a.Fornamn, a.Etternamn, a.Klubb, a.Faar, a.Kjonn};
}

// Refuses a start number that is missing, not a number or used by another athlete.
Status checkNumber(const Table &athletes, const QString &number, int ownRow) {
    // An empty number is checked first, so it gets its own message rather than "not a valid
    // number".
    if (number.trimmed().isEmpty())
        return Status::failure(QStringLiteral("Utøvaren må ha eit startnummer."));
    if (!startNumber(number))
        return Status::failure(
            QStringLiteral("\"%1\" er ikkje eit gyldig startnummer.").arg(number));
    // The athlete's own row is skipped, so keeping one's own number passes; -1 skips no row.
    const QString taken = numberTakenMessage(athletes, number, ownRow);
    return taken.isEmpty() ? Status::success() : Status::failure(taken);
}

QString fullName(const Table &athletes, int row) {
    return athletes.cell(row, ColFornavn) + u' ' + athletes.cell(row, ColEtternavn);
}

// The start number as seven characters, "0"-padded, so that texts sort numerically.
QString paddedNumber(const QString &number) {
    // "42" becomes "0000042" and sorts before "0000100". Longer texts are left unchanged.
    return number.rightJustified(7, u'0');
}

} // namespace

QString numberTakenMessage(const Table &athletes, const QString &number, int ownRow) {
    const std::optional<int> wanted = startNumber(number);
    // A text that is not a number is never reported as taken.
    if (!wanted)
        return {};
    // Numbers are compared as values, so "07" in one row clashes with "7" in another.
    for (int row = 1; row < athletes.rowCount(); ++row)
        if (row != ownRow && startNumber(athletes.cell(row, ColStnr)) == wanted)
            return QStringLiteral("Nummer %1 er opptatt.").arg(*wanted);
    return {};
}

QString sameAthleteQuestion(const Table &athletes, const TUtovernode &athlete) {
    // Names, club and birth year are compared trimmed and without case; start number and gender
    // are not compared.
    const auto same = [](const QString &a, const QString &b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    };
    for (int row = 1; row < athletes.rowCount(); ++row)
        if (same(athletes.cell(row, ColFornavn), athlete.Fornamn) &&
            same(athletes.cell(row, ColEtternavn), athlete.Etternamn) &&
            same(athletes.cell(row, ColKlubb), athlete.Klubb) &&
            same(athletes.cell(row, ColFaar), athlete.Faar))
            return QStringLiteral("\"%1\" (%2, født %3) står alt i utøverlisten med "
                                  "startnummer %4.\nVil du legge til utøveren en gang til?")
                .arg(fullName(athletes, row), athletes.cell(row, ColKlubb),
                     athletes.cell(row, ColFaar), athletes.cell(row, ColStnr));
    return {};
}

Status reloadRegister(RegisterWork &work) {
    const Result<AthleteRegister> loaded = loadRegister(work.path);
    // On a failed load the register in memory stays as it was; the status is returned either way.
    if (loaded.ok())
        work.register_ = loaded.value;
    return loaded.status;
}

Status writeAndReload(RegisterWork &work, const Table &athletes) {
    const Status written = writeRegister(athletes, work.path);
    // The register is read back only after a successful write, so work.register_ then matches the
    // file.
    return written.ok() ? reloadRegister(work) : written;
}

Result<TUtovernode> addRegisterAthlete(RegisterWork &work, const TUtovernode &athlete) {
    const TUtovernode clean = cleaned(athlete);
    // A copy, so a refused or failed edit leaves work.register_ unchanged.
    Table athletes = work.register_.StringGrid_Deltaktar_arkiv;
    const Status free = checkNumber(athletes, clean.Stnr, -1);
    if (!free.ok())
        return {{}, free};
    TUtovernode written = clean;
    // Stored in canonical form, for example "007" as "7".
    written.Stnr = QString::number(*startNumber(clean.Stnr));
    athletes.insertRow(athletes.rowCount(), rowOf(written));
    // The written athlete is returned together with the write-and-reload status, which callers
    // must check.
    return {written, writeAndReload(work, athletes)};
}

Result<TUtovernode> editRegisterAthlete(RegisterWork &work, int row, const TUtovernode &edited) {
    Table athletes = work.register_.StringGrid_Deltaktar_arkiv;
    // Row 0 is the heading row and cannot be edited.
    if (row < 1 || row >= athletes.rowCount())
        return {{}, Status::failure(QStringLiteral("Ingen utøvar er vald."))};
    TUtovernode clean = cleaned(edited);
    const Status free = checkNumber(athletes, clean.Stnr, row);
    if (!free.ok())
        return {{}, free};
    clean.Stnr = QString::number(*startNumber(clean.Stnr));
    athletes.setRow(row, rowOf(clean));
    return {clean, writeAndReload(work, athletes)};
}

Result<bool> followEditInFolders(const TUtovernode &before, const TUtovernode &after,
                                 const QStringList &folderPaths, UserDialogs &dialogs) {
    Result<FolderRenumbering> folders = FolderRenumbering::read(folderPaths);
    if (!folders.ok())
        return {false, folders.status};
    // Gender is not compared, so an edit that changes only the gender asks nothing and changes no
    // folder.
    const bool same = before.Stnr == after.Stnr && before.Fornamn == after.Fornamn &&
                      before.Etternamn == after.Etternamn && before.Klubb == after.Klubb &&
                      before.Faar == after.Faar;
    // The question is asked only when something changed and the old athlete stands in a folder. A
    // decline returns false with an empty status.
    if (same || !folders.value.standsIn(before) ||
        !dialogs.confirm(QStringLiteral("%1 %2 står i startmapper. Vil du endre namn, klubb, "
                                        "fødselsår og startnummer der også? Resultata blir "
                                        "ikkje endra.")
                             .arg(before.Fornamn, before.Etternamn)))
        return {false, {}};
    folders.value.follow(before, after);
    // Returns true with the status of writing the changed folders.
    return {true, folders.value.writeChanged()};
}

Status deleteRegisterAthletes(RegisterWork &work, QList<int> rows) {
    Table athletes = work.register_.StringGrid_Deltaktar_arkiv;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&](int r) { return r < 1 || r >= athletes.rowCount(); });
    // Asks once for the whole deletion and then once for each athlete; only rows confirmed
    // individually are removed.
    if (rows.isEmpty() || !work.dialogs.confirm(QStringLiteral(
                              "Er du sikker på at du vil slette utøvere frå utøvarlisten?")))
        return Status::success();
    QList<int> removed;
    for (int r : rows)
        if (work.dialogs.confirm(QStringLiteral("Er du sikker på at du vil slette \"") +
                                 fullName(athletes, r) + QStringLiteral("\"?")))
            removed << r;
    // When every athlete is declined, nothing is written.
    if (removed.isEmpty())
        return Status::success();
    // Rows are removed from the back so the earlier indices stay valid.
    for (auto r = removed.crbegin(); r != removed.crend(); ++r)
        athletes.removeRow(*r);
    return writeAndReload(work, athletes);
}

Result<StartNumberChange> changeRegisterStartNumber(RegisterWork &work, int row,
                                                    const QString &newNumber,
                                                    const QStringList &folderPaths) {
    Table athletes = work.register_.StringGrid_Deltaktar_arkiv;
    const Result<StartNumberChange> change =
        changeStartNumber(athletes, row, newNumber, work.path, folderPaths);
    // On failure the changed copy is dropped and the register is not written.
    if (!change.ok())
        return change;
    return {change.value, writeAndReload(work, athletes)};
}

bool sortHeadingClicked(int column, const Table &athletes, int &Sortert_Etter, int &RetningNummer) {
    const QStringList standard = registerHeaderLine().split(u';');
    // Only columns whose heading matches the standard heading line can be sorted.
    if (column < 0 || column >= standard.size() || athletes.cell(0, column) != standard[column])
        return false;
    // The sort column is stored one below the table column, so clicking column 2 stores 1.
    const int sortedBy = column - 1;
    // Clicking the same column again reverses the direction; a new column starts at 1. Clicking
    // column 2 twice leaves Sortert_Etter 1 and RetningNummer -1.
    RetningNummer = sortedBy == Sortert_Etter ? -RetningNummer : 1;
    Sortert_Etter = sortedBy;
    return true;
}

void sortRegisterRows(QList<int> &rows, const Table &athletes, int Sortert_Etter,
                      int RetningNummer) {
    const int column = Sortert_Etter + 1;
    QCollator collator;
    // Case-sensitive, locale-aware comparison is used for every column except the start number.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    auto compare = [&](int a, int b) {
        const QString x = athletes.cell(a, column), y = athletes.cell(b, column);
        // Start numbers compare as zero-padded text, so "9" sorts before "10".
        return column == ColStnr ? QString::compare(paddedNumber(x), paddedNumber(y))
                                 : collator.compare(x, y);
    };
    // Multiplying by the direction reverses the order. Because the sort is stable, rows that
    // compare equal keep their order in either direction.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return compare(a, b) * RetningNummer < 0; });
}
