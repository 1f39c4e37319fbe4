#include "tools/spreadsheet.h"

#include <QProcess>
#include <QtGlobal>

void kjorPython(const QString &script, const QStringList &args) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"), script} + args);
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0)
        qFatal("python failed: %s", python.readAllStandardError().constData());
}

void lagXlsx(const QString &path, const QString &body) {
    kjorPython(QStringLiteral("import sys, datetime, openpyxl\n"
                              "wb = openpyxl.Workbook()\n"
                              "ws = wb.active\n") +
                   body + QStringLiteral("\nwb.save(sys.argv[1])\n"),
               {path});
}
