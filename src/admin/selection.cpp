/*
 * Moves the main window's state through choosing a meet, a day and a folder, and works out what
 * the window offers for the chosen folder. chooseMeet drops any day and folder, tidies the meet
 * folder and completes its file transaction, reads the meet information and makes the meet's
 * register the one in use; leaveMeet goes back to the program-level register. chooseFolder clears
 * the old choice before reading, so a failed read leaves nothing chosen, then derives the common
 * class and jump-off mode that viewOf uses for its flags. Problems are gathered as messages for
 * the user instead of stopping a step.
 */
#include "admin/selection.h"

#include "admin/folder_athletes.h"
#include "store/attempt_groups.h"
#include "store/catalogue.h"
#include "store/class_choices.h"
#include "store/classes.h"
#include "store/day_names.h"
#include "store/file_transaction.h"
#include "store/meet_tree.h"
#include "store/save_leftovers.h"

#include <QDir>

#include <algorithm>

namespace {

// The path is set before loading, so it names the new register even when loading fails; the loaded
// value is kept either way and only its message is added to `problems`.
void loadRegisterInUse(MainState &state, const QString &path, QStringList &problems) {
    state.utoverliste_sti = path;
    const Result<AthleteRegister> reg = loadRegister(path);
    state.register_ = reg.value;
    if (!reg.ok())
        problems << reg.status.message;
}

// Like std::all_of, this gives true for an empty list, and so does oneClass.
bool allResults(const QList<TDeltakar> &athletes) {
    return std::all_of(athletes.begin(), athletes.end(),
                       [](const TDeltakar &a) { return !a.Resultat.isEmpty(); });
}

// Each athlete's class is compared with the first athlete's; first() is only reached when the list
// has an athlete.
bool oneClass(const QList<TDeltakar> &athletes) {
    return std::all_of(athletes.begin(), athletes.end(),
                       [&](const TDeltakar &a) { return a.Klasse == athletes.first().Klasse; });
}

FolderChoiceView viewOf(const MainState &state, bool single, const Clock &clock) {
    const QList<TDeltakar> &athletes = state.folder.athletes;
    const FolderHeader &h = state.folder.header;
    FolderChoiceView view;
    view.single = single;
    view.trekkEnabled = !state.OvelseStarta();
    // A client works on the folder as it was drawn and classed by the administrator.
    const bool client = state.sharing.klient();
    view.trekkButtonVisible = single && view.trekkEnabled && !client;
    view.athleteListEnabled = !state.OvelseFerdig();
    view.tilbakestillVisible = someoneOutsideOwnClass(athletes, clock);
    // The common-class offer needs a single choice, no client, a common class found, at least one
    // athlete still without a result and more than one class among the athletes.
    view.fellesVisible = single && !client && !state.FellesKlasse.isEmpty() &&
                         !allResults(athletes) && !oneClass(athletes);
    view.hekkehoyde = h.oevelse.contains(QLatin1String("meter hekk"));
    view.printStartmappe = h.StartKortType == HoydeKort || h.StartKortType == LengdeKort;
    // Offered only when this station is not logged on to sharing, every athlete has a result and
    // the meet uses USB distribution.
    view.usbUpload =
        !state.sharing.LoggetPaaOK && allResults(athletes) && state.meetInfo.usbDistribution;
    return view;
}

} // namespace

MeetChoice chooseMeet(MainState &state, const QString &meet, const Clock &clock) {
    MeetChoice choice;
    state.meet = meet;
    state.day.clear();
    state.opne_fleire_mapper = false;
    clearFolderChoice(state);
    // Leftovers of interrupted saves are removed and the file transaction finished before anything
    // in the meet folder is read, so the reads below see finished files.
    removeMeetSaveLeftovers(state.meetFolder());
    const Status completed = completeFileTransaction(state.meetFolder());
    if (!completed.ok())
        choice.problems << completed.message;
    // The meet information is kept even when reading fails; the choice between folder list and day
    // list below rests on that value.
    const Result<TMeetInfo> info =
        readMeetInfo(meetInfoPath(state.meetFolder()), state.installation.KlubbNamn, clock);
    state.meetInfo = info.value;
    if (!info.ok())
        choice.problems << info.status.message;
    // A one-day meet lists its folders at once; a meet of several days gets one line per date from
    // its first to its last date.
    if (state.meetInfo.Eindagstemne())
        choice.folders = listFolderFiles(state.meetFolder());
    else
        choice.days = dayLines(state.meetInfo.firstDate, state.meetInfo.lastDate);
    loadRegisterInUse(state, registerPath(state.meetFolder()), choice.problems);
    return choice;
}

QStringList chooseDay(MainState &state, const QString &dayLine) {
    // The folder choice and the several-folders flag are reset before listing, so no folder of
    // another day stays chosen.
    state.day = dayFolderOfLine(dayLine);
    state.opne_fleire_mapper = false;
    clearFolderChoice(state);
    return listFolderFiles(state.folderDirectory());
}

QStringList leaveMeet(MainState &state) {
    QStringList problems;
    state.meet.clear();
    state.meetInfo = TMeetInfo{};
    state.day.clear();
    clearFolderChoice(state);
    loadRegisterInUse(state, registerPath(state.Progkat), problems);
    return problems;
}

// Header fields other than the event and its info keep their old values until the next folder is
// read.
void clearFolderChoice(MainState &state) {
    state.Aktiv_Startmappe.clear();
    state.Aktiv_filnamn.clear();
    state.folder.athletes.clear();
    state.folder.header.oevelse.clear();
    state.folder.header.oevelseinfo.clear();
    state.FellesKlasse.clear();
    state.OmhoppMode = false;
}

Result<FolderChoiceView> chooseFolder(MainState &state, const QString &name, bool single,
                                      const Clock &clock) {
    // Write access is assumed again at each folder choice.
    state.SkrivetilgangOK = true;
    // Cleared before reading so the new folder is read into an empty state.
    clearFolderChoice(state);
    const QString path = folderFilePath(state.folderDirectory(), name);
    const Status read = Opne_mappe(state.folder, path);
    if (!read.ok()) {
        // Cleared again because the failed read may already have filled part of the folder.
        clearFolderChoice(state);
        return {{}, read};
    }
    state.Aktiv_Startmappe = path;
    state.Aktiv_filnamn = name;
    const FellesKlasse felles = FinnFellesKlasse(state.folder.athletes, clock, state.newSeason);
    state.FellesKlasse = felles.funnen ? felles.klasse : QString();
    // Jump-off mode only applies to height cards of an event that is not finished.
    state.OmhoppMode = state.folder.header.StartKortType == HoydeKort && !state.OvelseFerdig() &&
                       omhoppTest(state.folder.athletes);
    return {viewOf(state, single, clock), {}};
}

bool canShowFolder(const MainState &state, bool single) {
    return single && !state.Aktiv_Startmappe.isEmpty() && !state.folder.athletes.isEmpty();
}

bool omhoppTest(const QList<TDeltakar> &athletes) {
    // Classes in this list get no placings, so their folders are never in a jump-off.
    static const QStringList withoutPlacing{"J-Rekr.", "J-10", "G-Rekr.", "G-10"};
    if (athletes.size() < 2 || !oneClass(athletes) ||
        withoutPlacing.contains(athletes.first().Klasse))
        return false;
    // The attempt field is a row of bar heights with their marks: "150(o)155(xo)".
    const QList<AttemptGroup> groups = attemptGroups(athletes.first().Lister);
    // Compares the trimmed `before` text of each attempt group with the previous group's; groups
    // with texts 155 and 155 in a row give true, 150 then 155 does not.
    for (int i = 1; i < groups.size(); ++i)
        if (groups[i].before.trimmed() == groups[i - 1].before.trimmed())
            return true;
    return false;
}
