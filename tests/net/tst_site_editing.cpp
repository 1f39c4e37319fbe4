// Editing the published site on a real FTP server: a meet taken off its organiser's page
// with its folder, and the entries of a folder list page re-timed, removed and reordered.
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/site_editing.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TstSiteEditing : public QObject, ServedFolder {
    Q_OBJECT

    QTemporaryDir progkat;
    ScriptedDialogs dialogs;

    CurlRemoteFiles remote() {
        return CurlRemoteFiles(FtpTestServer::account(server->port), dialogs);
    }

    static WebMeet meet(const QString &name) {
        return {"krimfeldweb", "Ørsta IL", name, "Ørsta", QDate(2026, 6, 1), QDate(2026, 6, 1)};
    }

    // A folder list page in the mirror with three entries.
    QString folderList() {
        const QString page = progkat.filePath("liste/index.html");
        const FolderListHeader header{"Vår", "Ørsta IL", "Ørsta", "01.06.2026"};
        QDir().mkpath(progkat.filePath("liste"));
        LagStemneIndeks(progkat.filePath("liste"), header);
        for (const FolderListEntry &entry : {FolderListEntry{"Høyde G-13", "Høyde", "10:15"},
                                             FolderListEntry{"Lengde & tresteg", "Lengde", "11:00"},
                                             FolderListEntry{"60m J-14", "60 meter", "12:30"}})
            Opprett_Index_html_mappe_fil(page, header, entry);
        return page;
    }

  private Q_SLOTS:
    void initTestCase() {
        serve();
    }

    void removingAMeetLeavesTheOthers() {
        CurlRemoteFiles files = remote();
        for (const char *name : {"Vårstemne", "Haustmøte", "Ås & Bø"})
            QVERIFY(Klargjer_for_WEB_visning(files, progkat.path(), meet(name)).ok());
        writeBytes(root.filePath("krimfeldweb/2026/Ørsta IL/Haustmøte/Høyde.html"), "h");
        QVERIFY(slettHeimeside(files, progkat.path(), meet("Haustmøte")).ok());
        const QString page =
            QString::fromUtf8(readBytes(root.filePath("krimfeldweb/2026/Ørsta IL/index.html")));
        QVERIFY(!page.contains("Haustmøte"));
        QVERIFY(page.contains(">Vårstemne</font></a>") && page.contains(">Ås &amp; Bø</font></a>"));
        QVERIFY(page.contains("  <!-- Start -->") && page.contains("  <!-- Slutt -->"));
        QVERIFY(!QFile::exists(root.filePath("krimfeldweb/2026/Ørsta IL/Haustmøte")));
        QVERIFY(QFile::exists(root.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/index.html")));
        QVERIFY(slettHeimeside(files, progkat.path(), meet("Ås & Bø")).ok());
        QVERIFY(!QString::fromUtf8(readBytes(root.filePath("krimfeldweb/2026/Ørsta IL/index.html")))
                     .contains("Bø"));
        QVERIFY(!QFile::exists(progkat.filePath("index.html"))); // the working copy is gone
    }

    void entriesAreReadRetimedRemovedAndReordered() {
        const QStringList page = readPageLines(folderList());
        const QList<SiteEntry> entries = siteEntries(page);
        QCOMPARE(entries, (QList<SiteEntry>{{"Høyde G-13", "Høyde G-13.html", "10:15"},
                                            {"Lengde & tresteg", "Lengde & tresteg.html", "11:00"},
                                            {"60m J-14", "60m J-14.html", "12:30"}}));

        const QStringList retimed = withTime(page, "Lengde & tresteg.html", "11:45");
        QCOMPARE(retimed.size(), page.size());
        int changed = 0;
        for (int i = 0; i < page.size(); ++i)
            if (page[i] != retimed[i]) {
                ++changed;
                QCOMPARE(retimed[i], QString("    <td><font size=\"6\">11:45</font></td>"));
            }
        QCOMPARE(changed, 1);

        const QStringList reordered = inOrder(page, {entries[2], entries[0], entries[1]});
        QCOMPARE(siteEntries(reordered), (QList<SiteEntry>{entries[2], entries[0], entries[1]}));
        QCOMPARE(reordered.size(), page.size());
        const int start = page.indexOf("   <!-- Start -->");
        const int end = page.indexOf("   <!-- Slutt -->");
        QCOMPARE(reordered.mid(0, start + 1), page.mid(0, start + 1));
        QCOMPARE(reordered.mid(end), page.mid(end));

        const QStringList removed = withoutEntry(reordered, "Høyde G-13.html");
        QCOMPARE(siteEntries(removed), (QList<SiteEntry>{entries[2], entries[1]}));
        QCOMPARE(removed.size(), page.size() - 5);
    }

    // The editor's round trip against the server: download, remove one entry and its page,
    // reorder the rest, upload.
    void editedPageGoesBackToTheServer() {
        CurlRemoteFiles files = remote();
        QVERIFY(QDir(root.path()).mkpath("krimfeldweb/red"));
        QVERIFY(files.LastOppFil(folderList(), "krimfeldweb/red/index.html").ok());
        writeBytes(root.filePath("krimfeldweb/red/60m J-14.html"), "60");
        const QString work = progkat.filePath("index.html");
        QVERIFY(files.LastNedFil("krimfeldweb/red/index.html", work).ok());
        QStringList page = readPageLines(work);
        QList<SiteEntry> entries = siteEntries(page);
        page = withoutEntry(page, entries[2].url);
        QVERIFY(files.Slett_fil("krimfeldweb/red/" + entries[2].url).ok());
        page = inOrder(page, {entries[1], entries[0]});
        QVERIFY(writePageLines(work, page).ok());
        QVERIFY(files.LastOppFil(work, "krimfeldweb/red/index.html").ok());
        QFile::remove(work);
        QVERIFY(files.LastNedFil("krimfeldweb/red/index.html", work).ok());
        QCOMPARE(siteEntries(readPageLines(work)), (QList<SiteEntry>{entries[1], entries[0]}));
        QVERIFY(!QFile::exists(root.filePath("krimfeldweb/red/60m J-14.html")));
    }

    void ftpPathOfAnAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::newRow("below the base")
            << "http://resultat.example.no/krimfeldweb/2026/%C3%98rsta%20IL/index.html"
            << "krimfeldweb/2026/Ørsta IL/index.html";
        QTest::newRow("other host") << "http://example.com/krimfeldweb/index.html"
                                    << "";
    }
    void ftpPathOfAnAddress() {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QCOMPARE(ftpPathOf(address, "http://resultat.example.no/krimfeldweb/"), path);
    }
};

QTEST_GUILESS_MAIN(TstSiteEditing)
#include "tst_site_editing.moc"
