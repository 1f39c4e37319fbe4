#include "store/folder_renumbering.h"

#include "store/folder_file.h"
#include "store/text_file.h"

namespace {

constexpr int headerLineCount = 4;

template <class Lines, class Visit> void forEachAthleteLine(Lines &lines, Visit visit) {
    for (int i = headerLineCount; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            visit(lines[i]);
}

QString athleteKey(const QString &fornamn, const QString &etternamn, const QString &klubb) {
    return QStringList{fornamn, etternamn, klubb}.join(u';');
}

} // namespace

Result<FolderRenumbering> FolderRenumbering::read(const QStringList &paths) {
    Result<FolderRenumbering> result;
    for (const QString &path : paths) {
        const Result<QStringList> read = readTextLines(path);
        if (!read.ok())
            return {{}, read.status};
        result.value.files_ << File{path, read.value};
        forEachAthleteLine(read.value, [&](const QString &line) {
            const TDeltakar a = TDeltakar::fromLine(line);
            result.value.athletes_.insert(athleteKey(a.Fornamn, a.Etternamn, a.Klubb));
        });
    }
    return result;
}

bool FolderRenumbering::hasAthlete(const QString &fornamn, const QString &etternamn,
                                   const QString &klubb) const {
    return athletes_.contains(athleteKey(fornamn, etternamn, klubb));
}

void FolderRenumbering::renumber(const QString &fornamn, const QString &etternamn,
                                 const QString &number) {
    for (File &file : files_)
        forEachAthleteLine(file.lines, [&](QString &line) {
            const TDeltakar a = TDeltakar::fromLine(line);
            if (a.Fornamn != fornamn || a.Etternamn != etternamn)
                return;
            const int firstSeparator = line.indexOf(u';');
            line = number + (firstSeparator < 0 ? QString() : line.mid(firstSeparator));
            file.changed = true;
        });
}

namespace {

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
            line = a.toLine();
            file.changed = true;
        });
}

Status FolderRenumbering::writeChanged() const {
    for (const File &file : files_) {
        if (!file.changed)
            continue;
        const Status written = writeTextLines(file.path, file.lines);
        if (!written.ok())
            return written;
    }
    return Status::success();
}
