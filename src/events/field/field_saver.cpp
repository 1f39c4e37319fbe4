/*
 * Builds the folder to write from the stored header and the current table, with the horizontal
 * card type and the wind flag set, and wraps that in a saver closure.
 */
#include "events/field/field_saver.h"

#include "store/folder_grid.h"

Folder horisontalMappe(const FolderHeader &header, const Table &tabell, bool noterevind) {
    Folder mappe{header, Overfor_Startmappeliste_til_Deltakarliste(tabell)};
    mappe.header.StartKortType = LengdeKort;
    mappe.header.Noterevind = noterevind;
    return mappe;
}

HorizontalEngine::Lagrar lagreHorisontalMappe(const FolderHeader &header, const QString &filnamn) {
    return [header, filnamn](const Table &tabell, bool noterevind) {
        return Lagre_mappe(horisontalMappe(header, tabell, noterevind), filnamn);
    };
}
