// "Resultat på stadionnettet": the server starts on the address and port chosen, the
// window shows the address and its QR code, a busy port is told in Norwegian, and the
// sheet for the notice board prints the address and the code.
#include "admin/main_state.h"
#include "net/local_server/qr_code.h"
#include "reports/print/pdf_output.h"
#include "tools/fakes.h"
#include "tools/pdf.h"
#include "ui/net/stadium_server_window.h"
#include "ui/net/stadium_sheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A port nobody listens on just now.
quint16 freePort() {
    // Port 0 makes the system pick a port. The probe is destroyed on return, which closes the port
    // again so the window can bind to it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Sends one HTTP/1.1 GET with Connection: close and collects bytes until nothing more arrives for
// 3 s. It returns empty when no connection is made within 3 s, and the stop test relies on that.
QByteArray get(quint16 port, const QByteArray &path) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000))
        return {};
    socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(3000))
        answer += socket.readAll();
    return answer;
}

} // namespace

class TestStadiumServerWindow : public QObject {
    Q_OBJECT

    QTemporaryDir progkat;
    // Reset in init before each test slot so settings from one window never reach the next;
    // Progkat points into the temporary directory, which lives as long as the test object.
    MainState state;
    ScriptedDialogs dialogs;

    // Looks a child widget up by object name; it returns null when no child has that name.
    template <class W> W *child(QWidget &w, const char *name) {
        return w.findChild<W *>(QString::fromLatin1(name));
    }

  private Q_SLOTS:
    void init() {
        state = {};
        state.Progkat = progkat.path();
    }

    void startsOnTheChosenAddressAndStops() {
        StadiumServerWindow window(state, dialogs, nullptr);
        auto *address = child<QComboBox>(window, "AddressChoice");
        auto *start = child<QPushButton>(window, "StartStopButton");
        auto *status = child<QLabel>(window, "StatusLabel");
        // Defaults before any start: all interfaces, port 8080, the stopped status text, and
        // printing disabled while no address exists.
        QCOMPARE(address->currentData().toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(child<QSpinBox>(window, "PortBox")->value(), 8080);
        QCOMPARE(status->text(), QStringLiteral("Serveren er stoppa."));
        QVERIFY(!child<QPushButton>(window, "PrintSheetButton")->isEnabled());

        // Loopback on a probed free port keeps the test off the default 8080 and off other
        // machines.
        address->setCurrentIndex(address->findData(QStringLiteral("127.0.0.1")));
        const quint16 port = freePort();
        child<QSpinBox>(window, "PortBox")->setValue(port);
        start->click();
        // Starting is waited for with QTRY, but stopping is checked at once after the second
        // click, so stop takes effect before click returns.
        QTRY_COMPARE(start->text(), QStringLiteral("Stopp serveren"));
        QTRY_VERIFY(!window.adresse().isEmpty());
        QCOMPARE(window.adresse(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
        QCOMPARE(child<QLabel>(window, "AddressLabel")->text(), window.adresse());
        QCOMPARE(status->text(),
                 QStringLiteral("Serveren lyttar på 127.0.0.1, port %1.").arg(port));
        QVERIFY(!child<QLabel>(window, "QrLabel")->pixmap().isNull());
        QVERIFY(!address->isEnabled());
        // A real HTTP request to the root path must answer 200 while the server runs.
        QVERIFY(get(port, "/").startsWith("HTTP/1.1 200"));

        start->click();
        QCOMPARE(start->text(), QStringLiteral("Start serveren"));
        QVERIFY(window.adresse().isEmpty());
        QVERIFY(child<QLabel>(window, "QrLabel")->pixmap().isNull());
        // Once stopped, the connection fails within 3 s and get returns an empty answer.
        QVERIFY(get(port, "/").isEmpty());
    }

    void aBusyPortIsToldAndNothingRuns() {
        // This listener stays open during the whole slot, so the window's attempt on the same
        // loopback port finds it busy.
        QTcpServer busy;
        QVERIFY(busy.listen(QHostAddress::LocalHost, 0));
        StadiumServerWindow window(state, dialogs, nullptr);
        auto *address = child<QComboBox>(window, "AddressChoice");
        address->setCurrentIndex(address->findData(QStringLiteral("127.0.0.1")));
        child<QSpinBox>(window, "PortBox")->setValue(busy.serverPort());
        child<QPushButton>(window, "StartStopButton")->click();
        // Only the start of the message is compared, so the text after the address and port may
        // vary.
        QTRY_VERIFY(child<QLabel>(window, "StatusLabel")
                        ->text()
                        .startsWith(QStringLiteral("Kunne ikkje starte resultatserveren på "
                                                   "127.0.0.1, port %1")
                                        .arg(busy.serverPort())));
        QCOMPARE(child<QPushButton>(window, "StartStopButton")->text(),
                 QStringLiteral("Start serveren"));
        QVERIFY(window.adresse().isEmpty());
    }

    // The sheet is one A4 page with the address in words and the code drawn in boxes.
    void noticeSheetHoldsTheAddressAndTheCode() {
        const QString address = QStringLiteral("http://192.168.1.20:8080/");
        const QrCode code = qrCode(address);
        // 21 is the side of the smallest QR symbol, so a smaller size means no real code was made.
        QVERIFY(code.size >= 21);
        const Utskrift::Document sheet = stadiumSheet(QStringLiteral("Vårstemne"), address, code);
        const QString pdf = progkat.filePath(QStringLiteral("oppslag.pdf"));
        QVERIFY(Utskrift::skrivPdf(sheet, pdf).ok());
        QCOMPARE(pdfPages(pdf), 1);
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(address) && text.contains(QStringLiteral("Vårstemne")) &&
                     text.contains(QStringLiteral("Følg resultata på mobilen")),
                 qPrintable(text));
        int dark = 0;
        for (bool module : code.dark)
            dark += module;
        int drawn = 0;
        // Each black box counts as its width divided by its height, so a run of dark modules drawn
        // as one box counts its full length: a box 3 units wide and 1 high adds 3. The sum must
        // equal the dark modules counted in the code.
        for (const Utskrift::Band &band : sheet.records)
            for (const Utskrift::Box &box : band.boxes)
                if (box.background == Qt::black)
                    drawn += qRound(box.rect.width() / box.rect.height());
        QCOMPARE(drawn, dark);
    }
};

QTEST_MAIN(TestStadiumServerWindow)
#include "tst_stadium_server_window.moc"
