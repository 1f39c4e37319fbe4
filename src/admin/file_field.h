#pragma once

#include <QString>

// A text typed by the user and stored as one field of a ";"-separated file line:
// without ";", double quotes and line breaks, which would split or change the line
// when it is read back, and without blanks at either end.
QString fileField(const QString &typed);
