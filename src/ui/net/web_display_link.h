#pragma once

#include <QWidget>

class QLabel;
class UserDialogs;
struct MainState;

// The main window's web picture and label (`Image_WEB_mode`, `Label_WEB_visning`): shown
// while the chosen meet's web display is on and the network answers. For a station logged
// on as administrator the label reads "Rediger WEB-side" (underlined, blue), the pointer
// over both is a hand, and a click (or Enter on the label) opens the site editor.
class WebDisplayLink : public QWidget {
    Q_OBJECT

  public:
    WebDisplayLink(const MainState &state, UserDialogs &dialogs, QWidget *parent);

    // After a meet is chosen or its information changed: hidden at once; shown when the
    // network test (on a thread of its own) answers, "Du har ikkje nettilgang." otherwise.
    void oppdater();
    // After the sharing state changed: the label's text, colour and pointer.
    void visPaalogging();
    // Opens the site editor of the chosen meet; only for an administrator.
    void Image_WEB_modeClick();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void nettsvar(int sporsmaal, bool ok);

    const MainState &state_;
    UserDialogs &dialogs_;
    int sporsmaal_ = 0; // the network test whose answer counts
    QLabel *Image_WEB_mode;
    QLabel *Label_WEB_visning;
};
