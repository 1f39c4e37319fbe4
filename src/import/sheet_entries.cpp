#include "import/sheet_entries.h"

#include "import/csv_reader.h"
#include "import/entry_table.h"
#include "import/xlsx_reader.h"

#include <QDir>

namespace {

// One data row of such a file: its line or row number and its fields.
struct Datarad {
    int nummer = 0;
    QStringList fields;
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

QString fieldName(Felt felt, int column) {
    return QStringLiteral("%1 (kolonne %2)").arg(feltTittel(felt)).arg(column);
}

class EntryRows {
  public:
    EntryRows(const Kjelde &kjelde, const Formatval &val, SheetAsk ask)
        : kjelde_(kjelde), val_(val), ask_(ask) {
        out_.meetName = val.stevnenavn.trimmed();
        out_.place = feltTekst(val.stevnested);
        out_.firstDate = out_.lastDate = val.dato;
        out_.entries = newEntryTable();
    }

    Result<Pameldingar> read(const QList<Datarad> &rows);

  private:
    Status checkFields(const Datarad &row) const;
    Status add(const Datarad &row);

    Kjelde kjelde_;
    Formatval val_;
    SheetAsk ask_;
    UkjendtMinne minne_;
    Pameldingar out_;
};

// A row shorter than the columns chosen would put wrong values in the fields; the
// message names the first field it lacks.
Status EntryRows::checkFields(const Datarad &row) const {
    if (kjelde_.spreadsheet)
        return Status::success();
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
    const std::optional<QString> year = fodselsaar(value(Felt::Fdato));
    if (!year)
        return Status::failure(
            rowMessage(kjelde_, row.nummer,
                       QStringLiteral("fødselsdatoen \"%1\" i %2 kan ikke lesast.")
                           .arg(value(Felt::Fdato), fieldName(Felt::Fdato, k[Felt::Fdato]))));
    QDate date = val_.dato;
    if (kjelde_.spreadsheet && k[Felt::Dato] > 0) {
        date = lesDato(value(Felt::Dato));
        if (!date.isValid())
            return Status::failure(
                rowMessage(kjelde_, row.nummer,
                           QStringLiteral("datoen \"%1\" i %2 kan ikke lesast.")
                               .arg(value(Felt::Dato), fieldName(Felt::Dato, k[Felt::Dato]))));
        out_.firstDate = std::min(out_.firstDate, date);
        out_.lastDate = std::max(out_.lastDate, date);
    }
    const QString event = value(Felt::Ovelse);
    if (event.isEmpty())
        return Status::failure(rowMessage(
            kjelde_, row.nummer,
            QStringLiteral("%1 er tomt.").arg(fieldName(Felt::Ovelse, k[Felt::Ovelse]))));
    const QString klasse = value(Felt::Klasse);
    const QString folder = event + u' ' + klasse;
    if (!isSafeImportName(folder))
        return Status::failure(rowMessage(
            kjelde_, row.nummer,
            QStringLiteral("mappenavnet \"%1\" kan ikke brukes som filnavn.").arg(folder)));
    const UkjendtVal mapped = minne_.map(event, ask_.ukjendt);
    out_.entries.insertRow(out_.entries.rowCount(),
                           {QString(), value(Felt::Fornavn), value(Felt::Etternavn),
                            value(Felt::Klubb), *year, kjonnBokstav(value(Felt::Kjonn)), klasse,
                            klassekode(klasse), mapped.ovelse, folder, mapped.Startkort,
                            date.toString(QStringLiteral("dd.MM.yyyy"))});
    return Status::success();
}

Result<Pameldingar> EntryRows::read(const QList<Datarad> &rows) {
    for (int i = 0; i < rows.size(); ++i) {
        if (!ask_.framdrift.vidare(i, int(rows.size()))) {
            Pameldingar stopped;
            stopped.avbrote = true;
            return {stopped, {}};
        }
        const Status added = add(rows[i]);
        if (!added.ok())
            return {{}, added};
    }
    ask_.framdrift.vidare(int(rows.size()), int(rows.size()));
    return {out_, {}};
}

// Shows the first data row in the check dialog and reads every row.
Result<Pameldingar> readRows(const Kjelde &kjelde, const QList<Datarad> &rows, const QString &raw,
                             const Kolonnar &found, SheetAsk ask) {
    if (found == Kolonnar())
        return {
            {},
            Status::failure(QStringLiteral("Tittellinja i påmeldingsfila \"%1\" har ingen av namna "
                                           "Fornavn, Etternavn, Fødselsdato, Kjønn, Klubb, Øvelse, "
                                           "Klasse, Dato. Oppretting av stevnet ble avbrutt.")
                                .arg(QDir::toNativeSeparators(kjelde.path)))};
    if (rows.isEmpty())
        return {{},
                Status::failure(QStringLiteral("Påmeldingsfila \"%1\" har ingen påmeldingar.")
                                    .arg(QDir::toNativeSeparators(kjelde.path)))};
    const std::optional<Formatval> val = ask.format.sjekk(rows.first().fields, raw, found);
    if (!val) {
        Pameldingar stopped;
        stopped.avbrote = true;
        return {stopped, {}};
    }
    return EntryRows(kjelde, *val, ask).read(rows);
}

// The column titles are looked for in row 1 only; a sheet that has them further
// down is told where.
QString titlesNotInRowOne(const QString &path, const Regneark &sheet) {
    const QString names = QStringLiteral("Fornavn, Etternavn, Fødselsdato, Kjønn, Klubb, Øvelse, "
                                         "Klasse, Dato");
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
    const Result<Kommadelt> file = lesKommadeltFil(path);
    if (!file.ok())
        return {{}, file.status};
    QList<Datarad> rows;
    for (const KommadeltLinje &line : file.value.rows)
        rows << Datarad{line.line, line.fields};
    const QString raw = file.value.rows.isEmpty() ? QString() : file.value.rows.first().text;
    return readRows({path, QStringLiteral("linje"), false}, rows, raw,
                    kolonnarFraTittellinje(file.value.title.fields), ask);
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
        if (r >= 2 && !fields.join(QString()).trimmed().isEmpty())
            rows << Datarad{r, fields};
    }
    const QString raw = rows.isEmpty() ? QString() : rows.first().fields.join(u',');
    return readRows({path, QStringLiteral("rad"), true}, rows, raw, found, ask);
}
