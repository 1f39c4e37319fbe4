/*
 * Maps each start-card type to a window that is built lazily, with a preferred size and hooks run
 * before and after its modal session. vis looks up the folder's type, builds the window on first
 * use, runs the before hook, sets the web site and shows the folder. It then sizes the window,
 * runs it modally, and copies the edited folder back into the main state before the after hook.
 * Windows are kept once made and reused for later folders. skrivUtStartkort reuses the running
 * window to print start cards without running it modally.
 */
#include "ui/card_windows/event_windows.h"

#include "admin/main_state.h"
#include "net/web_publishing.h"
#include "ui/card_windows/field_print_menu.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/vertical/vertical_window.h"
#include "ui/common/screen_fit.h"
#include "ui/running/running_publishing.h"
#include "ui/running/running_window.h"
#include "ui/running/testlop_window.h"

namespace {

FolderOpening opening(const MainState &state) {
    // Field order follows FolderOpening: folder, file, caption, meet.
    return {state.folder, state.Aktiv_Startmappe, state.Aktiv_filnamn, state.meetInfo};
}

// The windows of one folder at a time.
void oneFolder(MainState &state, CardWindow &) {
    // Used as a before hook, so windows that take one folder switch off opening several folders in
    // the shared state.
    state.opne_fleire_mapper = false;
}

} // namespace

EventWindows::EventWindows(UserDialogs &dialogs, const Clock &clock, Random &random,
                           std::function<WebSite()> nettstad, QWidget *parent)
    : nettstad_(std::move(nettstad)) {
    // The vertical-jump window shows the folder as a tab beside those held
    // open; the folder it showed last comes back.
    windows_[HoydeKort] = {
        [&dialogs, &clock, parent] {
            // dialogs and clock are captured by reference and windows are made on first use, so
            // both must outlive this object.
            return new TForm_StartkortMappe_Vertikale_hopp(dialogs, clock, parent);
        },
        {1100, 760},
        [](MainState &state, CardWindow &w) {
            state.VindaugaVertikaleHoppOpna = true;
            // Before each session the window takes the shared multi-folder setting; the after hook
            // writes the window's choice back.
            static_cast<TForm_StartkortMappe_Vertikale_hopp &>(w).settOpneFleireMapper(
                state.opne_fleire_mapper);
        },
        [](MainState &state, CardWindow &w) {
            state.opne_fleire_mapper =
                static_cast<TForm_StartkortMappe_Vertikale_hopp &>(w).opneFleireMapper();
            // Stores the file the window showed last, so the next opening can start from it.
            state.Aktiv_Startmappe = w.filnamn();
        }};
    // The horizontal window prints with the season option of its folder.
    windows_[LengdeKort] = {
        [this, &dialogs, &clock, parent] {
            auto *w = new TForm_StartkortMappe_hopp_og_kast(dialogs, clock, parent);
            // The print menu asks for the season option through this lambda each time, so it sees
            // the value the before hook stored for the current folder.
            TFeltutskrifter::koplaHorisontal(w, dialogs, clock, [this] { return nySesong_; });
            return w;
        },
        {1040, 760},
        [this](MainState &state, CardWindow &w) {
            oneFolder(state, w);
            state.VindaugaHorisontaleHoppOpna = true;
            nySesong_ = state.newSeason;
        },
        {}};
    // The heat organiser places itself and publishes its two pages.
    windows_[LopsKort] = {[this, &dialogs, &random, &clock, parent] {
                              // running_ keeps this window for skrivUtStartkort; the
                              // RunningPublishing is made with it and not stored here.
                              running_ =
                                  new TForm_StartkortMappe_Lop(dialogs, random, clock, parent);
                              new RunningPublishing(running_, dialogs, clock);
                              return running_;
                          },
                          {},
                          [](MainState &state, CardWindow &) { state.VindaugaLopOpna = true; },
                          [](MainState &state, CardWindow &) { state.VindaugaLopOpna = false; }};
    windows_[LopsKort2] = {
        [&dialogs, parent] { return new TForm_StartkortMappe_TestLop(dialogs, parent); },
        {1040, 760},
        [](MainState &state, CardWindow &w) {
            oneFolder(state, w);
            state.VindaugaLopOpna = true;
            // The test-run window gets the shared result list before each show.
            static_cast<TForm_StartkortMappe_TestLop &>(w).settResultatliste(state.Resultatliste);
        },
        {}};
}

CardWindow &EventWindows::window(Entry &entry) {
    // The window is made on the first request and kept for later calls.
    if (!entry.window)
        entry.window = entry.make();
    return *entry.window;
}

bool EventWindows::vis(MainState &state) {
    const auto entry = windows_.find(state.folder.header.StartKortType);
    // An unknown card type shows nothing and returns false.
    if (entry == windows_.end())
        return false;
    CardWindow &w = window(entry->second);
    entry->second.before(state, w);
    // The site is fetched anew for each opening and set before visMappe, as settWeb requires.
    w.settWeb(nettstad_());
    w.visMappe(opening(state));
    // A default, invalid size, as for the running window, leaves size and place to the window.
    if (entry->second.size.isValid())
        plasserPaaSkjerm(&w, entry->second.size);
    // exec blocks until the window closes; the folder as it then stands replaces the one in the
    // state.
    w.exec();
    state.folder = w.mappe();
    // The after hook is optional; the horizontal and test-run windows have none.
    if (entry->second.after)
        entry->second.after(state, w);
    return true;
}

bool EventWindows::skrivUtStartkort(const MainState &state) {
    // Printing needs a running-card folder with an active file.
    if (state.folder.header.StartKortType != LopsKort || state.Aktiv_Startmappe.isEmpty())
        return false;
    // Makes sure the running window, and so running_, exists before it is used.
    window(windows_.at(LopsKort));
    // The folder is loaded without exec, so the cards print without a modal session.
    running_->visMappe(opening(state));
    running_->skrivUtStartkort();
    return true;
}
