// The publisher against a real FTP server that goes away and comes back, refuses work or
// never answers: the newest version of each page goes up once, entries are listed once,
// failures are retried and never reported as published, and stopping is bounded.
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/publisher.h"
#include "net/publisher_connection.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

namespace {

// Notes every command line the server receives.
QString logsCommands(const QString &log) {
    return QStringLiteral(R"(
class C(handler):
    def pre_process_command(self, line, cmd, arg):
        with open(%1, 'a', encoding='utf-8') as f:
            f.write(line + '\n')
        return super().pre_process_command(line, cmd, arg)
handler = C
)")
        .arg(u'\'' + log + u'\'');
}

} // namespace

class TstPublisher : public QObject {
    Q_OBJECT

    QTemporaryDir local;
    ScriptedDialogs dialogs;

    Publisher::Connect connectTo(quint16 port) {
        return connectToTestServer(port, dialogs, shortLimits());
    }

    PageUpload page(const QString &name, const QByteArray &content) {
        const QString file = local.filePath("speil/" + name + ".html");
        QDir().mkpath(local.filePath("speil"));
        writeBytes(file, content);
        PageUpload upload;
        upload.localFile = file;
        upload.remoteFile = "stemne/" + name + ".html";
        upload.localIndex = local.filePath("speil/index.html");
        upload.remoteIndex = "stemne/index.html";
        upload.header = {"Vårstemne", "Ørsta IL", "Ørsta", "09.05.2026"};
        upload.entry = {name, "Høyde", "12:03"};
        return upload;
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!FtpTestServer::python().isEmpty(),
                 "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
    }

    void statusTexts_data() {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QTime>("published");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing yet") << 0 << QString() << QTime() << QString();
        QTest::newRow("published") << 0 << QString() << QTime(12, 3, 44) << "Publisert 12:03:44";
        QTest::newRow("sending") << 1 << QString() << QTime(12, 3, 44)
                                 << "Publiserer (1 side ventar)";
        QTest::newRow("net away") << 3 << "feil" << QTime(12, 3, 44) << "Ventar på nett (3 sider)";
        QTest::newRow("one page away") << 1 << "feil" << QTime() << "Ventar på nett (1 side)";
    }
    void statusTexts() {
        QFETCH(int, waiting);
        QFETCH(QString, error);
        QFETCH(QTime, published);
        QFETCH(QString, shown);
        QCOMPARE(publishStatusText({waiting, published, error}), shown);
    }

    // Ten versions while the server is down go up once, as the last, when it is back; the
    // page is listed on its folder's page once.
    void serverAwayAndBackGetsTheNewestVersionOnce() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("stemne"));
        const QString log = local.filePath("kommandoar.log");
        quint16 port = 0;
        {
            FtpTestServer first;
            QVERIFY(first.start(root.path(), {}, "elradfmwMT", logsCommands(log)));
            port = first.port;
        }
        Publisher publisher(connectTo(port), {50, 200});
        QSignalSpy changed(&publisher, &Publisher::changed);
        for (int version = 1; version <= 10; ++version)
            publisher.publish(page("Høgde G-13", "versjon " + QByteArray::number(version)));
        QTRY_VERIFY_WITH_TIMEOUT(!publisher.state().lastError.isEmpty(), 20000);
        QCOMPARE(publisher.state().waiting, 1);
        QVERIFY(!publisher.state().lastPublished.isValid());
        QVERIFY(changed.size() > 0);

        FtpTestServer back;
        QVERIFY(back.start(root.path(), {}, "elradfmwMT", logsCommands(log), port));
        QCOMPARE(publisher.waitForPending(30000), QStringList());
        QCOMPARE(readBytes(root.filePath("stemne/Høgde G-13.html")), QByteArray("versjon 10"));
        const QStringList sent = QString::fromUtf8(readBytes(log)).split('\n');
        QCOMPARE(sent.filter("STOR Høgde G-13.html").size(), 1);
        const PublishState state = publisher.state();
        QVERIFY(state.lastPublished.isValid());
        QVERIFY(state.lastError.isEmpty());
        QCOMPARE(state.waiting, 0);

        publisher.publish(page("Høgde G-13", "versjon 11"));
        publisher.publish(page("Lengde J-14", "lengde"));
        QCOMPARE(publisher.waitForPending(30000), QStringList());
        QCOMPARE(readBytes(root.filePath("stemne/Høgde G-13.html")), QByteArray("versjon 11"));
        const QString index = QString::fromUtf8(readBytes(root.filePath("stemne/index.html")));
        QCOMPARE(index.count("<a href='./Høgde G-13.html'>"), 1);
        QCOMPARE(index.count("<a href='./Lengde J-14.html'>"), 1);
        QVERIFY(index.indexOf("Høgde G-13") < index.indexOf("Lengde J-14"));
    }

    // Pages handed over with their lines still to be built: while one is being built, the
    // versions after it wait as one, so only the newest is built, written and sent; a page
    // that cannot be written is named by a signal and never sent.
    void builtPagesAreWrittenOnceInTheirNewestVersion() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("stemne"));
        FtpTestServer server;
        QVERIFY(server.start(root.path()));
        Publisher publisher(connectTo(server.port), {50, 200});
        QSignalSpy failed(&publisher, &Publisher::writeFailed);
        QSemaphore firstBuilt, goOn;
        std::atomic<int> builds = 0;
        const auto version = [&](int v) {
            PageUpload upload = page("Stav J-15", "gamal");
            upload.build = [&, v] {
                if (++builds == 1) {
                    firstBuilt.release();
                    goOn.acquire();
                }
                return QStringList{"versjon " + QString::number(v)};
            };
            return upload;
        };
        publisher.publish(version(1));
        QVERIFY(firstBuilt.tryAcquire(1, 10000));
        for (int v = 2; v <= 5; ++v)
            publisher.publish(version(v));
        goOn.release();
        QCOMPARE(publisher.waitForPending(30000), QStringList());
        QCOMPARE(builds.load(), 2);
        QCOMPARE(readBytes(local.filePath("speil/Stav J-15.html")), QByteArray("versjon 5\r\n"));
        QCOMPARE(readBytes(root.filePath("stemne/Stav J-15.html")), QByteArray("versjon 5\r\n"));

        writeBytes(local.filePath("fil"), "ei fil, ingen mappe");
        PageUpload blocked = page("Kule G-14", "kule");
        blocked.localFile = local.filePath("fil/Kule G-14.html");
        blocked.build = [] { return QStringList{"kule"}; };
        publisher.publish(blocked);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(failed[0][0].toString(), blocked.localFile);
        QVERIFY(failed[0][1].toString().startsWith("Kunne ikkje skrive fila"));
        QCOMPARE(publisher.waitForPending(10000), QStringList());
        QVERIFY(!QFile::exists(root.filePath("stemne/Kule G-14.html")));
    }

    void refusedUploadIsRetriedAndNeverReportedPublished() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("stemne"));
        writeBytes(root.filePath("stemne/Kast.html"), "gamal");
        writeBytes(root.filePath("stemne/index.html"), "i");
        FtpTestServer noRename;
        QVERIFY(noRename.start(root.path(), {}, "elradmw"));
        Publisher publisher(connectTo(noRename.port), {50, 100});
        publisher.publish(page("Kast", "ny"));
        QTRY_VERIFY_WITH_TIMEOUT(publisher.state().lastError.contains("rette namnet"), 20000);
        QCOMPARE(publisher.waitForPending(300), QStringList{"stemne/Kast.html"});
        QVERIFY(!publisher.state().lastPublished.isValid());
        QCOMPARE(readBytes(root.filePath("stemne/Kast.html")), QByteArray("gamal"));
        QCOMPARE(publisher.stop(0), QStringList{"stemne/Kast.html"});
    }

    // A page whose folder is not on the server yet fails; the job that makes the folder,
    // queued behind it, still runs, and the page goes up after it. The pauses are long, so
    // only a failure that holds up nothing lets this finish in time.
    void aFailedPageDoesNotBlockTheTreeBehindIt() {
        QTemporaryDir root;
        FtpTestServer server;
        QVERIFY(server.start(root.path()));
        Publisher publisher(connectTo(server.port), {60000, 60000});
        publisher.publish(page("Høgde G-13", "side"));
        PageUpload tree;
        tree.remoteFile = "stemne/ (mappene)";
        tree.task = [](RemoteFiles &remote) { return remote.OpprettWEBMappe("stemne"); };
        publisher.publish(tree);
        QCOMPARE(publisher.waitForPending(20000), QStringList());
        QCOMPARE(readBytes(root.filePath("stemne/Høgde G-13.html")), QByteArray("side"));
        const QString index = QString::fromUtf8(readBytes(root.filePath("stemne/index.html")));
        QCOMPARE(index.count("<a href='./Høgde G-13.html'>"), 1);
        QVERIFY(publisher.state().lastError.isEmpty());
    }

    // A server that never answers: stopping gives up the transfer under way and says what
    // was left, instead of waiting out the limits.
    void stopOnADeadServerIsBoundedAndNamesWhatIsLeft() {
        FtpTestServer mute;
        QVERIFY(mute.startMute());
        CurlLimits limits;
        limits.connectSeconds = 60;
        limits.responseSeconds = 60;
        auto publisher =
            std::make_unique<Publisher>(connectToTestServer(mute.port, dialogs, limits));
        publisher->publish(page("Stav", "s"));
        publisher->publish(page("Høgde", "h"));
        QCOMPARE(publisher->stop(200), (QStringList{"stemne/Stav.html", "stemne/Høgde.html"}));
        publisher->publish(page("Etter", "e")); // not taken after the stop
        QCOMPARE(publisher->state().waiting, 2);
    }
};

QTEST_GUILESS_MAIN(TstPublisher)
#include "tst_publisher.moc"
