#pragma once

#include "store/folder_file.h"
#include "store/status.h"

#include <QStringList>

// Folder files travel between PCs by FTP and USB and may come back damaged. The
// numbers the events compute with are bounded when a file is read, before any
// arithmetic is done on them: start numbers, birth years, bar heights and the
// bar-raising plan, marks and results, the running settings, and the heat and lane
// of every round. A value that is not a number is left to the event as before; a
// number outside its range gives a message naming the file, the line and the field.
// `folder` is what was read from `lines`: its athletes are checked as read, one per
// line that is not empty after the four header lines.
Status checkFolderValues(const QStringList &lines, const Folder &folder, const QString &path);
