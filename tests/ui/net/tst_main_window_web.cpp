// The main window's web picture and label against a real FTP server: shown while the chosen
// meet's web display is on and the network answers, the site editor opened from them only
// by a station logged on as administrator, and the log-on of the meet-information window
// showing the administrator's controls at once.
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/main_window/meet_info_dialog.h"
#include "ui/net/club_server.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace {

// A meet "Vår" of 5 June 2026 with web display on or off; with it on, its web names are
// "IL Test"/"Vårstemne" and web mode is set.
void makeWebMeet(const MainWindowFixture &f, bool webDisplay) {
    QDir().mkpath(f.path("2026/Vår"));
    writeBytes(f.path("2026/Vår/Rapport.ini"),
               cp1252("Vår\r\nÅs\r\n05.06.2026\r\nIL Test\r\n\r\nJ\r\n\r\n\r\nJ\r\nN\r\n") +
                   (webDisplay ? cp1252("J\r\nIL Test\r\nVårstemne\r\nJ\r\n")
                               : cp1252("N\r\n\r\n\r\nN\r\n")));
}

// Closes the site editor whenever it shows, after `check`, until the watch goes; counts
// how often it showed.
struct EditorWatch {
    QTimer timer;
    int opened = 0;
    std::function<void(QWidget *)> check = [](QWidget *) {};

    EditorWatch() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *editor = QApplication::activeModalWidget();
            if (!editor || editor->objectName() != "Form_WEB_Browser" || !editor->isVisible())
                return;
            ++opened;
            check(editor);
            editor->close();
        });
        timer.start();
    }
};

} // namespace

class TstMainWindowWeb : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    FtpTestServer server;

    // A port where nothing answers any more.
    static quint16 deadPort() {
        FtpTestServer gone;
        if (!gone.startMute())
            qFatal("no mute server");
        return gone.port;
    }

  private Q_SLOTS:
    void initTestCase() { startClubServer(server, root.path()); }

    void linkShowsWhileWebDisplayIsOnAndTheNetworkAnswers_data() {
        QTest::addColumn<bool>("webDisplay");
        QTest::addColumn<bool>("network");
        QTest::newRow("on, network") << true << true;
        QTest::newRow("on, no network") << true << false;
        QTest::newRow("off") << false << true;
    }

    void linkShowsWhileWebDisplayIsOnAndTheNetworkAnswers() {
        QFETCH(bool, webDisplay);
        QFETCH(bool, network);
        MainWindowFixture f;
        f.useServer(network ? server.port : deadPort());
        makeWebMeet(f, webDisplay);
        f.makeMeet("Haust", "05.09.2026");
        f.open();
        auto *link = f.control<QWidget>("Panel_WEB_visning");
        QVERIFY(!link->isVisible());
        f.chooseMeet("Vår");
        if (webDisplay && network) {
            QTRY_VERIFY(link->isVisible());
            QVERIFY(f.control<QLabel>("Image_WEB_mode")->isVisible());
            QCOMPARE(f.control<QLabel>("Label_WEB_visning")->text(),
                     QString("Atomatisk WEB-visning"));
        } else if (webDisplay) {
            // said in the status line, not in a box that comes late and takes a click
            QTRY_VERIFY_WITH_TIMEOUT(f.statusLine().startsWith("Du har ikkje nettilgang. "), 15000);
            QVERIFY2(f.statusLine().contains("FTP-tenaren"), qPrintable(f.statusLine()));
        }
        QCOMPARE(link->isVisible(), webDisplay && network);
        // Another meet without web display: gone at once, and an answer still on its way
        // for the first meet does not bring it back.
        f.chooseMeet("Haust");
        QVERIFY(!link->isVisible());
        QCOMPARE(f.statusLine(), QString());
        f.chooseMeet("Vår");
        f.chooseMeet("Haust");
        QTest::qWait(300);
        QVERIFY(!link->isVisible());
        QCOMPARE(f.statusLine(), QString());
        QCOMPARE(f.dialogs.texts(), QStringList());
    }

    // Before log-on a click on the picture or the label does nothing; logged on, the label
    // is a blue, underlined link with a hand pointer, and a click or Enter opens the meet's
    // published page in the site editor; logged off it is plain again.
    void onlyAnAdministratorOpensTheSiteEditor() {
        MainWindowFixture f;
        f.useServer(server.port);
        makeWebMeet(f, true);
        const QString page = root.filePath("krimfeldweb/2026/IL Test/Vårstemne/index.html");
        QDir().mkpath(QFileInfo(page).path());
        writeBytes(page, "<html><body><h1>Vårstemne på Ås</h1></body></html>");
        f.openOn("Vår");
        auto *image = f.control<QLabel>("Image_WEB_mode");
        auto *label = f.control<QLabel>("Label_WEB_visning");
        QTRY_VERIFY(label->isVisible());

        EditorWatch watch;
        QTest::mouseClick(image, Qt::LeftButton);
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(watch.opened, 0);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);

        logOnAsAdministrator(f);
        QCOMPARE(label->text(), QString("Rediger WEB-side"));
        QVERIFY(label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        watch.check = [](QWidget *editor) {
            QCOMPARE(kontroll<QLineEdit>(editor, "Edit1")->text(),
                     QString("ftp://127.0.0.1/krimfeldweb/2026/IL Test/Vårstemne/index.html"));
            QVERIFY(kontroll<QTextBrowser>(editor, "WebBrowser1")
                        ->toPlainText()
                        .contains("Vårstemne på Ås"));
        };
        QTest::mouseClick(image, Qt::LeftButton);
        QCOMPARE(watch.opened, 1);
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        QCOMPARE(watch.opened, 2);

        f.control<QPushButton>("Button_Koble_fra_nett")->click();
        QVERIFY(!f.window->state().sharing.LoggetPaaOK);
        QCOMPARE(label->text(), QString("Atomatisk WEB-visning"));
        QVERIFY(!label->font().underline());
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(watch.opened, 2);
        QVERIFY(f.dialogs.texts().isEmpty());
    }

    // Switching web display on in the meet-information window logs the station on: the
    // main window shows the administrator's controls while the window is still open; once
    // it closes the meet's tree is on the server and the link is shown for editing.
    void webLogOnShowsTheAdministratorControls() {
        MainWindowFixture f;
        f.useServer(server.port);
        makeWebMeet(f, false);
        f.openOn("Vår");
        QVERIFY(f.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
        QVERIFY(f.control<QCheckBox>("CheckBox_Tidlegare_aar")->isVisible());
        QVERIFY(!f.control<QPushButton>("Button_Koble_fra_nett")->isVisible());
        bool shown = false;
        f.whenShown<TForm_Info_Nytt_stemne>("Form_Info_Nytt_stemne", [&](auto *d) {
            naarVist(QStringLiteral("Form_log_paa_WEB_visning"), [](QWidget *logOn) {
                QTest::keyClicks(kontroll<QLineEdit>(logOn, "Edit_Brukarnamn"), "sekretar");
                QTest::keyClicks(kontroll<QLineEdit>(logOn, "Edit_Passord"), "Hopp-2026");
                kontroll<QPushButton>(logOn, "Button1")->click();
            });
            kontroll<QCheckBox>(d, "CheckBox_WEB_visning")->click();
            QVERIFY(kontroll<QCheckBox>(d, "CheckBox_WEB_visning")->isChecked());
            auto *logOff = f.control<QPushButton>("Button_Koble_fra_nett");
            QVERIFY(logOff->isVisible());
            QCOMPARE(logOff->text(), QString("Log av som Administrator"));
            QVERIFY(!f.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
            QVERIFY(!f.control<QCheckBox>("CheckBox_Tidlegare_aar")->isVisible());
            QVERIFY(f.control<QPushButton>("Button_Bli_administrator_paa_stemne")->isVisible());
            QVERIFY(!f.control<QPushButton>("Button_Synkroniser_stemne")->isVisible());
            shown = true;
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        f.control<QAction>("Endre_stevneinfo")->trigger();
        QVERIFY(shown);
        QVERIFY(f.window->state().sharing.LoggetPaaOK);
        QTRY_VERIFY(QFile::exists(root.filePath("krimfeldweb/2026/IL Test/Vår/index.html")));
        auto *label = f.control<QLabel>("Label_WEB_visning");
        QTRY_VERIFY(label->isVisible());
        QCOMPARE(label->text(), QString("Rediger WEB-side"));
        QVERIFY(f.dialogs.texts().isEmpty());
    }
};

QTEST_MAIN(TstMainWindowWeb)
#include "tst_main_window_web.moc"
