#pragma once

#include <QStringList>

#include <functional>

// An event page as it stands after a change, for the results server on the stadium's own
// network: the same lines the web page gets, built on the receiver's thread.
struct LivePage {
    QString pageName;   // the page's name on the web: the folder's caption (+ "-Finale")
    QString event;      // the folder's event name
    QString folderFile; // the folder file the page shows
    std::function<QStringList()> lines;
};

// Takes event pages as they change. A window hands a page over and goes on; the
// receiver never makes it wait.
class LiveFeed {
  public:
    virtual ~LiveFeed() = default;
    virtual void pageChanged(const LivePage &page) = 0;
};
