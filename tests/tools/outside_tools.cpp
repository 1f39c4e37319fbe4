/*
 * Checks, once per process, whether an outside program runs cleanly, caching the answer by program
 * and arguments.
 */
#include "tools/outside_tools.h"

#include <QHash>
#include <QProcess>
#include <QTest>

bool packageInstalled(const QString &package, const QString &program,
                      const QStringList &arguments) {
    static QHash<QString, bool> known;
    const QString key = program + u' ' + arguments.join(u' ');
    if (!known.contains(key)) {
        QProcess probe;
        probe.start(program, arguments);
        // Clean means finished within 30 seconds, not crashed, and exit code 0.
        known[key] = probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
                     probe.exitCode() == 0;
    }
    // A missing program fails the running test on every call, not only on the first.
    if (!known[key])
        QTest::qFail(qPrintable(QStringLiteral("the Debian package %1 is missing (%2 failed): "
                                               "scripts/setup installs it")
                                    .arg(package, key)),
                     __FILE__, __LINE__);
    return known[key];
}
