#include "net/ftp_session.h"

#include <QBuffer>
#include <QUrl>

#include <memory>

namespace {

bool hasControlCharacter(const QString &text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

QString serverUrl(const InstallSettings &account) {
    const QString host = account.ftpHost.trimmed();
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(account.ftpPort);
    if (host.isEmpty() || !url.isValid() || account.ftpPort < 1 || account.ftpPort > 65535)
        return {};
    return url.toString(QUrl::FullyEncoded);
}

// The URL path of a remote path. A leading "/" becomes "%2F" so the server starts at the
// top of the account rather than at the folder it logs in to.
QString urlPath(const QString &path, bool folder) {
    QStringList parts;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    QString joined = parts.join(u'/');
    if (path.startsWith(u'/'))
        joined.prepend(QStringLiteral("%2F"));
    if (folder && !joined.isEmpty())
        joined += u'/';
    return u'/' + joined;
}

QString lastPart(const QString &path) {
    return path.section(u'/', -1);
}

size_t writeTo(char *data, size_t size, size_t count, void *target) {
    const qint64 written = static_cast<QIODevice *>(target)->write(data, qint64(size * count));
    return written < 0 ? 0 : size_t(written);
}

size_t readFrom(char *buffer, size_t size, size_t count, void *source) {
    const qint64 read = static_cast<QIODevice *>(source)->read(buffer, qint64(size * count));
    return read < 0 ? size_t(CURL_READFUNC_ABORT) : size_t(read);
}

struct SlistFree {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;

Slist toSlist(const QStringList &lines) {
    Slist list;
    for (const QString &line : lines)
        list.reset(curl_slist_append(list.release(), line.toUtf8().constData()));
    return list;
}

} // namespace

struct FtpSession::Request {
    QString path;
    bool folder = false;
    QIODevice *source = nullptr;
    QIODevice *target = nullptr;
    bool namesOnly = false;
    QStringList after = {}; // commands sent when the request's work is done
};

FtpSession::FtpSession(const InstallSettings &account, const CurlLimits &limits)
    : curl(curl_easy_init()), server(serverUrl(account)) {
    if (!curl)
        return;
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERNAME, account.ftpUser.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.ftpPassword.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(limits.connectSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(limits.responseSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(limits.stallSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(limits.requestSeconds));
    if (account.ftpTls) {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    }
    if (!limits.caCertificates.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, limits.caCertificates.toLocal8Bit().constData());
}

FtpSession::~FtpSession() {
    curl_easy_cleanup(curl);
}

CURLcode FtpSession::run(const Request &request) {
    if (!curl)
        return CURLE_FAILED_INIT;
    if (server.isEmpty() || hasControlCharacter(request.path) ||
        hasControlCharacter(request.after.join(u' ')))
        return CURLE_URL_MALFORMAT;
    const Slist after = toSlist(request.after);
    const QByteArray url = (server + urlPath(request.path, request.folder)).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, after.get());
    curl_easy_setopt(curl, CURLOPT_NOBODY, long(!request.source && !request.target));
    curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, long(request.namesOnly));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, long(request.source != nullptr));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readFrom);
    curl_easy_setopt(curl, CURLOPT_READDATA, request.source);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE,
                     curl_off_t(request.source ? request.source->size() : -1));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, request.target);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    return code;
}

CURLcode FtpSession::enterFolder(const QString &folder) {
    return run({folder, true});
}

CURLcode FtpSession::commands(const QStringList &lines) {
    // Sent after the request has returned to the log-in folder: commands sent before it
    // would run in whatever folder the reused connection was left in.
    Request request{QString(), true};
    request.after = lines;
    return run(request);
}

CURLcode FtpSession::upload(const QString &remoteFile, QIODevice &source) {
    const QString suffix = QStringLiteral(".opplasting");
    Request request{remoteFile + suffix, false, &source};
    request.after = {QStringLiteral("RNFR ") + lastPart(remoteFile) + suffix,
                     QStringLiteral("RNTO ") + lastPart(remoteFile)};
    const CURLcode code = run(request);
    if (code != CURLE_QUOTE_ERROR || !source.seek(0))
        return code;
    // The server would not rename onto an existing file: send it straight to its name.
    Request direct{remoteFile, false, &source};
    direct.after = {QStringLiteral("*DELE ") + lastPart(remoteFile) + suffix};
    return run(direct);
}

CURLcode FtpSession::download(const QString &remoteFile, QIODevice &target) {
    return run({remoteFile, false, nullptr, &target});
}

CURLcode FtpSession::list(const QString &folder, QStringList &names) {
    QBuffer listing;
    listing.open(QIODevice::WriteOnly);
    const CURLcode code = run({folder, true, nullptr, &listing, true});
    names.clear();
    for (const QByteArray &line : listing.data().split('\n')) {
        const QString name = QString::fromUtf8(line.trimmed());
        if (!name.isEmpty() && name != u"." && name != u"..")
            names << name;
    }
    return code;
}

QString FtpSession::reason(CURLcode code) {
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("ugyldig FTP-vert, port eller namn");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("fann ikkje FTP-tenaren");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("fekk ikkje kontakt med FTP-tenaren");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("FTP-tenaren svarte ikkje i tide");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("FTP-tenaren avviste brukarnamnet eller passordet");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("mappa finst ikkje eller er stengd");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("fila finst ikkje");
    case CURLE_QUOTE_ERROR:
        return QStringLiteral("FTP-tenaren avviste kommandoen");
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("den sikre tilkoplinga (TLS) kunne ikkje opprettast");
    case CURLE_UPLOAD_FAILED:
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("overføringa vart broten");
    default:
        return QString::fromUtf8(curl_easy_strerror(code));
    }
}
