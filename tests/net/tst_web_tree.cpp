// The web tree of a meet on a real FTP server: preparing one-day and three-day meets, the
// index pages with their markers and entries, escaping, and what a downloaded page may keep.
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/web_tree.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString text(const QString &path) {
    return QString::fromUtf8(readBytes(path));
}

// The lines strictly between the page's marker lines.
QStringList entries(const QString &path) {
    const QStringList lines = text(path).split(QStringLiteral("\r\n"));
    int start = -1, end = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (start < 0 && lines[i].contains("<!-- Start -->"))
            start = i;
        else if (start >= 0 && lines[i].contains("<!-- Slutt -->")) {
            end = i;
            break;
        }
    }
    return start >= 0 && end > start ? lines.mid(start + 1, end - start - 1) : QStringList();
}

} // namespace

class TstWebTree : public QObject, ServedFolder {
    Q_OBJECT

    QTemporaryDir progkat;
    ScriptedDialogs dialogs;

    CurlRemoteFiles remote() {
        return CurlRemoteFiles(FtpTestServer::account(server->port), dialogs);
    }
    QString onServer(const QString &path) const { return root.filePath(path); }

    static WebMeet meet(const QString &name, QDate first, QDate last) {
        return {QStringLiteral("krimfeldweb"),
                QStringLiteral("Ørsta IL"),
                name,
                QStringLiteral("Ørsta stadion"),
                first,
                last};
    }

  private Q_SLOTS:
    void initTestCase() {
        serve();
    }

    void oneDayAndThreeDayMeetsMakeEachLevelOnce() {
        CurlRemoteFiles files = remote();
        const WebMeet spring = meet("Vårstemne", QDate(2026, 5, 9), QDate(2026, 5, 9));
        QVERIFY(Klargjer_for_WEB_visning(files, progkat.path(), spring).ok());

        const QString R = "krimfeldweb";
        QCOMPARE(entries(onServer(R + "/index.html")),
                 (QStringList{"   <tr>",
                              "     <td align=\"center\"><a href='./2026/index.html'><font "
                              "size=\"10\">2026</font></a></td>",
                              "   </tr>"}));
        QCOMPARE(entries(onServer(R + "/2026/index.html")),
                 (QStringList{"", "  <tr>",
                              "    <td align=\"center\"><a href='./Ørsta IL/index.html'><font "
                              "size=\"10\">Ørsta IL</font></a></td>",
                              "  </tr>", ""}));
        QCOMPARE(entries(onServer(R + "/2026/Ørsta IL/index.html")),
                 (QStringList{"", "  <tr>",
                              "    <td><a href='./Vårstemne/index.html'><font "
                              "size=\"6\">Vårstemne</font></a></td>",
                              "    <td><font size=\"6\">Ørsta stadion</font></td>",
                              "    <td><font size=\"6\">09.05.2026</font></td>", "  </tr>", ""}));
        const QString meetPage = text(onServer(R + "/2026/Ørsta IL/Vårstemne/index.html"));
        QVERIFY(meetPage.contains("   <!-- Start -->\r\n   <!-- Slutt -->\r\n"));
        QVERIFY(meetPage.contains("<h2 align=\"center\"><font size=\"8\">Vårstemne</font></h2>"));
        QVERIFY(meetPage.contains("charset=utf-8"));
        QVERIFY(meetPage.contains("<td align=\"right\"><font size=\"6\"><b>09.05.2026</b>"));

        // Again: nothing changes anywhere.
        const QByteArray organiserBefore = readBytes(onServer(R + "/2026/Ørsta IL/index.html"));
        QVERIFY(Klargjer_for_WEB_visning(files, progkat.path(), spring).ok());
        QCOMPARE(readBytes(onServer(R + "/2026/Ørsta IL/index.html")), organiserBefore);
        QCOMPARE(entries(onServer(R + "/index.html")).size(), 3);

        // A three-day meet of the same organiser: listed beside the first, with its days.
        const WebMeet summer = meet("Sommarleikar", QDate(2026, 6, 12), QDate(2026, 6, 14));
        QVERIFY(Klargjer_for_WEB_visning(files, progkat.path(), summer).ok());
        const QStringList meets = entries(onServer(R + "/2026/Ørsta IL/index.html"));
        QCOMPARE(meets.filter("<a href=").size(), 2);
        QVERIFY(meets.contains("    <td><font size=\"6\">12.06.2026 - 14.06.2026</font></td>"));
        QCOMPARE(entries(onServer(R + "/2026/index.html")).filter("<a href=").size(), 1);
        const QStringList days = entries(onServer(R + "/2026/Ørsta IL/Sommarleikar/index.html"));
        QCOMPARE(days.filter("<a href=").size(), 3);
        QCOMPARE(days[1], QString("    <td align=\"center\"><a href='./12-06/index.html'><font "
                                  "size=\"10\">Fredag    12/06</font></a></td>"));
        QVERIFY(days[7].contains("Søndag    14/06"));
        for (const char *day : {"12-06", "13-06", "14-06"}) {
            const QString page =
                text(onServer(R + "/2026/Ørsta IL/Sommarleikar/" + day + "/index.html"));
            QVERIFY(page.contains("   <!-- Start -->\r\n   <!-- Slutt -->"));
            QVERIFY(page.contains(QString(day).replace('-', '.') + ".2026</b>"));
        }
        QVERIFY(
            QFile::exists(progkat.filePath(R + "/2026/Ørsta IL/Sommarleikar/13-06/index.html")));
    }

    void valuesAreEscapedAndForeignLinesDropped() {
        CurlRemoteFiles files = remote();
        QVERIFY(QDir(root.path()).mkpath("esc/2027/Ørsta IL"));
        writeBytes(onServer("esc/index.html"), "<html>\r\n<!-- Start -->\r\n");
        writeBytes(onServer("esc/2027/index.html"), "x");
        writeBytes(onServer("esc/2027/Ørsta IL/index.html"),
                   "<html><body>\r\n  <!-- Start -->\r\n  <tr>\r\n"
                   "    <td><a href='./Gamal/index.html'><font size=\"6\">Gamal "
                   "(retta)</font></a></td>\r\n"
                   "<script>alert(1)</script>\r\n"
                   "    <td><a href='javascript:alert(1)'><font size=\"6\">x</font></a></td>\r\n"
                   "  </tr>\r\n  <!-- Slutt -->\r\n</body></html>\r\n");
        WebMeet odd = meet("Ås & Bø", QDate(2027, 1, 2), QDate(2027, 1, 2));
        odd.root = "esc";
        odd.place = "<b>x</b> \"Hall\"";
        QVERIFY(Klargjer_for_WEB_visning(files, progkat.path(), odd).ok());
        const QString page = text(onServer("esc/2027/Ørsta IL/index.html"));
        QVERIFY(!page.contains("<script>") && !page.contains("javascript:"));
        QVERIFY(!page.contains("<b>x</b>"));
        QVERIFY(page.contains("Gamal (retta)"));
        QVERIFY(page.contains("<font size=\"6\">Ås &amp; Bø</font>"));
        QVERIFY(page.contains("&lt;b&gt;x&lt;/b&gt; &quot;Hall&quot;"));
        QVERIFY(page.contains(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"));
    }

    void namesThatAreNoFolderNamesAreRefused_data() {
        QTest::addColumn<QString>("meetName");
        QTest::newRow("parent") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("empty") << " ";
    }
    void namesThatAreNoFolderNamesAreRefused() {
        QFETCH(QString, meetName);
        CurlRemoteFiles files = remote();
        WebMeet bad = meet(meetName, QDate(2028, 1, 2), QDate(2028, 1, 2));
        const Status refused = Klargjer_for_WEB_visning(files, progkat.path(), bad);
        QVERIFY(!refused.ok());
        QVERIFY(refused.message.contains("WEB-Stevnenavn"));
        QVERIFY(!QFile::exists(onServer("krimfeldweb/2028")));
    }
};

QTEST_GUILESS_MAIN(TstWebTree)
#include "tst_web_tree.moc"
