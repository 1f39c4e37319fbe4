#pragma once

#include <functional>

class Clock;
class LopsmappeOpnar;
class Random;
class QWidget;
class UserDialogs;
class TForm_StartkortMappe_Vertikale_hopp;
class TForm_StartkortMappe_hopp_og_kast;
class TForm_StartkortMappe_TestLop;
struct MainState;
struct WebSite;

// The event windows of the start-card folders, made once with the main window.
// Shows the chosen folder in the window of its card type, modally, and puts
// the folder as the window left it back into the main window's state.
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

  private:
    std::function<WebSite()> nettstad_;
    void visHoydemappe(MainState &state);
    void visLengdemappe(MainState &state);
    void visTestLop(MainState &state);

    TForm_StartkortMappe_Vertikale_hopp *vertikal_;
    TForm_StartkortMappe_hopp_og_kast *horisontal_;
    LopsmappeOpnar *lop_;
    TForm_StartkortMappe_TestLop *testLop_;
    bool nySesong_ = false; // the season option of the folder shown last
};
