/*
 * Drives a window's page publication. Two constructors make or take the Publiser and Auto publiser
 * actions, and settSide points them at a site, showing or hiding the actions and the status line
 * by whether that site is usable. Manual publishing tests the network first and reports back
 * through nettestFerdig. Automatic publishing is queued after saves, so several saves in one
 * event-loop pass publish once. Every publish builds a fresh upload from the stored page name and
 * event and the clock's current time, and the status line follows the publisher's changed signal.
 */
#include "ui/card_windows/event_publishing.h"

#include "net/live_feed.h"
#include "store/clock.h"
#include "store/user_dialogs.h"
#include "ui/net/net_test.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {

// How long closing a window waits for its page to go up.
constexpr int closingWaitMs = 3000;

} // namespace

QAction *EventPublishing::nyPubliser(QMenu *fil) {
    auto *publiser = new QAction(QStringLiteral("Publiser"), fil);
    publiser->setObjectName(QStringLiteral("Publiser1"));
    publiser->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // The action goes before the last existing item; in an empty menu value() gives null and
    // insertAction appends it.
    fil->insertAction(fil->actions().value(fil->actions().size() - 1), publiser);
    return publiser;
}

QAction *EventPublishing::nyAutoPubliser(QMenu *innstillingar) {
    QAction *auto_ = innstillingar->addAction(QStringLiteral("Auto publiser"));
    auto_->setObjectName(QStringLiteral("Autopubliser1"));
    auto_->setCheckable(true);
    return auto_;
}

EventPublishing::EventPublishing(QMenu *fil, QMenu *innstillingar, QLabel *statusLine,
                                 UserDialogs &dialogs, const Clock &clock, Page page)
    : EventPublishing(nyPubliser(fil), nyAutoPubliser(innstillingar), statusLine, dialogs, clock,
                      std::move(page)) {}

EventPublishing::EventPublishing(QAction *publiser, QAction *autoPubliser, QLabel *statusLine,
                                 UserDialogs &dialogs, const Clock &clock, Page page)
    : QObject(publiser), dialogs_(dialogs), clock_(clock), page_(std::move(page)),
      Publiser1_(publiser), Autopubliser1_(autoPubliser), statusLine_(statusLine) {
    statusLine_->setObjectName(QStringLiteral("StatusBar_Publisering"));
    statusLine_->setTextFormat(Qt::PlainText);
    statusLine_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    statusLine_->setFixedHeight(statusLine_->fontMetrics().height() + 4);
    connect(Publiser1_, &QAction::triggered, this, &EventPublishing::Publiser1Click);
    // The action is re-enabled whatever the outcome; only a good connection publishes, otherwise
    // the user is told why.
    connect(this, &EventPublishing::nettestFerdig, this, [this](const Status &connection) {
        Publiser1_->setEnabled(true);
        if (connection.ok())
            publiser_();
        else
            dialogs_.warning(noNetworkText(connection));
    });
    // Starting from an empty site, name and event puts the file names, the visibility and the
    // status line in a defined state before a window calls settSide.
    settSide({}, {}, {});
}

void EventPublishing::settSide(const WebSite &site, const QString &pageName, const QString &event) {
    site_ = site;
    pageName_ = pageName;
    event_ = event;
    // Only the file names are kept from this upload; its time and lines are empty because nothing
    // is published here.
    const PageUpload page = pageUpload(site, pageName, event, {}, {});
    localFile_ = page.localFile;
    remoteFile_ = page.remoteFile;
    Publiser1_->setVisible(site.usable());
    if (Autopubliser1_)
        Autopubliser1_->setVisible(site.usable());
    statusLine_->setVisible(site.usable()); // the line is there only while pages are published
    // Old connections are dropped first, so setting a site again does not double up signals from
    // the previous publisher.
    disconnect(publisherSignal_);
    disconnect(writeFailedSignal_);
    if (site.usable()) {
        publisherSignal_ =
            connect(site.publisher, &Publisher::changed, this, &EventPublishing::visTilstand);
        writeFailedSignal_ = connect(site.publisher, &Publisher::writeFailed, this,
                                     [this](const QString &localFile, const QString &message) {
                                         // The publisher reports failures from every window; only
                                         // those about this window's own local file are shown.
                                         if (localFile == localFile_)
                                             dialogs_.error(message);
                                     });
    }
    visTilstand();
}

void EventPublishing::etterLagring() {
    // Nothing is queued without a checked Auto item and a usable site, or while a publish is
    // already queued.
    if (!Autopubliser1_ || !Autopubliser1_->isChecked() || !site_.usable() || queued_)
        return;
    queued_ = true; // published once the key's work is done, from the table as it then is
    // The zero-delay timer runs after the current event finishes, so the page includes every
    // change made in it.
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        publiser_();
    });
}

void EventPublishing::tilStadionnett(const QString &folderFile) {
    // Nothing is sent when the site has no stadium feed.
    if (site_.live)
        site_.live->pageChanged({pageName_, event_, folderFile, page_()});
}

void EventPublishing::Publiser1Click() {
    // A disabled action means a network test is still running, so a second click is ignored.
    if (!site_.usable() || !Publiser1_->isEnabled())
        return;
    Publiser1_->setEnabled(false);
    provNettilgang(site_.installation, dialogs_, this,
                   [this](const Status &connection) { Q_EMIT nettestFerdig(connection); });
}

void EventPublishing::publiser_() {
    if (!site_.usable())
        return;
    // The time stamp comes from the injected clock, and page_() is called now so the upload shows
    // the current state.
    site_.publisher->publish(pageUpload(site_, pageName_, event_, clock_.now().time(), page_()));
}

void EventPublishing::ventVedLukking() {
    if (!site_.usable())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Blocks for up to closingWaitMs (3 s) under a wait cursor; the returned list is checked for
    // this page's remote file.
    const QStringList left = site_.publisher->waitForPending(closingWaitMs);
    QApplication::restoreOverrideCursor();
    if (left.contains(remoteFile_))
        dialogs_.warning(QStringLiteral("Sida \"%1\" er ikkje publisert enno. Ho vert publisert "
                                        "når nettet svarar igjen.")
                             .arg(pageName_));
}

void EventPublishing::visTilstand() {
    // Without a usable site the line is cleared.
    statusLine_->setText(site_.usable() ? publishStatusText(site_.publisher->state()) : QString());
}
