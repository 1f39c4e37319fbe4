#include "store/folder_renumbering.h"

#include "store/file_transaction.h"
#include "store/folder_file.h"
#include "store/text_file.h"

namespace {

constexpr int headerLineCount = 4;

QString athleteKey(const QString &fornamn, const QString &etternamn, const QString &klubb) {
    return QStringList{fornamn, etternamn, klubb}.join(u';');
}

} // namespace

Result<FolderRenumbering> FolderRenumbering::read(const QStringList &paths) {
    Result<FolderRenumbering> result;
    FolderRenumbering &folders = result.value;
    for (const QString &path : paths) {
        const Result<QStringList> read = readTextLines(path);
        if (!read.ok())
            return {{}, read.status};
        const int file = int(folders.files_.size());
        folders.files_ << File{path, read.value};
        for (int i = headerLineCount; i < read.value.size(); ++i) {
            if (read.value[i].isEmpty())
                continue;
            const TDeltakar a = TDeltakar::fromLine(read.value[i]);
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
        line = number + (firstSeparator < 0 ? QString() : line.mid(firstSeparator));
        file.changed = true;
    }
}

void FolderRenumbering::addChangedTo(FileTransaction &transaction) const {
    for (const File &file : files_)
        if (file.changed)
            transaction.add(file.path, file.lines);
}
