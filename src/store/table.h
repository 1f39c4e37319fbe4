#pragma once

#include <QList>
#include <QStringList>

// The state of an event window: a grid of text cells, row 0 the heading and one
// row per athlete below it, every row with the same number of columns. Reading
// outside the grid gives an empty text; rows are always moved whole.
class Table {
  public:
    Table() = default;
    explicit Table(int columns, int rows = 1);

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    QStringList row(int row) const;
    void setRow(int row, const QStringList &cells);
    void setRowCount(int count);
    void insertRow(int at, const QStringList &cells = {});
    void removeRow(int row);
    void swapRows(int a, int b);

    bool operator==(const Table &other) const = default;

  private:
    QStringList sized(QStringList cells) const;

    int columns_ = 0;
    QList<QStringList> rows_;
};
