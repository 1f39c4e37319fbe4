/*
 * Gives the main window two ways into a running folder with lanes: printing its start cards
 * without showing the organiser, or showing the organiser modally, then reading the edited folder
 * back into the main state and writing it to its file. The organiser and its publishing are made
 * once, in the constructor, and are reused for every opening.
 */
#include "ui/running/running_opener.h"

#include "admin/main_state.h"
#include "store/user_dialogs.h"
#include "ui/running/running_publishing.h"
#include "ui/running/running_window.h"

LopsmappeOpnar::LopsmappeOpnar(UserDialogs &dialogs, Random &random, const Clock &klokke,
                               QWidget *hovudvindauge)
    : QObject(hovudvindauge), dialogs_(dialogs),
      vindauge_(new TForm_StartkortMappe_Lop(dialogs, random, klokke, hovudvindauge)),
      publisering_(new RunningPublishing(vindauge_, dialogs, klokke)) {
    setObjectName(QStringLiteral("LopsmappeOpnar"));
}

bool LopsmappeOpnar::skrivUtStartkort(const MainState &state) {
    if (state.folder.header.StartKortType != LopsKort || state.Aktiv_Startmappe.isEmpty())
        return false;
    vindauge_->visMappe(state.folder, state.Aktiv_Startmappe, state.Aktiv_filnamn, state.meetInfo);
    vindauge_->skrivUtStartkort();
    return true;
}

bool LopsmappeOpnar::opne(MainState &state, const WebSite &site) {
    if (state.folder.header.StartKortType != LopsKort || state.Aktiv_Startmappe.isEmpty())
        return false;
    state.VindaugaLopOpna = true;
    vindauge_->visMappe(state.folder, state.Aktiv_Startmappe, state.Aktiv_filnamn, state.meetInfo);
    publisering_->settSide(site);
    // exec blocks until the organiser closes, so VindaugaLopOpna is true only while it is open.
    // Only then is the folder read back and written; a failed write is reported, yet the call
    // still returns true.
    vindauge_->exec();
    state.VindaugaLopOpna = false;
    state.folder = vindauge_->mappe();
    const Status lagra = Lagre_mappe(state.folder, state.Aktiv_Startmappe);
    if (!lagra.ok())
        dialogs_.error(lagra.message);
    return true;
}
