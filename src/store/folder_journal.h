#pragma once

#include "store/folder_changes.h"
#include "store/journal_entry.h"
#include "store/status.h"

#include <QHash>
#include <QMutex>

class Clock;

// A station's journal of every value that changes in the start-card folders: one
// journal file per station in each folder of folder files ("Endringslogg-<station>.logg"
// beside the ".txt" files), only ever appended to, each save's entries synced to the
// disk before the folder file is written. So whatever a folder file holds has its entry,
// and the entries of one folder replayed in order give its athletes back.
class FolderJournal {
  public:
    FolderJournal(QString station, const Clock &clock);

    const QString &station() const { return station_; }
    // This station's journal file in `directory`.
    QString journalPath(const QString &directory) const;

    // Notes what changes when `after` is written to the folder file at `path`: first
    // what the file holds that the journal does not know of (a save cut off before its
    // file was renamed, a file copied in by hand), how "fila"; then what `after`
    // changes, with `how`. The entries are on the disk when it returns; when they could
    // not be written the status says why and the folder file must not be written.
    Status noteSave(const QString &path, const Folder &after, const QString &how);

    // The two halves of `noteSave`: the lines a save adds to which journal (none when
    // nothing changes), after which the journal takes `after` as the folder's state;
    // and, when they could not be appended, forgetting that state again.
    struct Lines {
        QString journal;
        QByteArray bytes;
    };
    Lines linesFor(const QString &path, const Folder &after, const QString &how);
    void forget(const QString &path);

    // A folder file renamed from `oldPath` to `newPath` (in the same directory): one
    // entry names both, and the folder's entries are read under its new name from then on.
    Status noteRename(const QString &oldPath, const QString &newPath);
    // The folder file at `path` about to be deleted: every value it holds is noted as
    // gone, and one entry says the folder is; a folder made later under the same name
    // starts a history of its own.
    Status noteDeletion(const QString &path);

  private:
    FolderState known(const QString &path, const QString &journal, const QString &folder);
    JournalEntry entry(const QString &folder, const FolderChange &change, const QString &how,
                       const QDateTime &time) const;

    QString station_;
    const Clock &clock_;
    QMutex mutex_; // saves come from the window and from the synchronisation's worker
    QHash<QString, FolderState> known_; // by folder file: the state its entries give
};

// The name of a folder file's folder ("Høyde J13" for ".../Høyde J13.txt").
QString folderNameOf(const QString &path);
// The journal files of every station in `directory`.
QStringList journalFiles(const QString &directory);
// The name of a station's journal file: "Endringslogg-<station>.logg", where every
// character that cannot stand in a file name, and every run of dots, becomes "_".
QString journalFileName(const QString &station);
// A name another station gave its journal file, that may name a file here: exactly what
// `journalFileName` makes of some station's name.
bool isJournalFileName(const QString &name);
// Brings another copy of a station's journal (one sent from that station) into that
// station's journal at `journal`: the whole lines of the copy that the journal lacks are
// appended in their order, and nothing else changes. When the journal is the start of
// the copy, it becomes the copy.
Status takeInJournal(const QByteArray &copy, const QString &journal);
// Every whole entry of one journal file; a missing file holds none.
Result<JournalContents> readJournal(const QString &path);
// The field of the entries that concern a whole folder: renamed (old and new name) or
// deleted (the new value empty).
inline const QString folderField = QStringLiteral("Startmappe");
// The entries of the folder named `folder` at the end of `entries`, in order: those made
// under the names it had before it was renamed, and none from before a deletion of a
// folder of the same name.
QList<JournalEntry> historyOf(const QList<JournalEntry> &entries, const QString &folder);
// The athletes of `folder` as its entries in `entries` give them, in order.
FolderState replayFolder(const QList<JournalEntry> &entries, const QString &folder);
// Appends `bytes` to the journal at `path` (made with its heading when new) and syncs it.
Status appendToJournal(const QString &path, const QByteArray &bytes);
