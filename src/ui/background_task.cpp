/*
 * Runs work on a QThread while a modal dialog with a busy bar shows its steps. onStep posts each
 * text to the dialog's thread through a queued call. "Avbryt" or Escape only sets the shared
 * cancel flag. The thread's finished signal closes the dialog, after which the thread is joined
 * and its status returned.
 */
#include "ui/background_task.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Closes only when the work is done: "Avbryt" and Escape ask the work to stop.
class Framdrift : public QDialog {
  public:
    Framdrift(QWidget *parent, const QString &title, TaskProgress &progress)
        : QDialog(parent), progress_(progress) {
        setObjectName(QStringLiteral("Form_Framdrift"));
        setWindowTitle(title);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        auto *v = new QVBoxLayout(this);
        step_ = new QLabel(QStringLiteral("Startar ..."));
        step_->setObjectName(QStringLiteral("Label_Steg"));
        step_->setWordWrap(true);
        step_->setMinimumWidth(420);
        auto *bar = new QProgressBar;
        // A range of 0 to 0 makes the bar an endless busy indicator, because the work reports no
        // amounts.
        bar->setRange(0, 0);
        avbryt_ = new QPushButton(QStringLiteral("Avbryt"));
        avbryt_->setObjectName(QStringLiteral("Button_Avbryt"));
        v->addWidget(step_);
        v->addWidget(bar);
        v->addWidget(avbryt_, 0, Qt::AlignRight);
        connect(avbryt_, &QPushButton::clicked, this, &Framdrift::reject);
    }

    void showStep(const QString &text) {
        // After cancelling, later steps are not shown, so the waiting text stays.
        if (!progress_.cancelled())
            step_->setText(text);
    }

    void reject() override {
        progress_.cancel = true;
        avbryt_->setEnabled(false);
        step_->setText(QStringLiteral("Avbryt ... (ventar til steget som er i gang, har stoppa)"));
    }

    void finish() { QDialog::accept(); }

  private:
    TaskProgress &progress_;
    QLabel *step_;
    QPushButton *avbryt_;
};

} // namespace

Status kjorMedFramdrift(QWidget *parent, const QString &title,
                        const std::function<Status(const TaskProgress &)> &work) {
    TaskProgress progress;
    Framdrift window(parent, title, progress);
    // Steps posted after the window is gone are dropped with it.
    progress.onStep = [shown = &window](const QString &text) {
        QMetaObject::invokeMethod(
            shown, [shown, text] { shown->showStep(text); }, Qt::QueuedConnection);
    };
    Status status;
    // status is written on the worker thread and read only after wait(), which orders the write
    // before the read.
    QThread *worker = QThread::create([&] { status = work(progress); });
    // Queued, so finish runs on the window's thread inside exec(); a finish sent before exec
    // starts waits in the queue.
    QObject::connect(worker, &QThread::finished, &window, &Framdrift::finish, Qt::QueuedConnection);
    worker->start();
    window.exec();
    worker->wait();
    delete worker;
    return status;
}
