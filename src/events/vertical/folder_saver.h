#pragma once

#include "events/vertical/vertical_engine.h"
#include "store/folder_file.h"

// The saver of a vertical-jump window: the table goes back into the folder's
// athlete list, the plan into its header, and the whole folder file is written.
VerticalEngine::Lagrar lagreTilMappe(const FolderHeader &header, const QString &filnamn);
