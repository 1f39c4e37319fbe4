// The running window publishing its pages to a real FTP server, driven from the main
// window: "WEB - Publiser" puts the start list up, every heat and the final go up as soon
// as their times are taken in, and the meet's folder list names each page once.
#include "net/ftp_test_server.h"
#include "net/running_pages.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/main_window/meet_info_dialog.h"
#include "ui/running/running_publishing.h"
#include "ui/running/running_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace {

// Season best of start number n, all different.
QString aarsbeste(int n) {
    return QStringLiteral("8.%1").arg(10 + n * 7);
}

// Time of start number n in the heats (the final is 0.3 s faster).
QString tid(const QString &stnr, bool finale) {
    return QStringLiteral("8.%1").arg(20 + stnr.toInt() * 13 % 60 - (finale ? 10 : 0));
}

// Types the times of the chosen heat (or the final) on its cards and takes them in.
void skrivRunde(TForm_StartkortMappe_Lop *w, bool finale) {
    bool vist = false;
    iKortvindauge(
        "Form_Registrere_resultat_Lop",
        [finale](Kortskriving &k) {
            k.skrivHeat([finale](const QString &stnr) { return tid(stnr, finale); }, "+08");
        },
        vist);
    kontroll<QPushButton>(w, finale ? "Button_Registrere_Runde_2" : "Button_Registrere_Runde_1")
        ->click();
    QVERIFY(vist);
}

} // namespace

class TstRunningPublishing : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    FtpTestServer server;

    QString onServer(const QString &name) const {
        const QString file = root.filePath("krimfeldweb/2026/IL Test/Vårstemne/" + name);
        return QFile::exists(file) ? QString::fromUtf8(readBytes(file)) : QString();
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!FtpTestServer::python().isEmpty(), "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
        QVERIFY(server.start(root.path()));
    }

    void heatsAndFinalGoUpAsTheyAreTyped() {
        MainWindowFixture f;
        f.useServer(server.port);
        QDir().mkpath(f.path("2026/Vår"));
        writeBytes(f.path("2026/Vår/Rapport.ini"),
                   cp1252("Vår\r\nÅs\r\n05.06.2026\r\nIL Test\r\n\r\nJ\r\n\r\n\r\nJ\r\nN\r\n"
                          "J\r\nIL Test\r\nVårstemne\r\nJ\r\n"));
        QVERIFY(Lagre_mappe(
                    Lopsmappe::ny("60 meter", "G-15", 8, [](int k) { return aarsbeste(k + 1); }),
                    f.path("2026/Vår/60 meter G-15.txt"))
                    .ok());
        f.openOn("Vår");
        // The meet's part of the web tree is made when its information window closes.
        f.whenShown<TForm_Info_Nytt_stemne>("Form_Info_Nytt_stemne", [](auto *d) {
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        f.control<QAction>("Endre_stevneinfo")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(onServer("index.html").contains("<!-- Slutt -->"), 15000);

        opneLopsmappe(f, "60 meter G-15", [&](TForm_StartkortMappe_Lop *w) {
            auto *publisering = w->findChild<RunningPublishing *>();
            QVERIFY(publisering);
            const WebSite site = publisering->forsok()->site();
            QVERIFY(site.usable());
            const EventPage side{"60 meter G-15", "60 meter", QString(),
                                 site.meet.folderListHeader(site.day), false};
            const auto forsok = [&] {
                return runningHeatsPage(side, w->motor().tabell(), false, f.clock).join("\r\n") +
                       "\r\n";
            };
            const auto finale = [&] {
                return runningFinalPage(side, w->motor().tabell(), f.clock).join("\r\n") + "\r\n";
            };

            kontroll<QSpinBox>(w, "SpinEdit_antal_i_heatet")->setValue(4);
            auto *oppsett = kontroll<QComboBox>(w, "ComboBox_Heatoppsett");
            oppsett->setCurrentIndex(ForsoksheatFinale);
            Q_EMIT oppsett->activated(ForsoksheatFinale);
            kontroll<QPushButton>(w, "Button_Seeding_av_heat")->click();
            QCOMPARE(w->motor().heatliste().size(), 2);

            // The start list, by the button (after the network test).
            kontroll<QPushButton>(w, "Button_Publiser_Runde_1")->click();
            QTRY_COMPARE_WITH_TIMEOUT(onServer("60 meter G-15.html"), forsok(), 15000);
            QVERIFY(onServer("60 meter G-15.html").contains("Fornamn1 Etternamn1"));

            // Each heat as soon as it is taken in.
            for (int heat = 1; heat <= 2; ++heat) {
                kontroll<QListWidget>(w, "ListBox_heat_runde1")->setCurrentRow(heat - 1);
                skrivRunde(w, false);
                QTRY_COMPARE_WITH_TIMEOUT(onServer("60 meter G-15.html"), forsok(), 15000);
            }
            const QString heats = onServer("60 meter G-15.html");
            for (int n = 1; n <= 8; ++n)
                QVERIFY2(heats.contains(tid(QString::number(n), false)), qPrintable(heats));

            kontroll<QPushButton>(w, "Button_Opprett_Andre_runde")->click();
            skrivRunde(w, true);
            QVERIFY(w->motor().Finalerunde_Ferdig());
            QTRY_COMPARE_WITH_TIMEOUT(onServer("60 meter G-15-Finale.html"), finale(), 15000);
            QTRY_VERIFY(
                kontroll<QLabel>(w, "StatusBar_Publisering")->text().startsWith("Publisert "));
        });
        const QString list = onServer("index.html");
        QCOMPARE(list.count("<a href='./60 meter G-15.html'>"), 1);
        QCOMPARE(list.count("<a href='./60 meter G-15-Finale.html'>"), 1);
        QVERIFY(f.dialogs.texts().isEmpty());
    }
};

QTEST_MAIN(TstRunningPublishing)
#include "tst_running_publishing.moc"
