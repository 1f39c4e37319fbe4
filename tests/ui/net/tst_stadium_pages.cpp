// The phone start page, an athlete's page and the big screen in a real browser, at a
// phone's viewport (390 x 844) and a big screen's (1920 x 1080); each is saved as a
// screenshot in screenshots/ beside the test.
#include "net/local_server/local_server.h"
#include "net/web_publishing.h"
#include "tools/browser/headless_chromium.h"
#include "ui/card_windows/vertical/vertical_window_fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QUrl>

namespace {

// Returns the screenshots folder beside the test executable and creates it on every call; mkpath
// also succeeds when the folder already exists, so each screenshot can call this first without any
// setup.
QString shots() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

// Rows cycle through both 16-name lists by the same index, so row i is first[i] with last[i]: row
// 0 is Åse Årnes, row 2 Ingrid Nordmann, row 3 Sofie Haugen. With more than 16 rows the pairs
// would repeat. Every row gets class J-13 and the same "120()" field.
QList<QStringList> jumpers(int count) {
    static const QStringList first = {"Åse",   "Kari",  "Ingrid", "Sofie", "Nora", "Emma",
                                      "Ella",  "Maja",  "Olivia", "Leah",  "Sara", "Frida",
                                      "Hedda", "Tiril", "Marte",  "Vilde"};
    static const QStringList last = {"Årnes",   "Bø",   "Nordmann", "Haugen", "Lie",   "Dahl",
                                     "Solberg", "Moen", "Strand",   "Berg",   "Lunde", "Eide",
                                     "Aas",     "Holm", "Vik",      "Sandvik"};
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i)
        rows << QStringList{first.at(i % first.size()), last.at(i % last.size()),
                            QStringLiteral("J-13"), QStringLiteral("120()")};
    return rows;
}

// A long-jump folder with athlete 1 of the high jump among finished results.
void writeLongJump(const QString &file) {
    // Athlete 1 is Åse Årnes, the same number and name as the first high-jump row, so the athlete
    // page /utovar/1 can list both events; the start page is expected to show this folder as
    // ferdig and the athlete page to show 4,12.
    Folder f = mappeMed({QStringLiteral("Lengde"), {}, LengdeKort, {}, false, 0, 6, 0}, {});
    f.athletes << TDeltakar::fromFields({"1", "Åse", "Årnes", "IL Krim", "2013", "J-13", "1",
                                         "4,12", "4,12()x()3,98()", ""})
               << TDeltakar::fromFields({"30", "Live", "Øyen", "Ås IL", "2013", "J-13", "2", "3,87",
                                         "3,87()x()x()", ""});
    skrivMappe(f, file);
}

void writeNotStarted(const QString &file) {
    // The only athlete has empty placing and result fields, and the start page is expected to show
    // this folder as "ikkje starta".
    Folder f = mappeMed({QStringLiteral("60 meter"), {}, LopsKort, {}, false, 1, 6, 0}, {});
    f.athletes << TDeltakar::fromFields(
        {"31", "Jonas", "Lie", "IL Krim", "2012", "G-14", "", "", "", ""});
    skrivMappe(f, file);
}

} // namespace

class TestStadiumPages : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void phonePagesAndBigScreen() {
        HoppVindauge h(jumpers(16), QStringLiteral("120,125,130 +3"), QStringLiteral("Høyde J-13"));
        // Both extra folders are written into the high-jump folder's directory, with file names
        // that give the start page the titles "Lengde J-13" and "60 meter G-14".
        const QString longJump = h.dir.filePath(QStringLiteral("Lengde J-13.txt"));
        const QString sprint = h.dir.filePath(QStringLiteral("60 meter G-14.txt"));
        writeLongJump(longJump);
        writeNotStarted(sprint);
        LocalServer server;
        QSignalSpy started(&server, &LocalServer::started);
        // The server serves exactly these three folders under the day name, which the phone page
        // shows as its heading.
        server.setDay(QStringLiteral("Vårstemne 2026"), {h.fil, longJump, sprint});
        // Port 0 lets the system choose a free port; the started signal carries the real port as
        // its first argument, read from its first emission.
        server.start(QStringLiteral("127.0.0.1"), 0, {});
        QVERIFY(started.wait(10000));
        const QString base =
            QStringLiteral("http://127.0.0.1:%1").arg(started.first().first().value<quint16>());
        WebSite site;
        site.live = &server;
        // The window is tied to the server through settWeb before opne, so marks typed once the
        // folder is open reach the live pages.
        h.vindauge.settWeb(site);
        QVERIFY(h.opne());
        // The test expects the three keys o, x, o to leave the third row, Ingrid Nordmann, with
        // the newest mark. The key o typed later is expected to move it to the fourth row, Sofie
        // Haugen.
        h.tast(QStringLiteral("oxo"));

        HeadlessChromium phone({390, 844}, true);
        QVERIFY(phone.ready());
        QVERIFY(phone.open(base + QStringLiteral("/")));
        QString text = phone.evaluate(QStringLiteral("document.body.innerText")).toString();
        for (const char *expected :
             {"Vårstemne 2026", "Øvingar i dag", "Høyde J-13", "pågår", "Lengde J-13", "ferdig",
              "60 meter G-14", "ikkje starta", "Siste resultat: Høyde: Ingrid Nordmann"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        // Nothing is wider than the phone.
        QCOMPARE(phone.evaluate(QStringLiteral("document.documentElement.scrollWidth")).toInt(),
                 390);
        QVERIFY(phone.screenshot(shots() + QStringLiteral("/stadium_phone.png")));

        // The search word is lower case and percent-encoded, and it must still find "1 Åse Årnes",
        // so the search ignores case and handles non-ASCII letters.
        QVERIFY(phone.open(base + QStringLiteral("/?sok=") +
                           QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("årnes")))));
        text = phone.evaluate(QStringLiteral("document.body.innerText")).toString();
        QVERIFY2(text.contains(QStringLiteral("1 Åse Årnes")), qPrintable(text));
        QVERIFY(phone.open(base + QStringLiteral("/utovar/1")));
        text = phone.evaluate(QStringLiteral("document.body.innerText")).toString();
        QVERIFY2(text.contains(QStringLiteral("Høyde J-13")) &&
                     text.contains(QStringLiteral("Lengde J-13")) &&
                     text.contains(QStringLiteral("4,12")),
                 qPrintable(text));
        QVERIFY(phone.screenshot(shots() + QStringLiteral("/stadium_athlete.png")));

        HeadlessChromium screen({1920, 1080});
        QVERIFY(screen.ready());
        QVERIFY(screen.open(base + QStringLiteral("/storskjerm")));
        // The data-oppdatert counter reaches 1 only after the first live update, so the page text
        // is read after the list has been filled rather than from an empty page.
        QTRY_VERIFY_WITH_TIMEOUT(
            screen.evaluate(QStringLiteral("+(document.documentElement.dataset.oppdatert||0)"))
                    .toInt() >= 1,
            10000);
        text = screen.evaluate(QStringLiteral("document.body.innerText")).toString();
        // The big screen shows the running high jump but leaves out the finished long jump.
        QVERIFY2(text.contains(QStringLiteral("Høyde")) &&
                     text.contains(QStringLiteral("Åse Årnes")) &&
                     !text.contains(QStringLiteral("Lengde J-13")),
                 qPrintable(text));
        QVERIFY(screen.screenshot(shots() + QStringLiteral("/stadium_bigscreen.png")));
        // The list is longer than the screen, so it scrolls by itself.
        QTRY_VERIFY_WITH_TIMEOUT(
            screen.evaluate(QStringLiteral("document.getElementById('rulle').scrollTop")).toInt() >
                0,
            10000);
        // A new mark reaches the big screen without a reload.
        h.tast(QStringLiteral("o"));
        // No reload happens between the key and this check, so the 'siste' element can only change
        // through a live update. Polling stops once the fourth row's name appears, or fails after
        // 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(screen
                                     .evaluate(QStringLiteral("document.getElementById('siste')"
                                                              ".textContent"))
                                     .toString()
                                     .contains(QStringLiteral("Sofie Haugen")),
                                 10000);
    }
};

QTEST_MAIN(TestStadiumPages)
#include "tst_stadium_pages.moc"
