/*
 * Builds a web-published meet for window tests: `Publisering` holds a temporary program folder,
 * scripted network dialogs, a `Publisher` connected to the FTP test server's port, and a `WebSite`
 * that points at that publisher and the account for the same port. `plainText` turns HTML bytes
 * into their visible text.
 */
#pragma once

#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/publisher_connection.h"
#include "net/web_publishing.h"
#include "tools/fakes.h"

#include <QTemporaryDir>
#include <QTextDocument>

// A window whose meet is on the web, with its own publisher against the server's port.
struct Publisering {
    QTemporaryDir progkat;
    ScriptedDialogs netDialogs;
    // Declared after netDialogs, so netDialogs is already constructed when the publisher is built
    // from it in the initializer list.
    Publisher publisher;
    WebSite site;

    explicit Publisering(quint16 port)
        : publisher(connectToTestServer(port, netDialogs, shortLimits()), {50, 200}) {
        site.publisher = &publisher;
        site.installation = FtpTestServer::account(port);
        site.progkat = progkat.path();
        site.meet = {"krimfeldweb", "Ørsta IL",        "Vårstemne",
                     "Ørsta",       QDate(2026, 6, 1), QDate(2026, 6, 1)};
        site.day = site.meet.first;
        site.on = true;
    }
};

// The bytes are read as UTF-8 and laid out by QTextDocument, so markup is dropped and only the
// text a reader would see is left to compare.
inline QString plainText(const QByteArray &page) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page));
    return document.toPlainText();
}
