/*
 * Turns the running table and the settings into a whole folder, and wraps that in a saver callback
 * for the engine.
 */
#include "events/running/running_saver.h"

#include "store/folder_grid.h"

Folder lopsmappe(const FolderHeader &header, const Table &tabell,
                 const Lopsinnstillingar &oppsett) {
    Folder mappe{header, Overfor_Startmappeliste_til_Deltakarliste_Lop(tabell)};
    // The settings go in after the list and overwrite those header fields.
    oppsett.tilHeader(mappe.header);
    return mappe;
}

RunningEngine::Lagrar lagreLopsmappe(const FolderHeader &header, const QString &filnamn) {
    return [header, filnamn](const Table &tabell, const Lopsinnstillingar &oppsett) {
        return Lagre_mappe(lopsmappe(header, tabell, oppsett), filnamn);
    };
}
