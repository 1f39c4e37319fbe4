#pragma once

#include <QString>

// Every file is saved through a temporary file beside it, named after the file and
// six random letters ("Hoyde.txt.cskrZE"), that replaces the file when it is whole.
// A save cut off by a crash or a power loss leaves that temporary file behind; the
// real file is then still the old one, whole. Such leftovers are never start-card
// folders and never data: they are removed before a meet is used.

// Whether `name` is the temporary file of an interrupted save of a folder file,
// Rapport.ini, utoverliste.csv, krimfeld.ini or a file of a change of several files.
bool isSaveLeftover(const QString &name);

// Removes the leftovers in `directory`. Links are neither followed nor removed.
void removeSaveLeftovers(const QString &directory);
// Removes the leftovers in a meet folder and in its day folders.
void removeMeetSaveLeftovers(const QString &meetFolder);
