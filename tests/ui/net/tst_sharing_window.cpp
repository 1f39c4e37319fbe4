/*
 * Drives two main-window fixtures against a real FTP server to test sharing a meet from end to
 * end. The sharing, folder-choice and synchronisation windows are modal and block the click that
 * opens them, so the helpers poll the top-level windows on 5 ms timers and must be armed before
 * that click. The first test walks through administrator log-on, sharing under a four-character
 * code, a client taking and giving back a folder, the administrator's synchronisation, and
 * log-off. The second uses an FTP server scripted to hang on one fetch, to test a cancelled
 * synchronisation and a lock held by another PC. Pictures are saved only when KRIMFELD_SHOTS names
 * a folder.
 */
#include "store/text_file.h"
#include "tools/meet_copy.h"
#include "ui/common/message_dialogs.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/net/club_server.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Saves a picture of the window when KRIMFELD_SHOTS names a folder.
void picture(QWidget *window, const QString &name) {
    // When the variable is unset or empty, nothing is saved and the test runs the same.
    const QString folder = qEnvironmentVariable("KRIMFELD_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// Like naarVist, for a progress window once its work is over ("Lukk").
void naarVistFerdig(const QString &namn, std::function<void(QWidget *)> gjer) {
    // The timer has no parent and deletes itself once it has found the window; if the window never
    // shows, it keeps polling every 5 ms.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, namn, gjer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *lukk = w->findChild<QPushButton *>("Button_Avbryt");
            // The same Button_Avbryt cancels while the work runs and reads "Lukk" only afterwards,
            // so matching on that text keeps the helper from aborting the work by clicking too
            // early.
            if (w->objectName() != namn || !w->isVisible() || !lukk || lukk->text() != "Lukk")
                continue;
            timer->stop();
            timer->deleteLater();
            gjer(w);
            // `gjer` runs before the close click so that it still sees the finished window, e.g.
            // the synchronisation log.
            lukk->click();
            return;
        }
    });
    timer->start();
}

// Once the progress window `namn` shows a step beginning with `steg`, hands it to `gjer`.
void naarSteg(const QString &namn, const QString &steg, std::function<void(QWidget *)> gjer) {
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, namn, steg, gjer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *label = w->findChild<QLabel *>("Label_Steg");
            // A prefix match, so whatever the label shows after the step's opening words does not
            // matter.
            if (w->objectName() != namn || !w->isVisible() || !label ||
                !label->text().startsWith(steg))
                continue;
            timer->stop();
            timer->deleteLater();
            // Unlike naarVistFerdig, the window is left open: `gjer` decides, e.g. by clicking
            // Avbryt to cancel that step.
            gjer(w);
            return;
        }
    });
    timer->start();
}

// Shows the text in the program's own error box, as the user sees it, for a picture.
void messagePicture(const QString &text, const QString &name) {
    // Without pictures the box is not shown at all, since it is modal and would need answering.
    if (qEnvironmentVariable("KRIMFELD_SHOTS").isEmpty())
        return;
    // A zero-delay shot runs inside the modal box's own event loop started by error(); it waits
    // until the box is visible, grabs it and closes it, which lets error() return.
    QTimer::singleShot(0, [name] {
        QWidget *box = QApplication::activeModalWidget();
        QTRY_VERIFY(box && box->isVisible());
        picture(box, name);
        box->close();
    });
    MessageDialogs().error(text);
}

// A start-card folder not yet started, with athletes of two classes.
const QStringList unstarted = {"Stav",
                               "",
                               "Startkorttype=1",
                               "Oppflytting=",
                               "21;Ola;Li;IL Ask;2012;G-14;;;;",
                               "22;Per;Ro;IL Ask;2011;G-15;;;;"};

} // namespace

// Two program windows share a meet through a real FTP server: the administrator logs
// on and shares, a client connects with the code, takes a folder and gives it back, and
// the administrator synchronises with the log shown.
class TstSharingWindow : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    FtpTestServer server;

  private Q_SLOTS:
    // The club account is made once, on the server shared by the test functions; the second test
    // still builds its own hanging server.
    void initTestCase() { startClubServer(server, root.path()); }

    void administratorAndClientShareAMeet() {
        MainWindowFixture admin, client;
        admin.useServer(server.port);
        client.useServer(server.port);
        // Stav G-15 is added unstarted, so the stations differ on its start-order and class
        // buttons below.
        copyFixtureMeet(admin.path(""), "Vårstemne");
        QVERIFY(writeTextLines(admin.path("2026/Vårstemne/Stav G-15.txt"), unstarted).ok());
        admin.open();
        client.open();

        // A wrong password is told and may be typed again; the right one logs on.
        naarVist(QStringLiteral("Form_Log_paa_nett"), [&](QWidget *d) {
            // OK stays disabled until both fields hold text, which is checked after only the user
            // name is typed.
            auto *ok = kontroll<QPushButton>(d, "Button1");
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Brukernavn"), "sekretar");
            QVERIFY(!ok->isEnabled());
            // "Hopp-2025" is not the account's password: the window must stay, say so once and
            // empty the password field before the right one is typed.
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Passord"), "Hopp-2025");
            picture(d, "logon");
            ok->click();
            QVERIFY(d->isVisible());
            QCOMPARE(admin.dialogs.texts(), QStringList{"Feilt brukarnamn eller passord!"});
            QVERIFY(kontroll<QLineEdit>(d, "Edit_Passord")->text().isEmpty());
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Passord"), "Hopp-2026");
            ok->click();
        });
        // This click blocks in the modal log-on window, answered by the handler armed above.
        admin.control<QPushButton>("Button_Koble_til_som_administrator")->click();
        QVERIFY(admin.window->state().sharing.LoggetPaaOK);
        QVERIFY(!admin.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
        QCOMPARE(admin.control<QPushButton>("Button_Koble_fra_nett")->text(),
                 QString("Log av som Administrator"));
        admin.chooseMeet("Vårstemne");
        admin.control<QPushButton>("Button_Bli_administrator_paa_stemne")->click();
        const QString code = admin.control<QLineEdit>("Edit_koblings_kode")->text();
        // On failure the dialog texts say why the meet was not shared.
        QVERIFY2(code.size() == 4, qPrintable(admin.dialogs.texts().join('\n')));
        QVERIFY(admin.control<QPushButton>("Button_Synkroniser_stemne")->isVisible());

        // Choosing the client role turns the OK button into "Koble til" and takes the code instead
        // of a password.
        logOn(client, [&](QWidget *d) {
            kontroll<QRadioButton>(d, "RadioButton_Klient")->click();
            QCOMPARE(kontroll<QPushButton>(d, "Button1")->text(), QString("Koble til"));
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Koblingskode"), code);
        });
        QVERIFY(client.window->state().sharing.Klient_Krimfeld);
        // The client's copy of the shared meet is listed with a leading "~".
        QCOMPARE(client.control<QComboBox>("ComboBox_Stemner")->currentText(),
                 QString("~Vårstemne"));
        QVERIFY(client.control<QPushButton>("Button_Hent_startmappe")->isVisible());
        QVERIFY(!client.control<QPushButton>("Button_Ny_Startmappe")->isVisible());
        // The club names the shared area: it is not offered while a station is logged on.
        for (const MainWindowFixture *station : {&admin, &client})
            QVERIFY(!station->control<QPushButton>("Button_Endre_klubb")->isVisible());
        QCOMPARE(client.control<QLineEdit>("Edit_koblings_kode")->text(), code);

        // "Velg" waits for a choice: Enter on the list takes nothing until one is made.
        naarVist(QStringLiteral("Form_Hent_mapper"), [](QWidget *d) {
            auto *list = kontroll<QListWidget>(d, "ListBox_Mapper");
            auto *velg = kontroll<QPushButton>(d, "Button_Velg");
            QCOMPARE(list->count(), 7);
            QTRY_VERIFY(list->hasFocus());
            QVERIFY(!velg->isEnabled());
            // Return with no current item leaves the window open and Velg disabled; Down makes an
            // item current and enables Velg.
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(d->isVisible());
            QVERIFY(!velg->isEnabled());
            QTest::keyClick(list, Qt::Key_Down);
            QVERIFY(velg->isEnabled());
            list->setCurrentItem(list->findItems("Høyde G-14", Qt::MatchExactly).first());
            velg->click();
        });
        client.control<QPushButton>("Button_Hent_startmappe")->click();
        client.click("ListBox_startmapper", "Høyde G-14");
        QCOMPARE(client.window->state().Aktiv_filnamn, QString("Høyde G-14"));
        picture(client.window.get(), "client");

        // Drawing the order and classing the athletes are the administrator's.
        naarVist(QStringLiteral("Form_Hent_mapper"), [](QWidget *d) {
            auto *list = kontroll<QListWidget>(d, "ListBox_Mapper");
            list->setCurrentItem(list->findItems("Stav G-15", Qt::MatchExactly).first());
            kontroll<QPushButton>(d, "Button_Velg")->click();
        });
        client.control<QPushButton>("Button_Hent_startmappe")->click();
        // Both stations open the unstarted Stav G-15: only the administrator sees the draw and
        // common-class buttons.
        for (MainWindowFixture *station : {&admin, &client}) {
            station->click("ListBox_startmapper", "Stav G-15");
            const bool administrator = station == &admin;
            QCOMPARE(station->control<QPushButton>("Button_Trekk_startrekkefolge")->isVisible(),
                     administrator);
            QCOMPARE(station->control<QPushButton>("Button_Felles_klasse")->isVisible(),
                     administrator);
        }
        // Høyde G-14 is made active again, so it is the folder given back below, leaving Stav G-15
        // as the client's one remaining folder.
        client.click("ListBox_startmapper", "Høyde G-14");

        admin.click("ListBox_startmapper", "Høyde G-14");
        // While the client holds Høyde G-14 the administrator may not write it; Kule G-14, not
        // taken, stays writable.
        QVERIFY(!admin.window->state().SkrivetilgangOK);
        admin.click("ListBox_startmapper", "Kule G-14");
        QVERIFY(admin.window->state().SkrivetilgangOK);

        // The client records a result and gives the folder back.
        const QString taken = client.path("2026/~Vårstemne/Høyde G-14.txt");
        QStringList lines = readTextLines(taken).value;
        // The mark 150 in the fifth line becomes 199, giving the synchronisation a change to carry
        // back to the administrator's file.
        lines[4].replace(";150;", ";199;");
        QVERIFY(writeTextLines(taken, lines).ok());
        client.window->findChild<QAction *>("Avsluttstartkortmappe1")->trigger();
        QCOMPARE(client.control<QListWidget>("ListBox_startmapper")->count(), 1);

        QString log;
        // Armed before the click; the log is read once the progress window shows "Lukk".
        naarVistFerdig(QStringLiteral("Form_Synkroniser"), [&](QWidget *d) {
            log = kontroll<QPlainTextEdit>(d, "Memo_Synkroniser")->toPlainText();
            picture(d, "synchronisation");
        });
        admin.control<QPushButton>("Button_Synkroniser_stemne")->click();
        // The log's columns are padded with spaces, and the padding is compared exactly.
        QVERIFY2(log.contains("Høyde G-14;0;1                 <--------    "
                              "Høyde G-14                     Redigert"),
                 qPrintable(log));
        QVERIFY(
            readTextLines(admin.path("2026/Vårstemne/Høyde G-14.txt")).value[4].contains(";199;"));

        // Logging off: the client is on its own again, the administration ends.
        client.control<QPushButton>("Button_Koble_fra_nett")->click();
        QVERIFY(!client.window->state().sharing.Klient_Krimfeld);
        QVERIFY(client.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
        // The queued answer `true` accepts the question the administrator's log-off puts.
        admin.dialogs.answers = {true};
        admin.control<QPushButton>("Button_Koble_fra_nett")->click();
        QVERIFY(!admin.window->state().sharing.LoggetPaaOK);
        for (const MainWindowFixture *station : {&admin, &client})
            QVERIFY(station->control<QPushButton>("Button_Endre_klubb")->isVisible());
        // The server's meet list keeps one line for the meet: its name, the code and 0.
        QCOMPARE(readTextLines(root.filePath("Krimfeld/IL Test/StemneInfo.txt")).value,
                 QStringList{"Vårstemne;" + code + ";0"});
    }

    // "Avbryt" while a synchronisation waits on the server: the message says the user
    // stopped it and what stands, and the lock is gone, so a client takes a folder at
    // once. A lock another PC holds is waited for, named by that PC, and left alone.
    void aCancelledSynchronisationLeavesNoLock() {
        QTemporaryDir area;
        FtpTestServer hanging; // never answers the fetch of one folder while told to
        // The handler script keeps the RETR command unanswered for a file ending in "Høyde
        // G-14.txt" while a file "heng" exists in the server root (sys.argv[1]); every other fetch
        // goes through.
        QVERIFY(hanging.start(area.path(), {}, QStringLiteral("elradfmwMT"),
                              QStringLiteral("import os\n"
                                             "class Hanging(handler):\n"
                                             "    def ftp_RETR(self, file):\n"
                                             "        if file.endswith('Høyde G-14.txt') and "
                                             "os.path.exists(sys.argv[1] + '/heng'):\n"
                                             "            return\n"
                                             "        return super().ftp_RETR(file)\n"
                                             "handler = Hanging\n")));
        // The club account is made by hand here, as startClubServer does for the shared server.
        QVERIFY(QDir().mkpath(area.filePath("Krimfeld/IL Test")));
        QVERIFY(writeTextLines(area.filePath("Krimfeld/IL Test/info.txt"),
                               {"sekretar", "Hopp-2026", ""})
                    .ok());
        MainWindowFixture admin, client;
        admin.useServer(hanging.port);
        client.useServer(hanging.port);
        copyFixtureMeet(admin.path(""), "Vårstemne");
        admin.open();
        client.open();
        logOnAsAdministrator(admin);
        admin.chooseMeet("Vårstemne");
        admin.control<QPushButton>("Button_Bli_administrator_paa_stemne")->click();
        const QString code = admin.control<QLineEdit>("Edit_koblings_kode")->text();
        QVERIFY(code.size() == 4);
        logOn(client, [&](QWidget *d) {
            kontroll<QRadioButton>(d, "RadioButton_Klient")->click();
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Koblingskode"), code);
        });
        // Arms the folder-choice handler before the blocking click, picking `folder` by exact
        // text.
        const auto take = [&](const QString &folder) {
            naarVist(QStringLiteral("Form_Hent_mapper"), [folder](QWidget *d) {
                auto *list = kontroll<QListWidget>(d, "ListBox_Mapper");
                list->setCurrentItem(list->findItems(folder, Qt::MatchExactly).first());
                kontroll<QPushButton>(d, "Button_Velg")->click();
            });
            client.control<QPushButton>("Button_Hent_startmappe")->click();
        };
        take("Høyde G-14");
        // The synchronisation's lock lives in the club folder under the code with ".laas"; it must
        // be gone after a cancel.
        const QString lock = area.filePath("Krimfeld/IL Test/" + code + ".laas");
        // Kept to prove the cancelled synchronisation leaves the local file byte for byte as it
        // was.
        const QByteArray before = readBytes(admin.path("2026/Vårstemne/Høyde G-14.txt"));

        // With the flag file present, the fetch of Høyde G-14 hangs, so the synchronisation stops
        // at exactly the step cancelled below.
        writeBytes(area.filePath("heng"), "");
        naarSteg(QStringLiteral("Form_Synkroniser"), QStringLiteral("Hentar startmappa Høyde G-14"),
                 [](QWidget *w) { kontroll<QPushButton>(w, "Button_Avbryt")->click(); });
        naarVistFerdig(QStringLiteral("Form_Synkroniser"),
                       [](QWidget *d) { picture(d, "synchronisation-cancelled"); });
        admin.control<QPushButton>("Button_Synkroniser_stemne")->click();
        // The first dialog text is the cancellation message; it must name the step and say the
        // local files are unchanged.
        const QString told = admin.dialogs.texts().value(0);
        QVERIFY2(told.startsWith("Du avbraut under steget «Hentar startmappa Høyde G-14».\n"
                                 "Synkroniseringa blei ikkje fullført. Filene på denne maskina "
                                 "er som før"),
                 qPrintable(told));
        messagePicture(told, "synchronisation-cancelled-message");
        QVERIFY(!QFileInfo::exists(lock));
        QCOMPARE(readBytes(admin.path("2026/Vårstemne/Høyde G-14.txt")), before);
        // With the flag gone fetches answer again; the client taking Kule G-14 without any message
        // shows the lock is no longer in the way.
        QFile::remove(area.filePath("heng"));
        take("Kule G-14");
        QCOMPARE(client.dialogs.texts(), QStringList());
        // The server's list for the code records the taken folder as "Kule G-14;1;1".
        QVERIFY(readTextLines(area.filePath("Krimfeld/IL Test/" + code + ".txt"))
                    .value.contains("Kule G-14;1;1"));

        // Another PC's lock: the wait names that PC and when it took the lock.
        const QString holder = QStringLiteral("Sekretariat-PC-0badc0de_20260605-101500");
        // The lock is a folder holding a subfolder named after its holder; the wait message shows
        // that name's PC part, «Sekretariat-PC», and its time as kl. 10.15.
        QVERIFY(QDir().mkpath(lock + "/" + holder));
        naarSteg(QStringLiteral("Form_Synkroniser"),
                 QStringLiteral("Ventar på PC-en «Sekretariat-PC», som tok til å endre den same "
                                "lista kl. 10.15"),
                 [](QWidget *w) {
                     picture(w, "synchronisation-waits-for-lock");
                     kontroll<QPushButton>(w, "Button_Avbryt")->click();
                 });
        // An empty handler still closes the progress window with "Lukk" once the cancel has taken
        // effect.
        naarVistFerdig(QStringLiteral("Form_Synkroniser"), [](QWidget *) {});
        admin.control<QPushButton>("Button_Synkroniser_stemne")->click();
        // Index 1, since the message of the first cancellation is still at index 0.
        QVERIFY2(
            admin.dialogs.texts().value(1).startsWith("Du avbraut medan stasjonen venta på tur.\n"),
            qPrintable(admin.dialogs.texts().join('\n')));
        // The other PC's lock is left standing after the cancel.
        QVERIFY(QFileInfo::exists(lock + "/" + holder));
    }
};

// QTEST_MAIN runs initTestCase first, then each private slot in the order declared.
QTEST_MAIN(TstSharingWindow)
#include "tst_sharing_window.moc"
