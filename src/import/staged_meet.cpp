/*
 * Creates the staging folder of a new meet, moves it into place and removes it: begin picks the
 * first free numbered name, commitNew renames it to the meet folder, discard deletes it.
 */
#include "import/staged_meet.h"

#include "store/staging_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString cannotMove(const QString &from) {
    return QStringLiteral("Kan ikke flytte \"%1\" på plass. Stevnet er ikke oppretta.")
        .arg(QDir::toNativeSeparators(from));
}

} // namespace

Result<StagedMeet> StagedMeet::begin(const QString &seasonFolder) {
    const QDir season(seasonFolder);
    // A name already present, or one another process makes first so that mkdir fails, moves on to
    // the next number; after 999 tries begin fails.
    for (int n = 1; n < 1000; ++n) {
        const QString name = stagingFolderName(n);
        if (!season.exists(name) && season.mkdir(name)) {
            StagedMeet staged;
            staged.dir_ = season.filePath(name);
            return {staged, {}};
        }
    }
    return {{},
            Status::failure(QStringLiteral("Kan ikke opprette ei mellombels mappe i \"%1\".")
                                .arg(QDir::toNativeSeparators(seasonFolder)))};
}

Status StagedMeet::commitNew(const QString &meetFolder) const {
    if (QFileInfo::exists(meetFolder) || !QDir().rename(dir_, meetFolder))
        return Status::failure(cannotMove(meetFolder));
    return Status::success();
}

void StagedMeet::discard() const {
    // A default StagedMeet has an empty path, and QDir of an empty path is the current directory,
    // so that must never be removed.
    if (!dir_.isEmpty())
        QDir(dir_).removeRecursively();
}
