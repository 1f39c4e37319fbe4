#include "ui/card_windows/event_windows.h"

#include "admin/main_state.h"
#include "net/web_publishing.h"
#include "ui/card_windows/field_print_menu.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/vertical/vertical_window.h"
#include "ui/common/screen_fit.h"
#include "ui/running/running_opener.h"
#include "ui/running/testlop_window.h"

EventWindows::EventWindows(UserDialogs &dialogs, const Clock &clock, Random &random,
                           std::function<WebSite()> nettstad, QWidget *parent)
    : nettstad_(std::move(nettstad)),
      vertikal_(new TForm_StartkortMappe_Vertikale_hopp(dialogs, clock, parent)),
      horisontal_(new TForm_StartkortMappe_hopp_og_kast(dialogs, clock, parent)),
      lop_(new LopsmappeOpnar(dialogs, random, clock, parent)),
      testLop_(new TForm_StartkortMappe_TestLop(dialogs, parent)) {
    TFeltutskrifter::koplaHorisontal(horisontal_, dialogs, clock, [this] { return nySesong_; });
}

bool EventWindows::vis(MainState &state) {
    switch (state.folder.header.StartKortType) {
    case HoydeKort:
        visHoydemappe(state);
        return true;
    case LengdeKort:
        visLengdemappe(state);
        return true;
    case LopsKort:
        return lop_->opne(state, nettstad_());
    case LopsKort2:
        visTestLop(state);
        return true;
    }
    return false;
}

// The vertical-jump window shows the folder as a tab beside those held open;
// the folder it showed last comes back.
void EventWindows::visHoydemappe(MainState &state) {
    state.VindaugaVertikaleHoppOpna = true;
    vertikal_->settOpneFleireMapper(state.opne_fleire_mapper);
    vertikal_->settWeb(nettstad_(), state.folder.header.oevelseinfo);
    vertikal_->visMappe(state.folder, state.Aktiv_Startmappe, state.Aktiv_filnamn);
    plasserPaaSkjerm(vertikal_, {1100, 760});
    vertikal_->exec();
    state.opne_fleire_mapper = vertikal_->opneFleireMapper();
    state.folder = vertikal_->mappe();
    state.Aktiv_Startmappe = vertikal_->filnamn();
}

// The horizontal window notes wind only at an outdoor meet.
void EventWindows::visLengdemappe(MainState &state) {
    state.opne_fleire_mapper = false;
    state.VindaugaHorisontaleHoppOpna = true;
    horisontal_->settWeb(nettstad_());
    nySesong_ = state.nySesong;
    horisontal_->visMappe(state.folder, state.Aktiv_Startmappe, state.Aktiv_filnamn,
                          state.meetInfo.outdoor);
    plasserPaaSkjerm(horisontal_, {1040, 760});
    horisontal_->exec();
    state.folder = horisontal_->mappe();
}

void EventWindows::visTestLop(MainState &state) {
    state.opne_fleire_mapper = false;
    state.VindaugaLopOpna = true;
    testLop_->visMappe(state.folder, state.Aktiv_Startmappe, state.Aktiv_filnamn);
    plasserPaaSkjerm(testLop_, {1040, 760});
    testLop_->exec();
    state.folder = testLop_->mappe();
}
