#pragma once

#include "store/status.h"

#include <QString>

class Random;
class ShareStation;

// The administrator's side of a shared meet.

// The state of the meet's line in the club's list of shared meets: "1" while a station
// administers it, "0" when none does, empty when the meet has never been shared.
Result<QString> stemneTilstand(ShareStation &station, const QString &meet);

// Makes this station the meet's administrator and returns the meet's code. A meet shared
// for the first time gets a new code drawn unlike every code of the list, its files are
// sent to the account and its folder list is made with every folder free. A meet that
// another station administers (state "1") is taken over only with `overta` (the user was
// asked); if that state was set since the user was asked, nothing is changed.
Result<QString> bliAdministrator(ShareStation &station, const QString &meet, Random &random,
                                 bool overta);

// Ends the administration of the meet: its state in the list becomes "0".
Status avsluttAdministrasjon(ShareStation &station, const QString &meet);

// May the administrator write the folder: true unless a client has taken it or has given
// it back and it is not yet synchronised.
Result<bool> skrivetilgang(ShareStation &station, const QString &kode, const QString &mappe);

// Sends the meet's athlete register to the server copy of the meet.
Status delUtoverliste(ShareStation &station, const QString &kode, const QString &meetFolder);

// The most meets a club's list holds.
constexpr int flestDelteStemne = 20;
