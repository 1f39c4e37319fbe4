/*
 * Carries out the main window's upkeep of start-card folder files: renaming, deleting, setting the
 * event comment, drawing a start order and moving folders to another day's directory. Every
 * question and message goes through the caller's UserDialogs. The operations that rewrite a folder
 * hold a JournalCause for folder work while Lagre_mappe saves it. Renaming and deleting also
 * report the change to the journal through noteFolderRename and noteFolderDeletion, and a rename
 * the journal refuses is turned back.
 */
#include "admin/folder_maintenance.h"

#include "admin/class_order.h"
#include "store/journal_hook.h"
#include "store/meet_tree.h"
#include "store/name_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString existsMessage(const QString &name) {
    return QStringLiteral("Mappa \"%1\" eksisterer alt!").arg(name);
}

} // namespace

std::optional<QString> renameFolder(const QString &path, const QString &typed,
                                    UserDialogs &dialogs) {
    // The typed name is trimmed first, so the character check, the refusal list and the new file
    // name all see the same text.
    const QString newName = trimmedName(typed);
    if (!isValidName(newName)) {
        dialogs.warning(QStringLiteral("Navnet på startkortmappa kan ikke inneholde følgende "
                                       "tegn: \\ / : * ? \" < > |"));
        return std::nullopt;
    }
    const QString refusal = nameRefusal(newName, NameKind::Folder);
    if (!refusal.isEmpty()) {
        dialogs.warning(refusal);
        return std::nullopt;
    }
    const QFileInfo old(path);
    // When the new name is already the file's name, with the same case, nothing is renamed and the
    // old path counts as success.
    if (old.fileName() == newName + QStringLiteral(".txt"))
        return path;
    const QString newPath = folderFilePath(old.absolutePath(), newName);
    // An empty name would leave a file that is no folder; a taken name would lose the
    // other folder.
    if (isBlankName(newName) || !QFile::rename(path, newPath)) {
        dialogs.error(QStringLiteral("Mappenavnet blei ikke endret"));
        return std::nullopt;
    }
    // The folder's history follows it only when the journal says so: else the old name.
    const Status noted = noteFolderRename(path, newPath);
    if (!noted.ok()) {
        // Moves the file back under its old name, so the file and the journal keep agreeing.
        QFile::rename(newPath, path);
        dialogs.error(QStringLiteral("Mappenavnet blei ikke endret. ") + noted.message);
        return std::nullopt;
    }
    return newPath;
}

bool deleteFolder(const QString &path, const QString &name, UserDialogs &dialogs) {
    // Both questions must be answered yes; the second is asked only after the first is confirmed.
    if (!dialogs.confirm(QStringLiteral("Slette startmappa \"%1\"!?").arg(name)) ||
        !dialogs.confirm(
            QStringLiteral("Er du helt sikker på at du vil slette startmappa \"%1\"!?").arg(name)))
        return false;
    // The journal hears of the deletion before the file is removed; if it refuses, the file is
    // left alone.
    const Status noted = noteFolderDeletion(path);
    if (!noted.ok()) {
        dialogs.error(noted.message);
        return false;
    }
    if (!QFile::remove(path)) {
        dialogs.error(QStringLiteral("File I/O error."));
        return false;
    }
    return true;
}

Status setComment(Folder &folder, const QString &comment, const QString &path) {
    QString line = comment;
    // The comment is stored as a single line of the file, so each line break becomes a space:
    // "a\r\nb" becomes "a  b" with two spaces.
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    folder.header.oevelseinfo = line;
    // Kept in scope over the save below, so the write is recorded as folder work.
    const JournalCause cause(JournalHow::folderWork);
    return Lagre_mappe(folder, path);
}

void groupByClass(QList<TDeltakar> &athletes) {
    // Makes repeated passes that swap only neighbours for which klasseKjemEtter holds, so two
    // athletes of one class never swap and the drawn order survives. It stops after a pass with no
    // swap. Classes B,A,B: the first pass swaps the first two to give A,B,B; the second pass swaps
    // nothing.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < athletes.size(); ++i)
            if (klasseKjemEtter(athletes[i].Klasse, athletes[i + 1].Klasse)) {
                athletes.swapItemsAt(i, i + 1);
                swapped = true;
            }
    }
}

Status drawStartOrder(Folder &folder, Random &random, const QString &path) {
    QList<TDeltakar> &athletes = folder.athletes;
    const int n = int(athletes.size());
    // Each place takes one of the athletes not yet placed, so every order is equally likely.
    for (int k = 0; k + 1 < n; ++k)
        athletes.swapItemsAt(k, k + random.bounded(n - k));
    // With zero or one athlete the shuffle above does nothing, and grouping leaves the list as it
    // is.
    groupByClass(athletes);
    const JournalCause cause(JournalHow::folderWork);
    return Lagre_mappe(folder, path);
}

int moveFoldersToDay(const QStringList &names, const QString &fromDir, const QString &toDir,
                     UserDialogs &dialogs) {
    // Links and relative parts are resolved before comparing. Two directories that do not exist
    // both give an empty canonical path, so they also count as the same and nothing moves.
    if (QDir(fromDir).canonicalPath() == QDir(toDir).canonicalPath())
        return 0;
    int moved = 0;
    for (const QString &name : names) {
        const QString target = folderFilePath(toDir, name);
        // A taken name is warned about and skipped, and the loop goes on with the next folder.
        if (QFileInfo::exists(target))
            dialogs.warning(existsMessage(name));
        else if (!QFile::rename(folderFilePath(fromDir, name), target))
            dialogs.error(QStringLiteral("File I/O error."));
        else
            ++moved;
    }
    return moved;
}
