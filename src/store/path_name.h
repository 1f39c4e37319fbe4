#pragma once

#include <QStringList>

#include <optional>

// A name read from a file or a server (club, meet, day or folder name) that is to become
// one element of a local or remote path: not blank, not "." or "..", and holding no
// separator, no other character that folder names may not hold, and no control
// character. Anything else could lead a path somewhere else, so it is refused.
bool isOnePathName(const QString &name);

// The first of the names that is not one path name, if any.
std::optional<QString> notOnePathName(const QStringList &names);
