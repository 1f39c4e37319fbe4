/*
 * Disk helpers for tests: whole-file reads and writes, Windows-1252 encoding, fixture paths and
 * sorted folder listings.
 */
#include "tools/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

QByteArray readBytes(const QString &path) {
    QFile file(path);
    // An unreadable file only warns, and the caller gets empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        qWarning("cannot read %s", qPrintable(path));
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A failed or short write stops the test run.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray cp1252(const char *utf8) {
    QStringEncoder encoder("windows-1252");
    return encoder.encode(QString::fromUtf8(utf8));
}

QString fixture(const QString &relativePath) {
    // KRIMFELD_FIXTURES is a string macro; the relative path is joined to it with a slash.
    return QStringLiteral(KRIMFELD_FIXTURES "/") + relativePath;
}

QStringList filesBelow(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}
