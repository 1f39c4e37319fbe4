/*
 * Copies every file of a fixture meet, subfolders included, below the given program folder,
 * creating folders as needed.
 */
#include "tools/meet_copy.h"

#include "tools/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

QString copyFixtureMeet(const QString &progkat, const QString &name) {
    const QString from = fixture(QStringLiteral("meets/") + name);
    const QString to = QDir(progkat).filePath(QStringLiteral("2026/") + name);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite, so an earlier copy is removed first.
        QFile::remove(target);
        if (!QFile::copy(file, target))
            qFatal("cannot copy %s", qPrintable(file));
    }
    return to;
}
