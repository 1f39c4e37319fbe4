/*
 * Routes folder saves, renames and deletions to one process-wide journal, doing nothing and
 * returning success while none is installed. JournalCause objects form a per-thread stack of
 * reasons: each one pushes itself on construction and restores the outer one on destruction, so
 * they must end in reverse order, and current() falls back to "tast". FolderNote appends its lines
 * on another thread and collects the status in wait() or in its destructor.
 */
#include "store/journal_hook.h"

#include "store/folder_journal.h"

#include <atomic>

namespace {

std::atomic<FolderJournal *> installed{nullptr};
thread_local const JournalCause *innermost = nullptr;

} // namespace

void setFolderJournal(FolderJournal *journal) {
    installed = journal;
}

FolderJournal *folderJournal() {
    return installed;
}

Status noteFolderSave(const QString &path, const Folder &after) {
    FolderJournal *journal = installed;
    if (!journal || path.isEmpty())
        return Status::success();
    return journal->noteSave(path, after, JournalCause::current());
}

Status noteFolderRename(const QString &oldPath, const QString &newPath) {
    FolderJournal *journal = installed;
    return journal ? journal->noteRename(oldPath, newPath) : Status::success();
}

Status noteFolderDeletion(const QString &path) {
    FolderJournal *journal = installed;
    return journal ? journal->noteDeletion(path) : Status::success();
}

FolderNote::FolderNote(const QString &path, const Folder &after)
    : journal_(installed), path_(path) {
    if (!journal_ || path.isEmpty())
        return;
    FolderJournal::Lines lines = journal_->linesFor(path, after, JournalCause::current());
    if (!lines.bytes.isEmpty())
        appended_ = std::async(std::launch::async, [lines = std::move(lines)] {
            return appendToJournal(lines.journal, lines.bytes);
        });
}

FolderNote::~FolderNote() {
    wait();
}

Status FolderNote::wait() {
    if (!appended_.valid())
        return Status::success();
    // get() can be called once; the future is invalid afterwards, so a later wait() returns
    // success.
    const Status written = appended_.get();
    if (!written.ok())
        journal_->forget(path_);
    return written;
}

JournalCause::JournalCause(const QString &how) : how_(how), outer_(innermost) {
    innermost = this;
}

JournalCause::~JournalCause() {
    innermost = outer_;
}

QString JournalCause::current() {
    return innermost ? innermost->how_ : JournalHow::key;
}
