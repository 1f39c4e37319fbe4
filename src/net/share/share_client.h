#pragma once

#include "store/status.h"

#include <QStringList>

class ShareStation;

// The client's side of a shared meet: its copy of the meet ("~" + meet in the season
// folder) holds the folders it has taken, in the meet's own layout.

// Makes the client's copy when it is missing: the folder, the meet's Rapport.ini and
// the day folders of a meet of several days.
Status lagKlientkopi(ShareStation &station, const QString &kode, const QString &meet);

// The folders a client may take: those free or given back.
Result<QStringList> ledigeMapper(ShareStation &station, const QString &kode);

// Takes the folder: under the folder list's lock, the folder must still be free or given
// back; its file comes down first, then the list marks it taken, and only then is the
// file put into the client's copy. Exactly one of several stations taking one folder at
// once gets it; the others get a message that it is taken.
Status hentStartmappe(ShareStation &station, const QString &kode, const QString &meet,
                      const QString &mappe);

// Sends the folder's file from the client's copy to the server copy (after each closing
// of its event window), so the administrator can follow the results; this station's
// journal of the folder's day goes up before it.
Status lastOppStartmappe(ShareStation &station, const QString &kode, const QString &meet,
                         const QString &mappe);

// Gives the folders back: each file goes up, the list marks them given back (a folder
// missing from the list is added), and then they are removed from the client's copy.
Status avsluttStartmapper(ShareStation &station, const QString &kode, const QString &meet,
                          const QStringList &mapper);

// The folders in the client's copy.
QStringList klientmapper(ShareStation &station, const QString &meet);

// Fetches the meet's athlete register from the server copy over the copy's register.
// Fails with "Det finst ingen utøverliste fil" when the server has none.
Status hentUtoverliste(ShareStation &station, const QString &kode, const QString &meet);
