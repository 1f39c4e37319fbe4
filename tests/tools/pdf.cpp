/*
 * Runs poppler's command-line tools on a PDF and returns what they print, or empty text when a
 * tool is missing or fails.
 */
#include "tools/pdf.h"

#include "tools/outside_tools.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString run(const QString &program, const QStringList &arguments) {
    // Each tool is probed with -v, which marks the test as failed when it cannot run.
    if (!packageInstalled(QStringLiteral("poppler-utils"), program, {QStringLiteral("-v")}))
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString &path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int pdfPages(const QString &path) {
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    // Multiline mode lets ^ match the Pages: line anywhere in pdfinfo's output; empty output gives
    // -1.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfFonts(const QString &path) {
    return run(QStringLiteral("pdffonts"), {path});
}
