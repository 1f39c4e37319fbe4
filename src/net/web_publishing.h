#pragma once

#include "net/publisher.h"
#include "net/web_tree.h"
#include "store/install_settings.h"
#include "store/meet_info.h"

#include <QTime>

class LiveFeed;

// Where the pages of the chosen meet and day go, for the windows that publish them.
struct WebSite {
    Publisher *publisher = nullptr; // the program's publisher, null in windows without one
    InstallSettings installation;   // the FTP account, for the network test
    QString progkat;
    WebMeet meet;
    QDate day;                // the chosen day of a meet of several days (the first date otherwise)
    bool on = false;          // the meet's web display is switched on
    LiveFeed *live = nullptr; // the results server on the stadium's network, if any

    bool usable() const { return on && publisher; }
};

// The meet's place in the tree from its information and the installation's web root.
WebMeet webMeet(const TMeetInfo &info, const InstallSettings &installation);
// The date of a day folder name ("12-06") within the meet's dates; the first date when
// none matches.
QDate dayOfFolder(const TMeetInfo &info, const QString &dayFolder);

// The upload that publishes the page `pageName` of the day's folder, listed on the folder
// list page with the time `now` when it is new on the server. `build` gives the page's
// lines; the publisher builds and writes the page into the mirror before it goes up.
PageUpload pageUpload(const WebSite &site, const QString &pageName, const QString &event, QTime now,
                      std::function<QStringList()> build,
                      PageUpload::Listing listing = PageUpload::Listing::IfNewOnServer);
