/*
 * ask sets a flag and queues one zero-delay timer call; any further asks before it fires are
 * dropped.
 */
#include "ui/common/later_once.h"

#include <QTimer>

LaterOnce::LaterOnce(QObject *parent, std::function<void()> work)
    : QObject(parent), work_(std::move(work)) {}

void LaterOnce::ask() {
    if (waiting_)
        return;
    waiting_ = true;
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before the work runs, so an ask made inside the work queues another
        // run.
        waiting_ = false;
        work_();
    });
}
