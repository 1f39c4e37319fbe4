#pragma once

#include "store/status.h"

#include <QDate>
#include <QString>

#include <functional>

class UserDialogs;

// A meet of one day keeps its start-card folder files in the meet folder, a meet
// of several days in one day folder per date. When a date of the meet changes the
// folders are reshaped at once so that this holds again: day folders are created
// and removed, and folder files moved between the meet folder and the day folders.
// A day folder that still holds anything is never removed; a day folder that does
// not exist counts as empty.

// Creates the day folder of every date from `first` to `last` (those missing) in a
// meet that has no folders yet: one just typed in or imported.
Status makeDayFolders(const QString &meetFolder, QDate first, QDate last);

// The dates the two date fields show after a change.
struct DateChange {
    QDate first, last;
    // The folders match the dates and the dates are saved; false when a file-system
    // step or the saving failed. The steps done before the failure are then undone,
    // the dates are the stored ones and the user has been told what went wrong.
    bool done = false;
};

// Writes the meet information with the new dates once the folders match them.
using SaveDates = std::function<Status(QDate first, QDate last)>;

// A meet of more than maxMeetDays days is refused with a warning and leaves the
// stored dates and the folders as they were.

// A new first date `fra` while the last date field holds `til`. `storedFirst` and
// `storedLast` are the dates the meet information file held before the change.
DateChange changeFirstDate(const QString &meetFolder, QDate storedFirst, QDate storedLast,
                           QDate fra, QDate til, const SaveDates &save, UserDialogs &dialogs);
// A new last date `til` while the first date field holds `fra`.
DateChange changeLastDate(const QString &meetFolder, QDate storedFirst, QDate storedLast, QDate fra,
                          QDate til, const SaveDates &save, UserDialogs &dialogs);
