/*
 * Walks every start-card folder file of the chosen meet, updating classes and collecting each
 * failure message; a failing folder does not stop the rest.
 */
#include "admin/class_update_all.h"

#include "admin/main_state.h"
#include "store/class_update.h"
#include "store/meet_tree.h"

QStringList Oppdater_klasse_i_alle_mapper(const MainState &state, const Clock &clock) {
    // The sex lookup is built once from the register and shared by every folder.
    const KjonnOppslag kjonn = kjonnFraRegister(state.register_.StringGrid_Deltaktar_arkiv);
    QStringList problems;
    for (const QString &path : allFolderFilePaths(state.meetFolder(), state.meetInfo)) {
        const Status status = Oppdater_klasse(path, kjonn, clock, state.newSeason);
        if (!status.ok())
            problems << status.message;
    }
    return problems;
}
