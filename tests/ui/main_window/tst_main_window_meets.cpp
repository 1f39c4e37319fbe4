/*
 * Drives the main window through MainWindowFixture, which opens a program directory, reaches
 * controls by object name, records message dialogs in f.dialogs and runs callbacks when named
 * dialogs appear. Each test sets up meet folders and files on disk, clicks or types as a user
 * would, and then checks three things: which controls are visible or enabled, what the window's
 * state() reports, and the exact cp1252 bytes written. Opening a meet, choosing a day and
 * switching year mode each change the stage and the layout, so the checks follow the same order as
 * the clicks.
 */
#include "ui/main_window/main_window_fixture.h"
#include "ui/main_window/meet_info_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// Creating, choosing, renaming and deleting meets in the main window, and the
// year mode.
class TstMainWindowMeets : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Opening an empty directory still creates the 2026 Resultatliste folder. The stage stays
    // NoMeet, every folder and print control is hidden or disabled, and the meet combo has no
    // context menu; that menu only appears once a meet is chosen, as in createsAOneDayMeet.
    void startsInAFreshDirectoryWithNothingChosen() {
        MainWindowFixture f;
        f.open();
        QVERIFY(QDir(f.path("2026/Resultatliste")).exists());
        QCOMPARE(f.window->state().stage(), MainState::NoMeet);
        QVERIFY(!f.control<QListWidget>("ListBox_startmapper")->isVisible());
        QVERIFY(!f.control<QListWidget>("ListBox_Dato")->isVisible());
        QVERIFY(!f.control<QPushButton>("Button_Ny_Startmappe")->isVisible());
        QVERIFY(!f.control<QPushButton>("Button_Hent_startmappe")->isVisible());
        QVERIFY(f.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
        QVERIFY(!f.control<QTreeWidget>("ListView_Utover_i_Startmapper")->isEnabled());
        for (const char *name : {"Button_Lag_resultatliste", "Button_Skriv_ut_startliste",
                                 "Button_Skriv_ut_deltakerliste", "Button_Vis_startkortmappe"})
            QVERIFY2(!f.control<QPushButton>(name)->isEnabled(), name);
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void createsAOneDayMeet() {
        MainWindowFixture f;
        f.open();
        f.control<QPushButton>("Button_Nytt_Stemne")->click();
        QVERIFY(!f.control<QComboBox>("ComboBox_Stemner")->isVisible());
        QVERIFY(!f.control<QCheckBox>("CheckBox_Tidlegare_aar")->isVisible());
        QVERIFY(f.control<QRadioButton>("RadioButton_Skriv_inn_stemne")->isChecked());
        auto *ok = f.control<QPushButton>("Button_OK_Nytt_stemne");
        // OK starts disabled and is enabled only once the name field holds text.
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(f.control<QLineEdit>("Edit_Nytt_stemne"), "Vårstevne");
        QVERIFY(ok->isEnabled());

        bool shown = false;
        // The callback has to be registered before ok->click(), because the dialog opens inside
        // that click. The shown flag proves the callback ran; otherwise the checks inside it would
        // pass without ever being executed.
        f.whenShown<TForm_Info_Nytt_stemne>(
            "Form_Info_Nytt_stemne", [&](TForm_Info_Nytt_stemne *d) {
                shown = true;
                QCOMPARE(d->windowTitle(), QString("Info nytt stemne"));
                auto *lukk = d->findChild<QPushButton *>("Button_Lukk");
                QCOMPARE(lukk->text(), QString("Lukk"));
                QCOMPARE(d->findChild<QDateEdit *>("DateTimePicker_til")->date(),
                         QDate(2026, 6, 5));
                QCOMPARE(d->findChild<QLabel *>("Label_Ukedag_fra")->text(), QString("Fredag"));
                QCOMPARE(d->findChild<QLineEdit *>("Edit_Stevnenavn")->text(),
                         QString("Vårstevne"));
                QCOMPARE(d->findChild<QLineEdit *>("Edit_Arrangor")->text(), QString("Min klubb"));
                QVERIFY(d->findChild<QLineEdit *>("Edit_Arrangor")->isReadOnly());
                // Sted is filled in before Lukk so that the dialog's input can be traced into the
                // second line of Rapport.ini.
                d->findChild<QLineEdit *>("Edit_Sted")->setText("Ås stadion");
                lukk->click();
            });
        ok->click();
        QVERIFY(shown);

        // Compared byte for byte in cp1252 with CRLF line ends. The file holds the name, the place
        // typed in the dialog, the date as dd.MM.yyyy and the read-only organiser, followed by the
        // remaining lines, which are checked exactly as they stand.
        QCOMPARE(readBytes(f.path("2026/Vårstevne/Rapport.ini")),
                 cp1252("Vårstevne\r\nÅs stadion\r\n05.06.2026\r\nMin klubb\r\n\r\nJ\r\n\r\n\r\n"
                        "J\r\nN\r\nN\r\n\r\n\r\nN\r\n"));
        QCOMPARE(readBytes(f.path("2026/Vårstevne/utoverliste.csv")),
                 cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"));
        auto *meets = f.control<QComboBox>("ComboBox_Stemner");
        QVERIFY(meets->isVisible());
        QCOMPARE(meets->currentText(), QString("Vårstevne"));
        QCOMPARE(meets->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(f.control<QCheckBox>("CheckBox_Tidlegare_aar")->isVisible());
        QVERIFY(!f.control<QLineEdit>("Edit_Nytt_stemne")->isVisible());
        QCOMPARE(f.window->state().meet, QString("Vårstevne"));
        QCOMPARE(f.window->state().utoverliste_sti, f.path("2026/Vårstevne/utoverliste.csv"));
        auto *folders = f.control<QListWidget>("ListBox_startmapper");
        QVERIFY(folders->isVisible());
        // The one-day layout puts the folder list at x 40 with width 313. The several-day layout
        // puts it at x 140 with width 213. Both end at 353, so only the left edge moves to make
        // room for the day list.
        QCOMPARE(folders->mapTo(f.window.get(), QPoint(0, 0)).x(), 40);
        QCOMPARE(folders->width(), 313);
        QCOMPARE(folders->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!f.control<QListWidget>("ListBox_Dato")->isVisible());
        QVERIFY(f.control<QPushButton>("Button_Ny_Startmappe")->isEnabled());
        QVERIFY(f.control<QPushButton>("Button_Legg_til_utover")->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void refusesAMeetNameWithAForbiddenCharacter() {
        MainWindowFixture f;
        f.open();
        f.control<QPushButton>("Button_Nytt_Stemne")->click();
        // The slash is one of the listed characters, so the name is refused before anything is
        // written. The 2026 folder still holds only Resultatliste afterwards.
        QTest::keyClicks(f.control<QLineEdit>("Edit_Nytt_stemne"), "A/B");
        f.control<QPushButton>("Button_OK_Nytt_stemne")->click();
        QCOMPARE(
            f.dialogs.texts(),
            QStringList{"Stevnenavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < > | @"});
        QCOMPARE(QDir(f.path("2026")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"Resultatliste"});
        // The panel stays open with the name for correcting.
        QCOMPARE(f.control<QLineEdit>("Edit_Nytt_stemne")->text(), QString("A/B"));
        QVERIFY(f.control<QLineEdit>("Edit_Nytt_stemne")->isVisible());
        QVERIFY(!f.control<QComboBox>("ComboBox_Stemner")->isVisible());
        QVERIFY(!f.control<QPushButton>("Button_Ny_Startmappe")->isVisible());
    }

    // Haust already exists, so creating it a second time fails. The error leaves the panel open
    // with the typed name and keeps the folder buttons hidden, and only Avbryt brings the meet
    // combo back.
    void aMeetThatCannotBeMadeKeepsThePanelOpen() {
        MainWindowFixture f;
        f.makeMeet("Haust", "05.06.2026");
        // A folder file starts with its name, a blank line and two settings lines, followed by
        // semicolon-separated athlete rows.
        writeBytes(f.path("2026/Haust/Kule.txt"),
                   cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                          "1;A;A;IL;2014;G-11;;;;\r\n2;B;B;IL;2013;G-13;;;;\r\n"));
        f.openOnFolder("Haust", "Kule");
        const char *buttons[] = {"Button_Trekk_startrekkefolge", "Button_Felles_klasse",
                                 "Button_Eigen_klasse"};
        for (const char *name : buttons)
            QVERIFY2(f.control<QPushButton>(name)->isVisible(), name);
        f.control<QPushButton>("Button_Nytt_Stemne")->click();
        QTest::keyClicks(f.control<QLineEdit>("Edit_Nytt_stemne"), "Haust");
        f.control<QPushButton>("Button_OK_Nytt_stemne")->click();
        QCOMPARE(f.dialogs.texts(), QStringList{"Kan ikke opprette nytt stevne"});
        QCOMPARE(f.control<QLineEdit>("Edit_Nytt_stemne")->text(), QString("Haust"));
        QVERIFY(!f.control<QComboBox>("ComboBox_Stemner")->isVisible());
        QVERIFY(!f.control<QPushButton>("Button_Eigen_klasse")->isVisible());
        f.control<QPushButton>("Button_Avbryt_Nytt_stemne")->click();
        QVERIFY(f.control<QComboBox>("ComboBox_Stemner")->isVisible());
    }

    void cancellingANewMeetRestoresTheChosenMeet() {
        MainWindowFixture f;
        f.makeMeet("Haust", "05.06.2026");
        f.openOn("Haust");
        f.control<QPushButton>("Button_Nytt_Stemne")->click();
        QVERIFY(!f.control<QListWidget>("ListBox_startmapper")->isVisible());
        // Cancelling restores the list and the buttons for the meet that was already chosen, so
        // state().meet is still Haust.
        f.control<QPushButton>("Button_Avbryt_Nytt_stemne")->click();
        QVERIFY(f.control<QListWidget>("ListBox_startmapper")->isVisible());
        QVERIFY(f.control<QPushButton>("Button_Ny_Startmappe")->isVisible());
        QVERIFY(f.control<QPushButton>("Button_Nytt_Stemne")->isEnabled());
        QCOMPARE(f.window->state().meet, QString("Haust"));
    }

    void aMeetOfSeveralDaysShowsItsDays() {
        MainWindowFixture f;
        // The slash-separated date range covers three days, 5 to 7 June, so the day list gets
        // three entries. The first is Fredag 05/06 and the third is Søndag 07/06. The 06-06
        // subfolder holds the Kule file for the middle entry.
        f.makeMeet("Lang", "05.06.2026/07.06.2026");
        QDir().mkpath(f.path("2026/Lang/06-06"));
        writeBytes(f.path("2026/Lang/06-06/Kule.txt"),
                   cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"));
        f.openOn("Lang");
        auto *days = f.control<QListWidget>("ListBox_Dato");
        auto *folders = f.control<QListWidget>("ListBox_startmapper");
        QVERIFY(days->isVisible());
        QCOMPARE(days->count(), 3);
        QCOMPARE(days->item(0)->text(), QString("Fredag 05/06"));
        QCOMPARE(days->item(2)->text(), QString("Søndag 07/06"));
        QCOMPARE(folders->mapTo(f.window.get(), QPoint(0, 0)).x(), 140);
        QCOMPARE(folders->width(), 213);
        QCOMPARE(folders->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Until a day is chosen the folder list is empty, and both new-folder and startliste are
        // disabled. Deltakerliste is still enabled because it does not depend on a day.
        QCOMPARE(folders->count(), 0);
        QVERIFY(!f.control<QPushButton>("Button_Ny_Startmappe")->isEnabled());
        QVERIFY(f.control<QPushButton>("Button_Skriv_ut_deltakerliste")->isEnabled());
        QVERIFY(!f.control<QPushButton>("Button_Skriv_ut_startliste")->isEnabled());

        f.click("ListBox_Dato", "Lørdag 06/06");
        QCOMPARE(f.window->state().stage(), MainState::DayChosen);
        // Choosing Lørdag 06/06 fills the list from the 06-06 subfolder, and Aktiv_Startmappe then
        // points at the .txt file inside that subfolder.
        QCOMPARE(folders->count(), 1);
        QCOMPARE(folders->item(0)->text(), QString("Kule"));
        QVERIFY(f.control<QPushButton>("Button_Ny_Startmappe")->isEnabled());
        QVERIFY(f.control<QPushButton>("Button_Skriv_ut_startliste")->isEnabled());
        f.click("ListBox_startmapper", "Kule");
        QCOMPARE(f.window->state().Aktiv_Startmappe, f.path("2026/Lang/06-06/Kule.txt"));
    }

    void aMeetWithWebPublishingNeedsTheNetwork() {
        MainWindowFixture f;
        QDir().mkpath(f.path("2026/Nett"));
        // This Rapport.ini is written by hand rather than through the new-meet dialog. Compared
        // with the one createsAOneDayMeet produces, its eleventh to thirteenth lines read J, K and
        // Nett instead of N and two empty lines.
        writeBytes(f.path("2026/Nett/Rapport.ini"),
                   cp1252("Nett\r\n\r\n05.06."
                          "2026\r\nK\r\n\r\nJ\r\n\r\n\r\nJ\r\nN\r\nJ\r\nK\r\nNett\r\nN\r\n"));
        f.openOn("Nett");
        // QTRY_VERIFY polls until a timeout, because the message reaches the status line later
        // rather than during openOn. Even without the network the stage stays MeetChosen and no
        // dialog is shown.
        QTRY_VERIFY(f.statusLine().startsWith("Du har ikkje nettilgang. "));
        QVERIFY(f.dialogs.shown.isEmpty());
        QCOMPARE(f.window->state().stage(), MainState::MeetChosen);
    }

    void yearModeListsEarlierSeasons() {
        MainWindowFixture f;
        f.makeMeet("Haust", "05.06.2026");
        QDir().mkpath(f.path("2025/Gammalt"));
        f.openOn("Haust");
        auto *earlier = f.control<QCheckBox>("CheckBox_Tidlegare_aar");
        // The click lands 5 pixels in from the left edge, on the box indicator, so the toggle goes
        // through the mouse path a user would take.
        QTest::mouseClick(earlier, Qt::LeftButton, {}, QPoint(5, earlier->height() / 2));
        QVERIFY(earlier->isChecked());
        auto *years = f.control<QComboBox>("ComboBox_velg_aar");
        QVERIFY(years->isVisible());
        QVERIFY(!f.control<QPushButton>("Button_Nytt_Stemne")->isVisible());
        QVERIFY(!f.control<QPushButton>("Button_Koble_til_som_administrator")->isVisible());
        // Year mode lists two entries, with 2025 first, and empties the meet combo. It also drops
        // the stage back to NoMeet and points utoverliste_sti at the register in the program
        // directory root.
        QCOMPARE(years->count(), 2);
        QCOMPARE(years->itemText(0), QString("2025"));
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->count(), 0);
        QCOMPARE(f.window->state().stage(), MainState::NoMeet);
        QCOMPARE(f.window->state().utoverliste_sti, f.path("utoverliste.csv"));
        QVERIFY(!f.control<QPushButton>("Button_Legg_til_utover")->isEnabled());

        years->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand to run the window's year handler.
        Q_EMIT years->activated(0);
        QCOMPARE(f.window->state().Year, quint16(2025));
        QCOMPARE(f.window->state().Resultatliste, f.path("2025/Resultatliste"));
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->itemText(0), QString("Gammalt"));

        // Unchecking leaves year mode and returns to 2026 and its meet Haust.
        QTest::mouseClick(earlier, Qt::LeftButton, {}, QPoint(5, earlier->height() / 2));
        QCOMPARE(f.window->state().Year, quint16(2026));
        QVERIFY(!years->isVisible());
        QVERIFY(f.control<QPushButton>("Button_Nytt_Stemne")->isVisible());
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->itemText(0), QString("Haust"));
    }
};

QTEST_MAIN(TstMainWindowMeets)
#include "tst_main_window_meets.moc"
