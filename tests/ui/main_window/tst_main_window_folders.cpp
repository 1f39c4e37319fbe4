/*
 * Tests the main window's panel for new start-card folders, run through MainWindowFixture. Each
 * test lays out a meet on disk, opens the window and fills the panel with fillPanel. It then
 * checks the exact cp1252 bytes written, which of the panel and the folder list is visible, the
 * window state and which buttons are enabled. The data-driven slots pair a _data slot with the
 * slot of the same name, and QFETCH reads the row's columns in declaration order. Every test
 * builds its own fixture, so no files or window state carry over between tests.
 */
#include "ui/main_window/main_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// groupButtons and eventLists share one index: group 0, 1 or 2 picks a radio button and the combo
// box that clicking it shows. fillPanel depends on this pairing.
const char *groupButtons[] = {"RadioButton_Hoyde_Stav", "RadioButton_Lengde_Kast",
                              "RadioButton_Lop"};
const char *eventLists[] = {"ComboBox_Vertikale_hopp", "ComboBox_Horisontale_hopp", "ComboBox_Lop"};

// Header of an empty type-1 card: event name, an empty comment line, then the key lines. The merge
// test also uses it as the prefix of source files and of the expected merged file.
const QByteArray hoydeHeader = "Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n";

// Fills the new-folder panel as a user would: name, group, event, free text.
void fillPanel(MainWindowFixture &f, const QString &name, int group, const QString &event,
               const QString &freeText = {}) {
    // Opening the panel swaps it with the folder list, so the list must be hidden while the panel
    // is up.
    f.control<QPushButton>("Button_Ny_Startmappe")->click();
    QVERIFY(f.control<QWidget>("Panel_Ny_Startmappe")->isVisible());
    QVERIFY(!f.control<QListWidget>("ListBox_startmapper")->isVisible());
    QTest::keyClicks(f.control<QLineEdit>("Edit_Ny_Startmappe"), name);
    // group indexes both three-entry arrays, so only 0 to 2 are used here.
    f.control<QRadioButton>(groupButtons[group])->click();
    auto *events = f.control<QComboBox>(eventLists[group]);
    QVERIFY(events->isVisible());
    // MatchExactly keeps an event such as "Lengde" from matching a longer entry that begins with
    // the same text.
    events->setCurrentIndex(events->findText(event, Qt::MatchExactly));
    // Only the "Andre løpsøvelser" cases pass free text. The Edit_Anna_lop field is filled only
    // then.
    if (!freeText.isEmpty())
        QTest::keyClicks(f.control<QLineEdit>("Edit_Anna_lop"), freeText);
}

} // namespace

// Creating and merging start-card folders, and what choosing a folder offers.
class TstMainWindowFolders : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // outdoor is passed to makeMeet. The two Lengde rows differ only in that flag and give
    // Noterevind=1 outside and Noterevind=0 inside. Kule gives Noterevind=0 even outdoors.
    void createsAFolderOfEveryCardType_data() {
        QTest::addColumn<bool>("outdoor");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("høyde") << true << 0 << "Høyde"
                               << "" << cp1252(hoydeHeader);
        QTest::newRow("lengde ute")
            << true << 1 << "Lengde"
            << "" << cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n");
        QTest::newRow("lengde inne")
            << false << 1 << "Lengde"
            << "" << cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n");
        QTest::newRow("tresteg ute")
            << true << 1 << "Tresteg"
            << "" << cp1252("Tresteg\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n");
        QTest::newRow("kule ute") << true << 1 << "Kule"
                                  << ""
                                  << cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n");
        // A hurdles event gives card type 3 and a heat line with 8 lanes in place of Noterevind.
        QTest::newRow("60 meter hekk") << true << 2 << "60 meter hekk"
                                       << ""
                                       << cp1252("60 meter hekk\r\n\r\nStartkorttype=3\r\n"
                                                 "Heatoppsett=0;Antalbanar=8;Finaleuttak=0\r\n");
        // With free text, "Stafett 4x100" and not the chosen event becomes the first line of the
        // file, on a type-4 card.
        QTest::newRow("andre løpsøvelser")
            << true << 2 << "Andre løpsøvelser"
            << "Stafett 4x100"
            << cp1252("Stafett 4x100\r\n\r\nStartkorttype=4\r\nNoterevind=0\r\n");
    }

    void createsAFolderOfEveryCardType() {
        QFETCH(bool, outdoor);
        QFETCH(int, group);
        QFETCH(QString, event);
        QFETCH(QString, freeText);
        QFETCH(QByteArray, bytes);
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026", outdoor);
        f.openOn("Vår");
        // All rows use the name "Mappe 1", so the file is always 2026/Vår/Mappe 1.txt. The year
        // folder comes from the meet date 05.06.2026.
        fillPanel(f, "Mappe 1", group, event, freeText);
        auto *ok = f.control<QPushButton>("Button_OK_Ny_Startmappe");
        // Name, group and event are all set, so OK must already be enabled.
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(readBytes(f.path("2026/Vår/Mappe 1.txt")), bytes);
        // After OK the panel and the folder list swap back, and the new folder becomes both the
        // current item and Aktiv_Startmappe.
        QVERIFY(!f.control<QWidget>("Panel_Ny_Startmappe")->isVisible());
        auto *folders = f.control<QListWidget>("ListBox_startmapper");
        QVERIFY(folders->isVisible());
        QCOMPARE(folders->currentItem()->text(), QString("Mappe 1"));
        QCOMPARE(f.window->state().Aktiv_Startmappe, f.path("2026/Vår/Mappe 1.txt"));
        // The event label shows the free text when there is some, and otherwise the chosen event.
        QCOMPARE(f.control<QLabel>("Edit_ovelse")->text(), freeText.isEmpty() ? event : freeText);
        QVERIFY(f.control<QTreeWidget>("ListView_Utover_i_Startmapper")->isEnabled());
        // The new folder holds no athletes, so it cannot be shown yet, while the result list can
        // already be made.
        QVERIFY(!f.control<QPushButton>("Button_Vis_startkortmappe")->isEnabled());
        QVERIFY(f.control<QPushButton>("Button_Lag_resultatliste")->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void aMeetOfSeveralDaysGetsTheFolderInTheChosenDay() {
        MainWindowFixture f;
        // A slash between two dates makes a two-day meet. Its folders live in day subfolders named
        // dd-mm.
        f.makeMeet("Lang", "05.06.2026/06.06.2026");
        QDir().mkpath(f.path("2026/Lang/05-06"));
        QDir().mkpath(f.path("2026/Lang/06-06"));
        writeBytes(f.path("2026/Lang/06-06/Kule.txt"),
                   cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"));
        f.openOn("Lang");
        // Choosing "Lørdag 06/06" makes the new folder go into 06-06 and not into the 05-06
        // folder.
        f.click("ListBox_Dato", "Lørdag 06/06");
        fillPanel(f, "Stav", 0, "Stav");
        // The day list is hidden while the panel is open and comes back after OK.
        QVERIFY(!f.control<QListWidget>("ListBox_Dato")->isVisible());
        f.control<QPushButton>("Button_OK_Ny_Startmappe")->click();
        QCOMPARE(readBytes(f.path("2026/Lang/06-06/Stav.txt")),
                 cp1252("Stav\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"));
        QVERIFY(f.control<QListWidget>("ListBox_Dato")->isVisible());
        auto *folders = f.control<QListWidget>("ListBox_startmapper");
        // Only the new folder is selected, not the existing Kule in the same day.
        QCOMPARE(folders->selectedItems().size(), 1);
        QCOMPARE(folders->selectedItems().first()->text(), QString("Stav"));
        QCOMPARE(f.window->state().Aktiv_Startmappe, f.path("2026/Lang/06-06/Stav.txt"));
    }

    // Checks when OK is enabled, and that Avbryt writes nothing.
    void okWaitsForNameAndEvent() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        f.openOn("Vår");
        fillPanel(f, "Stafett", 2, "Andre løpsøvelser");
        auto *ok = f.control<QPushButton>("Button_OK_Ny_Startmappe");
        auto *freeText = f.control<QLineEdit>("Edit_Anna_lop");
        // With "Andre løpsøvelser" the free-text field shows and the merge box is hidden. OK stays
        // off until the free text is typed.
        QVERIFY(freeText->isVisible());
        QVERIFY(!f.control<QCheckBox>("CheckBox_Sla_sammen")->isVisible());
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(freeText, "4x100");
        QVERIFY(ok->isEnabled());
        // Switching to group 0 hides the free text and the run list and disables OK, because no
        // jump event is chosen yet.
        f.control<QRadioButton>("RadioButton_Hoyde_Stav")->click();
        QVERIFY(!ok->isEnabled());
        QVERIFY(!freeText->isVisible());
        QVERIFY(!f.control<QComboBox>("ComboBox_Lop")->isVisible());
        // The name is cleared before Stav is chosen. The merge box appears for Stav, but OK stays
        // off for want of a name.
        f.control<QLineEdit>("Edit_Ny_Startmappe")->clear();
        auto *events = f.control<QComboBox>("ComboBox_Vertikale_hopp");
        events->setCurrentIndex(events->findText("Stav"));
        QVERIFY(f.control<QCheckBox>("CheckBox_Sla_sammen")->isVisible());
        QVERIFY(!ok->isEnabled());
        f.control<QPushButton>("Button_Avbryt_Ny_Startmappe")->click();
        QVERIFY(!f.control<QWidget>("Panel_Ny_Startmappe")->isVisible());
        QVERIFY(f.control<QListWidget>("ListBox_startmapper")->isVisible());
        QVERIFY(f.control<QPushButton>("Button_Ny_Startmappe")->isEnabled());
        QVERIFY(f.control<QComboBox>("ComboBox_Stemner")->isEnabled());
        // Only the two files listed remain in the meet folder, so no card file was written on
        // cancel.
        QCOMPARE(QDir(f.path("2026/Vår")).entryList(QDir::Files),
                 QStringList({"Rapport.ini", "utoverliste.csv"}));
    }

    void mergesThreeUntouchedHighJumpFolders() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        // The three J files hold athletes with no attempts. Høyde G13 holds a height with "(o)".
        writeBytes(f.path("2026/Vår/Høyde J13.txt"),
                   cp1252(hoydeHeader + "1;Åse;A;IL;2013;J-13;;;;\r\n"));
        writeBytes(
            f.path("2026/Vår/Høyde J14.txt"),
            cp1252(hoydeHeader + "2;Bo;B;IL;2012;J-14;;;;\r\n3;Cato;C;IL;2012;J-14;;;;\r\n"));
        writeBytes(f.path("2026/Vår/Høyde J15.txt"),
                   cp1252(hoydeHeader + "4;Dag;D;IL;2011;J-15;;;;\r\n"));
        writeBytes(f.path("2026/Vår/Høyde G13.txt"),
                   cp1252(hoydeHeader + "5;Eva;E;IL;2013;G-13;;;120(o);\r\n"));
        f.openOn("Vår");
        fillPanel(f, "Høyde J", 0, "Høyde");
        auto *merge = f.control<QCheckBox>("CheckBox_Sla_sammen");
        merge->click();
        auto *sources = f.control<QListWidget>("CheckListBox_Sla_sammen_startmapper");
        QVERIFY(sources->isVisible());
        QVERIFY(!f.control<QTreeWidget>("ListView_Utover_i_Startmapper")->isVisible());
        // Only the three J files are offered as merge sources, not G13. While choosing sources,
        // the source list replaces the athlete view.
        QCOMPARE(sources->count(), 3);
        for (int i = 0; i < 3; ++i) {
            // i + 3 yields the names Høyde J13, J14 and J15, in list order.
            QCOMPARE(sources->item(i)->text(), QString("Høyde J1%1").arg(i + 3));
            sources->item(i)->setCheckState(Qt::Checked);
        }
        f.control<QPushButton>("Button_OK_Ny_Startmappe")->click();

        // The merged file keeps one header and appends the athlete lines of the sources in list
        // order: 1, then 2 and 3, then 4.
        QCOMPARE(readBytes(f.path("2026/Vår/Høyde J.txt")),
                 cp1252(hoydeHeader + "1;Åse;A;IL;2013;J-13;;;;\r\n2;Bo;B;IL;2012;J-14;;;;\r\n"
                                      "3;Cato;C;IL;2012;J-14;;;;\r\n4;Dag;D;IL;2011;J-15;;;;\r\n"));
        // The three sources are gone after the merge. Only G13 and the merged file are left, hence
        // a count of 2 in the list.
        QCOMPARE(QDir(f.path("2026/Vår")).entryList({"*.txt"}, QDir::Files, QDir::Name),
                 QStringList({"Høyde G13.txt", "Høyde J.txt"}));
        auto *folders = f.control<QListWidget>("ListBox_startmapper");
        QCOMPARE(folders->count(), 2);
        QVERIFY(!sources->isVisible());
        QVERIFY(f.control<QTreeWidget>("ListView_Utover_i_Startmapper")->isVisible());
        // The merged folder is the one chosen, so that it can be opened at once.
        QCOMPARE(f.window->state().Aktiv_filnamn, QString("Høyde J"));
        QCOMPARE(folders->selectedItems().value(0)->text(), QString("Høyde J"));
        QVERIFY(f.control<QPushButton>("Button_Vis_startkortmappe")->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // Creating a folder under a taken name leaves the old file, with its athlete, byte for byte as
    // it was.
    void anExistingFolderIsNotOverwritten() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/Kule.txt"),
                   cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                          "1;Åse;A;IL;2013;J-13;;;;\r\n"));
        f.openOn("Vår");
        fillPanel(f, "Kule", 1, "Kule");
        f.control<QPushButton>("Button_OK_Ny_Startmappe")->click();
        // A single message names the folder. Unlike a bad name, this closes the panel.
        QCOMPARE(f.dialogs.texts(), QStringList{"Mappa \"Kule\" eksisterer alt!"});
        QCOMPARE(
            readBytes(f.path("2026/Vår/Kule.txt")),
            cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n1;Åse;A;IL;2013;J-13;;;;\r\n"));
        QVERIFY(!f.control<QWidget>("Panel_Ny_Startmappe")->isVisible());
    }

    void aBadFolderNameKeepsThePanelOpen() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        f.openOn("Vår");
        // "?" is one of the forbidden characters listed in the message. The panel stays open so
        // the name can be corrected.
        fillPanel(f, "Kule?", 1, "Kule");
        f.control<QPushButton>("Button_OK_Ny_Startmappe")->click();
        QCOMPARE(f.dialogs.texts(), QStringList{"Navnet på startkortmappa kan ikke inneholde "
                                                "følgende tegn: \\ / : * ? \" < > | @"});
        QVERIFY(f.control<QWidget>("Panel_Ny_Startmappe")->isVisible());
    }

    // trekk, felles and eigen say whether the draw, common-class and own-class buttons show.
    // athleteList false means the finished label shows.
    void choosingAFolderSetsTheEnablingRules_data() {
        QTest::addColumn<QByteArray>("athletes");
        QTest::addColumn<bool>("trekk");
        QTest::addColumn<bool>("athleteList");
        QTest::addColumn<bool>("felles");
        QTest::addColumn<bool>("eigen");
        QTest::newRow("one athlete: started")
            << QByteArray("1;Åse;A;IL;2013;J-13;;;;\r\n") << false << true << false << false;
        // Two athletes of classes J-13 and J-14 offer a draw and a common class. The button text
        // names J-14.
        QTest::newRow("two of two ages: draw and common class")
            << QByteArray("1;Åse;A;IL;2013;J-13;;;;\r\n2;Bo;B;IL;2012;J-14;;;;\r\n") << true << true
            << true << false;
        // Both athletes are in J-14 while born in different years, so the own-class button is
        // offered and not the common one.
        QTest::newRow("one in another's class")
            << QByteArray("1;Åse;A;IL;2013;J-14;;;;\r\n2;Bo;B;IL;2012;J-14;;;;\r\n") << true << true
            << false << true;
        // Both athletes have a place and a result, so the event counts as finished and no button
        // is offered.
        QTest::newRow("finished")
            << QByteArray("1;Åse;A;IL;2013;J-13;1;145;145(o);\r\n2;Bo;B;IL;2013;J-13;2;140;"
                          "140(o)145(xxx);\r\n")
            << false << false << false << false;
    }

    void choosingAFolderSetsTheEnablingRules() {
        QFETCH(QByteArray, athletes);
        QFETCH(bool, trekk);
        QFETCH(bool, athleteList);
        QFETCH(bool, felles);
        QFETCH(bool, eigen);
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/Høyde J.txt"),
                   cp1252("Høyde\r\nFinale\r\nStartkorttype=1\r\nOppflytting=\r\n" + athletes));
        f.openOnFolder("Vår", "Høyde J");
        QCOMPARE(f.window->state().stage(), MainState::FolderChosen);
        QCOMPARE(f.window->state().Aktiv_filnamn, QString("Høyde J"));
        QCOMPARE(f.control<QLabel>("Edit_ovelse")->text(), QString("Høyde"));
        QCOMPARE(f.control<QLabel>("Edit_komentar")->text(), QString("Finale"));
        QCOMPARE(f.control<QLabel>("Label_Filnamn_StKMa")->text(),
                 QDir::toNativeSeparators(f.path("2026/Vår/Høyde J.txt")));
        QVERIFY(f.control<QPushButton>("Button_Vis_startkortmappe")->isEnabled());
        // The folder list raises its menu through customContextMenuRequested and not through the
        // default policy.
        QCOMPARE(f.control<QListWidget>("ListBox_startmapper")->contextMenuPolicy(),
                 Qt::CustomContextMenu);
        auto *list = f.control<QTreeWidget>("ListView_Utover_i_Startmapper");
        // Each athlete line ends in CRLF, so counting '\n' gives the number of rows expected: 1,
        // 2, 2 and 2 in these cases.
        QCOMPARE(list->topLevelItemCount(), athletes.count('\n'));
        // Column 1 of an athlete row holds the first name.
        QCOMPARE(list->topLevelItem(0)->text(1), QString("Åse"));
        // A finished folder's list stays readable and says that it is finished.
        QVERIFY(list->isEnabled());
        // The finished label shows exactly when athleteList is false. The list itself stays
        // enabled.
        QCOMPARE(f.control<QLabel>("Label_Ovelse_ferdig")->isVisible(), !athleteList);
        auto *draw = f.control<QPushButton>("Button_Trekk_startrekkefolge");
        QCOMPARE(draw->isVisible(), trekk);
        QCOMPARE(draw->isEnabled(), trekk);
        auto *common = f.control<QPushButton>("Button_Felles_klasse");
        QCOMPARE(common->isVisible(), felles);
        if (felles)
            QCOMPARE(common->text(), QString("Sett felles klasse til J-14"));
        QCOMPARE(f.control<QPushButton>("Button_Eigen_klasse")->isVisible(), eigen);
        QVERIFY(f.dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TstMainWindowFolders)
#include "tst_main_window_folders.moc"
