/*
 * Keeps a grid of text rows, each held at exactly columnCount cells by sized, so every index that
 * passes the bounds checks lands inside a row; any call outside the grid is ignored or answered
 * with empty text.
 */
#include "store/table.h"

Table::Table(int columns, int rows) : columns_(columns) {
    setRowCount(rows);
}

QString Table::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columns_)
        return {};
    return rows_[row][column];
}

void Table::setCell(int row, int column, const QString &text) {
    if (row >= 0 && row < rowCount() && column >= 0 && column < columns_)
        rows_[row][column] = text;
}

QStringList Table::row(int row) const {
    return row >= 0 && row < rowCount() ? rows_[row] : sized({});
}

void Table::setRow(int row, const QStringList &cells) {
    if (row >= 0 && row < rowCount())
        rows_[row] = sized(cells);
}

void Table::setRowCount(int count) {
    const int old = rowCount();
    // A negative count empties the table; resize adds empty lists, which the loop below widens to
    // columnCount empty cells so that cell() never indexes past a row.
    rows_.resize(qMax(count, 0));
    for (int r = old; r < rowCount(); ++r)
        rows_[r] = sized({});
}

void Table::insertRow(int at, const QStringList &cells) {
    // The position is clamped: with 3 rows, at -2 inserts first and at 9 appends as row 3.
    rows_.insert(qBound(0, at, rowCount()), sized(cells));
}

void Table::removeRow(int row) {
    if (row >= 0 && row < rowCount())
        rows_.removeAt(row);
}

void Table::swapRows(int a, int b) {
    if (a >= 0 && b >= 0 && a < rowCount() && b < rowCount())
        rows_.swapItemsAt(a, b);
}

QStringList Table::sized(QStringList cells) const {
    if (cells.size() != columns_) // a row of the right length is taken as it is, shared
        cells.resize(columns_);
    return cells;
}
