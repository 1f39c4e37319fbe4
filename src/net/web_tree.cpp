/*
 * Builds a meet's branch of the web tree on the server and in the local mirror below the program
 * folder. Klargjer_for_WEB_visning first checks the names and the connection. It then walks root,
 * year, organiser and meet in turn; at each level it fetches the parent's index page, creates a
 * missing child folder, lists it on that page and uploads the page again. Last comes the meet's
 * own index: for a one-day meet a folder list page, for a longer meet day folders and a day list.
 * WebMeet turns R, A, S and the dates into the paths and page headers used along the way.
 */
#include "net/web_tree.h"

#include "net/remote_files.h"
#include "store/day_names.h"
#include "store/name_check.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// The suffix added to both local and remote folder paths.
const QString indexFile = QStringLiteral("/index.html");

// Replaces the local copy of a remote index page by the server's, or removes it when the
// server has none; tells whether the server had one.
Result<bool> fetchIndex(RemoteFiles &remote, const QString &remoteFolder,
                        const QString &localFolder) {
    QDir().mkpath(localFolder);
    // The old local copy is deleted first, so a page the server lacks never leaves a stale copy to
    // be rewritten and uploaded.
    QFile::remove(localFolder + indexFile);
    if (!remote.FilenEksisterer(remoteFolder + indexFile))
        return {false, {}};
    return {true, remote.LastNedFil(remoteFolder + indexFile, localFolder + indexFile)};
}

// A child folder made on the server, listed on the parent's page, and the page put back.
Status addChild(RemoteFiles &remote, const QString &remoteParent, const QString &localParent,
                const QString &child, const std::function<Status()> &listChild) {
    // An existing child folder ends the step before anything is listed, so preparing again adds no
    // duplicate entry to the parent's page.
    if (remote.WEB_MappeExists(remoteParent + u'/' + child))
        return Status::success();
    Status status = remote.OpprettWEBMappe(remoteParent + u'/' + child);
    // Folder first, then the entry in the parent's page fetched by fetchIndex, then the upload.
    // Any failure skips the later steps.
    if (status.ok())
        status = listChild();
    if (status.ok())
        status = remote.LastOppFil(localParent + indexFile, remoteParent + indexFile);
    return status;
}

// Writes a start-card folder list page into the local folder and uploads it.
Status newFolderList(RemoteFiles &remote, const QString &remoteFolder, const QString &localFolder,
                     const FolderListHeader &header) {
    const Status written = LagStemneIndeks(localFolder, header);
    return written.ok() ? remote.LastOppFil(localFolder + indexFile, remoteFolder + indexFile)
                        : written;
}

bool plainFolderName(const QString &name) {
    // A name is usable when it is not blank after trimming, passes isValidName, is neither "." nor
    // "..", holds no backslash and has no character below 0x20.
    return !name.trimmed().isEmpty() && isValidName(name) && name != u"." && name != u".." &&
           !name.contains(u'\\') &&
           std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20; });
}

} // namespace

QString WebMeet::remoteMeet() const {
    return root + u'/' + year() + u'/' + organiser + u'/' + meetName;
}

QString WebMeet::remotePages(QDate day) const {
    // A one-day meet keeps its pages in the meet's own folder, and `day` is then ignored.
    return oneDay() ? remoteMeet() : remoteMeet() + u'/' + dayFolderName(day);
}

QString WebMeet::localPages(const QString &progkat, QDate day) const {
    return progkat + u'/' + remotePages(day);
}

QString WebMeet::pageDate(QDate day) const {
    return shortDate(oneDay() ? first : day);
}

FolderListHeader WebMeet::folderListHeader(QDate day) const {
    return {meetName, organiser, place, pageDate(day)};
}

QString WebMeet::nameProblem() const {
    // Root, organiser and meet name are checked in that order, and only the first bad one is
    // reported. Dates come after, so first 13.06 with last 12.06 gives the date message. The year
    // is not checked, because it is taken from the first date.
    const QList<std::pair<QString, QString>> names = {{root, QStringLiteral("WEB-rotmappa")},
                                                      {organiser, QStringLiteral("WEB-arrangør")},
                                                      {meetName, QStringLiteral("WEB-Stevnenavn")}};
    for (const auto &[name, what] : names)
        if (!plainFolderName(name))
            return QStringLiteral("%1 \"%2\" kan ikkje brukast som mappenamn på nettet.")
                .arg(what, name);
    if (!first.isValid() || !last.isValid() || last < first)
        return QStringLiteral("Datoane til stevnet er ugyldige.");
    return {};
}

Status Klargjer_for_WEB_visning(RemoteFiles &remote, const QString &progkat, const WebMeet &meet) {
    if (const QString problem = meet.nameProblem(); !problem.isEmpty())
        return Status::failure(problem);
    // Names are checked before the connection, so a name problem is reported even without a
    // network.
    if (const Status connection = remote.checkConnection(); !connection.ok())
        return Status::failure(noNetworkText(connection));
    const QString R = meet.root, Y = meet.year(), A = meet.organiser, S = meet.meetName;
    // The root is created on its own because it has no parent page to be listed on.
    if (!remote.WEB_MappeExists(R)) {
        const Status made = remote.OpprettWEBMappe(R);
        if (!made.ok())
            return made;
    }
    struct Level {
        QString parent; // relative to the root of the account and of the mirror
        QString child;
        std::function<Status(const QString &localParent)> list;
    };
    // Each lambda writes the parent's index page in the mirror. addChild calls it only when the
    // child folder is new.
    const QList<Level> levels = {
        {R, Y, [&](const QString &local) { return Opprett_Index_html_fil_aar(local, Y); }},
        {R + u'/' + Y, A,
         [&](const QString &local) { return Opprett_Index_html_fil_arrangoer(local, Y, A); }},
        {R + u'/' + Y + u'/' + A, S, [&](const QString &local) {
             return Opprett_Index_html_fil_stemnenamn(local, Y, meet.place, S, A, meet.first,
                                                      meet.last);
         }}};
    // Levels run top down, so each parent exists on the server before its child. A failure returns
    // at once and leaves the levels already done in place.
    for (const Level &level : levels) {
        const QString local = progkat + u'/' + level.parent;
        const Result<bool> fetched = fetchIndex(remote, level.parent, local);
        Status status = fetched.status;
        if (status.ok())
            status = addChild(remote, level.parent, local, level.child,
                              [&] { return level.list(local); });
        if (!status.ok())
            return status;
    }
    const QString meetFolder = meet.remoteMeet();
    const QString localMeet = progkat + u'/' + meetFolder;
    const Result<bool> meetIndex = fetchIndex(remote, meetFolder, localMeet);
    if (!meetIndex.ok())
        return meetIndex.status;
    // An existing folder list page on the server is left untouched. Otherwise an empty one is
    // written with the meet's date.
    if (meet.oneDay())
        return meetIndex.value ? Status::success()
                               : newFolderList(remote, meetFolder, localMeet,
                                               meet.folderListHeader(meet.first));
    // Each day folder missing on the server gets the folder and an empty list with that day's
    // date. Day folders that already exist are skipped, so their lists are kept.
    for (QDate day = meet.first; day <= meet.last; day = day.addDays(1)) {
        const QString dayFolder = meetFolder + u'/' + dayFolderName(day);
        if (remote.WEB_MappeExists(dayFolder))
            continue;
        Status status = remote.OpprettWEBMappe(dayFolder);
        if (status.ok())
            status = newFolderList(remote, dayFolder, progkat + u'/' + dayFolder,
                                   meet.folderListHeader(day));
        if (!status.ok())
            return status;
    }
    // The day list is rewritten and uploaded on every call, even when no day folder was new.
    const Status days = Opprett_Index_html_fil_Dato(localMeet, Y, meet.last, meet.first, S, A);
    return days.ok() ? remote.LastOppFil(localMeet + indexFile, meetFolder + indexFile) : days;
}
