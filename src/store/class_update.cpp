/*
 * Recomputes the class of each athlete in a folder file from the season age of their birth year
 * and from their sex. The sex comes from the register when the start number is found there,
 * otherwise from the present class. The first four lines pass through unchanged. One unreadable
 * birth year refuses the whole file before anything is written.
 */
#include "store/class_update.h"

#include "store/athlete_register.h"
#include "store/catalogue.h"
#include "store/classes.h"
#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/text_file.h"

#include <QDir>
#include <QHash>

namespace {

constexpr int headerLineCount = 4;

} // namespace

// The line number is 1-based, and the path is shown with the platform's separators.
QString birthYearRefusal(const TDeltakar &row, const QString &path, int lineNumber) {
    return QStringLiteral(
               "Kunne ikkje oppdatere klassane i fila \"%1\": fødselsåret \"%2\" til "
               "%3 %4 (startnummer %5) på linje %6 er ikkje eit tal. Fila er ikkje endra.")
        .arg(QDir::toNativeSeparators(path), row.FAar, row.Fornamn, row.Etternamn, row.Starnr,
             QString::number(lineNumber));
}

namespace {

// The sex letter of a row: from the register, else from the row's present class.
QString sexOf(const TDeltakar &row, const KjonnOppslag &kjonn) {
    const QString fromRegister = kjonn ? kjonn(row.Starnr) : QString();
    // An empty answer from the register, whether the number is unknown or its cell is blank, falls
    // back to the first letter of the class.
    return fromRegister.isEmpty() ? kjonnFraKlasse(row.Klasse) : fromRegister;
}

} // namespace

std::optional<QString> updatedClass(const TDeltakar &row, const KjonnOppslag &kjonn,
                                    const Clock &clock, bool nySesong) {
    const std::optional<int> age = sesongAlder(row.FAar, clock, nySesong);
    if (!age)
        return std::nullopt;
    const QString sex = sexOf(row, kjonn);
    // With no sex letter, the present class is kept.
    return sex.isEmpty() ? row.Klasse : FinnKlasseVedOppdatering(*age, sex);
}

Result<QStringList> updatedClassLines(const QStringList &lines, const QString &path,
                                      const KjonnOppslag &kjonn, const Clock &clock, bool nySesong,
                                      const std::function<bool(const TDeltakar &)> &keep) {
    QStringList out = lines.mid(0, headerLineCount);
    for (int i = headerLineCount; i < lines.size(); ++i) {
        // Blank lines are dropped from the output, not copied.
        if (lines[i].isEmpty())
            continue;
        TDeltakar row = TDeltakar::fromLine(lines[i]);
        // Rows that keep accepts go out as their original line, untouched.
        if (keep && keep(row)) {
            out << lines[i];
            continue;
        }
        const std::optional<QString> klasse = updatedClass(row, kjonn, clock, nySesong);
        if (!klasse)
            return {{}, Status::failure(birthYearRefusal(row, path, i + 1))};
        row.Klasse = *klasse;
        out << row.toLine();
    }
    return {out, {}};
}

Status Oppdater_klasse(const QString &path, const KjonnOppslag &kjonn, const Clock &clock,
                       bool nySesong) {
    const Result<QStringList> read = readTextLines(path);
    if (!read.ok())
        return read.status;
    // No keep is passed, so every row is recomputed.
    const Result<QStringList> updated = updatedClassLines(read.value, path, kjonn, clock, nySesong);
    if (!updated.ok())
        return updated.status;
    // The cause object lives until the return, so it is in scope for the whole write.
    const JournalCause cause(JournalHow::folderWork);
    return writeFolderLines(path, updated.value);
}

KjonnOppslag kjonnFraRegister(const Table &athletes) {
    QHash<QString, QString> sexOf;
    sexOf.reserve(athletes.rowCount());
    // Walking from the bottom up lets the upper row overwrite a repeated start number. The first
    // row in the table therefore wins, as it does in writeRegister.
    for (int row = athletes.rowCount() - 1; row >= 1; --row)
        sexOf.insert(athletes.cell(row, ColStnr), athletes.cell(row, ColKjonn));
    return [sexOf](const QString &startNumber) { return sexOf.value(startNumber); };
}
