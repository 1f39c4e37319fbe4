#pragma once

#include "store/status.h"

#include <QStringList>

class ShareStation;

// The start-card folders of a meet folder as a shared meet names them: the folder files
// of the meet folder itself, then those of its day folders ("05-06/Høyde"), day by day.
QStringList delteMapper(const QString &meetFolder);
// The day folders ("dd-MM") of a meet folder.
QStringList dagmapper(const QString &meetFolder);

// Sends every file of the meet folder and of its day folders into the remote folder,
// making the remote day folders as needed: the same layout there as here.
Status lastOppStemne(ShareStation &station, const QString &meetFolder, const QString &remote);

// Puts a downloaded file in place in one step (the folders above made as needed).
Status putInPlace(const QString &from, const QString &to);
