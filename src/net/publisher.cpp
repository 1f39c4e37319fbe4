#include "net/publisher.h"

#include "net/page_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <chrono>

QString publishStatusText(const PublishState &state) {
    if (state.waiting > 0 && !state.lastError.isEmpty())
        return QStringLiteral("Ventar på nett (%1 %2)")
            .arg(state.waiting)
            .arg(state.waiting == 1 ? QStringLiteral("side") : QStringLiteral("sider"));
    if (state.waiting > 0)
        return QStringLiteral("Publiserer (%1 %2 ventar)")
            .arg(state.waiting)
            .arg(state.waiting == 1 ? QStringLiteral("side") : QStringLiteral("sider"));
    if (state.lastPublished.isValid())
        return QStringLiteral("Publisert ") +
               state.lastPublished.toString(QStringLiteral("HH:mm:ss"));
    return {};
}

Publisher::Publisher(Connect connect, RetryPauses pauses, QObject *parent)
    : QObject(parent), connect_(std::move(connect)), pauses_(pauses),
      writer_(std::make_unique<PageWriter>(
          [this](const PageUpload &page) {
              enqueue(page);
              report();
          },
          [this](const PageUpload &page, const QString &message) {
              QMetaObject::invokeMethod(
                  this,
                  [this, file = page.localFile, message] { Q_EMIT writeFailed(file, message); },
                  Qt::QueuedConnection);
          })),
      worker_([this] { work(); }) {}

Publisher::~Publisher() {
    stop(0);
}

void Publisher::publish(const PageUpload &page) {
    if (page.build) {
        writer_->write(page);
        return;
    }
    enqueue(page);
    Q_EMIT changed();
}

void Publisher::enqueue(const PageUpload &page) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        if (!newest_.contains(page.remoteFile))
            order_.push_back(page.remoteFile);
        newest_.insert(page.remoteFile, page);
        state_.waiting = int(pendingLocked().size());
    }
    wake_.notify_all();
}

PublishState Publisher::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

QStringList Publisher::pendingLocked() const {
    QStringList pending(order_.begin(), order_.end());
    if (!inFlight_.isEmpty() && !pending.contains(inFlight_))
        pending.prepend(inFlight_);
    return pending;
}

QStringList Publisher::waitForPending(int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    const QStringList unwritten = writer_->waitUntilWritten(ms);
    std::unique_lock lock(mutex_);
    wake_.wait_until(lock, deadline, [this] { return order_.empty() && inFlight_.isEmpty(); });
    QStringList pending = pendingLocked();
    for (const QString &file : unwritten)
        if (!pending.contains(file))
            pending << file;
    return pending;
}

QStringList Publisher::stop(int ms) {
    QStringList left = waitForPending(ms);
    writer_->finish(); // the pages handed over are written and join the uploads
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        left = pendingLocked();
    }
    cancel_ = true;
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    return left;
}

// Tells the thread the publisher lives in that the state changed.
void Publisher::report() {
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT changed(); }, Qt::QueuedConnection);
}

void Publisher::work() {
    std::unique_ptr<RemoteFiles> remote; // made at the first page: the settings may come later
    QSet<QString> failed;                // jobs that failed since the last success
    int rounds = 0;                      // rounds in which every waiting job failed
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (order_.empty()) {
            wake_.wait(lock, [this] { return stopping_ || !order_.empty(); });
            continue;
        }
        inFlight_ = order_.front();
        order_.pop_front();
        PageUpload page = newest_.take(inFlight_);
        lock.unlock();
        if (!remote)
            remote = connect_(&cancel_);
        const Status sent = send(*remote, page);
        lock.lock();
        // A job that failed and is still the newest version waits behind the others, so
        // that it never holds up work queued after it (such as making its folder).
        if (!sent.ok() && !newest_.contains(inFlight_)) {
            order_.push_back(inFlight_);
            newest_.insert(inFlight_, page);
        }
        if (sent.ok()) {
            failed.clear();
            rounds = 0;
            state_.lastPublished = QTime::currentTime();
            state_.lastError.clear();
        } else {
            failed.insert(inFlight_);
            state_.lastError = sent.message;
        }
        inFlight_.clear();
        state_.waiting = int(pendingLocked().size());
        report();
        wake_.notify_all();
        // Every waiting job has failed once more: the server is away, so wait a while.
        if (!sent.ok() && !order_.empty() && failed.contains(order_.front())) {
            const int pause = std::min(pauses_.longestMs, pauses_.firstMs << std::min(rounds, 16));
            ++rounds;
            wake_.wait_for(lock, std::chrono::milliseconds(pause), [this] { return stopping_; });
        }
    }
}

// Lists the page in its folder's list page when it is new, then uploads it. A server
// that cannot be asked is never taken to lack a file: the step fails and is retried.
Status Publisher::send(RemoteFiles &remote, PageUpload &page) {
    if (page.task)
        return page.task(remote);
    if (listed_.contains(page.remoteFile))
        page.listing = PageUpload::Listing::Never;
    bool listIt = page.listing == PageUpload::Listing::Now;
    if (page.listing == PageUpload::Listing::IfNewOnServer &&
        !remote.FilenEksisterer(page.remoteFile)) {
        const Status connection = remote.checkConnection();
        if (!connection.ok())
            return connection;
        listIt = true;
    }
    if (listIt) {
        const bool onServer = remote.FilenEksisterer(page.remoteIndex);
        const Status got = onServer ? remote.LastNedFil(page.remoteIndex, page.localIndex)
                                    : remote.checkConnection();
        if (!got.ok())
            return got;
        // Without a list on the server the list starts anew, not from the local copy of
        // an earlier try whose upload failed (which holds this entry already).
        if (!onServer && QFile::exists(page.localIndex) && !QFile::remove(page.localIndex))
            return Status::failure(
                QStringLiteral("Kunne ikkje fjerne fila \"%1\".").arg(page.localIndex));
        const Status listed =
            Opprett_Index_html_mappe_fil(page.localIndex, page.header, page.entry);
        if (!listed.ok())
            return listed;
        const Status index = remote.LastOppFil(page.localIndex, page.remoteIndex);
        if (!index.ok())
            return index;
        listed_.insert(page.remoteFile); // listed once, even when the page itself fails now
    }
    return remote.LastOppFil(page.localFile, page.remoteFile);
}
