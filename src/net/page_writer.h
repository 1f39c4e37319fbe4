#pragma once

#include "net/publisher.h"

#include <QHash>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Builds pages and writes them into the local mirror on a thread of its own, so that a
// window hands a page over without waiting for it to be built or written. Only the
// newest version of each page waits: a page handed over again before it is written is
// built once, from the newest state. A written page goes on to `written`; a page that
// cannot be written goes to `failed` with the message for the user. Both are called on
// the writer's thread.
class PageWriter {
  public:
    using Written = std::function<void(const PageUpload &page)>;
    using Failed = std::function<void(const PageUpload &page, const QString &message)>;

    PageWriter(Written written, Failed failed);
    ~PageWriter(); // writes what waits, then stops

    // Hands a page over; `page.build` gives its lines.
    void write(const PageUpload &page);
    // Waits at most `ms` until every page handed over is written; returns the remote
    // files of the pages still waiting.
    QStringList waitUntilWritten(int ms);
    // Writes every page that waits, then stops; later pages are not taken.
    void finish();

  private:
    void work();
    QStringList waitingLocked() const;

    Written written_;
    Failed failed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<QString> order_;         // local files waiting, oldest first
    QHash<QString, PageUpload> newest_; // their newest versions
    QString inHand_;                    // the page being built and written
    QString inHandRemote_;
    bool stopping_ = false;
    std::thread thread_;
};
