#pragma once

#include <QString>

// What this station is to the shared meets of the club's FTP account. The main window
// holds one; every window that offers sharing or USB work reads it from there.
struct SharingState {
    bool LoggetPaaOK = false; // logged on with the club's administrator account
    bool SynkOK = false;      // this station administers the shared meet SynkStemne
    QString SynkStemne;
    QString Koblingskode;         // the code of SynkStemne, shown in Edit_koblings_kode
    bool Klient_Krimfeld = false; // works as a client of the meet Klient_SynkStemne
    QString Klient_Koblingskode;
    QString Klient_SynkStemne;

    bool administrator() const { return LoggetPaaOK; }
    bool administrerer() const { return LoggetPaaOK && SynkOK; }
    bool klient() const { return Klient_Krimfeld; }
};
