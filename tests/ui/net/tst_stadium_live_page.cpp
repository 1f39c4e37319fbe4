// The live page of a high-jump folder in a real browser: marks typed in the window show
// on the page, each within moments of its key; the time from the key to the mark seen
// in the browser is measured (and printed, never asserted).
#include "net/local_server/live_results.h"
#include "net/local_server/local_server.h"
#include "net/web_publishing.h"
#include "tools/browser/headless_chromium.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUrl>

#include <algorithm>

namespace {

// The number of updates the page has had, then a promise of the "siste resultat" line
// once it has had more.
QString afterUpdate(int seen) {
    return QStringLiteral("new Promise(r=>{const d=document.documentElement;"
                          "const f=()=>{if(+(d.dataset.oppdatert||0)>%1)"
                          "r(document.getElementById('siste').textContent);};"
                          "new MutationObserver(f).observe(d,{attributes:true});f();})")
        .arg(seen);
}

int updates(HeadlessChromium &browser) {
    return browser.evaluate(QStringLiteral("+(document.documentElement.dataset.oppdatert||0)"))
        .toInt();
}

} // namespace

class TestStadiumLivePage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void marksTypedShowOnTheLivePage() {
        HoppVindauge h({{QStringLiteral("Åse"), QStringLiteral("Årnes"), QStringLiteral("G-15"),
                         QStringLiteral("120()")},
                        {QStringLiteral("<b>Ola</b>"), QStringLiteral("Bø & Sønn"),
                         QStringLiteral("G-15"), QStringLiteral("120()")}},
                       QStringLiteral("120,125,130 +3"));
        LocalServer server;
        QSignalSpy started(&server, &LocalServer::started);
        server.setDay(QStringLiteral("Vårstemne"), {h.fil});
        server.start(QStringLiteral("127.0.0.1"), 0, {});
        QVERIFY(started.wait(10000));
        const quint16 port = started.first().first().value<quint16>();
        WebSite site;
        site.live = &server;
        h.vindauge.settWeb(site);
        QVERIFY(h.opne());

        HeadlessChromium browser;
        QVERIFY(browser.ready());
        const QString page =
            QStringLiteral("http://127.0.0.1:%1/live/").arg(port) +
            QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Høyde G-15")));
        QVERIFY(browser.open(page));
        QTRY_VERIFY_WITH_TIMEOUT(updates(browser) >= 1, 10000); // the socket is open

        QList<qint64> times;
        const QString keys = QStringLiteral("oxoxxoxxx");
        for (QChar key : keys) {
            const Folder before = h.paaDisk();
            const int id = browser.evaluateLater(afterUpdate(updates(browser)), true);
            QElapsedTimer clock;
            clock.start();
            h.tast(key);
            const QString expected = QStringLiteral("Siste resultat: ") +
                                     newestMark(QStringLiteral("Høyde"), before, h.paaDisk());
            QTRY_VERIFY_WITH_TIMEOUT(browser.finished(id), 5000);
            times << clock.elapsed();
            const QString shown = browser.answer(id)[QStringLiteral("result")]
                                      .toObject()[QStringLiteral("result")]
                                      .toObject()[QStringLiteral("value")]
                                      .toString();
            QCOMPARE(shown, expected);
        }
        // The page is the web page of the folder: every height and name as typed.
        const QString text =
            browser.evaluate(QStringLiteral("document.getElementById('innhald').innerText"))
                .toString();
        QVERIFY2(text.contains(QStringLiteral("<b>Ola</b> Bø & Sønn")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("1,25")) && text.contains(QStringLiteral("1,30")));
        std::sort(times.begin(), times.end());
        qInfo("key -> mark seen in the browser: median %lld ms, slowest %lld ms (%lld keys)",
              times.at(times.size() / 2), times.last(), qint64(times.size()));
    }
};

QTEST_MAIN(TestStadiumLivePage)
#include "tst_stadium_live_page.moc"
