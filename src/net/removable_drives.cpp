#include "net/removable_drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
bool isRemovable(const QStorageInfo &volume) {
    const std::wstring root = QDir::toNativeSeparators(volume.rootPath()).toStdWString();
    return GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE;
}

QString driveName(const QStorageInfo &volume) {
    return volume.rootPath().left(2); // "E:"
}
#else
// A block device is removable when the kernel says so of its disk, or when it hangs
// on a USB bus (sticks that call themselves fixed disks).
bool isRemovable(const QStorageInfo &volume) {
    const QString device = QString::fromLocal8Bit(volume.device());
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    const QString block = QStringLiteral("/sys/class/block/") + QFileInfo(device).fileName();
    const QString sysPath = QFileInfo(block).canonicalFilePath();
    if (sysPath.isEmpty())
        return false;
    if (sysPath.contains(QLatin1String("/usb")))
        return true;
    for (const QString &flag :
         {block + QStringLiteral("/removable"), block + QStringLiteral("/../removable")}) {
        QFile file(flag);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll().trimmed() == "1";
    }
    return false;
}

QString driveName(const QStorageInfo &volume) {
    return QDir::toNativeSeparators(volume.rootPath());
}
#endif

} // namespace

QList<UsbDrive> SystemRemovableDrives::drives() const {
    QList<UsbDrive> found;
    // A drive without a medium is not ready and is passed over without asking the system
    // for more, so no error box can come up for it.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && isRemovable(volume))
            found << UsbDrive{volume.rootPath(), volume.name(), driveName(volume)};
    }
    std::sort(found.begin(), found.end(),
              [](const UsbDrive &a, const UsbDrive &b) { return a.rootPath < b.rootPath; });
    return found;
}
