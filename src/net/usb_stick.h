#pragma once

#include "net/removable_drives.h"

#include <optional>

// Which stick a start-card folder is copied to. The program may itself run from a stick
// (its program directory lies on one): that stick is never the target.
struct UsbStickChoice {
    std::optional<UsbDrive> stick; // the target, when exactly one is found
    QString message;               // otherwise what the user is told
};

// `removable` in drive order; `progkat` the program directory.
// None, or only the program's own stick: "Sett inn USB-pinnen du skal kopiera til".
// Two: the one that is not the program's; when neither is, "2 USB-pinner å kopiere til".
// Three or more: "2 eller fleire USB-pinner å kopiere til".
UsbStickChoice finnUsbPinne(const QList<UsbDrive> &removable, const QString &progkat);

// The copy dialog's caption for a stick: its volume label, two blanks and its name in
// brackets ("KRIMFELD  (E:)").
QString pinneTittel(const UsbDrive &stick);
