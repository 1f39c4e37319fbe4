/*
 * Names a meet folder's start-card folders as a shared meet does, uploads a whole meet folder with
 * its day folders, and puts downloaded files in place. Only subfolders named "dd-MM" count as day
 * folders; other subfolders are ignored. A folder file written by putInPlace is first noted in the
 * folder journal as a synchronisation.
 */
#include "net/share/shared_meet.h"

#include "net/remote_files.h"
#include "net/share/share_station.h"
#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/meet_tree.h"
#include "store/saved_file.h"
#include "store/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList dagmapper(const QString &meetFolder) {
    QStringList days;
    // QDir::Name sorts by text, not by date: "01-07" is listed before "30-06".
    for (const QString &name :
         QDir(meetFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (isDayFolderName(name))
            days << name;
    return days;
}

QStringList delteMapper(const QString &meetFolder) {
    QStringList mapper = listFolderFiles(meetFolder);
    for (const QString &day : dagmapper(meetFolder))
        for (const QString &mappe : listFolderFiles(QDir(meetFolder).filePath(day)))
            mapper << day + u'/' + mappe;
    return mapper;
}

Status lastOppStemne(ShareStation &station, const QString &meetFolder, const QString &remote) {
    Status sent = station.gjer(QStringLiteral("Lagar stevnemappa på nettet"),
                               [&] { return station.remote.OpprettWEBMappe(remote); });
    if (sent.ok())
        sent = station.gjer(QStringLiteral("Sender filene til stevnet"),
                            [&] { return station.remote.LastOppAlleFiler(remote, meetFolder); });
    // Each day is one step that makes the remote day folder and then uploads its files. The loop
    // stops at the first failed step, and no day is sent after the first two steps fail.
    for (const QString &day : dagmapper(meetFolder)) {
        if (!sent.ok())
            break;
        const QString there = remote + u'/' + day;
        sent = station.gjer(QStringLiteral("Sender dagen %1").arg(day), [&] {
            const Status made = station.remote.OpprettWEBMappe(there);
            return made.ok()
                       ? station.remote.LastOppAlleFiler(there, QDir(meetFolder).filePath(day))
                       : made;
        });
    }
    return sent;
}

Status putInPlace(const QString &from, const QString &to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return Status::failure(
            QStringLiteral("Kunne ikkje lese fila \"%1\".").arg(QDir::toNativeSeparators(from)));
    QDir().mkpath(QFileInfo(to).path());
    const QByteArray bytes = source.readAll();
    // The note comes before the write, and a failed note leaves the file unwritten.
    if (to.endsWith(QLatin1String(".txt"))) { // a folder file: noted in the journal first
        const JournalCause cause(JournalHow::sync);
        const Status noted = noteFolderSave(to, folderFromLines(decodeTextLines(bytes)));
        if (!noted.ok())
            return noted;
    }
    return writeFileBytes(to, bytes);
}
