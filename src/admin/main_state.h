#pragma once

#include "net/share/sharing_state.h"
#include "store/athlete_register.h"
#include "store/folder_file.h"
#include "store/install_settings.h"
#include "store/meet_info.h"

#include <QString>

// What the main window holds about the current season, meet and start-card
// folder. Every other window reads this state; the files are the only state
// that outlives the program.
struct MainState {
    QString Progkat;              // program directory
    quint16 Year = 0;             // chosen season year
    QString Resultatliste;        // Progkat/year/Resultatliste
    QString utoverliste_sti;      // athlete register in use
    InstallSettings installation; // club name (KlubbNamn), web root (krimfeldweb), FTP account
    AthleteRegister register_;    // the register in use, with Siste_startnr
    int RetningNummer = 1;        // sort direction of the register list
    int Sortert_Etter = -1;       // column the register list was last sorted by
    bool newSeason = false;       // the season option is ticked

    QString meet;             // chosen meet, empty when none
    TMeetInfo meetInfo;       // the chosen meet's information as last read
    QString day;              // chosen day folder of a meet of several days
    QString Aktiv_Startmappe; // path of the chosen folder file, empty when none
    QString Aktiv_filnamn;    // name of the chosen folder as listed
    Folder folder;            // header and athletes of the chosen folder

    QString FellesKlasse;
    bool OmhoppMode = false;
    bool SkrivetilgangOK = true;
    bool opne_fleire_mapper = false;

    bool VindaugaVertikaleHoppOpna = false;
    bool VindaugaHorisontaleHoppOpna = false;
    bool VindaugaLopOpna = false;

    SharingState sharing; // this station's part in shared meets

    // Where the window stands; each later state implies the earlier ones.
    enum Stage { NoMeet, MeetChosen, DayChosen, FolderChosen };
    Stage stage() const;

    QString meetFolder() const; // Progkat/Year/meet, empty without a meet
    // The directory whose folders the folder list shows: the meet folder of a
    // one-day meet, the chosen day's folder, or empty without either.
    QString folderDirectory() const;

    // The event has started: fewer than two athletes, or some athlete has attempt data.
    bool OvelseStarta() const;
    // The event is finished: the folder has athletes and every one has a result.
    bool OvelseFerdig() const;
};
