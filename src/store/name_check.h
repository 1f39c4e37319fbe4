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
