#include "admin/startup.h"

#include "store/clock.h"
#include "store/file_transaction.h"
#include "store/meet_tree.h"
#include "store/save_leftovers.h"
#include "store/staging_folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A program folder nothing can be saved in is said once, instead of a message for
// every file that could not be written on the way.
QString unwritableFolder(const QString &progkat) {
    if (!QFileInfo(progkat).isDir() || QFileInfo(progkat).isWritable())
        return {};
    return QStringLiteral("Programmappa \"%1\" kan ikkje skrivast i (disken eller mappa er "
                          "skriveverna). Krimfeld kan vise det som ligg der, men ingenting du "
                          "gjer kan lagrast. Gjer mappa skrivbar, eller start Krimfeld med ei "
                          "anna mappe.")
        .arg(QDir::toNativeSeparators(progkat));
}

} // namespace

StartupOutcome Oppstart(MainState &state, QString progkat, const Clock &clock) {
    StartupOutcome out;
    const QString unwritable = unwritableFolder(progkat);
    if (!unwritable.isEmpty())
        out.problems << unwritable;
    auto note = [&out, &unwritable](const Status &status) {
        if (!status.ok() && unwritable.isEmpty())
            out.problems << status.message;
    };
    state = MainState{};
    state.Progkat = progkat;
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
