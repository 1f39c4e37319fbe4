// The site editor against a real FTP server: it opens on the meet's page, reads the entries
// of its folder list, and re-times, removes (with the entry's page) and reorders them, each
// edit on the server at once.
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/list_drops.h"
#include "ui/net/web_browser_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

class TstWebBrowserWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void editsTheFolderListOnTheServer() {
        // The FTP server runs under Python with pyftpdlib; if no interpreter is found, the test
        // fails with this message.
        QVERIFY2(!FtpTestServer::python().isEmpty(),
                 "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
        // root is the directory the server serves, so a file written under it is on the server at
        // once. progkat holds the local pages and each downloaded copy.
        QTemporaryDir root, progkat;
        FtpTestServer server;
        QVERIFY(server.start(root.path()));
        // The address checked at 62 is webAddress, krimfeldweb, the year of the first day, the
        // organiser and the meet name, joined by slashes.
        InstallSettings konto = FtpTestServer::account(server.port);
        konto.krimfeldweb = "krimfeldweb";
        konto.webAddress = "http://resultat.example.no";
        const WebMeet meet{"krimfeldweb", "Ørsta IL",        "Vårstemne",
                           "Ørsta",       QDate(2026, 6, 1), QDate(2026, 6, 1)};
        ScriptedDialogs nettDialogs;
        CurlRemoteFiles nett(konto, nettDialogs);
        QVERIFY(Klargjer_for_WEB_visning(nett, progkat.path(), meet).ok());
        const QString lokal = meet.localPages(progkat.path(), meet.first) + "/index.html";
        // Each call appends one entry under the day's folder-list header, giving three rows in
        // order. The third gets its own page on the server at 46, so that its removal can be
        // checked.
        for (const FolderListEntry &entry : {FolderListEntry{"Høyde G-13", "Høyde", "10:15"},
                                             FolderListEntry{"Lengde & tresteg", "Lengde", "11:00"},
                                             FolderListEntry{"60m J-14", "60 meter", "12:30"}})
            QVERIFY(
                Opprett_Index_html_mappe_fil(lokal, meet.folderListHeader(meet.first), entry).ok());
        const QString paaTenar = meet.remoteMeet() + "/index.html";
        QVERIFY(nett.LastOppFil(lokal, paaTenar).ok());
        // Written straight into the served root, so the server has a page for the third entry
        // without an upload.
        writeBytes(root.filePath(meet.remoteMeet() + "/60m J-14.html"), "60");
        // Each call downloads the index again over the same kopi.html and parses its entries. A
        // failed download gives an empty list, so a comparison fails instead of reading a stale
        // copy.
        const auto paaServer = [&] {
            const QString kopi = progkat.filePath("kopi.html");
            return nett.LastNedFil(paaTenar, kopi).ok() ? siteEntries(readPageLines(kopi))
                                                        : QList<SiteEntry>{};
        };
        const QList<SiteEntry> fyrst = paaServer();
        QCOMPARE(fyrst.size(), 3);

        ScriptedDialogs dialogs;
        TForm_WEB_Browser vindauge(dialogs);
        // Replaces the time prompt, so every re-time sets 13:45 with no dialog.
        vindauge.velTid = [](const SiteEntry &) { return QStringLiteral("13:45"); };
        bool gjort = false;
        // Runs once the window is shown by visStemne at 93, which blocks until the dialog closes.
        // gjort is set only if every check passes.
        naarVist("Form_WEB_Browser", [&](QWidget *w) {
            // The deleter accepts the dialog whenever this scope ends, including an early return
            // from a failed QCOMPARE, so visStemne returns and the test cannot hang.
            const std::unique_ptr<QDialog, void (*)(QDialog *)> lukk(
                static_cast<QDialog *>(w), [](QDialog *d) { d->accept(); }); // also on failure
            QCOMPARE(child<QLineEdit>(w, "Edit1")->text(),
                     QString("http://resultat.example.no/krimfeldweb/2026/Ørsta IL/Vårstemne/"
                             "index.html"));
            QVERIFY(child<QTextBrowser>(w, "WebBrowser1")->toPlainText().contains("Vårstemne"));
            QVERIFY(!child<QPushButton>(w, "ButtonGoBack")->isEnabled());
            // Button1 fills the list from the server's index, so the window's entries equal those
            // downloaded before.
            QTest::mouseClick(child<QPushButton>(w, "Button1"), Qt::LeftButton);
            QCOMPARE(vindauge.oppforingar(), fyrst);
            auto *liste = child<TAthleteListView>(w, "ListView1");
            QCOMPARE(liste->topLevelItemCount(), 3);
            // Re-time the first entry.
            liste->selectRows({0});
            child<QAction>(w, "Endretid1")->trigger();
            QCOMPARE(paaServer().value(0).time, QString("13:45"));
            // Remove the last one with its page, after the question.
            liste->selectRows({2});
            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_Delete);
            // Delete asks once, naming the folder. The page gone at 80 shows the answer let the
            // removal go ahead.
            QCOMPARE(dialogs.texts(), QStringList{"Slette startmappa \"60m J-14\"?"});
            QVERIFY(!QFile::exists(root.filePath(meet.remoteMeet() + "/60m J-14.html")));
            // Drag the second before the first; then Ctrl+Down moves it back.
            liste->selectRows({1});
            QVERIFY(dropAthletes(liste, "ListView1", 0));
            // Two entries remain: fyrst[0], re-timed to 13:45, and fyrst[1]. Dropping row 1 at 0
            // swaps them, and the server and the window must agree on the new order.
            QList<SiteEntry> venta = {fyrst[1], fyrst[0]};
            venta[1].time = "13:45";
            QCOMPARE(paaServer(), venta);
            QCOMPARE(vindauge.oppforingar(), venta);
            // Ctrl+Down moves the selected row 0 down one place, restoring the order on the
            // server, and the selection follows the row to 1.
            QTest::keyClick(liste, Qt::Key_Down, Qt::ControlModifier);
            QCOMPARE(paaServer(), (QList<SiteEntry>{venta[1], venta[0]}));
            QCOMPARE(liste->selectedRows(), QList<int>{1});
            gjort = true;
        });
        vindauge.visStemne(konto, meet);
        // On failure, prints every dialog text from both dialog sets to show where the run
        // stopped.
        QVERIFY2(gjort, qPrintable(dialogs.texts().join(" / ") + nettDialogs.texts().join(" / ")));
        // The delete question is the only dialog of the window, and the network side showed none.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(nettDialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TstWebBrowserWindow)
#include "tst_web_browser_window.moc"
