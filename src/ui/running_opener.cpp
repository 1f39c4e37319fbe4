/*
 * Opens the running-event start-card window for the active folder and writes back what was edited
 * there. The constructor builds the window once, as a child of the main window. Each call to opne
 * fills that window from MainState, runs it modally, copies the edited folder back into the state
 * and saves it, showing any save failure through the dialogs.
 */
#include "ui/running_opener.h"

#include "admin/main_state.h"
#include "store/user_dialogs.h"
#include "ui/running_window.h"

LopsmappeOpnar::LopsmappeOpnar(UserDialogs &dialogs, Random &random, QWidget *hovudvindauge)
    : QObject(hovudvindauge), dialogs_(dialogs),
      vindauge_(new TForm_StartkortMappe_Lop(dialogs, random, hovudvindauge)) {
    setObjectName(QStringLiteral("LopsmappeOpnar"));
}

bool LopsmappeOpnar::opne(MainState &state) {
    // Returns false and leaves the state untouched unless the folder uses running cards and a
    // folder is active.
    if (state.folder.header.StartKortType != LopsKort || state.Aktiv_Startmappe.isEmpty())
        return false;
    // The flag stays set only while exec() runs.
    state.VindaugaLopOpna = true;
    vindauge_->visMappe(state.folder, state.Aktiv_Startmappe, state.Aktiv_filnamn,
                        state.meetInfo.outdoor, state.meetInfo.autoWebPublishing);
    vindauge_->exec();
    state.VindaugaLopOpna = false;
    state.folder = vindauge_->mappe();
    const Status lagra = Lagre_mappe(state.folder, state.Aktiv_Startmappe);
    if (!lagra.ok())
        dialogs_.error(lagra.message);
    return true;
}
