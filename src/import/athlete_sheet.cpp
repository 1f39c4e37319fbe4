/*
 * Adds a spreadsheet's athletes to a copy of the register table. The check dialog confirms the
 * columns on row 2. Each non-blank data row becomes a register row unless its name-and-club key is
 * already known. The copy is written only after every row has been read.
 */
#include "import/athlete_sheet.h"

#include "import/xlsx_reader.h"

#include <QDir>
#include <QSet>

namespace {

// Sheet values pass through feltTekst first, and it removes ";", so the separator here cannot come
// from them.
QString athleteKey(const QString &first, const QString &last, const QString &club) {
    return first + u';' + last + u';' + club;
}

QSet<QString> registerKeys(const Table &athletes) {
    QSet<QString> keys;
    // Starts at row 1, so row 0 of the register table never gives a key.
    for (int row = 1; row < athletes.rowCount(); ++row)
        keys.insert(athleteKey(athletes.cell(row, ColFornavn), athletes.cell(row, ColEtternavn),
                               athletes.cell(row, ColKlubb)));
    return keys;
}

} // namespace

Result<UtovarImport> Les_inn_utovere_xlsx_fila(const QString &path, RegisterWork &work,
                                               SjekkUtovarFormat &sjekk) {
    const Result<Regneark> sheet = lesRegneark(path);
    if (!sheet.ok())
        return {{}, sheet.status};
    const Regneark &s = sheet.value;
    if (s.rowCount() < 2)
        return {{},
                Status::failure(QStringLiteral("Regnearket \"%1\" har ingen utøvarar.")
                                    .arg(QDir::toNativeSeparators(path)))};
    const std::optional<Kolonnar> k =
        sjekk.sjekk(s.row(2), s.row(2).join(u','), kolonnarFraTittelrad(s.row(1), true));
    // A cancelled check is not a failure: nothing is added, and avbrote tells the caller.
    if (!k)
        return {UtovarImport{0, true}, {}};

    // Works on a copy, so an unreadable birth date below returns before writeAndReload and leaves
    // the register as it was.
    Table athletes = work.register_.StringGrid_Deltaktar_arkiv;
    int last = work.register_.Siste_startnr;
    QSet<QString> known = registerKeys(athletes);
    UtovarImport out;
    for (int r : s.rowNumbers()) {
        const QStringList fields = s.row(r);
        // Row 1 is the title row; rows whose fields are all blank are skipped.
        if (r < 2 || fields.join(QString()).trimmed().isEmpty())
            continue;
        const auto value = [&](Felt felt) { return feltTekst(k->verdi(fields, felt)); };
        const std::optional<QString> year = fodselsaar(value(Felt::Fdato));
        if (!year)
            return {{},
                    Status::failure(
                        QStringLiteral("Feil i regnearket \"%1\" på rad %2: fødselsdatoen \"%3\" "
                                       "i Fødselsdato (kolonne %4) kan ikke lesast. Ingen er "
                                       "lagt til.")
                            .arg(QDir::toNativeSeparators(path), QString::number(r),
                                 value(Felt::Fdato), QString::number((*k)[Felt::Fdato])))};
        const QString key =
            athleteKey(value(Felt::Fornavn), value(Felt::Etternavn), value(Felt::Klubb));
        if (known.contains(key))
            continue;
        // Adding the key makes a later sheet row with the same name and club a duplicate too, so
        // the first one wins.
        known.insert(key);
        // With Siste_startnr 120, the first new athlete gets 121 and the next gets 122.
        athletes.insertRow(athletes.rowCount(),
                           {QString::number(++last), value(Felt::Fornavn), value(Felt::Etternavn),
                            value(Felt::Klubb), *year, kjonnBokstav(value(Felt::Kjonn))});
        ++out.lagtTil;
    }
    const Status written = writeAndReload(work, athletes);
    if (!written.ok())
        return {{}, written};
    return {out, {}};
}
