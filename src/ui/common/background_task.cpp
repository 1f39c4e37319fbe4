/*
 * Runs the work on a new QThread while a progress window shows and a local event loop keeps the
 * program painting. It returns the work's status after the thread has ended.
 */
#include "ui/common/background_task.h"

#include "ui/common/progress_window.h"

#include <QEventLoop>
#include <QThread>

Status kjorMedFramdrift(QWidget *parent, const QString &title,
                        const std::function<Status(const TaskProgress &)> &work, TFramdrift *view) {
    TFramdrift own(title, false, parent);
    TFramdrift &shown = view ? *view : own;
    Status status;
    QThread *worker = QThread::create([&] { status = work(shown.progress()); });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    shown.show();
    shown.activateWindow();
    loop.exec();
    // Waiting before the delete matters: finished can quit the loop before the thread has fully
    // stopped.
    worker->wait();
    delete worker;
    if (!view)
        shown.hide();
    return status;
}
