#pragma once

#include <QObject>

class Clock;
class EventPublishing;
class QLabel;
class UserDialogs;
class TForm_StartkortMappe_Lop;
struct WebSite;

// The web pages of the running window: the heats page and the final page, published by
// "WEB - Publiser" (with the network test) and at once after a round's results are taken
// in while the meet's web display is on; the publishing state in a status line below.
class RunningPublishing : public QObject {
    Q_OBJECT

  public:
    RunningPublishing(TForm_StartkortMappe_Lop *vindauge, UserDialogs &dialogs,
                      const Clock &klokke);

    EventPublishing *forsok() const { return forsok_; }
    EventPublishing *finale() const { return finale_; }

  private:
    EventPublishing *lagSide(bool finale, QLabel *statusLine, UserDialogs &dialogs,
                             const Clock &klokke);

    TForm_StartkortMappe_Lop *vindauge_;
    QLabel *StatusBar_Publisering;
    EventPublishing *forsok_;
    EventPublishing *finale_;
};
