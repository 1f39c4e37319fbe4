/*
 * Picks the stick to copy to from the list of removable drives, passing over any drive that holds
 * the program directory.
 */
#include "net/usb_stick.h"

#include <QDir>

namespace {

bool holds(const UsbDrive &drive, const QString &path) {
    const QString root = QDir::cleanPath(drive.rootPath);
    const QString inside = QDir::cleanPath(path);
    // A trailing slash is added to the root before the prefix test, so a root of "/media/PINNE"
    // does not hold "/media/PINNE2/x". A root that already ends in a slash, such as "E:/", is used
    // as it is.
    return inside == root || inside.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

} // namespace

UsbStickChoice finnUsbPinne(const QList<UsbDrive> &removable, const QString &progkat) {
    const QString insert = QStringLiteral("Sett inn USB-pinnen du skal kopiera til");
    switch (removable.size()) {
    case 0:
        return {std::nullopt, insert};
    case 1:
        if (holds(removable.first(), progkat))
            return {std::nullopt, insert};
        return {removable.first(), {}};
    case 2:
        if (holds(removable.first(), progkat))
            return {removable.last(), {}};
        if (holds(removable.last(), progkat))
            return {removable.first(), {}};
        return {std::nullopt, QStringLiteral("2 USB-pinner å kopiere til")};
    default:
        return {std::nullopt, QStringLiteral("2 eller fleire USB-pinner å kopiere til")};
    }
}

QString pinneTittel(const UsbDrive &stick) {
    return stick.label + QStringLiteral("  (") + stick.name + u')';
}
