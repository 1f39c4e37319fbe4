#pragma once

#include "net/live_feed.h"
#include "store/folder_file.h"

#include <QList>

// What the results server shows of the chosen meet day: every start-card folder of the
// day with its state and athletes, each event's page as the web page shows it, and the
// newest mark. Lives on the server's thread.

enum class EventState { NotStarted, Running, Finished };

// "ikkje starta", "pågår", "ferdig".
QString stateText(EventState state);
// An event is under way from its first mark, finished when every athlete has a result
// and those who can be placed have their place.
EventState eventState(const Folder &folder);
// An athlete's result as the pages show it: the result in metres, or while the event
// goes on the newest height or attempt with its marks ("1,25 xo").
QString shownResult(const TDeltakar &athlete, TStartKortType type);
// The newest mark of a folder that changed from `before` to `after`, as one line:
// "Høyde: Åse Årnes (Bærum IL) 1,30 xo"; empty when no athlete's marks changed.
QString newestMark(const QString &event, const Folder &before, const Folder &after);

struct LiveEvent {
    QString pageName;
    QString event;
    QString folderFile;
    Folder folder;
    QString body; // the web page's body; empty until its window sent it
    EventState state = EventState::NotStarted;
};

class LiveResults {
  public:
    // The day's folder files: their events, in this order. Pages already sent are kept.
    void setFolders(const QStringList &folderFiles);
    // A page as its window sent it; the folder is read again. Returns its event.
    const LiveEvent &update(const LivePage &page);

    const QList<LiveEvent> &events() const { return events_; }
    const LiveEvent *find(const QString &pageName) const;
    // "Siste resultat": the newest mark of the day, empty before the first.
    QString lastMark() const { return lastMark_; }

  private:
    LiveEvent &eventOf(const QString &pageName);

    QList<LiveEvent> events_;
    QString lastMark_;
};

// The body of a page's lines: what lies between "<body>" and "</body>".
QString pageBody(const QStringList &lines);
