/*
 * Makes the entry table with its title row, and puts its athlete rows in club order while leaving
 * row 0 where it is.
 */
#include "import/entry_table.h"

#include <algorithm>

Table newEntryTable() {
    Table table(entryColumnCount);
    // Titles are given only up to the folder-name column, and the start-number title is empty.
    table.setRow(0, {QString(), QStringLiteral("Fornavn"), QStringLiteral("Etternavn"),
                     QStringLiteral("Klubb"), QStringLiteral("År"), QStringLiteral("Kjønn"),
                     QStringLiteral("Klasse"), QStringLiteral("Klassekode"),
                     QStringLiteral("Øvelsenavn"), QStringLiteral("Mappenamn")});
    return table;
}

void sortEntriesByClub(Table &entries) {
    QList<QStringList> rows;
    for (int row = 1; row < entries.rowCount(); ++row)
        rows << entries.row(row);
    // stable_sort keeps entries of one club in file order. The comparison is by UTF-16 code unit,
    // so "Ål" sorts after "Zz", and upper case sorts before lower.
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList &a, const QStringList &b) {
        return QString::compare(a.at(EntKlubb), b.at(EntKlubb), Qt::CaseSensitive) < 0;
    });
    // Rows are written back from 1, so the titles in row 0 stay.
    for (int i = 0; i < rows.size(); ++i)
        entries.setRow(i + 1, rows.at(i));
}
