// Typing with "Auto publiser" on against an FTP server that stalls five seconds on every
// reply, from the first reply on (the meet's web tree is prepared through the publisher,
// as the program does, and waits for the server like every page): every key is timed
// until the window is ready for the next one (the key returned and the event loop has run
// what the key left for it), in turns with the same key in a window without publishing.
// Then the stall ends, and the time until the page on the server shows the last mark.
#include "bench_common.h"
#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/publisher_connection.h"
#include "net/web_publishing.h"
#include "store/folder_grid.h"
#include "tools/files.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int marks = 100;

// Every reply waits five seconds while the flag file exists.
QString stallsWhile(const QString &flag) {
    return QStringLiteral(R"(
import os, time
class S(handler):
    def respond(self, resp, logfun=None):
        if os.path.exists(%1):
            time.sleep(5)
        return super().respond(resp)
handler = S
)")
        .arg(u'\'' + flag + u'\'');
}

QList<QStringList> athletes() {
    return hopparar(40, QStringList(40, QStringLiteral("120()")));
}

// One key in a window, until the window is ready for the next key.
void keyToReady(HoppVindauge &h, char mark) {
    QApplication::setActiveWindow(&h.vindauge);
    QTest::keyClick(h.ark(), mark);
    QApplication::processEvents();
}

void checkOnDisk(const HoppVindauge &h) {
    if (h.paaDisk().athletes !=
        Overfor_Startmappeliste_til_Deltakarliste(h.vindauge.motor().tabell()))
        qFatal("a mark is missing on disk");
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root, progkat;
    const QString flag = progkat.filePath("stall");
    FtpTestServer server;
    if (!server.start(root.path(), {}, QStringLiteral("elradfmwMT"), stallsWhile(flag)))
        qFatal("no FTP server");
    ScriptedDialogs netDialogs;
    Publisher publisher(connectToTestServer(server.port, netDialogs, {}));
    WebSite site;
    site.publisher = &publisher;
    site.installation = FtpTestServer::account(server.port);
    site.progkat = progkat.path();
    site.meet = {"krimfeldweb", "Ørsta IL",        "Vårstemne",
                 "Ørsta",       QDate(2026, 6, 1), QDate(2026, 6, 1)};
    site.day = site.meet.first;
    site.on = true;
    writeBytes(flag, "");
    PageUpload tree;
    tree.remoteFile = site.meet.remoteMeet() + QStringLiteral("/");
    tree.task = [&](RemoteFiles &remote) {
        return Klargjer_for_WEB_visning(remote, progkat.path(), site.meet);
    };
    publisher.publish(tree);

    HoppVindauge plain(athletes(), QStringLiteral("120,125,130 +3"));
    HoppVindauge h(athletes(), QStringLiteral("120,125,130 +3"));
    h.vindauge.settWeb(site);
    if (!plain.opne() || !h.opne())
        qFatal("the windows did not open");
    h.vindauge.publisering()->autoPubliser()->setChecked(true);
    bench::Pair pair;
    QRandomGenerator draw(1234);
    for (int k = 0; k < marks && !h.vindauge.motor().KonkuranseErFerdig(); ++k) {
        const char mark = draw.bounded(100) < 60 ? 'o' : 'x';
        pair.run(
            k, [&] { keyToReady(h, mark); }, [&] { keyToReady(plain, mark); });
        checkOnDisk(h);
        checkOnDisk(plain);
    }
    const QString local = progkat.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/Høyde G-15.html");
    QByteArray last;
    do { // the newest page is written once the local file stays the same a while
        last = readBytes(local);
        QTest::qWait(300);
    } while (last.isEmpty() || readBytes(local) != last);

    std::printf("%lld marks, server stalling 5 s on every reply\n",
                qlonglong(pair.work.wall.ms.size()));
    bench::print("key -> ready, auto publish on vs off", pair);

    QFile::remove(flag); // the stall ends
    QElapsedTimer after;
    after.start();
    const QString remote = root.filePath("krimfeldweb/2026/Ørsta IL/Vårstemne/Høyde G-15.html");
    while ((!QFile::exists(remote) || readBytes(remote) != last) && after.elapsed() < 600000)
        QTest::qWait(20);
    // One round trip of an upload once the server answers at once.
    writeBytes(progkat.filePath("probe.html"), last);
    QElapsedTimer trip;
    trip.start();
    CurlRemoteFiles(FtpTestServer::account(server.port), netDialogs)
        .LastOppFil(progkat.filePath("probe.html"), "probe.html");
    const double roundTrip = trip.nsecsElapsed() / 1e6;
    std::printf("after the stall ended: last mark on the server in %.0f ms (%s); "
                "one upload round trip %.1f ms\n",
                double(after.elapsed()), readBytes(remote) == last ? "page matches" : "NOT MATCHED",
                roundTrip);
    std::printf("uploads still waiting: %d\n", publisher.state().waiting);
    if (argc > 1) // a copy of the published page, to be looked at
        writeBytes(QString::fromLocal8Bit(argv[1]), readBytes(remote));
    publisher.stop(1000);
    return 0;
}
