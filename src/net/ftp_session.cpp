#include "net/ftp_session.h"

#include <QBuffer>
#include <QRegularExpression>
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
    if (!target) // the size and date lines of a request without a body
        return size * count;
    const qint64 written = static_cast<QIODevice *>(target)->write(data, qint64(size * count));
    return written < 0 ? 0 : size_t(written);
}

size_t readFrom(char *buffer, size_t size, size_t count, void *source) {
    const qint64 read = static_cast<QIODevice *>(source)->read(buffer, qint64(size * count));
    return read < 0 ? size_t(CURL_READFUNC_ABORT) : size_t(read);
}

size_t keepReply(char *data, size_t size, size_t count, void *replies) {
    if (replies)
        static_cast<QByteArray *>(replies)->append(data, qsizetype(size * count));
    return size * count;
}

int checkCancel(void *cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return cancel && static_cast<const std::atomic<bool> *>(cancel)->load() ? 1 : 0;
}

// The size column of the line naming `name` in a full listing (Unix "ls -l" form or
// the MS-DOS form some servers use), or -1 when no line gives one.
qint64 sizeInListing(const QByteArray &listing, const QString &name) {
    static const QRegularExpression unixLine(QStringLiteral(
        R"(^[-dlbcps][-rwxsStT]{9}\S*\s+\d+\s+\S+\s+\S+\s+(\d+)\s+\S+\s+\S+\s+\S+\s(.*)$)"));
    static const QRegularExpression dosLine(
        QStringLiteral(R"(^\d\d-\d\d-\d\d+\s+\S+\s+(\d+)\s+(.*)$)"));
    for (const QByteArray &raw : listing.split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(u'\r');
        for (const QRegularExpression *form : {&unixLine, &dosLine}) {
            const QRegularExpressionMatch match = form->match(line);
            if (match.hasMatch() && match.captured(2) == name)
                return match.captured(1).toLongLong();
        }
    }
    return -1;
}

bool isTemporaryUpload(const QString &name) {
    return name.endsWith(FtpSession::temporarySuffix);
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

const QString FtpSession::temporarySuffix = QStringLiteral(".opplasting");

struct FtpSession::Request {
    QString path;
    bool folder = false;
    QIODevice *source = nullptr;
    QIODevice *target = nullptr;
    bool namesOnly = false;
    QStringList after = {};        // commands sent when the request's work is done
    QStringList before = {};       // commands sent right after log-in
    QByteArray *replies = nullptr; // receives the server's replies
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
        // TLS 1.2 only: with TLS 1.3 the data connection can be closed while the server's
        // session tickets are still unread, and the server then keeps a cut-short file.
        curl_easy_setopt(curl, CURLOPT_SSLVERSION,
                         long(CURL_SSLVERSION_TLSv1_2) | long(CURL_SSLVERSION_MAX_TLSv1_2));
    }
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, keepReply);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, long(limits.cancel == nullptr));
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, limits.cancel);
    if (!limits.caCertificates.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, limits.caCertificates.toLocal8Bit().constData());
}

FtpSession::~FtpSession() {
    curl_easy_cleanup(curl);
}

CURLcode FtpSession::run(const Request &request) {
    lastReply = 0;
    failedStep = Step::Other;
    if (!curl)
        return CURLE_FAILED_INIT;
    if (server.isEmpty() || hasControlCharacter(request.path) ||
        hasControlCharacter(request.after.join(u' ') + request.before.join(u' ')))
        return CURLE_URL_MALFORMAT;
    if (!announced) {
        announced = true;
        const CURLcode code = announceUtf8();
        if (code != CURLE_OK)
            return code;
    }
    const Slist before = toSlist(request.before);
    const Slist after = toSlist(request.after);
    const QByteArray url = (server + urlPath(request.path, request.folder)).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_QUOTE, before.get());
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, after.get());
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, request.replies);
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
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &lastReply);
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, nullptr);
    return code;
}

// Asks for the server's features once per connection; where UTF8 is among them, the
// server is told that names come as UTF-8 (some servers take them as Latin-1 otherwise).
CURLcode FtpSession::announceUtf8() {
    QByteArray replies;
    Request features{QString(), true};
    features.before = {QStringLiteral("*FEAT")};
    features.replies = &replies;
    const CURLcode code = run(features);
    if (code != CURLE_OK)
        return code;
    for (const QByteArray &line : replies.split('\n'))
        if (line.trimmed().toUpper() == "UTF8") {
            Request utf8{QString(), true};
            utf8.before = {QStringLiteral("*OPTS UTF8 ON")};
            return run(utf8);
        }
    return CURLE_OK;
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
    const QString temporary = remoteFile + temporarySuffix;
    CURLcode code = run({temporary, false, &source});
    if (code == CURLE_OK) {
        qint64 held = -1;
        code = size(temporary, held);
        if (code == CURLE_OK && held != source.size()) {
            code = CURLE_PARTIAL_FILE;
            failedStep = Step::SizeCheck;
        }
    }
    if (code == CURLE_OK) {
        code =
            commands({QStringLiteral("RNFR ") + temporary, QStringLiteral("RNTO ") + remoteFile});
        if (code != CURLE_OK)
            failedStep = Step::Rename;
    }
    if (code != CURLE_OK && code != CURLE_URL_MALFORMAT) {
        const long reply = lastReply;
        const Step step = failedStep;
        commands({QStringLiteral("*DELE ") + temporary});
        lastReply = reply;
        failedStep = step;
    }
    return code;
}

CURLcode FtpSession::download(const QString &remoteFile, QIODevice &target, bool *sizeChecked) {
    const CURLcode code = run({remoteFile, false, nullptr, &target});
    curl_off_t announced = -1;
    curl_off_t received = 0;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
    if (sizeChecked)
        *sizeChecked = announced >= 0;
    if (code != CURLE_OK || announced >= 0)
        return code;
    // The server gave no size (no SIZE command): take the size from its listing.
    const qint64 listed = listedSize(remoteFile);
    if (sizeChecked)
        *sizeChecked = listed >= 0;
    if (listed >= 0 && listed != qint64(received)) {
        failedStep = Step::SizeCheck;
        return CURLE_PARTIAL_FILE;
    }
    return CURLE_OK;
}

CURLcode FtpSession::size(const QString &remoteFile, qint64 &bytes) {
    const CURLcode code = run({remoteFile});
    curl_off_t announced = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    bytes = code == CURLE_OK && announced >= 0 ? qint64(announced) : listedSize(remoteFile);
    return code;
}

qint64 FtpSession::listedSize(const QString &remoteFile) {
    QBuffer listing;
    listing.open(QIODevice::WriteOnly);
    const QString folder = remoteFile.left(remoteFile.lastIndexOf(u'/') + 1);
    if (run({folder, true, nullptr, &listing}) != CURLE_OK)
        return -1;
    return sizeInListing(listing.data(), lastPart(remoteFile));
}

CURLcode FtpSession::list(const QString &folder, QStringList &names) {
    QBuffer listing;
    listing.open(QIODevice::WriteOnly);
    const CURLcode code = run({folder, true, nullptr, &listing, true});
    names.clear();
    for (const QByteArray &line : listing.data().split('\n')) {
        const QString name = QString::fromUtf8(line.trimmed());
        if (!name.isEmpty() && name != u"." && name != u".." && !isTemporaryUpload(name))
            names << name;
    }
    return code;
}

QString FtpSession::reason(CURLcode code) const {
    if (failedStep == Step::SizeCheck)
        return QStringLiteral("fila kom ikkje heil fram (storleiken var feil)");
    const QString reply = QStringLiteral(" (svar %1)").arg(lastReply);
    if (lastReply == 452 || lastReply == 552)
        return QStringLiteral("det er ikkje meir plass på FTP-tenaren") + reply;
    if (lastReply == 553)
        return QStringLiteral("FTP-tenaren godtok ikkje filnamnet") + reply;
    if (failedStep == Step::Rename)
        return QStringLiteral("FTP-tenaren nekta å gje fila det rette namnet; den gamle fila står "
                              "urørt") +
               reply;
    if (code == CURLE_UPLOAD_FAILED && (lastReply == 550 || lastReply == 450))
        return QStringLiteral("FTP-tenaren nekta å lagre fila") + reply;
    if (code == CURLE_QUOTE_ERROR && lastReply >= 400)
        return QStringLiteral("FTP-tenaren nekta: fila eller mappa finst ikkje, eller kontoen "
                              "manglar løyve") +
               reply;
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("ugyldig FTP-vert, port eller namn");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("fann ikkje FTP-tenaren");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("fekk ikkje kontakt med FTP-tenaren");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("FTP-tenaren svarte ikkje i tide");
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("avbrote");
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
