/*
 * Holds a meet's folder files as text lines, so that start numbers and athlete details can change
 * in memory and be written afterwards. read loads every file and indexes athlete lines by first
 * name, last name and club. renumber and follow rewrite matching lines and mark their files
 * changed. addChangedTo or writeChanged then writes only the changed files. The index is built
 * only in read.
 */
#include "store/folder_renumbering.h"

#include "store/file_transaction.h"
#include "store/folder_file.h"
#include "store/journal_hook.h"
#include "store/text_file.h"

namespace {

constexpr int headerLineCount = 4;

template <class Lines, class Visit> void forEachAthleteLine(Lines &lines, Visit visit) {
    for (int i = headerLineCount; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            visit(lines[i]);
}

QString athleteKey(const QString &fornamn, const QString &etternamn, const QString &klubb) {
    // Fields parsed from a line never contain ";", so joining with it keeps different name and
    // club combinations apart.
    return QStringList{fornamn, etternamn, klubb}.join(u';');
}

} // namespace

Result<FolderRenumbering> FolderRenumbering::read(const QStringList &paths) {
    Result<FolderRenumbering> result;
    FolderRenumbering &folders = result.value;
    for (const QString &path : paths) {
        const Result<QStringList> read = readTextLines(path);
        // The first unreadable file fails the whole read, and the files already read are dropped
        // with it.
        if (!read.ok())
            return {{}, read.status};
        const int file = int(folders.files_.size());
        folders.files_ << File{path, read.value};
        for (int i = headerLineCount; i < read.value.size(); ++i) {
            if (read.value[i].isEmpty())
                continue;
            const TDeltakar a = TDeltakar::fromLine(read.value[i]);
            // One key can list lines in several files, or several lines of one file; renumber
            // changes each of them.
            folders.lines_[athleteKey(a.Fornamn, a.Etternamn, a.Klubb)] << Line{file, i};
        }
    }
    return result;
}

bool FolderRenumbering::hasAthlete(const QString &fornamn, const QString &etternamn,
                                   const QString &klubb) const {
    return lines_.contains(athleteKey(fornamn, etternamn, klubb));
}

void FolderRenumbering::renumber(const QString &fornamn, const QString &etternamn,
                                 const QString &klubb, const QString &number) {
    for (const Line &at : lines_.value(athleteKey(fornamn, etternamn, klubb))) {
        File &file = files_[at.file];
        QString &line = file.lines[at.line];
        const int firstSeparator = line.indexOf(u';');
        // Only the text before the first ";" is replaced, so the rest of the line stays byte for
        // byte. For example, "12;Ola;…" with number "7" becomes "7;Ola;…", and a line with no ";"
        // becomes just the number.
        line = number + (firstSeparator < 0 ? QString() : line.mid(firstSeparator));
        file.changed = true;
    }
}

void FolderRenumbering::addChangedTo(FileTransaction &transaction) const {
    for (const File &file : files_)
        if (file.changed)
            transaction.add(file.path, file.lines);
}

namespace {

// Matches on start number and both names, not on club as the index does.
bool isAthlete(const TDeltakar &line, const TUtovernode &athlete) {
    return line.Starnr == athlete.Stnr && line.Fornamn == athlete.Fornamn &&
           line.Etternamn == athlete.Etternamn;
}

} // namespace

bool FolderRenumbering::standsIn(const TUtovernode &athlete) const {
    for (const File &file : files_)
        for (int i = headerLineCount; i < file.lines.size(); ++i)
            if (!file.lines[i].isEmpty() && isAthlete(TDeltakar::fromLine(file.lines[i]), athlete))
                return true;
    return false;
}

void FolderRenumbering::follow(const TUtovernode &before, const TUtovernode &after) {
    for (File &file : files_)
        forEachAthleteLine(file.lines, [&](QString &line) {
            TDeltakar a = TDeltakar::fromLine(line);
            if (!isAthlete(a, before))
                return;
            a.Starnr = after.Stnr;
            a.Fornamn = after.Fornamn;
            a.Etternamn = after.Etternamn;
            a.Klubb = after.Klubb;
            a.FAar = after.Faar;
            // The whole line is rebuilt with toLine, so unlike renumber the other fields are
            // re-joined as parsed.
            line = a.toLine();
            file.changed = true;
        });
}

Status FolderRenumbering::writeChanged() const {
    for (const File &file : files_) {
        if (!file.changed)
            continue;
        // Made inside the loop so that it is alive for exactly this file's write.
        const JournalCause cause(JournalHow::folderWork);
        const Status written = writeFolderLines(file.path, file.lines);
        // Stops at the first failed write; files before it stay written, and files after it are
        // not written.
        if (!written.ok())
            return written;
    }
    return Status::success();
}
