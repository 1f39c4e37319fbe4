#pragma once

#include "net/web_publishing.h"

#include <QObject>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class Clock;
class UserDialogs;

// "Publiser" (Ctrl+P) and "Auto publiser" of an event window, and its publishing status
// line. The window hands the state its page is made from to the program's publisher,
// which builds the page, writes it into the local mirror and uploads it; the window
// never waits for either except for a few seconds when it closes.
class EventPublishing : public QObject {
    Q_OBJECT

  public:
    // The lines of a page, built from a copy of the state it shows: it runs on the
    // publisher's thread.
    using PageLines = std::function<QStringList()>;
    // The window's page as the folder stands now.
    using Page = std::function<PageLines()>;

    // Adds "Publiser" to `fil` (before its last item) and "Auto publiser" to `innstillingar`.
    EventPublishing(QMenu *fil, QMenu *innstillingar, QLabel *statusLine, UserDialogs &dialogs,
                    const Clock &clock, Page page);
    // Works the window's own "Publiser" and (checkable) "Auto publiser" items; a window
    // without automatic publication passes no "Auto publiser".
    EventPublishing(QAction *publiser, QAction *autoPubliser, QLabel *statusLine,
                    UserDialogs &dialogs, const Clock &clock, Page page);

    // The site and page of the folder the window shows; the items are shown only while
    // the meet's web display is on.
    void settSide(const WebSite &site, const QString &pageName, const QString &event);
    // After a mark is saved: the page is published when "Auto publiser" is on.
    void etterLagring();
    // After a change is saved, and when the folder is shown: the page as it stands goes to
    // the results server on the stadium's network, when there is one (it is built there).
    void tilStadionnett(const QString &folderFile);
    // "Publiser": tests the network (off the window's thread), then publishes the page.
    void Publiser1Click();
    // Waits a few seconds for this window's page; says so when it is still waiting.
    void ventVedLukking();

    QAction *publiser() const { return Publiser1_; }
    const WebSite &site() const { return site_; }
    QAction *autoPubliser() const { return Autopubliser1_; }

  Q_SIGNALS:
    // The network test of "Publiser" is done.
    void nettestFerdig(const Status &connection);

  private:
    void publiser_();
    void visTilstand();
    static QAction *nyPubliser(QMenu *fil);
    static QAction *nyAutoPubliser(QMenu *innstillingar);

    UserDialogs &dialogs_;
    const Clock &clock_;
    Page page_;
    WebSite site_;
    QString pageName_;
    QString event_;
    QString localFile_;
    QString remoteFile_;
    bool queued_ = false;
    QMetaObject::Connection publisherSignal_;
    QMetaObject::Connection writeFailedSignal_;
    QAction *Publiser1_;
    QAction *Autopubliser1_;
    QLabel *statusLine_;
};
