// The high-jump window publishing its page to a real FTP server: "Auto publiser" after
// every mark, "Publiser" (Ctrl+P) with its network test, the status line, and a server
// that stops in the middle of the competition and comes back.
#include "net/curl_remote_files.h"
#include "net/event_pages.h"
#include "net/ftp_test_server.h"
#include "store/folder_grid.h"
#include "tools/files.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"
#include "ui/net/web_site_fixture.h"

#include <QAction>
#include <QLabel>

namespace {

// The height plan every folder in these tests starts with: 120, 125, 130, then steps of 3.
const QString Plan = QStringLiteral("120,125,130 +3");

} // namespace

// ServedFolder supplies `root` and `server`. initTestCase starts that server once, and the tests
// that do not make their own server publish into the same directory.
class TstVerticalPublishing : public QObject, ServedFolder {
    Q_OBJECT

    QString onServer(const QString &path) const {
        // Maps a page name to its file under the served root, below the meet's folder path that
        // the publisher writes to.
        return root.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/" + path);
    }

    // Names with markup, an ampersand and quotes check that the page escapes what it shows while
    // the plain text still reads as typed.
    static QList<QStringList> athletes() {
        return {{"<b>x</b>", "Hoppar", "G-15", "120()"},
                {"Ås & Bø", "Hoppar", "G-15", "120()"},
                {"\"quoted\"", "Hoppar", "G-15", "120()"}};
    }

  private Q_SLOTS:
    void initTestCase() { serve(); }

    void itemsShowOnlyWithWebDisplayOn() {
        HoppVindauge h(athletes(), Plan);
        QVERIFY(h.opne());
        EventPublishing *p = h.vindauge.publisering();
        // With no web site set, both publishing actions stay hidden. They appear only after
        // settWeb and reopening the folder.
        QVERIFY(!p->publiser()->isVisible() && !p->autoPubliser()->isVisible());
        Publisering web(server->port);
        h.vindauge.settWeb(web.site);
        QVERIFY(h.vindauge.opneMappe(h.fil).ok());
        QVERIFY(p->publiser()->isVisible() && p->autoPubliser()->isVisible());
        QCOMPARE(p->publiser()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(p->autoPubliser()->isCheckable() && !p->autoPubliser()->isChecked());
    }

    // Every mark is on disk at once; the page on the server ends with the last one, shows
    // the names as typed, and the folder is listed once on the meet's page.
    void autoPublishPutsTheLastMarkOnTheServer() {
        Publisering web(server->port);
        CurlRemoteFiles files(FtpTestServer::account(server->port), web.netDialogs);
        // Prepares the meet's pages on the server first, so the index exists when the folder link
        // is counted at the end.
        QVERIFY(Klargjer_for_WEB_visning(files, web.progkat.path(), web.site.meet).ok());
        HoppVindauge h(athletes(), Plan);
        Folder kommentert = h.paaDisk();
        kommentert.header.oevelseinfo = "Finale i regn";
        // A comment written into the folder header must reach the page as the event's info line.
        skrivMappe(kommentert, h.fil);
        h.vindauge.settWeb(web.site);
        QVERIFY(h.opne());
        h.vindauge.publisering()->autoPubliser()->setChecked(true);
        const QStringList marks = {"o", "x", "o", "x", "x"};
        for (const QString &mark : marks) {
            h.tast(mark);
            // Each mark must be saved at once, so the disk matches the engine's table after every
            // key, whatever publishing does.
            QCOMPARE(h.paaDisk().athletes,
                     Overfor_Startmappeliste_til_Deltakarliste(h.vindauge.motor().tabell()));
        }
        // The publication is queued, so one turn of the event loop is needed before waiting on it.
        // The test expects an empty list back from waitForPending.
        QTest::qWait(0); // the queued publication runs
        QCOMPARE(web.publisher.waitForPending(20000), QStringList());
        const QByteArray page = readBytes(onServer("Høyde G-15.html"));
        const EventPage expected{"Høyde G-15", "Høyde", "Finale i regn",
                                 web.site.meet.folderListHeader(web.site.day), false};
        // The page must equal the lines generated from the same table and the fixture's clock,
        // joined with CRLF and decoded as UTF-8.
        QCOMPARE(QString::fromUtf8(page),
                 verticalJumpPage(expected, h.vindauge.motor().tabell(), h.klokke).join("\r\n") +
                     "\r\n");
        QVERIFY(page.contains("1,20<br>x"));
        const QString shown = plainText(page);
        for (const char *name :
             {"<b>x</b> Hoppar (11)", "Ås & Bø Hoppar (11)", "quoted Hoppar (11)"})
            QVERIFY2(shown.contains(QString::fromUtf8(name)), name);
        // The markup in the first name must appear on the page as text, never as a tag.
        QVERIFY(!page.contains("<b>x</b>"));
        QVERIFY(page.contains("content=\"30\""));
        const QString index = QString::fromUtf8(readBytes(onServer("index.html")));
        // Publishing after every mark must still leave exactly one link to the folder in the
        // index.
        QCOMPARE(index.count("<a href='./Høyde G-15.html'>"), 1);
        QTRY_VERIFY(h.vindauge.findChild<QLabel *>("StatusBar_Publisering")
                        ->text()
                        .startsWith("Publisert "));
        QVERIFY(h.dialogs.shown.isEmpty());
    }

    // The server stops mid-competition: typing goes on, every mark is saved, the status
    // line says the page waits; once the server is back the page shows the last mark.
    void serverStoppedAndStartedAgain() {
        QTemporaryDir ownRoot;
        auto own = std::make_unique<FtpTestServer>();
        QVERIFY(own->start(ownRoot.path()));
        const quint16 port = own->port;
        Publisering web(port);
        {
            CurlRemoteFiles files(FtpTestServer::account(port), web.netDialogs);
            QVERIFY(Klargjer_for_WEB_visning(files, web.progkat.path(), web.site.meet).ok());
        }
        HoppVindauge h(athletes(), Plan);
        h.vindauge.settWeb(web.site);
        QVERIFY(h.opne());
        h.vindauge.publisering()->autoPubliser()->setChecked(true);
        h.tast("o");
        QTest::qWait(0);
        QCOMPARE(web.publisher.waitForPending(20000), QStringList());

        // From here every mark fails to publish, yet typing and saving must go on.
        own->stop();
        for (const char *mark : {"o", "x", "o", "x", "o", "x"}) {
            h.tast(mark);
            QCOMPARE(h.paaDisk().athletes,
                     Overfor_Startmappeliste_til_Deltakarliste(h.vindauge.motor().tabell()));
        }
        QLabel *status = h.vindauge.findChild<QLabel *>("StatusBar_Publisering");
        // Several failed marks fold into one waiting page, so the status line counts 1 page.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString("Ventar på nett (1 side)"), 20000);

        FtpTestServer back;
        // The new server reuses the same root and port, so the waiting page is retried against the
        // address the publisher already has.
        QVERIFY(back.start(ownRoot.path(), {}, "elradfmwMT", {}, port));
        QCOMPARE(web.publisher.waitForPending(30000), QStringList());
        const QString page = QString::fromUtf8(
            readBytes(ownRoot.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/Høyde G-15.html")));
        const QString local = QString::fromUtf8(
            readBytes(web.progkat.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/Høyde G-15.html")));
        // The uploaded page must match the local copy, which holds the last mark typed.
        QCOMPARE(page, local);
        QVERIFY(page.contains("1,25<br>x"));
        QTRY_VERIFY(status->text().startsWith("Publisert "));
    }

    void publishWithoutNetworkSaysSo() {
        quint16 port = 0;
        {
            // The block starts a mute server only to get a port and then destroys it, so nothing
            // answers on that port.
            FtpTestServer gone;
            QVERIFY(gone.startMute());
            port = gone.port;
        }
        Publisering web(port);
        HoppVindauge h(athletes(), Plan);
        h.vindauge.settWeb(web.site);
        QVERIFY(h.opne());
        // Ctrl+P reaches the window's shortcut only while it is the active window.
        QApplication::setActiveWindow(&h.vindauge);
        QTest::keyClick(&h.vindauge, Qt::Key_P, Qt::ControlModifier);
        // The failed network test reports through exactly one dialog, which may take up to 15
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(h.dialogs.texts().size(), 1, 15000);
        // the cause is named after the system's sentence
        QVERIFY2(
            h.dialogs.texts().first().startsWith("Du har ikkje nettilgang. Fekk ikkje kontakt"),
            qPrintable(h.dialogs.texts().first()));
        // A failed manual publication leaves nothing queued for a later retry.
        QCOMPARE(web.publisher.state().waiting, 0);
    }
};

QTEST_MAIN(TstVerticalPublishing)
#include "tst_vertical_publishing.moc"
