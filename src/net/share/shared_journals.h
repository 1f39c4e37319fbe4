#pragma once

#include "store/status.h"

#include <QString>

#include <functional>

class ShareStation;

// The journals of the stations of a shared meet travel with its folders: a client sends
// its own journal up before each folder it sends, and the administrator's synchronisation
// brings every other station's journal home, each beside the folders of its day, so that
// the administrator reads the changes of every station in one view.

// Sends this station's journal of the folder's day (or of the meet) in the client's copy
// to the same place in the server copy; nothing when there is none.
Status lastOppEndringslogg(ShareStation &station, const QString &kode, const QString &meet,
                           const QString &mappe);

// Brings the journal of every other station in the server copy (the meet folder and its
// day folders) into the same folder here. A station's journal here only ever takes
// lines from that station's own copy; this station's own journal is never touched.
// `logg` gets a line for each journal.
Status hentEndringslogger(ShareStation &station, const QString &kode, const QString &meetFolder,
                          const std::function<void(const QString &)> &logg);
