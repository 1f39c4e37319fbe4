#pragma once

#include "net/curl_failure.h"
#include "net/curl_limits.h"
#include "store/install_settings.h"

#include <QStringList>
#include <curl/curl.h>

class QIODevice;

// One connection to the FTP account for the life of the object: the first request
// connects and logs in, later requests reuse the connection. Requests run on the calling
// thread, in passive mode, bounded by the limits. With TLS on, the control and data
// connections are both encrypted (explicit FTPS, TLS 1.2 or newer) and the server's certificate
// is checked against the system's authorities or the account's own certificate file. A path or
// command holding a control character is refused before anything is sent, so a name can never
// smuggle in a command of its own. Names are sent as UTF-8; a server that offers UTF8 in its
// feature list is told so at log-in.
class FtpSession {
  public:
    // Suffix of the temporary name an upload is sent under before it is renamed.
    static const QString temporarySuffix;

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
    // Sends the source under a temporary name beside the file, checks that the server
    // holds all of it, then renames it onto the file. The file itself is never written
    // directly, so a broken transfer or a refused rename leaves the old file whole.
    CURLcode upload(const QString &remoteFile, QIODevice &source);
    // Receives the file. A transfer that ends short of the size the server gives (by
    // SIZE, else in its listings: MLST, then LIST) fails; `sizeChecked` tells whether any size was
    // known.
    CURLcode download(const QString &remoteFile, QIODevice &target, bool *sizeChecked = nullptr);
    // The names (files and folders) in the folder, without "." and ".." and without
    // temporary uploads left behind by broken transfers.
    CURLcode list(const QString &folder, QStringList &names);
    // The size of a remote file, or -1 when the server gives none.
    CURLcode size(const QString &remoteFile, qint64 &bytes);

    // A short Norwegian text for the failure of the last request (see curlFailureText);
    // it never holds the account's secrets.
    QString reason(CURLcode code) const;
    // The failure of the last request as curl and the server reported it.
    CurlFailure failure(CURLcode code) const;

  private:
    struct Request;
    CURLcode run(const Request &request);
    CURLcode announceUtf8();
    qint64 listedSize(const QString &remoteFile);
    qint64 factsSize(const QString &remoteFile);

    CURL *curl;
    QString server;     // "ftp://host:port", empty when the host cannot be used
    long lastReply = 0; // the server's last reply code
    FtpStep failedStep = FtpStep::Other;
    char errorText[CURL_ERROR_SIZE] = {}; // curl's own words on the last failure
    bool announced = false;
    bool stale = false; // the connection waits for a reply that never came
};
