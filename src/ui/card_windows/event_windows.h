#pragma once

#include "store/folder_file.h"

#include <QSize>

#include <functional>
#include <map>

class CardWindow;
class Clock;
class Random;
class QWidget;
class UserDialogs;
class TForm_StartkortMappe_Lop;
struct MainState;
struct WebSite;

// The event windows of the start-card folders, one per card type, each made
// by its own factory when it is first needed. Shows the chosen folder in the window of its card
// type, modally, and puts the folder as the window left it back into the main window's state.
class EventWindows {
  public:
    // `nettstad` gives where the pages of the shown folder go, as it stands when it is shown.
    EventWindows(UserDialogs &dialogs, const Clock &clock, Random &random,
                 std::function<WebSite()> nettstad, QWidget *parent);

    // Shows the chosen folder and waits until its window closes; then
    // `state.folder` and `state.Aktiv_Startmappe` hold the folder as the window
    // left it, to be saved and shown again. False (nothing shown) when the
    // folder's card type has no window.
    bool vis(MainState &state);
    // The start cards of the chosen running folder in the print preview,
    // without showing its window; false for any other folder.
    bool skrivUtStartkort(const MainState &state);

  private:
    // One card type's window and what showing a folder in it takes besides
    // the folder itself.
    struct Entry {
        std::function<CardWindow *()> make;
        QSize size; // first size, empty when it places itself
        std::function<void(MainState &, CardWindow &)> before; // before the folder is shown
        std::function<void(MainState &, CardWindow &)> after;  // after the window closed
        CardWindow *window = nullptr;
    };
    CardWindow &window(Entry &entry);

    std::function<WebSite()> nettstad_;
    std::map<TStartKortType, Entry> windows_;
    TForm_StartkortMappe_Lop *running_ = nullptr;
    bool nySesong_ = false; // the season option of the folder shown last
};
