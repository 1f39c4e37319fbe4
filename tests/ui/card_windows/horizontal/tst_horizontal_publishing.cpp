// The horizontal-jump and throw window publishing its page to a real FTP server: the items
// only with web display on, "Auto publiser" after every stored attempt, "Publiser"
// (Ctrl+P) when it is off, and the page on the server matching the folder.
#include "net/event_pages.h"
#include "tools/files.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/card_windows/horizontal/horizontal_window_fixture.h"
#include "ui/net/web_site_fixture.h"

#include <QAction>
#include <QLabel>

class TstHorizontalPublishing : public QObject, ServedFolder {
    Q_OBJECT

    QString onServer(const QString &path) const {
        return root.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/" + path);
    }

    static QList<QStringList> throwers() {
        return {{"<b>x</b>", "Kastar", "G-14"}, {"Ås & Bø", "Kastar", "J-14"}};
    }

    // The page the window would write now, as the server should hold it.
    static QString expectedPage(const LengdeVindauge &h, const WebSite &site) {
        const EventPage side{"Kule 14",
                             "Kule",
                             {},
                             site.meet.folderListHeader(site.day),
                             h.motor().OvelseErFerdig()};
        return horizontalPage(side, h.motor().tabell(), h.klokke).join("\r\n") + "\r\n";
    }

  private Q_SLOTS:
    void initTestCase() {
        serve();
        if (QTest::currentTestFailed())
            return;
        Publisering web(server->port);
        CurlRemoteFiles files(FtpTestServer::account(server->port), web.netDialogs);
        QVERIFY(Klargjer_for_WEB_visning(files, web.progkat.path(), web.site.meet).ok());
    }

    // Without web display the items are hidden; with it, every stored attempt is on
    // disk at once and the page on the server ends with the last one.
    void autoPublishAfterEveryAttempt() {
        LengdeVindauge h(throwers(), "Kule", false, "Kule 14");
        QVERIFY(h.opne());
        EventPublishing *p = h.vindauge.publisering();
        QVERIFY(!p->publiser()->isVisible() && !p->autoPubliser()->isVisible());
        Publisering web(server->port);
        h.vindauge.settWeb(web.site);
        QVERIFY(h.opne());
        QVERIFY(p->publiser()->isVisible() && p->autoPubliser()->isVisible());
        QApplication::setActiveWindow(&h.vindauge);
        p->autoPubliser()->trigger();
        QVERIFY(p->autoPubliser()->isChecked());
        for (const QString mark : {"1212", "x", "1235"}) {
            if (mark == "x")
                h.tast(mark); // a foul is stored by its key
            else
                h.merk(mark);
            QVERIFY(h.fila_er_tabellen());
        }
        QTest::qWait(0); // the queued publication runs
        QCOMPARE(web.publisher.waitForPending(20000), QStringList());
        const QByteArray page = readBytes(onServer("Kule 14.html"));
        QCOMPARE(QString::fromUtf8(page), expectedPage(h, web.site));
        QVERIFY(page.contains("<font size=\"4\">12,35</font>")); // the last mark
        const QString shown = plainText(page);
        QVERIFY(shown.contains("<b>x</b> Kastar (11)") && shown.contains("Ås & Bø Kastar (11)"));
        QVERIFY(!page.contains("<b>x</b>"));
        QCOMPARE(
            QString::fromUtf8(readBytes(onServer("index.html"))).count("<a href='./Kule 14.html'>"),
            1);
        QTRY_VERIFY(h.vindauge.findChild<QLabel *>("StatusBar_Publisering")
                        ->text()
                        .startsWith("Publisert "));
        QVERIFY2(h.dialogs.shown.isEmpty(), qPrintable(h.dialogs.texts().join("|")));
    }

    // With "Auto publiser" off a mark publishes nothing; Ctrl+P tests the network and
    // publishes the page as the folder stands.
    void publishByHand() {
        LengdeVindauge h(throwers(), "Kule", false, "Kule 14");
        Publisering web(server->port);
        h.vindauge.settWeb(web.site);
        QVERIFY(h.opne());
        h.merk("688");
        QTest::qWait(50);
        QVERIFY(!web.publisher.state().lastPublished.isValid());
        QApplication::setActiveWindow(&h.vindauge);
        QTest::keyClick(h.fokus(), Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(web.publisher.state().lastPublished.isValid(), 20000);
        QCOMPARE(QString::fromUtf8(readBytes(onServer("Kule 14.html"))), expectedPage(h, web.site));
        QVERIFY2(h.dialogs.shown.isEmpty(), qPrintable(h.dialogs.texts().join("|")));
    }
};

QTEST_MAIN(TstHorizontalPublishing)
#include "tst_horizontal_publishing.moc"
