#pragma once

#include "events/running/running_engine.h"
#include "store/folder_file.h"

// The saver of a running window: the table goes back into the folder's athlete
// list, the three settings into line 4 of its header, and the whole folder file
// is written.
RunningEngine::Lagrar lagreLopsmappe(const FolderHeader &header, const QString &filnamn);
// The folder as that saver writes it.
Folder lopsmappe(const FolderHeader &header, const Table &tabell, const Lopsinnstillingar &oppsett);
