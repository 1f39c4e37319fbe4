#pragma once

#include "store/folder_file.h"
#include "store/journal_entry.h"

#include <QString>

#include <future>

class FolderJournal;

// The journal every folder save of the program is noted in (none by default, as in
// tests of other things). The program sets its own once at start.
void setFolderJournal(FolderJournal *journal);
FolderJournal *folderJournal();

// Notes the save of `after` to the folder file at `path` in the journal, with the cause
// that stands; success when there is no journal.
Status noteFolderSave(const QString &path, const Folder &after);

// Notes in the journal that the folder file at `oldPath` is now at `newPath`, or that
// the one at `path` is about to be deleted (see FolderJournal); success without a journal.
Status noteFolderRename(const QString &oldPath, const QString &newPath);
Status noteFolderDeletion(const QString &path);

// The note of one folder save, synced to the disk beside the folder file's own write:
// started before the file is written, waited for before the file is renamed into place,
// so the two syncs take the time of one. Nothing to wait for without a journal or when
// nothing changes.
class FolderNote {
  public:
    FolderNote(const QString &path, const Folder &after);
    ~FolderNote();
    FolderNote(const FolderNote &) = delete;
    FolderNote &operator=(const FolderNote &) = delete;

    // Whether the entries are on the disk (waits for them).
    Status wait();

  private:
    FolderJournal *journal_;
    QString path_;
    std::future<Status> appended_;
};

// While it lives, the changes saved on this thread came about the way it names (the
// innermost one counts); without one they came by a key ("tast").
class JournalCause {
  public:
    explicit JournalCause(const QString &how);
    ~JournalCause();
    JournalCause(const JournalCause &) = delete;
    JournalCause &operator=(const JournalCause &) = delete;

    static QString current();

  private:
    const QString how_;
    const JournalCause *outer_;
};
