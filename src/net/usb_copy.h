#pragma once

#include "store/status.h"
#include "store/task_progress.h"

#include <QString>

// A start-card folder carried to a stick, with what the stick's station needs to record
// in it: the program, the installation settings (club name and FTP account, so that the
// folder can be sent back), the program-level athlete register and, below them, the same
// season tree as on this station: year / meet [/ day] with the meet's Rapport.ini and
// athlete register and the folder file.
struct UsbKopi {
    QString progkat;    // this station's program directory
    QString programFil; // the program's own executable
    QString pinneRot;   // the stick's root folder
    int year = 0;
    QString meet;       // the meet folder's name
    QString day;        // the day folder's name for a meet of several days, else empty
    QString startmappe; // the chosen folder's file (`Aktiv_Startmappe`)
};

// Which of the files a stick may already hold are replaced ("Overskrive ...").
struct UsbOverskriving {
    bool rapportIni = false;  // "Overskrive Rapport.ini"
    bool utoverliste = false; // "Overskrive utøverliste": the meet's register
    bool database = false;    // "Overskrive utøverliste database": the program-level register
};

// The folder file's place on the stick ("Til mappe:"), or a failed status when the meet,
// day or folder name is not one plain name.
Result<QString> usbMappeSti(const UsbKopi &kopi);

// Copies the files in this order: program-level register (replaced only when asked),
// program file and installation settings (only when the stick has none), the year, meet
// and day folders (made when missing), the meet's register and Rapport.ini (replaced only
// when asked) and the folder file (always replaced). Every file is written whole or not at
// all. A file that is not there to copy is passed over. Stops at the first failure or
// when cancelled, with a Norwegian message naming the file or folder.
Status kopierTilUsb(const UsbKopi &kopi, const UsbOverskriving &overskriv,
                    const TaskProgress &progress);
