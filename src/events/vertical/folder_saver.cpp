/*
 * Header and file name are captured by value, so each save starts from the header as it was when
 * the saver was made.
 */
#include "events/vertical/folder_saver.h"

#include "store/folder_grid.h"

VerticalEngine::Lagrar lagreTilMappe(const FolderHeader &header, const QString &filnamn) {
    return [header, filnamn](const Table &tabell, const QString &oppflytting) {
        Folder mappe{header, Overfor_Startmappeliste_til_Deltakarliste(tabell)};
        mappe.header.StartKortType = HoydeKort;
        mappe.header.Oppflytting = oppflytting;
        return Lagre_mappe(mappe, filnamn);
    };
}
