#pragma once

#include "store/status.h"

#include <QStringList>

#include <functional>

class ShareStation;

// Brings the administrator's copy of a shared meet and the server copy together, under
// the folder list's lock:
// - a folder free on the server that the administrator has deleted is deleted there;
// - a folder taken or given back that the administrator has deleted comes back;
// - a folder new here is listed free and sent up ("Ny oppretta");
// - a given-back folder comes down and is free again ("Redigert");
// - a taken folder comes down and stays taken ("Aktiv");
// - every other folder is sent up ("Ikkje aktiv").
// Folders of a meet of several days are named "dd-MM/name" and travel between the day
// folders here and there. Every download lands in a private folder first; the local
// files are replaced only once every transfer has succeeded, and the folder list is
// uploaded after that, so a failure at any step leaves the list as it was and the next
// synchronisation does the same work again. Last the athlete register is shared.
// `logg` gets each line of the log as its work is done; the result names the folders
// whose local files came from the server.
Result<QStringList> synkroniser(ShareStation &station, const QString &kode, const QString &meet,
                                const std::function<void(const QString &)> &logg);

// The log's heading and lines: columns of at most 30 characters are filled with blanks
// to 31; the arrow says which way the folder went.
QString synkLoggHovud();
enum class Retning { TilServer, TilPC };
QString synkLoggLinje(const QString &pc, Retning retning, const QString &server,
                      const QString &kva);
