#pragma once

#include <QString>
#include <QStringList>

// The outside programs the tests run (pdftotext, python3 with openpyxl or pyftpdlib,
// openssl) come from Debian packages that scripts/setup installs. Whether `program`
// runs `arguments` to a clean exit; when it does not, the running test fails with one
// line naming the missing `package`. The answer is kept for the rest of the run.
bool packageInstalled(const QString &package, const QString &program, const QStringList &arguments);
