/*
 * Moves a folder's athletes between the main window's list and an event window's grid, in the
 * ten-column field layout or the 27-column running layout. The two "to grid" functions size the
 * table and write one row per athlete from row 1. The two "from grid" functions go through
 * athletesOf, which skips rows without a start number and lets a callback for each layout fill in
 * the attempt field and the note.
 */
#include "store/folder_grid.h"

#include <functional>

namespace {

// The first eight columns are shared by both layouts.
QStringList leadingCells(const TDeltakar &a) {
    // This is the grid's column order, which differs from the file's field order, so leadingFields
    // must read the cells back in this same order.
    return {a.Starnr, a.Klasse, a.Fornamn, a.Etternamn, a.FAar, a.Klubb, a.Plassering, a.Resultat};
}

TDeltakar leadingFields(const Table &grid, int row) {
    TDeltakar a;
    a.Starnr = grid.cell(row, FieldColumn::Stnr);
    a.Klasse = grid.cell(row, FieldColumn::Klasse);
    a.Fornamn = grid.cell(row, FieldColumn::Fornamn);
    a.Etternamn = grid.cell(row, FieldColumn::Etternamn);
    a.FAar = grid.cell(row, FieldColumn::FAar);
    a.Klubb = grid.cell(row, FieldColumn::Klubb);
    a.Plassering = grid.cell(row, FieldColumn::Plassering);
    a.Resultat = grid.cell(row, FieldColumn::Resultat);
    return a;
}

// The athletes of the rows with a start number: the leading fields, then
// `rest` fills in the series and the note of the table's kind.
QList<TDeltakar> athletesOf(const Table &grid,
                            const std::function<void(TDeltakar &, int row)> &rest) {
    QList<TDeltakar> athletes;
    // Row 0 is the headings. A row whose start-number cell is empty gives no athlete at all.
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (grid.cell(row, FieldColumn::Stnr).isEmpty())
            continue;
        TDeltakar a = leadingFields(grid, row);
        rest(a, row);
        athletes << a;
    }
    return athletes;
}

} // namespace

QStringList runningHeadings() {
    return {"St.nr",    "Klasse",  "Fornamn",  "Etternamn", "Fød",      "Klubb",   "Plass",
            "Resultat", "R1_Heat", "R1_Bane",  "R1_Tid",    "R1_Plass", "R1_Vind", "Kvalik",
            "R2_Heat",  "R2_Bane", "R2_Tid",   "R2_Plass",  "R2_Vind",  "Kvalik",  "R3_Heat",
            "R3_Bane",  "R3_Tid",  "R3_Plass", "R3_Vind",   "Årsbeste", "INFO"};
}

void Overfor_Deltakarliste_til_Startmappeliste(Table &grid, const QList<TDeltakar> &athletes) {
    // A grid of any other width, such as a running grid, is replaced by an empty ten-column one.
    if (grid.columnCount() != FieldColumn::Count)
        grid = Table(FieldColumn::Count);
    grid.setRowCount(int(athletes.size()) + 1);
    for (int k = 0; k < athletes.size(); ++k)
        grid.setRow(k + 1, leadingCells(athletes[k]) << athletes[k].Lister << athletes[k].Notering);
}

void Overfor_Deltakarliste_til_Startmappeliste_lop(Table &grid, const QList<TDeltakar> &athletes) {
    grid = Table(RunColumn::Count, int(athletes.size()) + 1);
    grid.setRow(0, runningHeadings());
    for (int k = 0; k < athletes.size(); ++k) {
        // Up to 18 slash-separated values; resize pads with empty strings or drops values past 18,
        // so the note always lands in column 26. For example, "1/3/12.5" gives heat 1, lane 3 and
        // time 12.5, then 15 empty cells.
        QStringList values = athletes[k].Lister.split(QLatin1Char('/'));
        values.resize(RunColumn::AttemptValueCount);
        grid.setRow(k + 1, leadingCells(athletes[k]) + values << athletes[k].Notering);
    }
}

QList<TDeltakar> Overfor_Startmappeliste_til_Deltakarliste(const Table &grid) {
    return athletesOf(grid, [&grid](TDeltakar &a, int row) {
        a.Lister = grid.cell(row, FieldColumn::Lister);
        a.Notering = grid.cell(row, FieldColumn::Notering);
    });
}

QList<TDeltakar> Overfor_Startmappeliste_til_Deltakarliste_Lop(const Table &grid) {
    return athletesOf(grid, [&grid](TDeltakar &a, int row) {
        const QStringList values =
            grid.row(row).mid(RunColumn::FirstAttemptValue, RunColumn::AttemptValueCount);
        // When all 18 cells are empty, the attempt field stays empty rather than becoming 17
        // slashes.
        if (!values.join(QString()).isEmpty())
            a.Lister = values.join(QLatin1Char('/'));
        a.Notering = grid.cell(row, RunColumn::Info);
    });
}
