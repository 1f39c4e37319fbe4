/*
 * Reads and writes the athlete register as a table whose row 0 is the header, and picks the rows
 * the search fields show. loadRegister fills the table and tracks the highest valid start number.
 * registerLines orders the rows by start number for writeRegister. Every path that finds a start
 * number toStartNumber refuses reports it through badStartNumber.
 */
#include "store/athlete_register.h"

#include "store/text_file.h"
#include "store/word_list.h"

#include <QFileInfo>
#include <QSet>

#include <map>
#include <utility>

namespace {

// The wording depends on the text. One that parses as a 64-bit integer, such as "12345678" or
// "-3", can only be out of range; anything else, such as "12a" or an empty text, is not an
// integer.
Status badStartNumber(const QString &number, int line, const QString &path) {
    bool integer = false;
    number.trimmed().toLongLong(&integer);
    const QString fault = integer
                              ? QStringLiteral("er utanfor området 0 til %1").arg(maxStartNumber)
                              : QStringLiteral("er ikkje eit heiltal");
    return Status::failure(QStringLiteral("Startnummeret \"%1\" på linje %2 i fila \"%3\" %4.")
                               .arg(number)
                               .arg(line)
                               .arg(path, fault));
}

// A start number is read only within its range, so that counting on from the
// highest one can never overflow.
bool toStartNumber(const QString &text, int &value) {
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= maxStartNumber;
}

// Folds capitals A to Z only, so "Å" stays as it is and still differs from "å".
QChar foldAtoZ(QChar c) {
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + ('a' - 'A')) : c;
}

// Only the first character ignores case; the rest must match exactly. With filter "oLa" and value
// "Olav", "o" and "O" fold alike, but "La" differs from "la", so the row does not match.
bool matchesPrefix(const QString &value, const QString &filter) {
    if (filter.isEmpty())
        return true;
    return value.size() >= filter.size() && foldAtoZ(value[0]) == foldAtoZ(filter[0]) &&
           QStringView(value).mid(1, filter.size() - 1) == QStringView(filter).mid(1);
}

} // namespace

QString registerHeaderLine() {
    return QStringLiteral("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn");
}

TUtovernode TUtovernode::fromRow(const QStringList &row) {
    // Resizing pads a short row with empty strings and drops extra cells, so every column index
    // below is in range.
    QStringList v = row;
    v.resize(registerColumnCount);
    return {v[ColStnr], v[ColFornavn], v[ColEtternavn], v[ColKlubb], v[ColFaar], v[ColKjonn]};
}

QString TUtovernode::toLine() const {
    return QStringList{Stnr, Fornamn, Etternamn, Klubb, Faar, Kjonn}.join(u';');
}

Result<int> registerStartNumber(const Table &athletes, int row, const QString &path) {
    const QString number = athletes.cell(row, ColStnr);
    int value = 0;
    if (!toStartNumber(number, value))
        return {0, badStartNumber(number, row + 1, path)};
    return {value, {}};
}

Result<AthleteRegister> loadRegister(const QString &path) {
    if (!QFileInfo::exists(path)) {
        const Status created = writeTextLines(path, {registerHeaderLine()});
        if (!created.ok())
            return {{}, created};
    }
    Result<QStringList> read = readTextLines(path);
    if (!read.ok())
        return {{}, read.status};
    QStringList &lines = read.value;
    Result<AthleteRegister> result;
    Table &athletes = result.value.StringGrid_Deltaktar_arkiv;
    athletes.setRow(
        0, splitFields(lines.value(0, registerHeaderLine()), registerColumnCount, Trim::Yes));
    // Club, birth year and sex repeat from athlete to athlete and are held once; each
    // line is let go as it is taken, so that a large register is not held twice.
    QSet<QString> repeated;
    for (int line = 1; line < lines.size(); ++line) {
        const QString text = std::exchange(lines[line], QString());
        if (text.trimmed().isEmpty())
            continue;
        QStringList fields = splitFields(text, registerColumnCount, Trim::Yes);
        // QSet::insert returns the element already held when an equal text is present, so equal
        // cells end up sharing one string.
        for (int column : {ColKlubb, ColFaar, ColKjonn})
            fields[column] = *repeated.insert(fields[column]);
        athletes.insertRow(athletes.rowCount(), fields);
        const QString number = athletes.cell(athletes.rowCount() - 1, ColStnr);
        int value = 0;
        if (toStartNumber(number, value))
            result.value.Siste_startnr = qMax(result.value.Siste_startnr, value);
        else if (result.ok())
            result.status = badStartNumber(number, line + 1, path);
    }
    return result;
}

Result<QStringList> registerLines(const Table &athletes, const QString &path) {
    // std::map orders by numeric value, so "10" follows "9". try_emplace leaves an existing entry
    // in place, so the first row with a given number wins.
    std::map<int, TUtovernode> ordered;
    for (int row = 1; row < athletes.rowCount(); ++row) {
        const Result<int> number = registerStartNumber(athletes, row, path);
        // One faulty row aborts the whole list, so writeRegister then writes nothing.
        if (!number.ok())
            return {{}, number.status};
        ordered.try_emplace(number.value, TUtovernode::fromRow(athletes.row(row)));
    }
    QStringList lines{registerHeaderLine()};
    for (const auto &[number, node] : ordered)
        lines << node.toLine();
    return {lines, {}};
}

Status writeRegister(const Table &athletes, const QString &path) {
    const Result<QStringList> lines = registerLines(athletes, path);
    return lines.ok() ? writeTextLines(path, lines.value) : lines.status;
}

QStringList clubList(const Table &athletes) {
    // Starts at row 1 to leave out the header cell.
    QStringList clubs;
    for (int row = 1; row < athletes.rowCount(); ++row)
        clubs << athletes.cell(row, ColKlubb);
    return sortedDistinctWords(clubs);
}

QList<int> filterRegister(const Table &athletes, const RegisterFilter &filter) {
    // A row must match all four fields. The indexes returned are table rows, 1 and up.
    QList<int> shown;
    for (int row = 1; row < athletes.rowCount(); ++row)
        if (matchesPrefix(athletes.cell(row, ColFornavn), filter.Fornavn) &&
            matchesPrefix(athletes.cell(row, ColEtternavn), filter.Etternavn) &&
            matchesPrefix(athletes.cell(row, ColKlubb), filter.Klubb) &&
            matchesPrefix(athletes.cell(row, ColFaar), filter.Faar))
            shown << row;
    return shown;
}
