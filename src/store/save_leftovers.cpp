/*
 * Finds the temporary files of interrupted saves by name alone, and deletes them in a meet folder
 * and its day folders.
 */
#include "store/save_leftovers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

bool isSaveLeftover(const QString &name) {
    // Matches a known name, an optional ".ny" and then exactly six letters or digits, as in
    // "Rapport.ini.ny.ab12CD".
    static const QRegularExpression leftover(
        QStringLiteral("^(.+\\.txt|Rapport\\.ini|utoverliste\\.csv|krimfeld\\.ini|"
                       "Filskifte\\.merke)(\\.ny)?\\.[A-Za-z0-9]{6}$"));
    return leftover.match(name).hasMatch();
}

void removeSaveLeftovers(const QString &directory) {
    const QDir folder(directory);
    const QStringList files =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : files)
        if (isSaveLeftover(name))
            QFile::remove(folder.filePath(name));
}

void removeMeetSaveLeftovers(const QString &meetFolder) {
    removeSaveLeftovers(meetFolder);
    const QDir meet(meetFolder);
    // Only one level of day folders is searched, and linked folders are skipped.
    for (const QString &day : meet.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        removeSaveLeftovers(meet.filePath(day));
}
