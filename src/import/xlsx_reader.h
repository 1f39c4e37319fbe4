#pragma once

#include "store/status.h"

#include <QList>
#include <QString>
#include <QStringList>

// The values of the first worksheet of an .xlsx workbook, read straight from the
// package: shared and inline strings as text, numbers as text with a decimal comma,
// cells formatted as dates as "dd.MM.yyyy". Rows and columns count from 1 as in the
// spreadsheet; the used range reaches from A1 to the last row and column holding a
// cell, and a cell that is not in the file is empty.
class Regneark {
  public:
    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }
    // The cell at `row`, `column` (from 1); empty outside the used range.
    QString cell(int row, int column) const;
    // The cells of one row, columns 1 to columnCount().
    QStringList row(int row) const;

    void setCell(int row, int column, const QString &value);

  private:
    QList<QStringList> rows_;
    int columns_ = 0;
};

// Reads the first worksheet of the workbook at `path`. A file that is not a
// workbook, or a workbook without a worksheet, gives a Norwegian message naming it.
Result<Regneark> lesRegneark(const QString &path);
