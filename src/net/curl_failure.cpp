/*
 * Turns a failed FTP request into one short Norwegian clause for the user and logs the raw codes.
 * curlFailureText writes the log line first. It then tries, in turn, a size mismatch, a refusal
 * read from the server's reply code, a connection or TLS failure, and last a transfer failure,
 * taking the first that gives text. transferText has a default, so the clause is never empty.
 */
#include "net/curl_failure.h"

#include <QLoggingCategory>

// Defines the category ftpLog that the warning in curlFailureText writes to.
Q_LOGGING_CATEGORY(ftpLog, "krimfeld.ftp")

namespace {

// Appends the reply code: 550 gives " (svar 550)".
QString replyText(long reply) {
    return QStringLiteral(" (svar %1)").arg(reply);
}

// What the server's refusal says, where it says something of its own; empty otherwise.
QString refusal(const CurlFailure &failure) {
    // The space and file-name codes are tested before the step, so a rename answered with 552 is
    // reported as lack of space. The rename cases follow, and the last two tests need both the
    // curl code and the reply.
    const long reply = failure.reply;
    if (reply == 452 || reply == 552)
        return QStringLiteral("det er ikkje meir plass på FTP-tenaren") + replyText(reply);
    if (reply == 553)
        return QStringLiteral("FTP-tenaren godtok ikkje filnamnet") + replyText(reply);
    // A timed-out rename is matched on the curl code alone, as no reply may have come.
    if (failure.step == FtpStep::Rename && failure.code == CURLE_OPERATION_TIMEDOUT)
        return QStringLiteral("FTP-tenaren svarte ikkje då fila skulle få det rette namnet");
    if (failure.step == FtpStep::Rename && reply >= 400)
        return QStringLiteral("FTP-tenaren nekta å gje fila det rette namnet; den gamle fila står "
                              "urørt") +
               replyText(reply);
    if (failure.step == FtpStep::Rename)
        return QStringLiteral("fila fekk ikkje det rette namnet på FTP-tenaren");
    // CURLE_UPLOAD_FAILED with reply 550 gives "FTP-tenaren nekta å lagre fila (svar 550)"; with
    // reply 553 the earlier test has already given the file-name text.
    if (failure.code == CURLE_UPLOAD_FAILED && (reply == 550 || reply == 450))
        return QStringLiteral("FTP-tenaren nekta å lagre fila") + replyText(reply);
    if (failure.code == CURLE_QUOTE_ERROR && reply >= 400)
        return QStringLiteral("FTP-tenaren nekta: fila eller mappa finst ikkje, eller kontoen "
                              "manglar løyve") +
               replyText(reply);
    return {};
}

// Failures in reaching or logging in to the server. An empty result lets curlFailureText fall
// through to transferText.
QString connectionText(CURLcode code) {
    switch (code) {
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("ugyldig FTP-vert, port eller namn");
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("fann ikkje FTP-tenaren");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("fekk ikkje kontakt med FTP-tenaren");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("FTP-tenaren svarte ikkje i tide");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("FTP-tenaren svarte ikkje");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("FTP-tenaren avviste brukarnamnet eller passordet");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("sertifikatet til FTP-tenaren er ikkje godkjent (FtpCAFil i "
                              "krimfeld.ini kan peike på sertifikatet som skal godkjennast)");
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("sertifikatfila (FtpCAFil i krimfeld.ini) kunne ikkje lesast");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("FTP-tenaren tilbyr ikkje kryptert samband (FTPS)");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        return QStringLiteral("den sikre tilkoplinga (TLS) kunne ikkje opprettast");
    default:
        return {};
    }
}

// Failures once connected; the default covers every other code, so this function always returns
// text.
QString transferText(CURLcode code) {
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("avbrote");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("mappa finst ikkje eller er stengd");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("fila finst ikkje");
    case CURLE_FTP_COULDNT_RETR_FILE:
        return QStringLiteral("FTP-tenaren ville ikkje sende fila");
    case CURLE_QUOTE_ERROR:
        return QStringLiteral("FTP-tenaren avviste kommandoen");
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_PORT_FAILED:
        return QStringLiteral("datasambandet til FTP-tenaren kunne ikkje opnast");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_COULDNT_SET_TYPE:
        return QStringLiteral("FTP-tenaren gav eit svar som ikkje kunne tydast");
    case CURLE_SEND_ERROR:
        return QStringLiteral("sambandet med FTP-tenaren vart brote under sendinga");
    case CURLE_RECV_ERROR:
        return QStringLiteral("sambandet med FTP-tenaren vart brote under mottaket");
    case CURLE_UPLOAD_FAILED:
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("overføringa vart broten");
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("det var ikkje nok minne");
    default:
        return QStringLiteral("sambandet med FTP-tenaren feila");
    }
}

} // namespace

QString curlFailureText(const CurlFailure &failure) {
    // Logs before any text is chosen, so the curl code, its English text, the reply, the step and
    // curl's detail are kept whichever clause the user sees.
    qCWarning(ftpLog).noquote() << "FTP request failed: curl" << int(failure.code)
                                << curl_easy_strerror(failure.code) << "| reply" << failure.reply
                                << "| step" << int(failure.step) << "|" << failure.detail;
    // A size mismatch is judged on the step alone, whatever curl or the server reported.
    if (failure.step == FtpStep::SizeCheck)
        return QStringLiteral("fila kom ikkje heil fram (storleiken var feil)");
    QString text = refusal(failure);
    if (text.isEmpty())
        text = connectionText(failure.code);
    return text.isEmpty() ? transferText(failure.code) : text;
}

QString curlFailureSentence(const CurlFailure &failure) {
    QString text = curlFailureText(failure);
    // Uppercases only the first character: "fila finst ikkje" becomes "Fila finst ikkje.".
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + u'.';
}
