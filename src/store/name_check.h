#pragma once

#include <QString>

// Meet names and start-card folder names become folder and file names, so they may
// not hold any of the nine characters \ / : * ? " < > |. The empty name passes
// here; creating a folder of that name fails instead.
bool isValidName(const QString &name);

// A typed or imported meet or folder name as it is kept: without the blanks around
// it, so that "  Vår  " and "Vår" name the same meet.
QString trimmedName(const QString &name);

// A name that is empty once trimmed names nothing and is refused like the empty name.
bool isBlankName(const QString &name);

// Names that pass the character check but still cannot be a meet or a folder: a
// name that would never be listed ("Resultatliste", a leading "." or, for a meet,
// "~"; only dots and blanks), or one that cannot exist on Windows, where meets and
// folders travel to other PCs (CON, PRN, AUX, NUL, COM1-9, LPT1-9 with or without an
// ending, a trailing dot or blank, control characters), or one longer than a file
// name may be. Returns the Norwegian
// message for the user, or an empty text when the name may be used.
// The installation's club name travels the same way, as the name of the club's folders
// on the FTP account.
enum class NameKind { Meet, Folder, Club };
QString nameRefusal(const QString &name, NameKind kind);
