#include "store/saved_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// The longest name a folder entry may have on the disks the program meets (ext4, NTFS,
// FAT); the temporary file adds ".XXXXXX" to the name.
constexpr qsizetype longestName = 255;
constexpr qsizetype temporaryEnding = 7;
// A disk with less room than this when a write failed is full.
constexpr qint64 fullDiskRoom = 64 * 1024;

bool nameTooLong(const QFileInfo &file) {
    if (file.fileName().toUtf8().size() + temporaryEnding > longestName)
        return true;
    const QStringList folders = file.absolutePath().split(u'/', Qt::SkipEmptyParts);
    return std::any_of(folders.cbegin(), folders.cend(),
                       [](const QString &name) { return name.toUtf8().size() > longestName; });
}

// The nearest folder on the way to `folder` that exists: the disk it lies on.
QString existingFolder(QString folder) {
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder)
        folder = QFileInfo(folder).path();
    return folder;
}

QString why(const QFileInfo &file) {
    const QString folder = file.absolutePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (nameTooLong(file))
        return QStringLiteral("namnet er for langt.");
    const QStorageInfo disk(existingFolder(folder));
    if (disk.isValid() && disk.isReadOnly())
        return QStringLiteral("disken er skriveverna (berre for lesing).");
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("mappa \"%1\" finst ikkje.").arg(shownFolder);
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("mappa \"%1\" er skriveverna (du har ikkje lov til å skrive i ho).")
            .arg(shownFolder);
    if (file.exists() && !file.isWritable())
        return QStringLiteral("fila er skriveverna.");
    return QStringLiteral("disken tok ikkje imot det som vart skrive.");
}

bool syncToDisk(QFileDevice &file) {
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

QString saveFailureText(const QString &path) {
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const QStorageInfo disk(existingFolder(file.absolutePath()));
    if (disk.isValid() && !disk.isReadOnly() && disk.bytesAvailable() < fullDiskRoom)
        return QStringLiteral("Disken er full: fila \"%1\" vart ikkje lagra. Gjer plass på "
                              "disken; det som stod i fila frå før, er uendra.")
            .arg(shown);
    return QStringLiteral("Kunne ikkje skrive fila \"%1\": %2").arg(shown, why(file));
}

SavedFile::SavedFile(const QString &path, FileAccess access) : file_(path), access_(access) {}

SavedFile::~SavedFile() {
    cancel();
}

Status SavedFile::open() {
    // A save onto an existing file gives the new file the permissions of the old one;
    // an owner-only file is made so before its first byte.
    if (!file_.open(QIODevice::WriteOnly) ||
        (access_ == FileAccess::OwnerOnly &&
         !file_.setPermissions(QFile::ReadOwner | QFile::WriteOwner)))
        return failed();
    return Status::success();
}

bool SavedFile::write(const QByteArray &bytes) {
    if (!failure_.ok() || !file_.isOpen())
        return false;
    if (file_.write(bytes) == bytes.size())
        return true;
    failed();
    return false;
}

Status SavedFile::written() {
    if (failure_.ok() && file_.isOpen() && file_.error() == QFileDevice::NoError)
        return Status::success();
    return failed();
}

Status SavedFile::commit(const std::function<Status()> &beforeRename) {
    // QSaveFile::commit alone is not to be trusted: it can rename after a flush that failed.
    if (!written().ok() || !file_.flush() || file_.error() != QFileDevice::NoError ||
        !syncToDisk(file_))
        return failed();
    if (beforeRename) {
        const Status ready = beforeRename();
        if (!ready.ok()) {
            cancel();
            return ready;
        }
    }
    return file_.commit() ? Status::success() : failed();
}

void SavedFile::cancel() {
    if (!file_.isOpen())
        return;
    file_.cancelWriting();
    file_.commit(); // removes the temporary file
}

// Why the save failed is looked at while what was written still takes its room on
// the disk; then the temporary file is dropped.
Status SavedFile::failed() {
    if (failure_.ok())
        failure_ = Status::failure(saveFailureText(path()));
    cancel();
    return failure_;
}

Status writeFileBytes(const QString &path, const QByteArray &bytes, FileAccess access,
                      const std::function<Status()> &beforeRename) {
    SavedFile file(path, access);
    const Status opened = file.open();
    if (!opened.ok())
        return opened;
    file.write(bytes);
    return file.commit(beforeRename);
}
