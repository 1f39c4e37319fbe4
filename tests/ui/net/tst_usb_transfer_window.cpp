/*
 * Tests the main window's USB transfer commands: which folder-menu items and which button show for
 * each role, meet option and finished state, the message when there is not exactly one stick,
 * cancelling a send to a silent FTP server, and the full round trip. UsbStation wraps the
 * main-window fixture with temporary drives and a log-on state, both handed to TUsbOverforing in
 * openWith before a meet is chosen. Helpers change meet files on disk before the window opens.
 * Dialogs are answered by naarVist callbacks registered before the action that shows them.
 */
#include "net/ftp_test_server.h"
#include "store/folder_file.h"
#include "tools/meet_copy.h"
#include "tools/temporary_drives.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/net/usb_transfer.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// The meet option "USB-distribusjon over nett:" is line 10 of Rapport.ini.
void setUsbOption(const QString &meetFolder, bool on) {
    // Splitting on '\n' leaves each line's '\r', so joining on '\n' keeps the file's CRLF endings.
    const QString path = QDir(meetFolder).filePath("Rapport.ini");
    QList<QByteArray> lines = readBytes(path).split('\n');
    // Short files are padded with lines holding only "\r" up to 14 lines, so index 9 exists: a
    // 5-line file gets 9 added lines.
    while (lines.size() < 14)
        lines << "\r";
    // Index 9 is the tenth line; J turns the option on, N turns it off.
    lines[9] = on ? "J\r" : "N\r";
    writeBytes(path, lines.join('\n'));
}

// Overwrites the program settings so FTP goes to the local test server with its fixed user and
// password, without TLS. The club name becomes part of the backup path checked later.
void writeSettings(const QString &progkat, quint16 port) {
    writeBytes(QDir(progkat).filePath("krimfeld.ini"),
               QStringLiteral("KlubbNamn=Ås IL\r\nFtpVert=127.0.0.1\r\nFtpPort=%1\r\n"
                              "FtpBrukar=%2\r\nFtpPassord=%3\r\nFtpTLS=N\r\n")
                   .arg(port)
                   .arg(FtpTestServer::user, FtpTestServer::password)
                   .toLatin1());
}

// Every athlete of the folder file gets a result, as the stick's station records them;
// or the last one is still competing.
void recordResults(const QString &folderFile, bool all = true) {
    Result<Folder> folder = Les_inn_mappe(folderFile);
    // At least two athletes are needed so that one result is still left when the last one is
    // cleared.
    QVERIFY(folder.value.athletes.size() >= 2);
    for (int i = 0; i < folder.value.athletes.size(); ++i) {
        // Placings count from 1 and results fall by one per athlete: 150 for the first, 149 for
        // the second.
        folder.value.athletes[i].Plassering = QString::number(i + 1);
        folder.value.athletes[i].Resultat = QString::number(150 - i);
    }
    // Only the last athlete's result is emptied and its placing stays; the tests treat that folder
    // as not finished.
    if (!all)
        folder.value.athletes.last().Resultat.clear();
    // Saves in place, so the window opens the changed file.
    QVERIFY(Lagre_mappe(folder.value, folderFile).ok());
}

// A main window whose USB commands see the given drives and log-on state.
struct UsbStation : MainWindowFixture {
    TemporaryDrives drives;
    // The lambda returns this field by value on each call, so changes made after openWith are
    // still seen.
    Paalogging paalogging;

    // open comes first because TUsbOverforing only exists once the window does; drives and log-on
    // are handed over before chooseMeet.
    void openWith(const QString &meet) {
        open();
        TUsbOverforing *usb = window->findChild<TUsbOverforing *>("UsbOverforing");
        QVERIFY(usb);
        usb->brukDrev(drives);
        usb->brukPaalogging([this] { return paalogging; });
        chooseMeet(meet);
    }

    QMenu *folderMenu() const { return control<QMenu>("PopupMenu_Startmapper"); }
    QAction *item(const char *name) const { return control<QAction>(name); }

    // The menu's items as it pops up now.
    void prepareMenu() const { Q_EMIT folderMenu()->aboutToShow(); }
};

} // namespace

class TstUsbTransferWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Who sees which USB command: the secretariat (administrator) copies and fetches, a
    // station that is not logged on sends a finished folder; none without the meet option.
    void commandsShowByRoleOptionAndFolder_data() {
        // Three inputs set the role and the meet option, one sets whether the folder is finished,
        // and the last three give the expected visibility of copy, send and fetch.
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<bool>("klient");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("kopier");
        QTest::addColumn<bool>("lastOpp");
        QTest::addColumn<bool>("lastNed");
        // The administrator sees copy and fetch whether or not the folder is finished. A station
        // with neither flag sees send only for a finished folder. The client sees nothing. Without
        // the option nobody sees anything.
        QTest::newRow("administrator") << true << false << true << false << true << false << true;
        QTest::newRow("administrator, finished folder")
            << true << false << true << true << true << false << true;
        QTest::newRow("administrator without the option")
            << true << false << false << true << false << false << false;
        QTest::newRow("stick station, finished folder")
            << false << false << true << true << false << true << false;
        QTest::newRow("stick station, folder not finished")
            << false << false << true << false << false << false << false;
        QTest::newRow("stick station without the option")
            << false << false << false << true << false << false << false;
        QTest::newRow("client, finished folder")
            << false << true << true << true << false << false << false;
    }
    void commandsShowByRoleOptionAndFolder() {
        QFETCH(bool, administrator);
        QFETCH(bool, klient);
        QFETCH(bool, usb);
        QFETCH(bool, finished);
        UsbStation station;
        const QString meet = copyFixtureMeet(station.progkat.path(), "Vårstemne");
        setUsbOption(meet, usb);
        // With finished false, the last athlete is left without a result.
        recordResults(QDir(meet).filePath("Høyde J-13.txt"), finished);
        // The brace order must follow Paalogging's field order: administrator first, then klient.
        station.paalogging = {administrator, klient};
        station.openWith("Vårstemne");
        station.click("ListBox_startmapper", "Høyde J-13");
        // Emitting aboutToShow runs the menu's update without opening it, so visibility matches
        // the chosen folder.
        station.prepareMenu();
        QTEST(station.item("KopierstartkortmappetilUSB1")->isVisible(), "kopier");
        QTEST(station.item("LasteoppstartmappefrUSB1")->isVisible(), "lastOpp");
        QTEST(station.control<QPushButton>("Button_USB_auto_oppdatering")->isVisible(), "lastNed");
        // The items sit with the folder's own commands, above the comment item.
        const QList<QAction *> items = station.folderMenu()->actions();
        // Exactly one action lies between the send item and the comment item.
        QCOMPARE(items.indexOf(station.item("LasteoppstartmappefrUSB1")) + 2,
                 items.indexOf(station.item("Legg_inn_kommentar")));
    }

    void withoutOneStickToCopyToTheUserIsTold_data() {
        QTest::addColumn<int>("sticks");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << 0 << "Sett inn USB-pinnen du skal kopiera til";
        QTest::newRow("two") << 2 << "2 USB-pinner å kopiere til";
    }
    void withoutOneStickToCopyToTheUserIsTold() {
        QFETCH(int, sticks);
        QFETCH(QString, message);
        UsbStation station;
        setUsbOption(copyFixtureMeet(station.progkat.path(), "Vårstemne"), true);
        // Each insert adds one more drive with the label PINNE.
        for (int i = 0; i < sticks; ++i)
            station.drives.insert("PINNE");
        station.paalogging.administrator = true;
        station.openWith("Vårstemne");
        station.click("ListBox_startmapper", "Høyde J-13");
        // Cleared so that only the dialogs from this trigger are compared.
        station.dialogs.shown.clear();
        station.item("KopierstartkortmappetilUSB1")->trigger();
        // Exactly one dialog, of the information kind, with the expected text.
        QCOMPARE(station.dialogs.texts(), QStringList{message});
        QCOMPARE(station.dialogs.shown.first().kind, ScriptedDialogs::Information);
    }

    // A server that never answers: the window keeps running, shows the step under way, and
    // "Avbryt" ends the wait with the message for a station without network.
    void sendingCanBeCancelledWhileTheServerIsSilent() {
        FtpTestServer mute;
        // The FTP test server runs on Python, so the test fails with this message when Python is
        // not found.
        QVERIFY2(!FtpTestServer::python().isEmpty(),
                 "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
        QVERIFY(mute.startMute());
        UsbStation station;
        const QString meet = copyFixtureMeet(station.progkat.path(), "Vårstemne");
        setUsbOption(meet, true);
        recordResults(QDir(meet).filePath("Høyde J-13.txt"));
        writeSettings(station.progkat.path(), mute.port);
        station.openWith("Vårstemne");
        station.click("ListBox_startmapper", "Høyde J-13");
        QString step;
        // The callback runs while the progress form is shown during the trigger. It waits for the
        // network-check step and clicks Avbryt, copying the label into step because a failed QTRY
        // inside the lambda only leaves the lambda.
        naarVist("Form_Framdrift", [&](QWidget *progress) {
            QTRY_COMPARE(kontroll<QLabel>(progress, "Label_Steg")->text(),
                         QStringLiteral("Sjekkar nettilgangen ..."));
            step = kontroll<QLabel>(progress, "Label_Steg")->text();
            QTest::mouseClick(kontroll<QPushButton>(progress, "Button_Avbryt"), Qt::LeftButton);
        });
        station.dialogs.shown.clear();
        // The callback has run by the time trigger returns, because the next line reads step.
        station.item("LasteoppstartmappefrUSB1")->trigger();
        QCOMPARE(step, QStringLiteral("Sjekkar nettilgangen ..."));
        QCOMPARE(station.dialogs.texts(),
                 QStringList{"Du har ikkje nettilgangen! Startmappa vil ikkje bli lasta opp på "
                             "nettet!"});
    }

    // The whole road: the secretariat copies a folder to a stick through the copy dialog;
    // the stick's station (its own program directory on the stick) records the results and
    // sends the finished folder to the backup area; the secretariat fetches it.
    void folderGoesByStickAndComesBackOverTheNet() {
        QTemporaryDir serverRoot;
        FtpTestServer server;
        QVERIFY2(!FtpTestServer::python().isEmpty(),
                 "the Debian package python3-pyftpdlib is missing: scripts/setup installs it");
        // The server serves the temporary directory, so uploaded files can be read back from disk.
        QVERIFY(server.start(serverRoot.path()));

        UsbStation secretariat;
        const QString meet = copyFixtureMeet(secretariat.progkat.path(), "Vårstemne");
        setUsbOption(meet, true);
        writeSettings(secretariat.progkat.path(), server.port);
        // insert returns the stick's root path; the label KRIMFELD shows up in the copy dialog's
        // caption.
        const QString stick = secretariat.drives.insert("KRIMFELD");
        secretariat.paalogging.administrator = true;
        secretariat.openWith("Vårstemne");
        // The administrator sees the fetch button as soon as the meet is open, before any folder
        // is chosen.
        QVERIFY(secretariat.control<QPushButton>("Button_USB_auto_oppdatering")->isVisible());
        secretariat.click("ListBox_startmapper", "Høyde J-13");
        QString caption, from, to;
        bool untickedFirst = false;
        // The dialog's state is recorded before anything is changed. A screenshot is saved only
        // when KRIMFELD_USB_SHOT is set. Then overwrite is ticked and OK is pressed.
        naarVist("Form_Lagre_USB", [&](QWidget *dialog) {
            caption = dialog->windowTitle();
            from = kontroll<QLabel>(dialog, "Label_Fra_mappe")->text();
            to = kontroll<QLabel>(dialog, "Label_Til_mappe")->text();
            untickedFirst =
                !kontroll<QCheckBox>(dialog, "CheckBox_Overskrive_Rapport")->isChecked();
            if (!qEnvironmentVariableIsEmpty("KRIMFELD_USB_SHOT"))
                dialog->grab().save(qEnvironmentVariable("KRIMFELD_USB_SHOT"));
            kontroll<QCheckBox>(dialog, "CheckBox_Overskrive_Rapport")->setChecked(true);
            QTest::mouseClick(kontroll<QPushButton>(dialog, "Button_OK"), Qt::LeftButton);
        });
        secretariat.dialogs.shown.clear();
        secretariat.item("KopierstartkortmappetilUSB1")->trigger();
        // The caption is the stick's label, two spaces, then its native path in parentheses.
        QCOMPARE(caption, QStringLiteral("KRIMFELD  (%1)").arg(QDir::toNativeSeparators(stick)));
        QCOMPARE(from, QDir::toNativeSeparators(QDir(meet).filePath("Høyde J-13.txt")));
        const QString onStick = QDir(stick).filePath("2026/Vårstemne/Høyde J-13.txt");
        QCOMPARE(to, QDir::toNativeSeparators(onStick));
        // The overwrite box starts unticked the first time the dialog opens.
        QVERIFY(untickedFirst);
        QCOMPARE(secretariat.dialogs.texts(),
                 QStringList{"Startmappa \"Høyde J-13\" er kopiert til " + caption + "."});
        // The copy on the stick is byte for byte the meet's file.
        QCOMPARE(readBytes(onStick), readBytes(QDir(meet).filePath("Høyde J-13.txt")));
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // Copying also puts this executable on the stick, so the stick can run as a station of its
        // own.
        QVERIFY(QFileInfo(QDir(stick).filePath(program)).isExecutable());

        // The dialog keeps its ticks for the next copy.
        bool stillTicked = false;
        // The second dialog shows the box still ticked, and Avbryt closes it without copying.
        naarVist("Form_Lagre_USB", [&](QWidget *dialog) {
            stillTicked = kontroll<QCheckBox>(dialog, "CheckBox_Overskrive_Rapport")->isChecked();
            QTest::mouseClick(kontroll<QPushButton>(dialog, "Button_Avbryt"), Qt::LeftButton);
        });
        secretariat.item("KopierstartkortmappetilUSB1")->trigger();
        QVERIFY(stillTicked);

        // The stick's station: not logged on, its program directory the stick.
        recordResults(onStick);
        UsbStation field;
        // The fixture's window is replaced with one whose program directory is the stick; the
        // fixture's clock, dialogs and random source are passed in, so messages land in
        // field.dialogs.
        field.window =
            std::make_unique<TForm_Krimfeld>(stick, field.clock, field.dialogs, field.random);
        field.window->show();
        TUsbOverforing *usb = field.window->findChild<TUsbOverforing *>("UsbOverforing");
        // An empty log-on, neither administrator nor client, is the stick-station role that may
        // send a finished folder.
        usb->brukPaalogging([] { return Paalogging{}; });
        field.chooseMeet("Vårstemne");
        field.click("ListBox_startmapper", "Høyde J-13");
        field.prepareMenu();
        QVERIFY(field.item("LasteoppstartmappefrUSB1")->isVisible());
        field.dialogs.shown.clear();
        field.item("LasteoppstartmappefrUSB1")->trigger();
        QCOMPARE(field.dialogs.texts(),
                 QStringList{"Startmappa \"Høyde J-13\" er lasta opp på nettet."});
        // The backup path is KrimfeldBackup, then the club name from the settings, then the year
        // and meet folders on the stick, then the folder file.
        QCOMPARE(
            readBytes(serverRoot.filePath("KrimfeldBackup/Ås IL/2026/Vårstemne/Høyde J-13.txt")),
            readBytes(onStick));

        // Back at the secretariat.
        secretariat.dialogs.shown.clear();
        QTest::mouseClick(secretariat.control<QPushButton>("Button_USB_auto_oppdatering"),
                          Qt::LeftButton);
        // The message counts the fetched folders and lists their names, one per line.
        QCOMPARE(secretariat.dialogs.texts(),
                 QStringList{"Henta 1 startmappe(r) frå nettet:\nHøyde J-13"});
        QCOMPARE(readBytes(QDir(meet).filePath("Høyde J-13.txt")), readBytes(onStick));
        secretariat.click("ListBox_startmapper", "Høyde J-13");
        // With every athlete given a result, the fetched folder counts as finished.
        QVERIFY(secretariat.window->state().OvelseFerdig());
    }
};

QTEST_MAIN(TstUsbTransferWindow)
#include "tst_usb_transfer_window.moc"
