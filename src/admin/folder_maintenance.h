#pragma once

#include "store/folder_file.h"
#include "store/random.h"
#include "store/status.h"
#include "store/user_dialogs.h"

#include <QString>
#include <QStringList>
#include <optional>

// Keeping the start-card folders of a meet in order: new names, deletion, the
// comment, the drawn start order and moving folders between the days of a meet.

// Moves the folder file at `path` to `newName` + ".txt" in the same directory.
// Returns the new path, or nothing after telling the user why not; an existing
// folder of that name is never overwritten.
std::optional<QString> renameFolder(const QString &path, const QString &newName,
                                    UserDialogs &dialogs);

// Deletes the folder file at `path` after two questions; returns whether it is gone.
bool deleteFolder(const QString &path, const QString &name, UserDialogs &dialogs);

// Sets the event comment (line 2 of the file) and saves the folder.
Status setComment(Folder &folder, const QString &comment, const QString &path);

// Draws a new start order: shuffles the athletes, then groups them by class
// (stable, so athletes of one class stay in drawn order), and saves the folder.
Status drawStartOrder(Folder &folder, Random &random, const QString &path);
// The grouping by class alone, on rows in any order.
void groupByClass(QList<TDeltakar> &athletes);

// Moves the folder files `names` from directory `fromDir` to `toDir` under the same
// names; a folder whose name is taken there stays where it was. Returns how many
// were moved.
int moveFoldersToDay(const QStringList &names, const QString &fromDir, const QString &toDir,
                     UserDialogs &dialogs);
