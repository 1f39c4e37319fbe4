/*
 * Chooses the program directory from a fixed order of sources, makes the choice absolute and
 * clean, and creates the directory when it is missing.
 */
#include "store/program_directory.h"

#include "store/install_settings.h"

#include <QDir>
#include <QFileInfo>

QString finnProgkat(const QStringList &arguments, const QString &krimfeldData, const QString &home,
                    const QString &programFolder) {
    QString chosen = arguments.value(0);
    // An argument of only spaces counts as absent, and the program folder is taken only when its
    // installation settings file exists.
    if (chosen.trimmed().isEmpty() && QFileInfo(installSettingsPath(programFolder)).isFile())
        chosen = programFolder;
    if (chosen.trimmed().isEmpty())
        chosen = krimfeldData;
    if (chosen.trimmed().isEmpty())
        chosen = QDir(home).filePath(QStringLiteral("Krimfeld"));
    // A relative choice is resolved against the current directory, so "meet" started in /data
    // gives /data/meet.
    return QDir::cleanPath(QDir::current().absoluteFilePath(chosen));
}

Status lagProgkat(const QString &progkat) {
    if (QFileInfo(progkat).isDir() || QDir().mkpath(progkat))
        return Status::success();
    return Status::failure(QStringLiteral("Kan ikkje opprette programmappa \"%1\".")
                               .arg(QDir::toNativeSeparators(progkat)));
}
