/*
 * A modal progress dialog whose TaskProgress is handed to the worker code. Steps reported through
 * onStep are posted to the dialog's thread and shown in the step label, and the busy bar runs
 * until done. reject turns Avbryt or Escape into a request to cancel instead of closing; only
 * after done does it close the window, with the button then reading Lukk.
 */
#include "ui/common/named.h"
#include "ui/common/progress_window.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFramdrift::TFramdrift(const QString &title, bool withLog, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Framdrift"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    // Without a close button, the title bar cannot dismiss the window while the work runs.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto *v = new QVBoxLayout(this);
    Label_Steg = plain(new QLabel(QStringLiteral("Startar ...")));
    Label_Steg->setObjectName(QStringLiteral("Label_Steg"));
    Label_Steg->setMinimumWidth(420);
    Label_Steg->setWordWrap(true);
    ProgressBar_Framdrift = new QProgressBar;
    // A range of 0 to 0 gives the endless busy bar; done switches it to 0 to 1 at value 1, a full
    // bar.
    ProgressBar_Framdrift->setRange(0, 0);
    ProgressBar_Framdrift->setTextVisible(false);
    v->addWidget(Label_Steg);
    v->addWidget(ProgressBar_Framdrift);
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
    connect(Button_Avbryt, &QPushButton::clicked, this, &TFramdrift::reject);
    // Steps posted after the window is gone are dropped with it.
    progress_.onStep = [this](const QString &text) {
        // With this as context and QueuedConnection, step runs on the dialog's thread even when
        // onStep is called from the worker.
        QMetaObject::invokeMethod(
            this, [this, text] { step(text); }, Qt::QueuedConnection);
    };
}

void TFramdrift::step(const QString &text) {
    // Steps arriving after a cancel or after done are ignored, so they cannot overwrite the cancel
    // notice or the final text.
    if (!progress_.cancelled() && !finished_)
        Label_Steg->setText(text);
}

void TFramdrift::logLine(const QString &line) {
    // Without a log, lines are dropped.
    if (Memo_Synkroniser)
        Memo_Synkroniser->appendPlainText(line);
}

void TFramdrift::done(const QString &text) {
    finished_ = true;
    Label_Steg->setText(text);
    ProgressBar_Framdrift->setRange(0, 1);
    ProgressBar_Framdrift->setValue(1);
    Button_Avbryt->setText(QStringLiteral("Lukk"));
    Button_Avbryt->setEnabled(true);
    Button_Avbryt->setFocus();
}

void TFramdrift::reject() {
    if (finished_) {
        QDialog::reject();
        return;
    }
    // A second Avbryt does nothing more; the button stays disabled until done enables it again.
    if (!progress_.cancelled()) {
        progress_.cancel = true;
        Label_Steg->setText(QStringLiteral("Avbryt: stoppar etter steget som er i gang ..."));
        Button_Avbryt->setEnabled(false);
    }
}
