#pragma once

#include "net/web_tree.h"

#include <QList>
#include <QStringList>

class RemoteFiles;

// Editing the published index pages: removing a meet from its organiser's page, and the
// entries of a start-card folder list page (read, re-timed, removed, reordered). An entry's
// group is its "<tr>" … "</tr>" lines between the page's markers.

// One entry of a start-card folder list page.
struct SiteEntry {
    QString name; // the link's shown text
    QString url;  // the link target after "./"
    QString time; // "12:03"
    bool operator==(const SiteEntry &) const = default;
};

// The page without the group whose link shows the meet name (as the page writes it).
QStringList FjernStemneFraIndeks(const QStringList &lines, const QString &meetName);
// The entries of a folder list page, in page order.
QList<SiteEntry> siteEntries(const QStringList &lines);
// The page with the entry's time cell replaced.
QStringList withTime(QStringList lines, const QString &url, const QString &time);
// The page without the entry's group.
QStringList withoutEntry(const QStringList &lines, const QString &url);
// The page with its entry groups in the given order; lines outside the markers unchanged.
QStringList inOrder(const QStringList &lines, const QList<SiteEntry> &order);
// The FTP path of a page shown at `address`: the part after the base address's host,
// with "%20" read as a blank; empty when the address is not below the base address.
QString ftpPathOf(const QString &address, const QString &baseAddress);

// Removes the meet from the site: its entry on the organiser's page and its whole folder.
Status slettHeimeside(RemoteFiles &remote, const QString &workFolder, const WebMeet &meet);
