/*
 * Builds a web site for a meet that publishes to an FTP test server on a given port, plus a helper
 * that turns HTML pages into plain text. The constructor gives the publisher a factory for
 * CurlRemoteFiles with short timeouts and the caller's cancel flag.
 */
#pragma once

#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/web_publishing.h"
#include "tools/fakes.h"

#include <QTemporaryDir>
#include <QTextDocument>

// A window whose meet is on the web, with its own publisher against the server's port.
struct Publisering {
    QTemporaryDir progkat;
    ScriptedDialogs netDialogs;
    Publisher publisher;
    WebSite site;

    explicit Publisering(quint16 port)
        : publisher(
              [this, port](const std::atomic<bool> *cancel) {
                  CurlLimits limits;
                  limits.connectSeconds = 2;
                  limits.responseSeconds = 3;
                  // Lets the caller stop a transfer that is already running.
                  limits.cancel = cancel;
                  return std::make_unique<CurlRemoteFiles>(FtpTestServer::account(port), netDialogs,
                                                           limits);
              },
              {50, 200}) {
        site.publisher = &publisher;
        site.installation = FtpTestServer::account(port);
        site.progkat = progkat.path();
        site.meet = {"krimfeldweb", "Ørsta IL",        "Vårstemne",
                     "Ørsta",       QDate(2026, 6, 1), QDate(2026, 6, 1)};
        // Publishing day starts as the meet's first date.
        site.day = site.meet.first;
        site.on = true;
    }
};

// Parses the page as UTF-8 HTML and returns its text without tags.
inline QString plainText(const QByteArray &page) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page));
    return document.toPlainText();
}
