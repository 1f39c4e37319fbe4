/*
 * Resets the state and prepares the program folder in a fixed order: save leftovers and staging
 * folders are removed and the file transaction completed first, so the settings and register read
 * afterwards see finished files. Each failed step adds its message to the outcome and start-up
 * goes on; last, every meet of the year has its own transaction completed.
 */
#include "admin/startup.h"

#include "store/clock.h"
#include "store/file_transaction.h"
#include "store/meet_tree.h"
#include "store/save_leftovers.h"
#include "store/staging_folders.h"

StartupOutcome Oppstart(MainState &state, QString progkat, const Clock &clock) {
    StartupOutcome out;
    auto note = [&out](const Status &status) {
        if (!status.ok())
            out.problems << status.message;
    };
    state = MainState{};
    state.Progkat = progkat;
    // The season year comes from the clock, so the result list, season folders and meet list all
    // follow it.
    state.Year = quint16(clock.today().year());
    removeSaveLeftovers(progkat);
    removeStagingFolders(progkat);
    note(completeFileTransaction(progkat));

    const Result<InstallSettings> settings = loadInstallSettings(progkat);
    state.installation = settings.value;
    note(settings.status);

    state.utoverliste_sti = registerPath(progkat);
    const Result<AthleteRegister> reg = loadRegister(state.utoverliste_sti);
    state.register_ = reg.value;
    note(reg.status);

    state.Resultatliste = resultListPath(progkat, state.Year);
    note(createSeasonFolders(progkat, state.Year));
    out.meets = listMeets(progkat, state.Year);
    for (const QString &meet : out.meets)
        note(completeFileTransaction(meetPath(progkat, state.Year, meet)));
    return out;
}
