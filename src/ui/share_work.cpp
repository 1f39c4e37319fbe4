/*
 * Runs sharing work on a worker thread while a progress dialog shows its steps. kjorDeling builds
 * a remote file service and a ShareStation on the worker. It routes the station's step texts back
 * to the dialog through queued calls, and waits in a local event loop until the thread finishes.
 * The dialog and the worker share one atomic cancel flag. The dialog's reject() sets that flag
 * through cancelRequested, and both the curl limits and the station poll it.
 */
#include "ui/share_work.h"

#include "net/curl_remote_files.h"
#include "net/share/share_station.h"

#include <QEventLoop>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <atomic>

TShareProgress::TShareProgress(const QString &title, bool withLog, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TShareProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    auto *v = new QVBoxLayout(this);
    Label_Steg = new QLabel(QStringLiteral("Koplar til nettet ..."));
    Label_Steg->setObjectName(QStringLiteral("Label_Steg"));
    Label_Steg->setMinimumWidth(420);
    Label_Steg->setWordWrap(true);
    ProgressBar_Deling = new QProgressBar;
    // A range of 0 to 0 makes the bar an endless busy indicator until done() gives it a real
    // range.
    ProgressBar_Deling->setRange(0, 0);
    ProgressBar_Deling->setTextVisible(false);
    v->addWidget(Label_Steg);
    v->addWidget(ProgressBar_Deling);
    if (withLog) {
        Memo_Synkroniser = new QPlainTextEdit;
        Memo_Synkroniser->setObjectName(QStringLiteral("Memo_Synkroniser"));
        Memo_Synkroniser->setReadOnly(true);
        Memo_Synkroniser->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo_Synkroniser->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        Memo_Synkroniser->setMinimumSize(760, 320);
        v->addWidget(Memo_Synkroniser, 1);
    }
    Button_Avbryt = new QPushButton(QStringLiteral("Avbryt"));
    Button_Avbryt->setObjectName(QStringLiteral("Button_Avbryt"));
    v->addWidget(Button_Avbryt, 0, Qt::AlignRight);
    connect(Button_Avbryt, &QPushButton::clicked, this, &TShareProgress::reject);
}

void TShareProgress::step(const QString &text) {
    // Once cancel has been asked for, later step texts are dropped so that the stopping message
    // stays visible.
    if (!cancelled_)
        Label_Steg->setText(text + QStringLiteral(" ..."));
}

void TShareProgress::logLine(const QString &line) {
    // Does nothing for a dialog built without a log.
    if (Memo_Synkroniser)
        Memo_Synkroniser->appendPlainText(line);
}

void TShareProgress::done(const QString &text) {
    // From here on reject() really closes the dialog instead of asking the work to stop.
    finished_ = true;
    Label_Steg->setText(text);
    ProgressBar_Deling->setRange(0, 1);
    ProgressBar_Deling->setValue(1);
    Button_Avbryt->setText(QStringLiteral("Lukk"));
    Button_Avbryt->setFocus();
}

// Closing the dialog while the work runs asks the work to stop; the dialog goes
// only when the work has ended.
void TShareProgress::reject() {
    if (finished_) {
        QDialog::reject();
        return;
    }
    // A second press while stopping does nothing, because the button is already disabled and the
    // signal has been sent once.
    if (!cancelled_) {
        cancelled_ = true;
        Label_Steg->setText(QStringLiteral("Avbryt: stoppar etter steget som er i gang ..."));
        Button_Avbryt->setEnabled(false);
        Q_EMIT cancelRequested();
    }
}

Status kjorDeling(QWidget *parent, const ShareContext &context, const QString &title,
                  const std::function<Status(ShareStation &)> &job, TShareProgress *view) {
    // The dialog of its own is always built; it is used only when no view is passed.
    TShareProgress own(title, false, parent);
    TShareProgress &shown = view ? *view : own;
    std::atomic<bool> cancel = false;
    Status result;
    // The lambda captures the locals by reference; wait() below keeps them alive until the thread
    // has ended.
    QThread *worker = QThread::create([&] {
        CurlLimits limits;
        limits.cancel = &cancel; // a transfer under way stops within about a second
        CurlRemoteFiles remote(context.account, *context.dialogs, limits);
        ShareStation station(remote, context.account.KlubbNamn, context.progkat, context.year,
                             *context.clock, context.stationId);
        station.cancel = &cancel;
        // The station calls this on the worker thread, so the text is posted to the dialog's
        // thread rather than set directly.
        station.onStep = [&shown](const QString &text) {
            QMetaObject::invokeMethod(
                &shown, [&shown, text] { shown.step(text); }, Qt::QueuedConnection);
        };
        result = job(station);
    });
    // Using the dialog as context ties the connection's lifetime to that dialog.
    QObject::connect(&shown, &TShareProgress::cancelRequested, &shown,
                     [&cancel] { cancel = true; });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    shown.show();
    shown.activateWindow();
    // The local loop keeps the application painting while the dialog, being application modal,
    // takes the input; it ends when the thread's finished signal arrives.
    loop.exec();
    // finished can arrive just before the thread has fully returned, so the code waits before
    // deleting it.
    worker->wait();
    delete worker;
    // A caller's view stays shown, for example so it can call done() and keep its log.
    if (!view)
        shown.hide();
    return result;
}
