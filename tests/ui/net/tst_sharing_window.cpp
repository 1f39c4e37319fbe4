#include "store/text_file.h"
#include "tools/meet_copy.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/net/club_server.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Saves a picture of the window when KRIMFELD_SHOTS names a folder.
void picture(QWidget *window, const QString &name) {
    const QString folder = qEnvironmentVariable("KRIMFELD_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Like naarVist, for a progress window once its work is over ("Lukk").
void naarVistFerdig(const QString &namn, std::function<void(QWidget *)> gjer) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, namn, gjer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *lukk = w->findChild<QPushButton *>("Button_Avbryt");
            if (w->objectName() != namn || !w->isVisible() || !lukk || lukk->text() != "Lukk")
                continue;
            timer->stop();
            timer->deleteLater();
            gjer(w);
            lukk->click();
            return;
        }
    });
    timer->start();
}

} // namespace

// Two program windows share a meet through a real FTP server: the administrator logs
// on and shares, a client connects with the code, takes a folder and gives it back, and
// the administrator synchronises with the log shown.
class TstSharingWindow : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    FtpTestServer server;

  private Q_SLOTS:
    void initTestCase() { startClubServer(server, root.path()); }

    void administratorAndClientShareAMeet() {
        MainWindowFixture admin, client;
        admin.useServer(server.port);
        client.useServer(server.port);
        copyFixtureMeet(admin.path(""), "Vårstemne");
        admin.open();
        client.open();

        // A wrong password is told and may be typed again; the right one logs on.
        naarVist(QStringLiteral("Form_Log_paa_nett"), [&](QWidget *d) {
            auto *ok = kontroll<QPushButton>(d, "Button1");
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Brukernavn"), "sekretar");
            QVERIFY(!ok->isEnabled());
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Passord"), "Hopp-2025");
            picture(d, "logon");
            ok->click();
            QVERIFY(d->isVisible());
            QCOMPARE(admin.dialogs.texts(), QStringList{"Feilt brukarnamn eller passord!"});
            QVERIFY(kontroll<QLineEdit>(d, "Edit_Passord")->text().isEmpty());
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Passord"), "Hopp-2026");
            ok->click();
        });
        admin.control<QPushButton>("Button_Koble_til_som_administrator")->click();
        QVERIFY(admin.window->state().sharing.LoggetPaaOK);
        QVERIFY(!admin.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
        QCOMPARE(admin.control<QPushButton>("Button_Koble_fra_nett")->text(),
                 QString("Log av som Administrator"));
        admin.chooseMeet("Vårstemne");
        admin.control<QPushButton>("Button_Bli_administrator_paa_stemne")->click();
        const QString code = admin.control<QLineEdit>("Edit_koblings_kode")->text();
        QVERIFY2(code.size() == 4, qPrintable(admin.dialogs.texts().join('\n')));
        QVERIFY(admin.control<QPushButton>("Button_Synkroniser_stemne")->isVisible());

        logOn(client, [&](QWidget *d) {
            kontroll<QRadioButton>(d, "RadioButton_Klient")->click();
            QCOMPARE(kontroll<QPushButton>(d, "Button1")->text(), QString("Koble til"));
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Koblingskode"), code);
        });
        QVERIFY(client.window->state().sharing.Klient_Krimfeld);
        QCOMPARE(client.control<QComboBox>("ComboBox_Stemner")->currentText(),
                 QString("~Vårstemne"));
        QVERIFY(client.control<QPushButton>("Button_Hent_startmappe")->isVisible());
        QVERIFY(!client.control<QPushButton>("Button_Ny_Startmappe")->isVisible());
        // The club names the shared area: it is not offered while a station is logged on.
        for (const MainWindowFixture *station : {&admin, &client})
            QVERIFY(!station->control<QPushButton>("Button_Endre_klubb")->isVisible());
        QCOMPARE(client.control<QLineEdit>("Edit_koblings_kode")->text(), code);

        naarVist(QStringLiteral("Form_Hent_mapper"), [](QWidget *d) {
            auto *list = kontroll<QListWidget>(d, "ListBox_Mapper");
            QCOMPARE(list->count(), 6);
            list->setCurrentItem(list->findItems("Høyde G-14", Qt::MatchExactly).first());
            kontroll<QPushButton>(d, "Button_Velg")->click();
        });
        client.control<QPushButton>("Button_Hent_startmappe")->click();
        client.click("ListBox_startmapper", "Høyde G-14");
        QCOMPARE(client.window->state().Aktiv_filnamn, QString("Høyde G-14"));
        picture(client.window.get(), "client");

        admin.click("ListBox_startmapper", "Høyde G-14");
        QVERIFY(!admin.window->state().SkrivetilgangOK);
        admin.click("ListBox_startmapper", "Kule G-14");
        QVERIFY(admin.window->state().SkrivetilgangOK);

        // The client records a result and gives the folder back.
        const QString taken = client.path("2026/~Vårstemne/Høyde G-14.txt");
        QStringList lines = readTextLines(taken).value;
        lines[4].replace(";150;", ";199;");
        QVERIFY(writeTextLines(taken, lines).ok());
        client.window->findChild<QAction *>("Avsluttstartkortmappe1")->trigger();
        QCOMPARE(client.control<QListWidget>("ListBox_startmapper")->count(), 0);

        QString log;
        naarVistFerdig(QStringLiteral("Form_Synkroniser"), [&](QWidget *d) {
            log = kontroll<QPlainTextEdit>(d, "Memo_Synkroniser")->toPlainText();
            picture(d, "synchronisation");
        });
        admin.control<QPushButton>("Button_Synkroniser_stemne")->click();
        QVERIFY2(log.contains("Høyde G-14;0;1                 <--------    "
                              "Høyde G-14                     Redigert"),
                 qPrintable(log));
        QVERIFY(
            readTextLines(admin.path("2026/Vårstemne/Høyde G-14.txt")).value[4].contains(";199;"));

        // Logging off: the client is on its own again, the administration ends.
        client.control<QPushButton>("Button_Koble_fra_nett")->click();
        QVERIFY(!client.window->state().sharing.Klient_Krimfeld);
        QVERIFY(client.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
        admin.dialogs.answers = {true};
        admin.control<QPushButton>("Button_Koble_fra_nett")->click();
        QVERIFY(!admin.window->state().sharing.LoggetPaaOK);
        for (const MainWindowFixture *station : {&admin, &client})
            QVERIFY(station->control<QPushButton>("Button_Endre_klubb")->isVisible());
        QCOMPARE(readTextLines(root.filePath("Krimfeld/IL Test/StemneInfo.txt")).value,
                 QStringList{"Vårstemne;" + code + ";0"});
    }
};

QTEST_MAIN(TstSharingWindow)
#include "tst_sharing_window.moc"
