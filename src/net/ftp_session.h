#pragma once

#include "net/curl_limits.h"
#include "store/install_settings.h"

#include <QStringList>
#include <curl/curl.h>

class QIODevice;

// One connection to the FTP account for the life of the object: the first request
// connects and logs in, later requests reuse the connection. Requests run on the calling
// thread, in passive mode, bounded by the limits. With TLS on, the control and data
// connections are both encrypted (explicit FTPS) and the server's certificate is checked.
// A path or command holding a control character is refused before anything is sent, so
// a name can never smuggle in a command of its own.
class FtpSession {
  public:
    FtpSession(const InstallSettings &account, const CurlLimits &limits);
    ~FtpSession();
    FtpSession(const FtpSession &) = delete;
    FtpSession &operator=(const FtpSession &) = delete;

    // Logs in and changes to the folder: CURLE_OK when it exists,
    // CURLE_REMOTE_ACCESS_DENIED when it does not.
    CURLcode enterFolder(const QString &folder);
    // Sends the commands one by one from the folder the account logs in to; a command
    // that begins with "*" may fail without failing the request. The commands must not
    // change the folder, since the connection is reused.
    CURLcode commands(const QStringList &lines);
    // Sends the source under a temporary name beside the file, then renames it onto the
    // file, so a broken transfer never leaves a torn file behind.
    CURLcode upload(const QString &remoteFile, QIODevice &source);
    CURLcode download(const QString &remoteFile, QIODevice &target);
    // The names (files and folders) in the folder, without "." and "..".
    CURLcode list(const QString &folder, QStringList &names);

    // A short Norwegian text for a failure; it never holds the account's secrets.
    static QString reason(CURLcode code);

  private:
    struct Request;
    CURLcode run(const Request &request);

    CURL *curl;
    QString server; // "ftp://host:port", empty when the host cannot be used
};
