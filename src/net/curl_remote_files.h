#pragma once

#include "net/curl_limits.h"
#include "net/remote_files.h"
#include "store/install_settings.h"

class UserDialogs;

// The remote file service over FTP (or explicit FTPS when the settings ask for TLS) with
// the host, port, user and password of the installation settings. Each operation opens
// its own connection and closes it before it returns.
class CurlRemoteFiles : public RemoteFiles {
  public:
    CurlRemoteFiles(const InstallSettings &settings, UserDialogs &dialogs, CurlLimits limits = {});

    Status checkConnection() override;
    bool FilenEksisterer(const QString &Filnamn) override;
    bool WEB_MappeExists(const QString &Mappe) override;
    Status OpprettWEBMappe(const QString &Mappe) override;
    Status LastOppFil(const QString &FraFil, const QString &TilFil) override;
    Status LastNedFil(const QString &FraFil, const QString &TilFil) override;
    Status LastOppAlleFiler(const QString &WEB_Mappe, const QString &PC_Mappe) override;
    Status LastNedAlleFiler(const QString &WEB_Mappe, const QString &PC_Mappe) override;
    Status Slett_fil(const QString &Filnamn) override;
    Status SlettWEBFil(const QString &Mappe, const QString &Fil) override;
    Status Slett_Dir(const QString &MappeTre, const QString &Mappe) override;
    Status LagMappe(const QString &Mappe) override;
    Status FjernTomMappe(const QString &Mappe) override;
    Result<QStringList> MappeInnhald(const QString &Mappe) override;

  private:
    InstallSettings account;
    UserDialogs &dialogs;
    CurlLimits limits;
};
