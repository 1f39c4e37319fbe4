#pragma once

#include "store/user_dialogs.h"

#include <QString>

struct TMeetInfo;

// Operations on a meet folder as a whole. Each tells the user what went wrong
// through `dialogs` and returns true when the tree was changed, so that the caller
// can list the meets again.

// Creates Progkat/<year>/<name> (and the season folder when it is missing). The name
// is trimmed first; a name of blanks only is refused like the empty name.
bool createMeet(const QString &progkat, int year, const QString &name, UserDialogs &dialogs);
// Moves the meet folder to the new name; Rapport.ini keeps the name it was written with.
// Keeping the same name changes nothing and counts as done. The new name is trimmed.
bool renameMeet(const QString &progkat, int year, const QString &oldName, const QString &newName,
                UserDialogs &dialogs);
// Removes a meet just made whose making was given up: only while it holds nothing but
// its meet information and its athlete register.
bool dropNewMeet(const QString &progkat, int year, const QString &name);
// Asks first, then removes the meet folder with its meet information, its athlete
// register and its empty day folders. A meet that still has start-card folders, or
// anything else the meet folder should not hold, is left whole. `info` is the meet's
// information as read from its Rapport.ini; a day folder that does not exist counts as empty.
bool deleteMeet(const QString &progkat, int year, const QString &name, const TMeetInfo &info,
                UserDialogs &dialogs);
