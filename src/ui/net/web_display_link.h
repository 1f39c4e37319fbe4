#pragma once

#include <QWidget>

class QLabel;
class UserDialogs;
struct MainState;
struct Status;

// The main window's web picture and label (`Image_WEB_mode`, `Label_WEB_visning`): shown
// while the chosen meet's web display is on and the network answers. For a station logged
// on as administrator the label reads "Rediger WEB-side" (underlined, blue), the pointer
// over both is a hand, and a click (or Enter on the label) opens the site editor.
class WebDisplayLink : public QWidget {
    Q_OBJECT

  public:
    WebDisplayLink(const MainState &state, UserDialogs &dialogs, QWidget *parent);

    // After a meet is chosen or its information changed: hidden at once; shown when the
    // network test (on a thread of its own) answers. Otherwise "Du har ikkje nettilgang."
    // and the reason go to the window's status line, never as a box that would come late
    // and take a click meant for something else.
    void oppdater();
    // After the sharing state changed: the label's text, colour and pointer.
    void visPaalogging();
    // Opens the site editor of the chosen meet; only for an administrator.
    void Image_WEB_modeClick();

  Q_SIGNALS:
    // A text for the window's status line; empty when the line is to be cleared.
    void statusText(const QString &text);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void nettsvar(int sporsmaal, const Status &connection);

    const MainState &state_;
    UserDialogs &dialogs_;
    int sporsmaal_ = 0; // the network test whose answer counts
    QLabel *Image_WEB_mode;
    QLabel *Label_WEB_visning;
};
