/*
 * Turns the data rows of a comma-separated file, or of a spreadsheet already read, into entries.
 * Both kinds sit behind DataRows, so readRows can take the first row for the format check dialog
 * and EntryRows can then add it and every later row. Each row is checked for its fields, birth
 * year, date, event and folder name. The CSV reader is read as rows are used and reports its own
 * error after the last row; spreadsheet rows are collected first, from row 2, without blank ones.
 * Progress is asked before each row, and a cancel there or in the dialog gives an empty result
 * marked avbrote.
 */
#include "import/sheet_entries.h"

#include "import/csv_reader.h"
#include "import/entry_table.h"
#include "import/xlsx_reader.h"

#include <QDir>
#include <QSet>

#include <limits>
#include <optional>

namespace {

// One data row of such a file: its line or row number, its fields, and for the
// first row the row as written.
struct Datarad {
    // The line number for CSV and the sheet row number for spreadsheets; every row message names
    // it.
    int nummer = 0;
    QStringList fields;
    QString text;
};

// The data rows of an entry file, one at a time, and how far they have come.
class DataRows {
  public:
    virtual ~DataRows() = default;
    // Nothing means no more rows, but a reader that failed also gives nothing, so callers check
    // status() after the last row.
    virtual std::optional<Datarad> next() = 0;
    virtual std::pair<int, int> progress() const = 0; // done and total
    virtual Status status() const { return Status::success(); }
};

// The rows of a comma-separated file as they are read; progress in bytes.
class CsvRows : public DataRows {
  public:
    explicit CsvRows(KommadeltLesar &reader) : reader_(reader) {}

    std::optional<Datarad> next() override {
        std::optional<KommadeltLinje> line = reader_.next();
        if (!line)
            return std::nullopt;
        return Datarad{line->line, std::move(line->fields), std::move(line->text)};
    }
    std::pair<int, int> progress() const override {
        // Byte counts may exceed int, so both are divided by the same scale: a 3,000,000,000-byte
        // file gives scale 3,000,000,000 / 2,147,483,647 + 1 = 2, while any file under 2 GiB has
        // scale 1.
        const qint64 scale = reader_.size() / std::numeric_limits<int>::max() + 1;
        return {int(reader_.position() / scale), int(reader_.size() / scale)};
    }
    Status status() const override { return reader_.status(); }

  private:
    KommadeltLesar &reader_;
};

// The rows of a spreadsheet, already read; progress in rows.
class SheetRows : public DataRows {
  public:
    explicit SheetRows(QList<Datarad> rows) : rows_(std::move(rows)) {
        // Spreadsheet rows have no text as written, so the first is shown in the check dialog as
        // its cells joined by commas.
        if (!rows_.isEmpty())
            rows_.first().text = rows_.first().fields.join(u',');
    }

    std::optional<Datarad> next() override {
        if (next_ == rows_.size())
            return std::nullopt;
        return rows_[next_++];
    }
    // next() has already handed out the row being worked on, so done counts only the rows before
    // it: after the first next() it is 0.
    std::pair<int, int> progress() const override { return {int(next_) - 1, int(rows_.size())}; }

  private:
    QList<Datarad> rows_;
    qsizetype next_ = 0;
};

struct Kjelde {
    QString path;
    QString radord;   // "linje" or "rad"
    bool spreadsheet; // dates per row, events without trailing blanks
};

QString rowMessage(const Kjelde &k, int nummer, const QString &what) {
    return QStringLiteral("Feil i påmeldingsfila \"%1\" på %2 %3: %4")
        .arg(QDir::toNativeSeparators(k.path), k.radord, QString::number(nummer), what);
}

// The field's title and its 1-based column, the form every field message uses.
QString fieldName(Felt felt, int column) {
    return QStringLiteral("%1 (kolonne %2)").arg(feltTittel(felt)).arg(column);
}

class EntryRows {
  public:
    EntryRows(const Kjelde &kjelde, const Formatval &val, SheetAsk ask)
        : kjelde_(kjelde), val_(val), ask_(ask) {
        // The meet name, place and one date come from the check dialog; for spreadsheets with a
        // date column add widens firstDate and lastDate.
        out_.meetName = val.stevnenavn.trimmed();
        out_.place = feltTekst(val.stevnested);
        out_.firstDate = out_.lastDate = val.dato;
        out_.entries = newEntryTable();
    }

    Result<Pameldingar> read(Datarad first, DataRows &rows);

  private:
    Status checkFields(const Datarad &row) const;
    Status add(const Datarad &row);
    const QString &shared(const QString &value);

    Kjelde kjelde_;
    Formatval val_;
    SheetAsk ask_;
    UkjendtMinne minne_;
    Pameldingar out_;
    QSet<QString> values_;
};

// Values that repeat from row to row (club, class, event, date ...) are held once,
// so that a large entry file takes little room.
const QString &EntryRows::shared(const QString &value) {
    // QSet::insert returns the element already held when an equal one exists, so equal values
    // share one string's data.
    return *values_.insert(value);
}

// A row shorter than the columns chosen would put wrong values in the fields; the
// message names the first field it lacks.
Status EntryRows::checkFields(const Datarad &row) const {
    // Spreadsheet rows are always as wide as the sheet's widest row, so they cannot be short.
    if (kjelde_.spreadsheet)
        return Status::success();
    // Of the fields whose column lies past the row's end, the one with the lowest column is named:
    // with 5 fields, Klasse in column 6 and Klubb in column 7, Klasse is reported. An unused field
    // has column 0 and never counts.
    int missing = -1;
    for (int f = 0; f < feltCount; ++f) {
        const int column = val_.kolonnar.nr[size_t(f)];
        if (column > row.fields.size() &&
            (missing < 0 || column < val_.kolonnar.nr[size_t(missing)]))
            missing = f;
    }
    if (missing < 0)
        return Status::success();
    return Status::failure(
        rowMessage(kjelde_, row.nummer,
                   QStringLiteral("linja har %1 felt, men %2 manglar.")
                       .arg(row.fields.size())
                       .arg(fieldName(Felt(missing), val_.kolonnar.nr[size_t(missing)]))));
}

Status EntryRows::add(const Datarad &row) {
    const Status fields = checkFields(row);
    if (!fields.ok())
        return fields;
    const Kolonnar &k = val_.kolonnar;
    const auto value = [&](Felt felt) { return feltTekst(k.verdi(row.fields, felt)); };
    // A birth date from which no year is read stops the whole read with the field named.
    const std::optional<QString> year = fodselsaar(value(Felt::Fdato));
    if (!year)
        return Status::failure(
            rowMessage(kjelde_, row.nummer,
                       QStringLiteral("fødselsdatoen \"%1\" i %2 kan ikke lesast.")
                           .arg(value(Felt::Fdato), fieldName(Felt::Fdato, k[Felt::Fdato]))));
    // The dialog's date is used unless a spreadsheet has its own date column; CSV rows all share
    // that one date.
    QDate date = val_.dato;
    if (kjelde_.spreadsheet && k[Felt::Dato] > 0) {
        date = lesDato(value(Felt::Dato));
        if (!date.isValid())
            return Status::failure(
                rowMessage(kjelde_, row.nummer,
                           QStringLiteral("datoen \"%1\" i %2 kan ikke lesast.")
                               .arg(value(Felt::Dato), fieldName(Felt::Dato, k[Felt::Dato]))));
        // firstDate and lastDate start at the dialog's date, so that date stays inside the range
        // even when no row holds it.
        out_.firstDate = std::min(out_.firstDate, date);
        out_.lastDate = std::max(out_.lastDate, date);
    }
    const QString event = value(Felt::Ovelse);
    if (event.isEmpty())
        return Status::failure(rowMessage(
            kjelde_, row.nummer,
            QStringLiteral("%1 er tomt.").arg(fieldName(Felt::Ovelse, k[Felt::Ovelse]))));
    const QString klasse = value(Felt::Klasse);
    // The event and the class joined by a space, e.g. Høyde and G13 give "Høyde G13".
    const QString folder = event + u' ' + klasse;
    if (!isSafeImportName(folder))
        return Status::failure(rowMessage(
            kjelde_, row.nummer,
            QStringLiteral("mappenavnet \"%1\" kan ikke brukes som filnavn.").arg(folder)));
    // Unknown events are asked once per read; the memory answers for later rows with the same
    // name.
    const UkjendtVal mapped = minne_.map(event, ask_.ukjendt);
    // Rows are appended in file order with the first column left empty; the mapped card type and
    // event stand in the row, while the folder keeps the event name from the file.
    out_.entries.insertRow(
        out_.entries.rowCount(),
        {QString(), value(Felt::Fornavn), value(Felt::Etternavn), shared(value(Felt::Klubb)),
         shared(*year), shared(kjonnBokstav(value(Felt::Kjonn))), shared(klasse),
         shared(klassekode(klasse)), shared(mapped.ovelse), shared(folder),
         shared(mapped.Startkort), shared(date.toString(QStringLiteral("dd.MM.yyyy")))});
    return Status::success();
}

Result<Pameldingar> EntryRows::read(Datarad first, DataRows &rows) {
    // The first row, already read for the check dialog, is added first; then rows come from the
    // source until it gives nothing.
    for (std::optional<Datarad> row = std::move(first); row; row = rows.next()) {
        const auto [done, total] = rows.progress();
        // A cancel drops everything read so far and returns only the avbrote mark.
        if (!ask_.framdrift.vidare(done, total)) {
            Pameldingar stopped;
            stopped.avbrote = true;
            return {stopped, {}};
        }
        const Status added = add(*row);
        // The first bad row ends the read with its message; no entries are returned.
        if (!added.ok())
            return {{}, added};
    }
    // A reader error also ends the loop, so it is told apart from a normal end here.
    if (!rows.status().ok())
        return {{}, rows.status()};
    const int total = rows.progress().second;
    // Shows the read as complete; a cancel at this point comes too late and is ignored.
    ask_.framdrift.vidare(total, total);
    return {std::move(out_), {}};
}

// Shows the first data row in the check dialog and reads every row.
Result<Pameldingar> readRows(const Kjelde &kjelde, DataRows &rows, const Kolonnar &found,
                             SheetAsk ask) {
    // A default Kolonnar means no column title was recognised.
    if (found == Kolonnar())
        return {
            {},
            Status::failure(QStringLiteral("Tittellinja i påmeldingsfila \"%1\" har ingen av namna "
                                           "Fornavn, Etternavn, Fødselsdato, Kjønn, Klubb, Øvelse, "
                                           "Klasse, Dato. Oppretting av stevnet ble avbrutt.")
                                .arg(QDir::toNativeSeparators(kjelde.path)))};
    std::optional<Datarad> first = rows.next();
    // Status is checked before emptiness, since a failed read also gives no row.
    if (!rows.status().ok())
        return {{}, rows.status()};
    if (!first)
        return {{},
                Status::failure(QStringLiteral("Påmeldingsfila \"%1\" har ingen påmeldingar.")
                                    .arg(QDir::toNativeSeparators(kjelde.path)))};
    // The dialog sees the first row's fields and text with the found columns and returns the
    // chosen format, or nothing when cancelled.
    const std::optional<Formatval> val = ask.format.sjekk(first->fields, first->text, found);
    if (!val) {
        Pameldingar stopped;
        stopped.avbrote = true;
        return {stopped, {}};
    }
    return EntryRows(kjelde, *val, ask).read(std::move(*first), rows);
}

// The column titles are looked for in row 1 only; a sheet that has them further
// down is told where.
QString titlesNotInRowOne(const QString &path, const Regneark &sheet) {
    const QString names = QStringLiteral("Fornavn, Etternavn, Fødselsdato, Kjønn, Klubb, Øvelse, "
                                         "Klasse, Dato");
    // Only rows 2 to 50 are searched, and the first row there with a recognised title is named.
    for (int r : sheet.rowNumbers())
        if (r > 1 && r <= 50 && kolonnarFraTittelrad(sheet.row(r), false) != Kolonnar())
            return QStringLiteral("Kolonnetitlane (%1) må stå i rad 1 i regnearket \"%2\", men "
                                  "står i rad %3. Flytt dei til rad 1. Oppretting av stevnet "
                                  "ble avbrutt.")
                .arg(names, QDir::toNativeSeparators(path))
                .arg(r);
    return QStringLiteral("Rad 1 i regnearket \"%1\" har ingen av kolonnetitlane %2; dei må stå i "
                          "rad 1. Oppretting av stevnet ble avbrutt.")
        .arg(QDir::toNativeSeparators(path), names);
}

} // namespace

Result<Pameldingar> Les_gjennom_cvs_fila(const QString &path, SheetAsk ask) {
    KommadeltLesar reader;
    const Status opened = reader.open(path);
    if (!opened.ok())
        return {{}, opened};
    // The title line is taken here; CsvRows then continues with the line after it.
    const std::optional<KommadeltLinje> title = reader.next();
    if (!reader.status().ok())
        return {{}, reader.status()};
    if (!title)
        return {{},
                Status::failure(QStringLiteral("Påmeldingsfila \"%1\" er tom.")
                                    .arg(QDir::toNativeSeparators(path)))};
    CsvRows rows(reader);
    return readRows({path, QStringLiteral("linje"), false}, rows,
                    kolonnarFraTittellinje(title->fields), ask);
}

Result<Pameldingar> Les_gjennom_xlsx_fila(const QString &path, SheetAsk ask) {
    const Result<Regneark> sheet = lesRegneark(path);
    if (!sheet.ok())
        return {{}, sheet.status};
    return Les_gjennom_regneark(path, sheet.value, ask);
}

Result<Pameldingar> Les_gjennom_regneark(const QString &path, const Regneark &sheet, SheetAsk ask) {
    const Kolonnar found = kolonnarFraTittelrad(sheet.row(1), false);
    if (found == Kolonnar())
        return {{}, Status::failure(titlesNotInRowOne(path, sheet))};
    QList<Datarad> rows;
    for (int r : sheet.rowNumbers()) {
        const QStringList fields = sheet.row(r);
        // Data starts in row 2; rows with no text in any cell are skipped, and the rest keep their
        // sheet row numbers for messages.
        if (r >= 2 && !fields.join(QString()).trimmed().isEmpty())
            rows << Datarad{r, fields, {}};
    }
    SheetRows source(std::move(rows));
    return readRows({path, QStringLiteral("rad"), true}, source, found, ask);
}
