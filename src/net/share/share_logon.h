#pragma once

#include <QString>

class ShareStation;

// Log-on of a station to the club's shared meets.

enum class Kontosjekk { OK, FeilNamnEllerPassord, IkkjeNett };

// The administrator's check: the user name against line 1 of the club's info.txt, the
// password against line 2 (see passordStemmer). The file is read into a private
// temporary folder and removed at once; the password is never shown or written anywhere.
Kontosjekk sjekkAdministrator(ShareStation &station, const QString &brukarnamn,
                              const QString &passord);

enum class Kopling { OK, FeilKode, IngenDelteStemne, IkkjeNett };
struct Klientkopling {
    Kopling utfall = Kopling::IkkjeNett;
    QString stemne; // the shared meet of the code
};

// The client's check: finds the code in StemneInfo.txt. A club that has shared no meet
// has no such file; a line whose meet name could not name a folder here is not taken.
Klientkopling kobleTilSomKlient(ShareStation &station, const QString &kode);
