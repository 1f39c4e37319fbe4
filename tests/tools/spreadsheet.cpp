/*
 * Runs Python snippets with the system python3 for tests, failing the running test when a script
 * fails; lagXlsx wraps a body in openpyxl workbook setup and a save.
 */
#include "tools/spreadsheet.h"

#include "tools/outside_tools.h"

#include <QProcess>
#include <QTest>

namespace {

const QString python3 = QStringLiteral("/usr/bin/python3");

} // namespace

void kjorPython(const QString &script, const QStringList &args) {
    // The check runs "import openpyxl"; when it fails, the script is not run.
    if (!packageInstalled(QStringLiteral("python3-openpyxl"), python3,
                          {QStringLiteral("-c"), QStringLiteral("import openpyxl")}))
        return;
    QProcess python;
    python.start(python3, QStringList{QStringLiteral("-c"), script} + args);
    // A timeout after 60 s, a crash or a nonzero exit fails the test with Python's stderr.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        QTest::qFail(qPrintable(QStringLiteral("python failed: ") +
                                QString::fromUtf8(python.readAllStandardError())),
                     __FILE__, __LINE__);
}

void lagXlsx(const QString &path, const QString &body) {
    // `path` is the only argument, so sys.argv[1] is where the workbook is saved.
    kjorPython(QStringLiteral("import sys, datetime, openpyxl\n"
                              "wb = openpyxl.Workbook()\n"
                              "ws = wb.active\n") +
                   body + QStringLiteral("\nwb.save(sys.argv[1])\n"),
               {path});
}
