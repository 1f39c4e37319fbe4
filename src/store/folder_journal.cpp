/*
 * Keeps each station's append-only journal of folder changes beside the folder files. A save goes
 * through linesFor: the state last known for the file (cached in known_, or else replayed from the
 * journal) is compared with what the file holds now, and that is compared with the state being
 * written. The first comparison gives "file" entries and the second gives entries of the caller's
 * kind. appendToJournal writes and syncs them before the folder is written. takeInJournal merges
 * another copy of a journal line by line, and historyOf follows renames backwards so replayFolder
 * can rebuild a folder's athletes.
 */
#include "store/folder_journal.h"

#include "store/clock.h"
#include "store/saved_file.h"
#include "store/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QString journalPrefix = QStringLiteral("Endringslogg-");
const QString journalSuffix = QStringLiteral(".logg");

// Forces the written data to the disk (fdatasync, or _commit on Windows); flush only hands Qt's
// buffer to the system.
bool syncData(QFile &file) {
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fdatasync(file.handle()) == 0;
#endif
}

// A new file's name is on the disk only when its folder is synced.
void syncFolder(const QString &directory) {
#ifndef Q_OS_WIN
    // On POSIX, fsync of the directory makes a new file's name durable; a failure to open or sync
    // the directory is not reported.
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(directory);
#endif
}

// The athletes the folder file holds now (none when there is no file yet).
QList<TDeltakar> athletesOnDisk(const QString &path) {
    if (!QFileInfo::exists(path))
        return {};
    const Result<QStringList> lines = readTextLines(path);
    QList<TDeltakar> athletes;
    // Lines from index 4 on are athletes, after the four header lines; blank lines are skipped.
    for (qsizetype i = 4; i < lines.value.size(); ++i)
        if (!lines.value[i].isEmpty())
            athletes << TDeltakar::fromLine(lines.value[i]);
    return athletes;
}

Status journalFailure(const QString &path) {
    return Status::failure(saveFailureText(path) +
                           QStringLiteral(" Endringa er difor ikkje lagra i startmappa."));
}

} // namespace

QString folderNameOf(const QString &path) {
    QString name = QFileInfo(path).fileName();
    // Only a lower-case ".txt" is removed, because endsWith is case-sensitive here, so "Høyde.TXT"
    // keeps its suffix.
    if (name.endsWith(QLatin1String(".txt")))
        name.chop(4);
    return name;
}

QStringList journalFiles(const QString &directory) {
    QStringList paths;
    const QDir dir(directory);
    for (const QString &name :
         dir.entryList({journalPrefix + u'*' + journalSuffix}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

QString journalFileName(const QString &station) {
    // Path separators, the characters Windows forbids in file names, control characters and any
    // run of two or more dots each become one "_"; for example "a..b/c" becomes "a_b_c".
    static const QRegularExpression unsafe(
        QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]|\\.\\.+"));
    QString name = station;
    name.replace(unsafe, QStringLiteral("_"));
    return journalPrefix + name + journalSuffix;
}

bool isJournalFileName(const QString &name) {
    if (!name.startsWith(journalPrefix) || !name.endsWith(journalSuffix))
        return false;
    const QString station =
        name.mid(journalPrefix.size(), name.size() - journalPrefix.size() - journalSuffix.size());
    // The name counts only if mapping its middle part again reproduces it.
    // "Endringslogg-a..b.logg" fails, because "a..b" maps to "a_b", and an empty middle fails too.
    return !station.isEmpty() && journalFileName(station) == name;
}

Status takeInJournal(const QByteArray &copy, const QString &journal) {
    QFile file(journal);
    if (file.exists() && !file.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Kunne ikkje lese endringsloggen \"%1\".")
                                   .arg(QDir::toNativeSeparators(journal)));
    const QByteArray held = file.isOpen() ? file.readAll() : QByteArray();
    file.close();
    // When the local journal is empty, or is a prefix of the copy that ends at a line break, the
    // copy simply replaces it.
    if (copy.startsWith(held) && (held.isEmpty() || held.endsWith('\n')))
        return writeFileBytes(journal, copy);
    // Otherwise lines are compared as whole byte strings. Each line of the copy that is not
    // already held and parses to at least one entry is appended with "\n", in the copy's order.
    QSet<QByteArray> known;
    for (const QByteArray &line : held.split('\n'))
        known.insert(line);
    QByteArray missing;
    for (const QByteArray &line : copy.split('\n')) {
        const QByteArray whole = line + '\n';
        if (!known.contains(line) && !parseJournal(whole).entries.isEmpty())
            missing += whole;
    }
    return missing.isEmpty() ? Status::success() : appendToJournal(journal, missing);
}

Result<JournalContents> readJournal(const QString &path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                Status::failure(QStringLiteral("Kunne ikkje lese endringsloggen \"%1\".")
                                    .arg(QDir::toNativeSeparators(path)))};
    return {parseJournal(file.readAll()), Status::success()};
}

QList<JournalEntry> historyOf(const QList<JournalEntry> &entries, const QString &folder) {
    QList<JournalEntry> found;
    QString name = folder;
    // Walks from the newest entry back. It stops at an entry that renamed the current name away or
    // deleted it, since older entries under that name belong to another folder. With [A:x, rename
    // A→B, B:y] and folder B, it collects y, then the rename entry (switching the name to A), then
    // x.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const JournalEntry &e = entries[i];
        if (e.field == folderField && e.oldValue == name && e.newValue != name)
            break; // renamed away or deleted: before it, the name was another folder's
        if (e.folder != name)
            continue;
        found.prepend(e);
        if (e.field == folderField)
            name = e.oldValue; // renamed to `name` here
    }
    return found;
}

FolderState replayFolder(const QList<JournalEntry> &entries, const QString &folder) {
    FolderState state;
    for (const JournalEntry &e : historyOf(entries, folder))
        if (e.field != folderField)
            applyChange(state, e.startNumber, e.name, e.field, e.newValue);
    return state;
}

Status appendToJournal(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    const bool isNew = !file.exists();
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return journalFailure(path);
    QByteArray out;
    // An empty or new file starts with the heading. Otherwise "\r\n" goes first when the last byte
    // is not a line break.
    if (file.size() == 0) {
        out = journalHeading();
    } else {
        // A line cut off by a crash keeps a line of its own (and is not read).
        char last = 0;
        if (!file.seek(file.size() - 1) || !file.getChar(&last))
            return journalFailure(path);
        if (last != '\n')
            out = "\r\n";
    }
    out += bytes;
    // Any short write, flush failure or sync failure returns the failure text saying the folder
    // change was not saved.
    if (file.write(out) != out.size() || !file.flush() || !syncData(file))
        return journalFailure(path);
    // Only a newly created journal needs its directory synced.
    if (isNew)
        syncFolder(QFileInfo(path).absolutePath());
    return Status::success();
}

FolderJournal::FolderJournal(QString station, const Clock &clock)
    : station_(std::move(station)), clock_(clock) {}

QString FolderJournal::journalPath(const QString &directory) const {
    return QDir(directory).filePath(journalFileName(station_));
}

FolderState FolderJournal::known(const QString &path, const QString &journal,
                                 const QString &folder) {
    const auto found = known_.constFind(path);
    if (found != known_.cend())
        return *found;
    return replayFolder(readJournal(journal).value.entries, folder);
}

JournalEntry FolderJournal::entry(const QString &folder, const FolderChange &c, const QString &how,
                                  const QDateTime &time) const {
    return {time, station_, folder, c.key, c.name, c.field, c.where, c.oldValue, c.newValue, how};
}

FolderJournal::Lines FolderJournal::linesFor(const QString &path, const Folder &after,
                                             const QString &how) {
    const QMutexLocker lock(&mutex_);
    const QString journal = journalPath(QFileInfo(path).absolutePath());
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString folder = folderNameOf(path);
    const TStartKortType type = after.header.StartKortType;
    const FolderState was = known(file, journal, folder);
    const FolderState onDisk = folderState(athletesOnDisk(path), type);
    const FolderState is = folderState(after.athletes, type);
    const QDateTime time = clock_.now();
    QByteArray lines;
    // If the journal knows value 1, the file holds 2 and `after` has 3, a "file" entry 1→2 comes
    // before a `how` entry 2→3; all entries share one timestamp.
    for (const FolderChange &c : folderChanges(was, onDisk))
        lines += journalLine(entry(folder, c, JournalHow::file, time));
    for (const FolderChange &c : folderChanges(onDisk, is))
        lines += journalLine(entry(folder, c, how, time));
    // The cache takes the new state before anything is appended; noteSave calls forget if the
    // append fails.
    known_.insert(file, is);
    return {journal, lines};
}

void FolderJournal::forget(const QString &path) {
    const QMutexLocker lock(&mutex_);
    known_.remove(QFileInfo(path).absoluteFilePath()); // read from the journal next time
}

Status FolderJournal::noteRename(const QString &oldPath, const QString &newPath) {
    const QString oldName = folderNameOf(oldPath), newName = folderNameOf(newPath);
    // Filed under the new name with the old name as its old value, which is what historyOf follows
    // back.
    const JournalEntry e{clock_.now(), station_, newName, {},      {},
                         folderField,  {},       oldName, newName, JournalHow::folderWork};
    const QMutexLocker lock(&mutex_);
    const Status written =
        appendToJournal(journalPath(QFileInfo(newPath).absolutePath()), journalLine(e));
    // Both cache entries are dropped whether or not the append succeeded, so the next save under
    // either path replays the journal.
    known_.remove(QFileInfo(oldPath).absoluteFilePath());
    known_.remove(QFileInfo(newPath).absoluteFilePath());
    return written;
}

Status FolderJournal::noteDeletion(const QString &path) {
    Folder none;
    const Result<QStringList> lines = readTextLines(path);
    none.header = folderFromLines(lines.value).header;
    // A folder with the file's header but no athletes makes linesFor note every athlete value as
    // removed. The entry added next, with an empty new value, marks the deletion that historyOf
    // stops at.
    Lines gone = linesFor(path, none, JournalHow::deletion);
    const QString name = folderNameOf(path);
    gone.bytes += journalLine(
        {clock_.now(), station_, name, {}, {}, folderField, {}, name, {}, JournalHow::deletion});
    const Status written = appendToJournal(gone.journal, gone.bytes);
    forget(path);
    return written;
}

Status FolderJournal::noteSave(const QString &path, const Folder &after, const QString &how) {
    const Lines lines = linesFor(path, after, how);
    if (lines.bytes.isEmpty())
        return Status::success();
    const Status written = appendToJournal(lines.journal, lines.bytes);
    if (!written.ok())
        forget(path);
    return written;
}
