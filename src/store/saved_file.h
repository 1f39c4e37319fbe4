#pragma once

#include "store/file_access.h"
#include "store/status.h"

#include <QSaveFile>

#include <functional>

// Every file the program writes is written whole through a temporary file beside it
// and takes the place of the old file only when every write, the flush and the sync to
// the disk went through and the rename succeeded; until then the old file stays as it
// was. A save that fails says why in Norwegian: a full disk, a read-only disk or folder,
// a missing folder, a name too long.

class SavedFile {
  public:
    explicit SavedFile(const QString &path, FileAccess access = FileAccess::Shared);
    // A file that is not committed is dropped; the old file stays.
    ~SavedFile();
    SavedFile(const SavedFile &) = delete;
    SavedFile &operator=(const SavedFile &) = delete;

    Status open();
    // For writers that write to a device themselves (PDF, downloads); their failed
    // writes are found by `commit`.
    QIODevice &device() { return file_; }
    // Writes all of `bytes`; false once any write has failed.
    bool write(const QByteArray &bytes);
    // Whether every write so far went through, the device's too; when not, what was
    // written is dropped and the status says why.
    Status written();
    // Checks the writes, flushes, syncs and renames; the first step that fails is the
    // reason given. `beforeRename`, when given, runs once the file is synced: the file
    // takes the old one's place only when it succeeds (else its status is returned).
    Status commit(const std::function<Status()> &beforeRename = {});
    // Drops what was written; the old file stays.
    void cancel();
    QString path() const { return file_.fileName(); }

  private:
    Status failed();

    QSaveFile file_;
    FileAccess access_;
    Status failure_;
};

// Writes `bytes` as the whole file at `path` through a SavedFile (see `commit` for
// `beforeRename`).
Status writeFileBytes(const QString &path, const QByteArray &bytes,
                      FileAccess access = FileAccess::Shared,
                      const std::function<Status()> &beforeRename = {});

// Why a file at `path` could not be written, as the user is told it: says the disk is
// full, the disk or folder is read-only, the folder is missing or the name too long;
// else that the disk refused the write.
QString saveFailureText(const QString &path);
