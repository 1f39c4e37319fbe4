#pragma once

#include "store/athlete_register.h"
#include "store/clock.h"
#include "store/meet_info.h"
#include "store/status.h"
#include "store/table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// An entry file imported again into a meet that already exists is merged into it:
// late entries are the usual reason, and what the secretariat has typed must stay.
// Every athlete keeps his start number; a new athlete gets the number after the
// highest. A folder line that holds anything typed (placing, result, attempts or
// note) is kept byte for byte, and so is every folder's header (bar plan, wind,
// heats). In a folder the file names, an athlete the file no longer lists is
// removed when nothing is typed on his line; an untyped line takes the file's
// values and the class of his age. Each folder holds one line per athlete.
// Folders the file does not name keep their athletes. Only files with a folder
// header are read or written; links are not followed.

// What the merge does to the folder lines; the lines removed and kept are listed
// as "12 Ola Berg (Høyde G13)".
struct MergeCounts {
    int added = 0;
    int changed = 0;
    int removed = 0;
    int keptWithResults = 0; // not in the file any more, kept because something is typed
    QStringList removedLines;
    QStringList keptLines;
};

struct MeetMerge {
    MergeCounts counts;
    QStringList folders; // the folder names the file names, in entry order
    AthleteRegister register_;
    QList<std::pair<QString, QStringList>> files; // the files that change and their lines
    QStringList newDirectories;                   // day folders missing below the meet
};

struct MergeSetup {
    QString meetFolder;
    TMeetInfo info;
    const Clock *clock = nullptr;
    bool nySesong = false;
};

// Plans the merge of the entry table (rows in the order they are to be numbered)
// into the meet; reads, writes nothing. The entry table gets its start numbers.
Result<MeetMerge> planMerge(Table &entries, const MergeSetup &setup);

// Writes the planned files as one change (see FileTransaction).
Status applyMerge(const MeetMerge &merge, const QString &meetFolder);

// The question shown before anything is written: the counts and the lines removed
// and kept, ending with "Vil du forsette?".
QString mergeQuestion(const MergeCounts &counts);
