// "Publiser komplett resultatliste": the result-list window tests the network, writes the
// page of the meet day into the mirror and puts it on a real FTP server, listed once.
#include "net/result_list_page.h"
#include "reports/meet_report.h"
#include "store/meet_tree.h"
#include "tools/files.h"
#include "tools/meet_copy.h"
#include "ui/common/modal_helper.h"
#include "ui/net/web_site_fixture.h"
#include "ui/prints/lag_raport_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TstResultListPublishing : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void publishesTheCompleteList() {
        QVERIFY2(!FtpTestServer::python().isEmpty(),
                 "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path()));
        // Gives a publisher and site record against this server's port, separate from the
        // CurlRemoteFiles used only inside the block below.
        Publisering web(server.port);
        {
            CurlRemoteFiles files(FtpTestServer::account(server.port), web.netDialogs);
            // Creates the meet's folder tree on the server before the window publishes into it.
            QVERIFY(Klargjer_for_WEB_visning(files, web.progkat.path(), web.site.meet).ok());
        }
        QTemporaryDir progkat;
        const QString meet = copyFixtureMeet(progkat.path(), QStringLiteral("Vårstemne"));
        // The same fixed clock feeds the meet info, the window and the expected page at 387, so
        // dates on both sides agree.
        FixedClock clock(QDate(2026, 6, 1));
        Result<TMeetInfo> info = readMeetInfo(meetInfoPath(meet), {}, clock);
        QVERIFY(info.ok());
        // Turns on automatic web publishing and web mode, and gives the meet the site's meet and
        // organiser names, so the page lands in the folder read at 382.
        info.value.autoWebPublishing = info.value.webMode = true;
        info.value.webMeetName = web.site.meet.meetName;
        info.value.webOrganiser = web.site.meet.organiser;
        QVERIFY(writeMeetInfo(meetInfoPath(meet), info.value).ok());
        ScriptedDialogs dialogs;
        TForm_LagRaport vindauge(dialogs, clock);
        vindauge.settWeb(web.site, false);
        bool publisert = false;
        naarVist(QStringLiteral("Form_LagRaport"), [&](QWidget *w) {
            auto *knapp = w->findChild<QPushButton *>(QStringLiteral("Button_Publiser"));
            QVERIFY(knapp->isVisible() && knapp->isEnabled());
            QTest::mouseClick(knapp, Qt::LeftButton);
            // The upload completes while events are processed, so the test polls up to 20 s for
            // the publisher to record a publish time, then for the status bar to report it.
            QTRY_VERIFY_WITH_TIMEOUT(web.publisher.state().lastPublished.isValid(), 20000);
            QTRY_VERIFY(w->findChild<QLabel *>(QStringLiteral("StatusBar_Publisering"))
                            ->text()
                            .startsWith(QStringLiteral("Publisert ")));
            publisert = true;
            // Accepting closes the modal window, so visStemne at 380 returns.
            static_cast<QDialog *>(w)->accept();
        });
        vindauge.visStemne(meet, {}, progkat.path());
        QVERIFY(publisert);
        const QString folder =
            root.filePath(QStringLiteral("krimfeldweb/2026/Ørsta IL/Vårstemne/"));
        const QString page = QString::fromUtf8(
            readBytes(folder + QStringLiteral("Komplett resultatliste Vårstemne.html")));
        const Result<TStemneliste> liste = lesStemneliste(meet, {}, clock);
        // The expected page is rebuilt from the meet's own list, and must match the uploaded file
        // line for line, with CRLF line ends and a final CRLF.
        const QStringList expected = completeResultListPage(
            resultListHeader(liste.value.info, liste.value.fakta.Sted, liste.value.fakta.Dato),
            liste.value.rapport.StringGrid_Rapport, false, clock);
        QCOMPARE(page, expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        QVERIFY(page.contains(QStringLiteral("Åse Ørnes (13)")));
        const QStringList index =
            QString::fromUtf8(readBytes(folder + QStringLiteral("index.html"))).split("\r\n");
        const QStringList links =
            index.filter(QStringLiteral("<a href='./Komplett resultatliste Vårstemne.html'>"));
        // The complete list has exactly one link in the index, so publishing did not add a
        // duplicate entry.
        QCOMPARE(links.size(), 1);
        // the list has no event: its entry's event cell is empty
        QCOMPARE(index.value(index.indexOf(links.first()) + 1),
                 QStringLiteral("    <td><font size=\"6\"></font></td>"));
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TstResultListPublishing)
#include "tst_result_list_publishing.moc"
