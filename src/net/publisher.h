#pragma once

#include "net/remote_files.h"
#include "net/web_index.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTime>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// One page to put on the web: the page as written in the local mirror and its path on the
// server, and how its folder's list page gets the page's entry.
struct PageUpload {
    enum class Listing {
        IfNewOnServer, // add the entry when the page is not on the server yet
        Now,           // add the entry now (the caller knows the page is new)
        Never
    };
    QString localFile;
    QString remoteFile;
    Listing listing = Listing::IfNewOnServer;
    QString localIndex;  // the folder list page in the mirror
    QString remoteIndex; // and on the server
    FolderListHeader header;
    FolderListEntry entry;
    // Work on the tree instead of a page (preparing a meet's folders); `remoteFile` then
    // only names the job.
    std::function<Status(RemoteFiles &)> task;
    // The page's lines, when the publisher is to build the page and write it into
    // `localFile` before it goes up (see Publisher::publish).
    std::function<QStringList()> build;
};

// What the publisher is doing, for the status lines of the windows.
struct PublishState {
    int waiting = 0;     // pages not yet on the server in their newest version
    QTime lastPublished; // when the last page went up; invalid before the first
    QString lastError;   // why the last attempt failed; empty after a success
};

// "Publisert 12:03:44", "Ventar på nett (3 sider)", ...
QString publishStatusText(const PublishState &state);

// Pacing of the retries: the first pause once every waiting job has failed, doubled after
// every further such round up to the longest.
struct RetryPauses {
    int firstMs = 1000;
    int longestMs = 30000;
};

class PageWriter;

// Uploads pages on a worker thread of its own, with a remote file service of its own, so
// that no window waits for the network. Only the newest version of each page waits: ten
// versions handed over while the server is away go up once, as the last of them. A page
// whose upload fails stays waiting behind the others, so it never blocks the jobs after
// it; once every waiting job has failed, they are tried again after growing pauses. A page
// is never reported as published before the server holds it. The state is reported by the
// signal `changed`, delivered on the thread the publisher lives in.
class Publisher : public QObject {
    Q_OBJECT

  public:
    // Makes the worker's remote file service; requests under way give up soon after
    // `cancel` turns true.
    using Connect = std::function<std::unique_ptr<RemoteFiles>(const std::atomic<bool> *cancel)>;

    explicit Publisher(Connect connect, RetryPauses pauses = {}, QObject *parent = nullptr);
    ~Publisher() override; // stops at once; see stop() for a bounded wait first

    // Hands a page over; a waiting older version of the same remote file is dropped. A page
    // with `build` is built and written into the local mirror on a thread of the
    // publisher's own first (only its newest version, and never behind an upload), then
    // goes up; `writeFailed` tells when it cannot be written.
    void publish(const PageUpload &page);
    PublishState state() const;
    // Waits at most `ms` for every page handed over so far; returns the remote files still
    // waiting (empty when all are up).
    QStringList waitForPending(int ms);
    // Waits at most `ms` as above, then stops the worker, giving up a transfer under way;
    // returns what was left unpublished. Later pages are not taken.
    QStringList stop(int ms);

  Q_SIGNALS:
    void changed();
    // A page handed over with `build` could not be written into the local mirror; it is
    // not uploaded.
    void writeFailed(const QString &localFile, const QString &message);

  private:
    void enqueue(const PageUpload &page);
    void work();
    Status send(RemoteFiles &remote, PageUpload &page);
    void report();
    QStringList pendingLocked() const;

    Connect connect_;
    RetryPauses pauses_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<QString> order_;         // remote files waiting, oldest first
    QHash<QString, PageUpload> newest_; // their newest versions
    QString inFlight_;                  // the remote file being sent, empty when none
    PublishState state_;
    bool stopping_ = false;
    QSet<QString> listed_; // pages whose entry the worker has added
    std::atomic<bool> cancel_{false};
    std::unique_ptr<PageWriter> writer_;
    std::thread worker_;
};
