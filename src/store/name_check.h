#pragma once

#include <QString>

// Meet names and start-card folder names become folder and file names, so they may
// not hold any of the nine characters \ / : * ? " < > |. The empty name passes
// here; creating a folder of that name fails instead.
bool isValidName(const QString &name);
