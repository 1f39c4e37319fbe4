#pragma once

#include "store/status.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The values of the first worksheet of an .xlsx workbook, read straight from the
// package: shared and inline strings as text, numbers as text with a decimal comma,
// cells formatted as dates as "dd.MM.yyyy". Rows and columns count from 1 as in the
// spreadsheet; the used range reaches from A1 to the last row and column holding a
// cell, and a cell that is not in the file is empty. Only the cells the sheet holds
// are kept, and only in the first maxColumns columns (no field can be chosen from
// a column further right), so one stray cell far out costs nothing.
class Regneark {
  public:
    static constexpr int maxColumns = 100;

    int rowCount() const { return rows_.isEmpty() ? 0 : rows_.lastKey(); }
    int columnCount() const { return columns_; }
    // The cell at `row`, `column` (from 1); empty outside the used range.
    QString cell(int row, int column) const;
    // The cells of one row, columns 1 to columnCount().
    QStringList row(int row) const;
    // The numbers of the rows holding a cell, ascending.
    QList<int> rowNumbers() const { return rows_.keys(); }

    // Keeps a non-empty value; one beyond maxColumns is passed over.
    void setCell(int row, int column, const QString &value);

  private:
    QMap<int, QStringList> rows_;
    int columns_ = 0;
};

struct TaskProgress;

// Reads the first worksheet of the workbook at `path`. A file that is not a
// workbook, or a workbook without a worksheet, gives a Norwegian message naming it.
// With `progress` the rows read are reported as they come, and a cancel stops the
// read with the message "Innlesinga vart avbroten.".
Result<Regneark> lesRegneark(const QString &path, const TaskProgress *progress = nullptr);

// The message of a read stopped by the user.
QString regnearkAvbrote();
