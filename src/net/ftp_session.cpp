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

// The size fact of a machine listing line (" type=file;size=1048576;modify=...; name"),
// or -1 when the replies hold none.
qint64 sizeInFacts(const QByteArray &replies) {
    static const QRegularExpression size(QStringLiteral(R"((?:^ |;)size=(\d+);)"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(replies));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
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
        // TLS 1.2 or newer. A data connection closed early leaves a short file under the
        // temporary name, and the size check before the rename keeps it from the real one.
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, keepReply);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, long(limits.cancel == nullptr));
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, limits.cancel);
    if (!account.ftpCaFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, account.ftpCaFile.toLocal8Bit().constData());
}

FtpSession::~FtpSession() {
    curl_easy_cleanup(curl);
}

CURLcode FtpSession::run(const Request &request) {
    lastReply = 0;
    failedStep = FtpStep::Other;
    errorText[0] = '\0';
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
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, long(stale));
    stale = false;
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &lastReply);
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, nullptr);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        // A reply may still be on its way on this connection: the next request gets a new
        // one (and announces UTF-8 on it again).
        stale = true;
        announced = false;
    }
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
    // Nothing reached the server when no byte was read for it (no connection, log-in
    // refused, store refused): then there is nothing to clear, and no second connection
    // is tried on a dead line.
    const bool mayHoldTemporary = code == CURLE_OK || source.pos() > 0;
    if (code == CURLE_OK) {
        qint64 held = -1;
        code = size(temporary, held);
        if (code == CURLE_OK && held != source.size()) {
            code = CURLE_PARTIAL_FILE;
            failedStep = FtpStep::SizeCheck;
        }
    }
    if (code == CURLE_OK) {
        code =
            commands({QStringLiteral("RNFR ") + temporary, QStringLiteral("RNTO ") + remoteFile});
        if (code != CURLE_OK)
            failedStep = FtpStep::Rename;
    }
    if (code != CURLE_OK && mayHoldTemporary) {
        const long reply = lastReply;
        const FtpStep step = failedStep;
        const QByteArray error(errorText);
        commands({QStringLiteral("*DELE ") + temporary});
        lastReply = reply;
        failedStep = step;
        qstrncpy(errorText, error.constData(), sizeof errorText);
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
        failedStep = FtpStep::SizeCheck;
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
    const qint64 facts = factsSize(remoteFile);
    if (facts >= 0)
        return facts;
    QBuffer listing;
    listing.open(QIODevice::WriteOnly);
    const QString folder = remoteFile.left(remoteFile.lastIndexOf(u'/') + 1);
    if (run({folder, true, nullptr, &listing}) != CURLE_OK)
        return -1;
    return sizeInListing(listing.data(), lastPart(remoteFile));
}

qint64 FtpSession::factsSize(const QString &remoteFile) {
    QByteArray replies;
    Request facts{QString(), true};
    facts.after = {QStringLiteral("*MLST ") + remoteFile};
    facts.replies = &replies;
    return run(facts) == CURLE_OK ? sizeInFacts(replies) : -1;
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

CurlFailure FtpSession::failure(CURLcode code) const {
    return {code, lastReply, failedStep, QString::fromUtf8(errorText)};
}

QString FtpSession::reason(CURLcode code) const {
    return curlFailureText(failure(code));
}
