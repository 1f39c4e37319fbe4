/*
 * Derives answers from the main window's state: whether the chosen folder's event has started or
 * is finished, the stage the window is in, and the directories of the meet and of the listed
 * folders.
 */
#include "admin/main_state.h"

#include "store/meet_tree.h"

#include <QDir>

#include <algorithm>

bool MainState::OvelseStarta() const {
    const QList<TDeltakar> &a = folder.athletes;
    // Fewer than two athletes counts as started, which keeps drawing and splitting greyed for such
    // folders.
    return a.size() < 2 ||
           std::any_of(a.begin(), a.end(), [](const TDeltakar &d) { return !d.Lister.isEmpty(); });
}

bool MainState::OvelseFerdig() const {
    const QList<TDeltakar> &a = folder.athletes;
    // The isEmpty check is needed because all_of is true for an empty list: a folder without
    // athletes is not finished.
    return !a.isEmpty() && std::all_of(a.begin(), a.end(),
                                       [](const TDeltakar &d) { return !d.Resultat.isEmpty(); });
}

MainState::Stage MainState::stage() const {
    if (meet.isEmpty())
        return NoMeet;
    // A chosen folder outranks the day: both can be set, and FolderChosen is returned.
    if (!Aktiv_Startmappe.isEmpty())
        return FolderChosen;
    return day.isEmpty() ? MeetChosen : DayChosen;
}

QString MainState::meetFolder() const {
    return meet.isEmpty() ? QString() : meetPath(Progkat, Year, meet);
}

QString MainState::folderDirectory() const {
    if (meet.isEmpty())
        return {};
    if (meetInfo.Eindagstemne())
        return meetFolder();
    // A meet of several days lists the chosen day's subfolder of the meet folder; with no day
    // chosen it lists nothing.
    return day.isEmpty() ? QString() : QDir(meetFolder()).filePath(day);
}
