#pragma once

#include "net/removable_drives.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Removable drives that are temporary folders: a test inserts sticks and takes them out.
class TemporaryDrives : public RemovableDrives {
  public:
    // A new stick with the volume label; returns its root.
    QString insert(const QString &label) {
        sticks.push_back(std::make_unique<QTemporaryDir>());
        const QString root = sticks.back()->path();
        mounted << UsbDrive{root, label, QDir::toNativeSeparators(root)};
        return root;
    }
    QList<UsbDrive> drives() const override { return mounted; }

    QList<UsbDrive> mounted;

  private:
    std::vector<std::unique_ptr<QTemporaryDir>> sticks;
};
