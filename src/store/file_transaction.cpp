/*
 * Replaces several files below one root as one change, using side files that end in ".ny" and a
 * marker file in the root. commit writes every side file, then the marker listing them relative to
 * the root, then renames each over its original and removes the marker. completeFileTransaction,
 * run at a later start, either finishes the renames a marker names or, when there is no marker,
 * deletes the leftover side files. Keeping that order is what lets a cut-off change be finished or
 * thrown away.
 */
#include "store/file_transaction.h"

#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

const QString markerName = QStringLiteral("Filskifte.merke");
const QString newSuffix = QStringLiteral(".ny");

QString newPathOf(const QString &path) {
    return path + newSuffix;
}

std::filesystem::path nativePath(const QString &path) {
    return std::filesystem::path(path.toStdU16String());
}

// Puts the new file in place of the old one in one step (the old one is replaced,
// never removed first). A new file that is no longer there was put in place before.
bool putInPlace(const QString &path) {
    const QString fresh = newPathOf(path);
    // Returning true lets completeFileTransaction run again over files whose rename already
    // happened.
    if (!QFileInfo::exists(fresh))
        return true;
    std::error_code error;
    // std::filesystem::rename replaces an existing target, so there is never a moment without the
    // old or new file.
    std::filesystem::rename(nativePath(fresh), nativePath(path), error);
    return !error;
}

// Only register and folder files change together.
bool isNewFileName(const QString &name) {
    const QString file = name.chopped(newSuffix.size());
    // The size test refuses a bare ".txt.ny": some name must stand before ".txt".
    return name.endsWith(newSuffix) && (file == QLatin1String("utoverliste.csv") ||
                                        (file.endsWith(QLatin1String(".txt")) && file.size() > 4));
}

// The new files waiting in the root folder and in its sub-folders (day folders).
QStringList waitingNewFiles(const QString &root) {
    QStringList found;
    const QDir top(root);
    QStringList directories{root};
    // Only one level of sub-folders is searched, which holds the day folders directly under the
    // root.
    for (const QString &sub : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        directories << top.filePath(sub);
    for (const QString &directory : directories) {
        const QDir dir(directory);
        for (const QString &name : dir.entryList(QDir::Files | QDir::NoSymLinks))
            if (isNewFileName(name))
                found << dir.filePath(name);
    }
    return found;
}

void removeAll(const QStringList &paths) {
    for (const QString &path : paths)
        QFile::remove(path);
}

Status cannotReplace(const QString &path) {
    return Status::failure(
        QStringLiteral("Kunne ikkje byte ut fila \"%1\". Endringa blir fullført neste gong "
                       "programmet startar.")
            .arg(QDir::toNativeSeparators(path)));
}

} // namespace

FileTransaction::FileTransaction(QString root) : root_(std::move(root)) {}

void FileTransaction::add(const QString &path, const QStringList &lines) {
    files_ << File{path, lines};
}

Status FileTransaction::commit() const {
    for (const File &file : files_) {
        if (!file.path.endsWith(QLatin1String(".txt")))
            continue;
        // Every folder file is noted in the journal before any side file is written, so a journal
        // failure leaves the disk as it was.
        const Status noted = noteFolderSave(file.path, folderFromLines(file.lines));
        if (!noted.ok())
            return noted;
    }
    QStringList written, relative;
    for (const File &file : files_) {
        const Status status = writeTextLines(newPathOf(file.path), file.lines);
        if (!status.ok()) {
            // Only side files written so far are removed; the originals have not been touched yet.
            removeAll(written);
            return status;
        }
        written << newPathOf(file.path);
        // Paths relative to the root let completeFileTransaction rebuild them from its own root
        // argument.
        relative << QDir(root_).relativeFilePath(file.path);
    }
    const QString marker = QDir(root_).filePath(markerName);
    const Status marked = writeTextLines(marker, relative);
    if (!marked.ok()) {
        removeAll(written);
        return marked;
    }
    for (const File &file : files_)
        if (!putInPlace(file.path))
            return cannotReplace(file.path);
    // The marker goes only after every rename has succeeded.
    QFile::remove(marker);
    return Status::success();
}

Status completeFileTransaction(const QString &root) {
    const QString marker = QDir(root).filePath(markerName);
    if (!QFileInfo::exists(marker)) {
        // With no marker, any side file comes from a commit cut off before the marker was written,
        // so it is dropped and the originals stand.
        removeAll(waitingNewFiles(root));
        return Status::success();
    }
    const Result<QStringList> relative = readTextLines(marker);
    // An unreadable marker stops here, keeping both marker and side files for a later attempt.
    if (!relative.ok())
        return relative.status;
    for (const QString &file : relative.value) {
        const QString path = QDir(root).filePath(file);
        // The marker is ours, but a hand-edited one must not reach outside the root.
        if (file.isEmpty() || !QDir::cleanPath(path).startsWith(QDir::cleanPath(root) + u'/'))
            continue;
        if (!putInPlace(path))
            return cannotReplace(path);
    }
    // Side files the marker did not name are leftovers of other cut-off commits.
    removeAll(waitingNewFiles(root));
    QFile::remove(marker);
    return Status::success();
}
