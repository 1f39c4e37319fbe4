#include "ui/main_window/list_drops.h"
#include "ui/main_window/main_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// The main window keeps saying what to do next after the first meet is made, and
// keeps offering what can be done.
namespace {

const char *registerFile = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n3;Ola;Lie;IL A;2013;G\r\n";
const char *kule = "Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n";

// What the hint above the folder's athletes says once the window has settled; empty
// while it is hidden.
QString hint(const MainWindowFixture &f) {
    QApplication::processEvents();
    auto *label = f.window->findChild<QLabel *>(QStringLiteral("Label_Neste_steg"));
    if (!label)
        return QStringLiteral("(no hint)");
    return label->isVisible() ? label->text() : QString();
}

} // namespace

class TstMainWindowGuidance : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A new meet: make a folder; a new folder: put athletes in it; then nothing.
    void theHintLeadsFromMeetToAthletes() {
        MainWindowFixture f;
        f.makeMeet(QString::fromUtf8("Vår"), "05.06.2026");
        writeBytes(f.path(QString::fromUtf8("2026/Vår/utoverliste.csv")), cp1252(registerFile));
        f.openOn(QString::fromUtf8("Vår"));
        QVERIFY2(hint(f).contains(QString::fromUtf8("«Lage nye startkortmapper» (Alt+M)")),
                 qPrintable(hint(f)));

        f.control<QPushButton>("Button_Ny_Startmappe")->click();
        QCOMPARE(hint(f), QString()); // the panel says what to do
        QTest::keyClicks(f.control<QLineEdit>("Edit_Ny_Startmappe"), "Kule G13");
        f.control<QRadioButton>("RadioButton_Lengde_Kast")->click();
        auto *events = f.control<QComboBox>("ComboBox_Horisontale_hopp");
        events->setCurrentIndex(events->findText("Kule"));
        f.control<QPushButton>("Button_OK_Ny_Startmappe")->click();
        QVERIFY2(hint(f).startsWith(QString::fromUtf8("Dra utøvarar frå utøvarlista")),
                 qPrintable(hint(f)));

        auto *registerList = f.control<QTreeWidget>("ListView_Deltaktar_arkiv");
        registerList->topLevelItem(0)->setSelected(true);
        QVERIFY(dropAthletes(f.control<QTreeWidget>("ListView_Utover_i_Startmapper"),
                             "ListView_Deltaktar_arkiv", -1));
        QCOMPARE(hint(f), QString());
        QVERIFY(f.control<QPushButton>("Button_Vis_startkortmappe")->isEnabled());
    }

    // After a restart the meet worked on is chosen again, with its folders; a meet
    // deleted meanwhile is not.
    void theLastMeetIsChosenAgainAfterARestart() {
        MainWindowFixture f;
        f.makeMeet(QString::fromUtf8("Vår"), "05.06.2026");
        f.makeMeet(QStringLiteral("Haust"), "05.09.2026");
        writeBytes(f.path(QString::fromUtf8("2026/Vår/Kule.txt")), kule);
        f.openOn(QString::fromUtf8("Vår"));
        f.window.reset();
        f.open();
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->currentText(), QString::fromUtf8("Vår"));
        QCOMPARE(f.window->state().meet, QString::fromUtf8("Vår"));
        QVERIFY(f.control<QListWidget>("ListBox_startmapper")->isVisible());
        QCOMPARE(f.control<QListWidget>("ListBox_startmapper")->item(0)->text(), QString("Kule"));
        f.window.reset();
        QDir(f.path(QString::fromUtf8("2026/Vår"))).removeRecursively();
        f.open();
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->currentIndex(), -1);
    }

    // A meet of several days: choose a day first.
    void theHintAsksForADayAndAFolder() {
        MainWindowFixture f;
        f.makeMeet("Lang", "05.06.2026/06.06.2026");
        QDir().mkpath(f.path("2026/Lang/05-06"));
        QDir().mkpath(f.path("2026/Lang/06-06"));
        writeBytes(f.path("2026/Lang/06-06/Kule.txt"), kule);
        f.openOn("Lang");
        QVERIFY2(hint(f).startsWith(QString::fromUtf8("Vel ein dag")), qPrintable(hint(f)));
        f.click("ListBox_Dato", QString::fromUtf8("Lørdag 06/06"));
        QCOMPARE(hint(f), QString()); // a day with folders: the list says the rest
    }

    // Deleting the last folder of one day leaves the participant list of the whole
    // meet offered, on that day and on the next day chosen.
    void theParticipantListStaysOfferedAcrossDays() {
        MainWindowFixture f;
        f.makeMeet("Lang", "05.06.2026/06.06.2026");
        QDir().mkpath(f.path("2026/Lang/05-06"));
        QDir().mkpath(f.path("2026/Lang/06-06"));
        writeBytes(f.path("2026/Lang/05-06/Spyd.txt"), "Spyd\r\n\r\nStartkorttype=2\r\n"
                                                       "Noterevind=0\r\n");
        writeBytes(f.path("2026/Lang/06-06/Kule.txt"), kule);
        f.openOn("Lang");
        auto *deltakarliste = f.control<QPushButton>("Button_Skriv_ut_deltakerliste");
        f.click("ListBox_Dato", "Fredag 05/06");
        f.click("ListBox_startmapper", "Spyd");
        f.control<QAction>("Slette_startkortmappe")->trigger();
        QVERIFY(!QFile::exists(f.path("2026/Lang/05-06/Spyd.txt")));
        QVERIFY(deltakarliste->isEnabled());
        f.click("ListBox_Dato", QString::fromUtf8("Lørdag 06/06"));
        QVERIFY(deltakarliste->isEnabled());
        QVERIFY(f.control<QPushButton>("Button_Skriv_ut_startliste")->isEnabled());
    }
};

QTEST_MAIN(TstMainWindowGuidance)
#include "tst_main_window_guidance.moc"
