#pragma once

#include "store/folder_file.h"

#include <QString>
#include <QStringList>

class UserDialogs;

// What the new-folder panel holds: the group chosen ("Høyde/Stav",
// "Lengde/Tresteg/Kast", "Løp" as the index into eventLists(), -1 for none), the
// event shown in that group's list, the free-text running event and the name.
struct NewFolderChoice {
    int group = -1;
    QString event;
    QString freeText;
    QString name;

    bool isFreeTextRunning() const;
    // Line 1 of the new file: the free text for "Andre løpsøvelser", else the event.
    QString eventName() const;
    TStartKortType cardType() const;
};

// "OK" may be pressed: a name, and an event of the chosen group (for
// "Andre løpsøvelser" a free-text event).
bool newFolderOkEnabled(const NewFolderChoice &choice);

// The four header lines of a new empty folder; wind is noted in "Lengde" and
// "Tresteg" at an outdoor meet.
QStringList newFolderHeaderLines(const NewFolderChoice &choice, bool outdoor);

// The folders of `directory` that may be merged into a new folder for `event`:
// their event is `event` and no athlete has anything in the attempt field.
QStringList mergeableFolders(const QString &directory, const QString &event);

enum class NewFolderOutcome {
    Created,     // the folder file was written
    InvalidName, // the panel stays open
    Exists,      // nothing was written
    Failed       // the file could not be written; nothing else changed
};

// Creates `directory`/name.txt: empty with the header of the chosen group, or
// merged from the folders `merge` (in that order): the first gives its header and
// athletes, the others their athletes, and each is deleted once the new file is
// written. A source that cannot be read is reported and left where it is.
NewFolderOutcome createStartFolder(const QString &directory, const NewFolderChoice &choice,
                                   bool outdoor, const QStringList &merge, UserDialogs &dialogs);
