#pragma once

#include "events/field/horizontal_engine.h"
#include "store/folder_file.h"

// The saver of a horizontal-jump or throw window: the table goes back into the
// folder's athlete list, the wind flag into its header, and the whole folder
// file is written.
HorizontalEngine::Lagrar lagreHorisontalMappe(const FolderHeader &header, const QString &filnamn);
// The folder as that saver writes it.
Folder horisontalMappe(const FolderHeader &header, const Table &tabell, bool noterevind);
