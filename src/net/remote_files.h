#pragma once

#include "store/status.h"

#include <QString>
#include <QStringList>

// The operations every window uses on the service's FTP account. Remote paths use "/";
// a path that begins with "/" starts at the top of the account, any other path at the
// folder the account logs in to. Local paths are file-system paths. Each operation
// connects, logs in, does its work and disconnects, so operations never depend on one
// another's state. A failure reports nothing to the user by itself: callers that must
// know test the network with NettilgangOK() or a file with FilenEksisterer() first and
// word their own message. The returned status says what failed, never with the password.
class RemoteFiles {
  public:
    virtual ~RemoteFiles() = default;

    // Connects and logs in; a failure says why in Norwegian (no answer, log-in refused,
    // certificate not trusted, ...).
    virtual Status checkConnection() = 0;
    // True exactly when a connection and log-in succeed.
    bool NettilgangOK() { return checkConnection().ok(); }
    // True when the remote file exists (its size can be read); false when it does not
    // or the service cannot be reached.
    virtual bool FilenEksisterer(const QString &Filnamn) = 0;
    // True when the remote folder exists, and also when the service cannot be reached,
    // so that callers create and upload nothing without a connection.
    virtual bool WEB_MappeExists(const QString &Mappe) = 0;
    // Creates the remote folder and any missing folders above it.
    virtual Status OpprettWEBMappe(const QString &Mappe) = 0;
    // Creates or replaces the remote file; a broken transfer leaves the old one whole.
    virtual Status LastOppFil(const QString &FraFil, const QString &TilFil) = 0;
    // Creates or replaces the local file; a failed transfer leaves the old one whole.
    virtual Status LastNedFil(const QString &FraFil, const QString &TilFil) = 0;
    // Uploads every file (not folders) of the local folder into the existing remote one.
    virtual Status LastOppAlleFiler(const QString &WEB_Mappe, const QString &PC_Mappe) = 0;
    // Downloads every file (not folders) of the remote folder into the existing local one.
    virtual Status LastNedAlleFiler(const QString &WEB_Mappe, const QString &PC_Mappe) = 0;
    virtual Status Slett_fil(const QString &Filnamn) = 0;
    // Deletes the file Fil of the remote folder Mappe; the one operation that shows its
    // own failure to the user.
    virtual Status SlettWEBFil(const QString &Mappe, const QString &Fil) = 0;
    // Empties the remote folder MappeTre, then removes the folder Mappe beside it
    // (MappeTre's own name, given separately), so the folder and all in it are gone.
    virtual Status Slett_Dir(const QString &MappeTre, const QString &Mappe) = 0;

    // Creates exactly this folder in one step; fails when it exists already (or the
    // folder above it is missing), so two stations can never both make it.
    virtual Status LagMappe(const QString &Mappe) = 0;
    // Removes the folder when it is empty; fails when it holds anything or is missing.
    virtual Status FjernTomMappe(const QString &Mappe) = 0;
    // The names (files and folders) in the remote folder.
    virtual Result<QStringList> MappeInnhald(const QString &Mappe) = 0;
};

// "Du har ikkje nettilgang." followed by the reason of a failed connection check.
inline QString noNetworkText(const Status &connection) {
    const QString text = QStringLiteral("Du har ikkje nettilgang.");
    return connection.ok() ? text : text + u' ' + connection.message;
}
