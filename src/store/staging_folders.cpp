/*
 * Names the staging folders and removes every one left in any season, together with all of its
 * contents.
 */
#include "store/staging_folders.h"

#include "store/meet_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString stagingFolderName(int n) {
    return QStringLiteral("~import-%1").arg(n);
}

void removeStagingFolders(const QString &progkat) {
    // Only "~import-" followed by digits matches, so "~import-3" is removed while "~import-" and
    // "~import-3x" stay.
    static const QRegularExpression staging(QStringLiteral("^~import-\\d+$"));
    for (const QString &year : listSeasons(progkat)) {
        const QDir season(QDir(progkat).filePath(year));
        for (const QString &name :
             season.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden))
            if (staging.match(name).hasMatch())
                QDir(season.filePath(name)).removeRecursively();
    }
}
