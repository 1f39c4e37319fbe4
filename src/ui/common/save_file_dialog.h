#pragma once

#include <QFileDialog>
#include <QString>

// Asks where to save a file, in the program's own Norwegian: the dialog's dates are
// Norwegian dates ("13.12.2026 22:01", not "13 Dec"), and its columns are as wide as
// the names and dates they show. Empty when the user gives up.
QString velLagringsstad(QWidget *parent, const QString &tittel, const QString &forslag,
                        const QString &filter, QFileDialog::Options options = {});
