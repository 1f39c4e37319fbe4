#include "import/staged_meet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString cannotMove(const QString &from) {
    return QStringLiteral("Kan ikke flytte \"%1\" på plass. Stevnet er ikke endra.")
        .arg(QDir::toNativeSeparators(from));
}

// Moves made so far, undone in reverse order when a later one fails.
class MoveLog {
  public:
    bool move(const QString &from, const QString &to) {
        if (!QFile::rename(from, to))
            return false;
        moves_.append({from, to});
        return true;
    }

    bool makeDirectory(const QString &path) {
        QStringList missing;
        for (QString p = path; !QFileInfo::exists(p); p = QFileInfo(p).path())
            missing.prepend(p);
        for (const QString &p : missing) {
            if (!QDir().mkdir(p))
                return false;
            made_.prepend(p);
        }
        return true;
    }

    // False when a file could not be moved back; it then stays where it was moved.
    bool undo() {
        bool all = true;
        for (auto it = moves_.crbegin(); it != moves_.crend(); ++it)
            all = QFile::rename(it->second, it->first) && all;
        for (const QString &dir : made_)
            QDir().rmdir(dir);
        return all;
    }

  private:
    QList<std::pair<QString, QString>> moves_;
    QStringList made_;
};

} // namespace

QStringList relativeFiles(const QString &folder) {
    QStringList files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

Result<StagedMeet> StagedMeet::begin(const QString &seasonFolder) {
    const QDir season(seasonFolder);
    for (int n = 1; n < 1000; ++n) {
        const QString name = QStringLiteral("~import-%1").arg(n);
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

Status StagedMeet::commitInto(const QString &meetFolder) const {
    const Result<StagedMeet> backup = begin(QFileInfo(dir_).path());
    if (!backup.ok())
        return backup.status;
    const QDir meet(meetFolder);
    const QDir old(backup.value.dir());
    MoveLog log;
    bool ok = true;
    for (const QString &name : meet.entryList(QDir::Files | QDir::Hidden | QDir::System))
        ok = ok && log.move(meet.filePath(name), old.filePath(name));
    for (const QString &file : relativeFiles(dir_)) {
        if (!ok)
            break;
        const QString target = meet.filePath(file);
        if (QFileInfo::exists(target))
            ok = old.mkpath(QFileInfo(file).path()) && log.move(target, old.filePath(file));
        ok = ok && log.makeDirectory(QFileInfo(target).path()) &&
             log.move(QDir(dir_).filePath(file), target);
    }
    // The old files are kept in the backup folder when they could not all be moved back.
    if (ok || log.undo())
        backup.value.discard();
    return ok ? Status::success() : Status::failure(cannotMove(meetFolder));
}

void StagedMeet::discard() const {
    if (!dir_.isEmpty())
        QDir(dir_).removeRecursively();
}
