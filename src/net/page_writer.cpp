/*
 * Keeps a queue of pages keyed by local file, and a worker thread builds and writes them one at a
 * time. write() and the worker share order_, newest_ and inHand_ under mutex_. wake_ signals new
 * work to the worker and finished pages to waitUntilWritten().
 */
#include "net/page_writer.h"

#include "net/web_index.h"

#include <chrono>

PageWriter::PageWriter(Written written, Failed failed)
    : written_(std::move(written)), failed_(std::move(failed)), thread_([this] { work(); }) {}

PageWriter::~PageWriter() {
    finish();
}

void PageWriter::write(const PageUpload &page) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        // A page that is already waiting keeps its place in the queue; only its version is
        // replaced.
        if (!newest_.contains(page.localFile))
            order_.push_back(page.localFile);
        newest_.insert(page.localFile, page);
    }
    wake_.notify_all();
}

QStringList PageWriter::waitingLocked() const {
    QStringList waiting;
    if (!inHand_.isEmpty())
        waiting << inHandRemote_;
    for (const QString &local : order_)
        waiting << newest_.value(local).remoteFile;
    return waiting;
}

QStringList PageWriter::waitUntilWritten(int ms) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(ms),
                   [this] { return order_.empty() && inHand_.isEmpty(); });
    return waitingLocked();
}

void PageWriter::finish() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// Takes the oldest waiting page in its newest version; goes on until nothing waits
// after finish().
void PageWriter::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !order_.empty(); });
        // Reached only when stopping with nothing left, so finish() drains the queue first.
        if (order_.empty())
            return;
        inHand_ = order_.front();
        order_.pop_front();
        const PageUpload page = newest_.take(inHand_);
        inHandRemote_ = page.remoteFile;
        // The lock is released while the page is built and written, so write() never waits for
        // that work. A page handed over meanwhile is queued again, because take() removed it from
        // newest_.
        lock.unlock();
        const Status status = writePageLines(page.localFile, page.build());
        if (status.ok())
            written_(page);
        else
            failed_(page, status.message);
        lock.lock();
        inHand_.clear();
        // Wakes waitUntilWritten() once the page is no longer in hand.
        wake_.notify_all();
    }
}
