#pragma once

#include <QList>
#include <QString>

// One removable drive (a USB stick) as the copy to a stick sees it.
struct UsbDrive {
    QString rootPath; // where its files begin: "E:/" on Windows, the mount point elsewhere
    QString label;    // the volume label, empty when it has none
    QString name;     // how the user knows it: "E:" on Windows, the mount point elsewhere

    bool operator==(const UsbDrive &) const = default;
};

// The removable drives of the system, ready for use, in drive order. Behind an interface
// so that a test can offer temporary folders as drives.
class RemovableDrives {
  public:
    virtual ~RemovableDrives() = default;
    virtual QList<UsbDrive> drives() const = 0;
};

// The drives of this computer that are removable (USB sticks and card readers), mounted,
// writable and holding a medium, found through QStorageInfo.
class SystemRemovableDrives : public RemovableDrives {
  public:
    QList<UsbDrive> drives() const override;
};
