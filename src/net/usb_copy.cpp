/*
 * Copies what a stick station needs onto a USB stick: the program, its settings and the athlete
 * registers, then the year, meet and day folders and the chosen folder file. kopierTilUsb lists
 * the copies as source/target pairs with a replace flag and hands them to copyAll, which stops at
 * the first failure. copyFile writes each file through SavedFile and gives it the source's
 * permissions. Cancel is checked before each chunk and before each folder.
 */
#include "net/usb_copy.h"

#include "store/install_settings.h"
#include "store/meet_tree.h"
#include "store/path_name.h"
#include "store/saved_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Reads 1048576 bytes at a time, so cancel is checked at least once per mebibyte copied.
constexpr qint64 chunk = 1 << 20;

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

Status cancelled() {
    return Status::failure(QStringLiteral("Kopieringa til USB-pinnen vart avbroten."));
}

// Writes `to` whole from `from` through a temporary file beside it. An existing `to` is
// kept unless `replace`; a missing `from` is passed over.
Status copyFile(const QString &from, const QString &to, bool replace,
                const TaskProgress &progress) {
    // A missing source counts as success, and an existing target is left untouched when not
    // replacing, so a repeated copy adds only what is absent.
    if (!QFileInfo(from).isFile() || (!replace && QFileInfo::exists(to)))
        return Status::success();
    progress.step(
        QStringLiteral("Kopierer %1 til %2 ...").arg(QFileInfo(from).fileName(), native(to)));
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("Kunne ikkje lese fila \"%1\".").arg(native(from)));
    SavedFile target(to);
    if (const Status opened = target.open(); !opened.ok())
        return opened;
    // The copy is never readable by more than the source (krimfeld.ini holds the FTP
    // password), not even while it is written.
    static_cast<QFileDevice &>(target.device()).setPermissions(source.permissions());
    while (!source.atEnd()) {
        if (progress.cancelled())
            return cancelled();
        const QByteArray bytes = source.read(chunk);
        // An empty read with no error means the end of the data. An empty read with an error
        // returns before commit, so nothing is committed to `to`.
        if (bytes.isEmpty() && source.error() != QFile::NoError)
            return Status::failure(
                QStringLiteral("Kunne ikkje lese fila \"%1\".").arg(native(from)));
        if (!target.write(bytes))
            break;
    }
    if (const Status written = target.commit(); !written.ok())
        return written;
    // The program stays a program, and an owner-only file owner-only, on a stick whose
    // file system keeps permissions.
    QFile::setPermissions(to, source.permissions());
    return Status::success();
}

// mkdir makes a single level, so the parent must already exist; this is why kopierTilUsb makes the
// year, meet and day folders in that order. A folder that already exists counts as success.
Status makeFolder(const QString &path) {
    if (QFileInfo(path).isDir() || QDir().mkdir(path))
        return Status::success();
    return Status::failure(
        QStringLiteral("Kunne ikkje opprette mappa \"%1\" på USB-pinnen.").arg(native(path)));
}

QString meetFolderOn(const QString &root, const UsbKopi &kopi) {
    return QDir(root).filePath(QString::number(kopi.year) + u'/' + kopi.meet);
}

struct Copy {
    QString from, to;
    bool replace;
};

Status copyAll(const QList<Copy> &copies, const TaskProgress &progress) {
    for (const Copy &copy : copies) {
        const Status done = copyFile(copy.from, copy.to, copy.replace, progress);
        if (!done.ok())
            return done;
    }
    return Status::success();
}

} // namespace

// The folder file's name is checked as well as the meet and day names, because all three become
// path parts on the stick.
Result<QString> usbMappeSti(const UsbKopi &kopi) {
    const QString folderFile = QFileInfo(kopi.startmappe).fileName();
    QStringList names = {kopi.meet, folderFile};
    if (!kopi.day.isEmpty())
        names << kopi.day;
    if (const std::optional<QString> bad = notOnePathName(names))
        return {{},
                Status::failure(
                    QStringLiteral("Namnet \"%1\" kan ikkje brukast som mappenamn på USB-pinnen.")
                        .arg(*bad))};
    QString folder = meetFolderOn(kopi.pinneRot, kopi);
    if (!kopi.day.isEmpty())
        folder += u'/' + kopi.day;
    return {QDir(folder).filePath(folderFile), {}};
}

Status kopierTilUsb(const UsbKopi &kopi, const UsbOverskriving &overskriv,
                    const TaskProgress &progress) {
    const Result<QString> target = usbMappeSti(kopi);
    if (!target.ok())
        return target.status;
    const QDir stick(kopi.pinneRot);
    const QString meetFolder = meetPath(kopi.progkat, kopi.year, kopi.meet);
    const QString stickMeet = meetFolderOn(kopi.pinneRot, kopi);
    // These go to the stick's root, which needs no folder made. The program and settings are
    // copied only when the stick lacks them, and the program-level register follows the database
    // flag.
    const Status programFiles =
        copyAll({{registerPath(kopi.progkat), registerPath(kopi.pinneRot), overskriv.database},
                 {kopi.programFil, stick.filePath(QFileInfo(kopi.programFil).fileName()), false},
                 {installSettingsPath(kopi.progkat), installSettingsPath(kopi.pinneRot), false}},
                progress);
    if (!programFiles.ok())
        return programFiles;
    QStringList folders = {stick.filePath(QString::number(kopi.year)), stickMeet};
    if (!kopi.day.isEmpty())
        folders << QDir(stickMeet).filePath(kopi.day);
    // Cancel is checked before each folder, because making a folder has no progress step of its
    // own.
    for (const QString &folder : folders) {
        if (progress.cancelled())
            return cancelled();
        const Status made = makeFolder(folder);
        if (!made.ok())
            return made;
    }
    // The folder file is always replaced so the stick holds the current chosen folder. The meet's
    // register and Rapport.ini follow their flags.
    return copyAll({{registerPath(meetFolder), registerPath(stickMeet), overskriv.utoverliste},
                    {meetInfoPath(meetFolder), meetInfoPath(stickMeet), overskriv.rapportIni},
                    {kopi.startmappe, target.value, true}},
                   progress);
}
