#pragma once

#include <QString>
#include <QStringList>

// Runs a Python script with the system's python3 (which has openpyxl); the test
// fails when the script does, naming the package when openpyxl is missing. `sys.argv[1:]` are
// `args`.
void kjorPython(const QString &script, const QStringList &args);

// Writes a real .xlsx workbook at `path` with openpyxl. `body` is Python run with
// `wb` (a new workbook), `ws` (its active sheet) and `datetime` at hand; the
// workbook is saved after it.
void lagXlsx(const QString &path, const QString &body);
