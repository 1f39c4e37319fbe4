/*
 * Derives the placement values the publishing windows need. A WebMeet comes from the meet
 * information and the installation's web root. A day comes from a day folder's name. A PageUpload
 * carries the local and remote paths of a page and of its folder list page, together with the list
 * entry.
 */
#include "net/web_publishing.h"

#include "store/day_names.h"

WebMeet webMeet(const TMeetInfo &info, const InstallSettings &installation) {
    return {installation.krimfeldweb, info.webOrganiser, info.webMeetName, info.place,
            info.firstDate,           info.lastDate};
}

QDate dayOfFolder(const TMeetInfo &info, const QString &dayFolder) {
    // Steps through each date from first to last. The loop also stops on an invalid date, so an
    // invalid first date ends it at once.
    for (QDate day = info.firstDate; day.isValid() && day <= info.lastDate; day = day.addDays(1))
        if (dayFolderName(day) == dayFolder)
            return day;
    // An unknown folder name falls back to the first date, as do a loop that never ran and an
    // empty name.
    return info.firstDate;
}

PageUpload pageUpload(const WebSite &site, const QString &pageName, const QString &event, QTime now,
                      std::function<QStringList()> build, PageUpload::Listing listing) {
    // Local and remote paths both come from remotePages, so the mirror keeps the server's layout.
    // The entry's time is written as HH:mm, so 9:05 becomes "09:05".
    const QString file = pageName + QStringLiteral(".html");
    const QString localFolder = site.meet.localPages(site.progkat, site.day);
    const QString remoteFolder = site.meet.remotePages(site.day);
    PageUpload upload;
    upload.localFile = localFolder + u'/' + file;
    upload.remoteFile = remoteFolder + u'/' + file;
    upload.listing = listing;
    upload.localIndex = localFolder + QStringLiteral("/index.html");
    upload.remoteIndex = remoteFolder + QStringLiteral("/index.html");
    upload.header = site.meet.folderListHeader(site.day);
    upload.entry = {pageName, event, now.toString(QStringLiteral("HH:mm"))};
    upload.build = std::move(build);
    return upload;
}
