#pragma once

#include "store/status.h"

#include <QStringList>

#include <functional>

class ShareStation;

// What a synchronisation did.
struct Synkronisering {
    QStringList henta;    // folders whose local files came from the server
    QStringList erstatta; // of those, folders changed here since the last synchronisation:
                          // the local file is kept beside it ("<file>.lokal-<time>")
    // Fails naming the step, and says what stands on this station: when the folder list
    // could not be sent, every local file is put back as it was (or the message names
    // those that could not be).
    Status status;
};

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
// files are replaced only once every transfer has succeeded, and put back when the
// folder list cannot be uploaded after that, so a failure at any step leaves the list
// and the local files as they were and the next synchronisation does the same work
// again. Then every other station's journal comes home (shared_journals.h), and last the
// athlete register is shared. `logg` gets each line of the log as its
// work is done.
Synkronisering synkroniser(ShareStation &station, const QString &kode, const QString &meet,
                           const std::function<void(const QString &)> &logg);

// Notes what the meet's folder files hold when it is first shared, so that the first
// synchronisation knows which of them are changed here after that.
Status merkDelteMapper(ShareStation &station, const QString &kode, const QString &meet);

// The log's heading and lines: columns of at most 30 characters are filled with blanks
// to 31; the arrow says which way the folder went.
QString synkLoggHovud();
enum class Retning { TilServer, TilPC };
QString synkLoggLinje(const QString &pc, Retning retning, const QString &server,
                      const QString &kva);
