#include "events/field/field_saver.h"

#include "store/folder_grid.h"

HorizontalEngine::Lagrar lagreHorisontalMappe(const FolderHeader &header, const QString &filnamn) {
    return [header, filnamn](const Table &tabell, bool noterevind) {
        Folder mappe{header, Overfor_Startmappeliste_til_Deltakarliste(tabell)};
        mappe.header.StartKortType = LengdeKort;
        mappe.header.Noterevind = noterevind;
        return Lagre_mappe(mappe, filnamn);
    };
}
