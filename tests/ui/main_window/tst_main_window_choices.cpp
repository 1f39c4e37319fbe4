/*
 * Covers what a new user meets first in the main window: naming meets and start-card folders,
 * giving a new meet its dates, which folder becomes chosen, how a folder's athletes govern its
 * buttons and dialogs, and whether the layout holds. Most tests build a meet on disk through
 * MainWindowFixture, open the window, and drive controls by object name. Handlers for modal forms
 * are armed with naarVist before the click that opens them, and answers to questions are queued in
 * the fixture's dialogs. Results are read back from the files and directories written and from the
 * window's state and widgets. The last test builds the meet-information form alone, with a fixed
 * clock and a dialogs subclass, to read the form while a message is showing.
 */
#include "store/day_names.h"
#include "store/install_settings.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/list_drops.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/main_window/meet_info_dialog.h"

#include <QDateEdit>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// A register of two athletes, 3 and 9, for the tests that drop into a folder.
const char *registerBytes = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                            "3;Ola;Lie;IL A;2013;G\r\n"
                            "9;Kari;Berg;IL B;2012;J\r\n";

// Names in the directory without the . and .. entries, compared whole against the expected list.
QStringList entries(const QString &directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Types a meet name into the new-meet panel and presses `key` (Enter) or clicks "OK".
void typeMeet(MainWindowFixture &f, const QString &name, bool enter = false) {
    f.control<QPushButton>("Button_Nytt_Stemne")->click();
    auto *field = f.control<QLineEdit>("Edit_Nytt_stemne");
    QTest::keyClicks(field, name);
    // OK is clicked only when enabled, so a blank name leaves the panel open and makes nothing.
    if (enter)
        QTest::keyClick(field, Qt::Key_Return);
    else if (f.control<QPushButton>("Button_OK_Nytt_stemne")->isEnabled())
        f.control<QPushButton>("Button_OK_Nytt_stemne")->click();
}

// Closes the meet-information dialog as soon as it shows.
void closeMeetInfo() {
    // Making a meet opens this dialog, so tests that make one arm this handler first.
    naarVist(QStringLiteral("Form_Info_Nytt_stemne"),
             [](QWidget *d) { kontroll<QPushButton>(d, "Button_Lukk")->click(); });
}

// Makes a high-jump folder: the vertical-jumps choice and its Høyde event are picked before OK.
void makeFolder(MainWindowFixture &f, const QString &name) {
    f.control<QPushButton>("Button_Ny_Startmappe")->click();
    QTest::keyClicks(f.control<QLineEdit>("Edit_Ny_Startmappe"), name);
    f.control<QRadioButton>("RadioButton_Hoyde_Stav")->click();
    auto *events = f.control<QComboBox>("ComboBox_Vertikale_hopp");
    events->setCurrentIndex(events->findText("Høyde", Qt::MatchExactly));
    f.control<QPushButton>("Button_OK_Ny_Startmappe")->click();
}

void selectInRegister(MainWindowFixture &f, const QString &number) {
    auto *list = f.control<QTreeWidget>("ListView_Deltaktar_arkiv");
    list->clearSelection();
    // Selects only the row whose start number matches and deselects every other.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setSelected(list->topLevelItem(i)->text(0) == number);
}

QStringList selectedFolders(const MainWindowFixture &f) {
    QStringList names;
    for (QListWidgetItem *item : f.control<QListWidget>("ListBox_startmapper")->selectedItems())
        names << item->text();
    return names;
}

// Changes of the date fields: the first date field or the last, and the date.
using DateChanges = QList<QPair<bool, QDate>>;

} // namespace

// What a new user meets first: naming meets and folders, and which folder is chosen.
class TstMainWindowChoices : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void meetNamesAreTrimmedAndBlankNamesRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("meets"); // the season folder afterwards
        // A name of blanks makes nothing: the 2026 season folder still holds only Resultatliste.
        QTest::newRow("blanks only") << "   " << QStringList{"Resultatliste"};
        QTest::newRow("blanks around")
            << "  Vårstevne " << QStringList{"Resultatliste", "Vårstevne"};
    }

    void meetNamesAreTrimmedAndBlankNamesRefused() {
        QFETCH(QString, typed);
        QFETCH(QStringList, meets);
        MainWindowFixture f;
        f.open();
        // The meet-info dialog appears only when a meet is made, so its handler is armed only for
        // that row.
        const bool made = meets.size() > 1;
        if (made)
            closeMeetInfo();
        typeMeet(f, typed);
        QCOMPARE(entries(f.path("2026")), meets);
        auto *list = f.control<QComboBox>("ComboBox_Stemner");
        if (made) {
            QCOMPARE(list->currentText(), QString("Vårstevne"));
            // The report file begins with the trimmed name.
            QVERIFY(readBytes(f.path("2026/Vårstevne/Rapport.ini"))
                        .startsWith(cp1252("Vårstevne\r\n")));
        } else {
            QVERIFY(!f.control<QPushButton>("Button_OK_Nytt_stemne")->isEnabled());
            // OK stays disabled and no meet appears in the combo.
            QCOMPARE(list->count(), 0);
        }
    }

    void aRefusedMeetNameStaysForCorrectingAndEnterConfirms() {
        MainWindowFixture f;
        f.open();
        // Enter on a name with a slash shows the forbidden-characters message.
        typeMeet(f, "Vår/Haust", true);
        QCOMPARE(
            f.dialogs.texts(),
            QStringList{"Stevnenavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < > | @"});
        auto *field = f.control<QLineEdit>("Edit_Nytt_stemne");
        QVERIFY(field->isVisible());
        // The typed text stays in the field for correcting.
        QCOMPARE(field->text(), QString("Vår/Haust"));
        field->setText("Vår og haust");
        // Armed before Enter, since this time the meet is made.
        closeMeetInfo();
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(QFileInfo(f.path("2026/Vår og haust")).isDir());
        QVERIFY(!field->isVisible());
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->currentText(), QString("Vår og haust"));
    }

    // A meet typed in gets its dates in its first dialog; a first date after the last
    // takes the last along, a last date before the first takes the first along.
    void aNewMeetGetsItsDates_data() {
        QTest::addColumn<DateChanges>("changes"); // first date field?, date
        QTest::addColumn<QByteArray>("dateLine");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("days");
        const QStringList files{"Rapport.ini", "utoverliste.csv"};
        // Only the first date moved, to 13.06: the last follows it, leaving a one-day meet with no
        // day folders and no day list.
        QTest::newRow("next Saturday") << DateChanges{{true, QDate(2026, 6, 13)}}
                                       << QByteArray("13.06.2026") << files << QStringList();
        // Last set to 14.06 first, then first to 13.06: the two-day meet gets one dd-MM folder per
        // day and a day list with weekday names.
        QTest::newRow("two days") << DateChanges{{false, QDate(2026, 6, 14)},
                                                 {true, QDate(2026, 6, 13)}}
                                  << QByteArray("13.06.2026/14.06.2026")
                                  << QStringList(
                                         {"13-06", "14-06", "Rapport.ini", "utoverliste.csv"})
                                  << QStringList({"Lørdag 13/06", "Søndag 14/06"});
        // First set to 10.06, then last to 8.06, before it: the first follows down, so a single
        // date remains.
        QTest::newRow("last before first")
            << DateChanges{{true, QDate(2026, 6, 10)}, {false, QDate(2026, 6, 8)}}
            << QByteArray("08.06.2026") << files << QStringList();
    }

    void aNewMeetGetsItsDates() {
        QFETCH(DateChanges, changes);
        QFETCH(QByteArray, dateLine);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, days);
        MainWindowFixture f;
        f.open();
        QStringList weekdays;
        naarVist(QStringLiteral("Form_Info_Nytt_stemne"), [&](QWidget *d) {
            auto *fra = kontroll<QDateEdit>(d, "DateTimePicker_fra");
            auto *til = kontroll<QDateEdit>(d, "DateTimePicker_til");
            QVERIFY(!fra->isReadOnly() && !til->isReadOnly());
            for (const auto &[first, date] : changes)
                (first ? fra : til)->setDate(date);
            weekdays << kontroll<QLabel>(d, "Label_Ukedag_fra")->text()
                     << kontroll<QLabel>(d, "Label_Ukedag_til")->text();
            // The weekday label shows what weekdayName gives for the first date.
            QCOMPARE(weekdays.first(), weekdayName(fra->date()));
            // Day folders are not made while the dialog is still open.
            QVERIFY(!QFileInfo::exists(f.path("2026/Ny/13-06")));
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        typeMeet(f, "Ny");
        QCOMPARE(weekdays.size(), 2);
        // The third line of Rapport.ini holds the dates; splitting on \n leaves the \r of its CRLF
        // ending.
        QCOMPARE(readBytes(f.path("2026/Ny/Rapport.ini")).split('\n').value(2), dateLine + "\r");
        QCOMPARE(::entries(f.path("2026/Ny")), entries);
        QStringList shown;
        auto *dayList = f.control<QListWidget>("ListBox_Dato");
        for (int i = 0; i < dayList->count(); ++i)
            shown << dayList->item(i)->text();
        QCOMPARE(shown, days);
        // The day list is shown only when the meet has several days.
        QCOMPARE(dayList->isVisible(), !days.isEmpty());
    }

    // Dates of a meet typed in stay in the season it is made in.
    void aNewMeetsDatesStayInItsSeason() {
        MainWindowFixture f;
        f.open();
        QDate last;
        naarVist(QStringLiteral("Form_Info_Nytt_stemne"), [&](QWidget *d) {
            auto *til = kontroll<QDateEdit>(d, "DateTimePicker_til");
            til->setDate(QDate(2027, 1, 2));
            last = til->date();
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        typeMeet(f, "Nyttår");
        // A date set past the season's end is held at 31 December 2026.
        QCOMPARE(last, QDate(2026, 12, 31));
    }

    void folderNamesAreTrimmedAndBlankNamesRefused() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        f.openOn("Vår");
        f.control<QPushButton>("Button_Ny_Startmappe")->click();
        QTest::keyClicks(f.control<QLineEdit>("Edit_Ny_Startmappe"), "   ");
        f.control<QRadioButton>("RadioButton_Hoyde_Stav")->click();
        auto *events = f.control<QComboBox>("ComboBox_Vertikale_hopp");
        events->setCurrentIndex(events->findText("Høyde", Qt::MatchExactly));
        // A blank name keeps OK disabled even with an event chosen.
        QVERIFY(!f.control<QPushButton>("Button_OK_Ny_Startmappe")->isEnabled());
        f.control<QPushButton>("Button_Avbryt_Ny_Startmappe")->click();
        makeFolder(f, " Høyde J13  ");
        // The name is trimmed on both sides for the file, and the new folder becomes the chosen
        // one.
        QCOMPARE(entries(f.path("2026/Vår")),
                 QStringList({"Høyde J13.txt", "Rapport.ini", "utoverliste.csv"}));
        QCOMPARE(selectedFolders(f), QStringList{"Høyde J13"});
    }

    // The button and the double click follow the chosen folder after each change
    // of its athletes: an empty folder has nothing to show.
    void showingAFolderFollowsItsAthletes() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/utoverliste.csv"), cp1252(registerBytes));
        f.openOn("Vår");
        makeFolder(f, "Høyde");
        auto *vis = f.control<QPushButton>("Button_Vis_startkortmappe");
        // An empty folder cannot be shown.
        QVERIFY(!vis->isEnabled());
        selectInRegister(f, "3");
        QVERIFY(dropAthletes(f.control<QTreeWidget>("ListView_Utover_i_Startmapper"),
                             "ListView_Deltaktar_arkiv", -1));
        QVERIFY(vis->isEnabled());

        // The window asks for the heights first: the new folder has none yet.
        QString shown;
        bool asked = false;
        // The folder-view handler is armed inside the heights handler, so it only waits once the
        // heights form has shown; cancelling the heights still leads on to the folder view.
        naarVist(QStringLiteral("Form_Sett_Hopphoyder"), [&](QWidget *d) {
            asked = true;
            kontroll<QPushButton>(d, "Button_Avbryt")->click();
            naarVist(QStringLiteral("Form_StartkortMappe_Vertikale_hopp"),
                     [&shown](QWidget *w) { shown = w->windowTitle(); });
        });
        auto *folders = f.control<QListWidget>("ListBox_startmapper");
        const QRect row = folders->visualItemRect(folders->item(0));
        // A click chooses the folder first, then a double click opens it.
        QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(asked);
        QCOMPARE(shown, QString("Høyde"));

        f.control<QTreeWidget>("ListView_Utover_i_Startmapper")->topLevelItem(0)->setSelected(true);
        // Removing the only athlete empties the folder and disables the button again.
        f.control<QAction>("Slette_utover_fra_mappe")->trigger();
        QCOMPARE(f.window->state().folder.athletes.size(), 0);
        QVERIFY(!vis->isEnabled());
    }

    // In a meet of several days the folder made is the one chosen, alone.
    void aNewFolderIsTheOnlyOneChosen() {
        MainWindowFixture f;
        f.makeMeet("Lang", "05.06.2026/06.06.2026");
        QDir().mkpath(f.path("2026/Lang/05-06"));
        QDir().mkpath(f.path("2026/Lang/06-06"));
        writeBytes(f.path("2026/Lang/utoverliste.csv"), cp1252(registerBytes));
        writeBytes(f.path("2026/Lang/05-06/A.txt"),
                   cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                          "9;Kari;Berg;IL B;2012;J-14;;;;\r\n"));
        f.openOn("Lang");
        // Day 05/06 is chosen before folder A, so the new folder goes into that day's 05-06
        // directory.
        f.click("ListBox_Dato", "Fredag 05/06");
        f.click("ListBox_startmapper", "A");
        QVERIFY(f.control<QPushButton>("Button_Vis_startkortmappe")->isEnabled());
        makeFolder(f, "B");
        QCOMPARE(selectedFolders(f), QStringList{"B"});
        // B alone is selected and active, and being empty it cannot be shown.
        QCOMPARE(f.window->state().Aktiv_filnamn, QString("B"));
        QVERIFY(!f.control<QPushButton>("Button_Vis_startkortmappe")->isEnabled());
        selectInRegister(f, "3");
        QVERIFY(dropAthletes(f.control<QTreeWidget>("ListView_Utover_i_Startmapper"),
                             "ListView_Deltaktar_arkiv", -1));
        // The drop goes into B while A keeps its one athlete.
        QVERIFY(readBytes(f.path("2026/Lang/05-06/B.txt"))
                    .endsWith("3;Ola;Lie;IL A;2013;G-13;;;;\r\n"));
        QVERIFY(readBytes(f.path("2026/Lang/05-06/A.txt"))
                    .endsWith("9;Kari;Berg;IL B;2012;J-14;;;;\r\n"));
        QVERIFY(f.control<QPushButton>("Button_Vis_startkortmappe")->isEnabled());
    }

    // "Rediger utøver" changes the athlete in the meet's folders too when the user
    // says so; his results stay.
    void anEditedAthleteFollowsInTheFolders_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("line");
        // With yes, number, first name, club and birth year change in the folder line while class
        // G-13, place and results stay as they were.
        QTest::newRow("Ja") << true << QByteArray("110;Olav;Lie;IL B;2012;G-13;1;120;120(o);\r\n");
        QTest::newRow("Nei") << false << QByteArray("10;Ola;Lie;IL A;2013;G-13;1;120;120(o);\r\n");
    }

    void anEditedAthleteFollowsInTheFolders() {
        QFETCH(bool, yes);
        QFETCH(QByteArray, line);
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/utoverliste.csv"),
                   cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n10;Ola;Lie;IL A;2013;G\r\n"
                          "11;Kari;Berg;IL B;2012;J\r\n"));
        const QByteArray header = "Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=120 +5\r\n";
        writeBytes(f.path("2026/Vår/Høyde.txt"),
                   cp1252(header + "10;Ola;Lie;IL A;2013;G-13;1;120;120(o);\r\n"
                                   "11;Kari;Berg;IL B;2012;J-14;2;NM;120(xxx);\r\n"));
        f.openOnFolder("Vår", "Høyde");
        // The single answer goes to the question whether the folders should follow the edit.
        f.dialogs.answers = {yes};
        selectInRegister(f, "10");
        naarVist(QStringLiteral("Form_LeggTilNyUtover"), [](QWidget *d) {
            kontroll<QLineEdit>(d, "Edit_Startnummer")->setText("110");
            kontroll<QLineEdit>(d, "Edit_Fornavn")->setText("Olav");
            kontroll<QComboBox>(d, "ComboBox_Klubb")->setEditText("IL B");
            kontroll<QLineEdit>(d, "Edit_Faar")->setText("2012");
            kontroll<QPushButton>(d, "Button_Lagre")->click();
        });
        f.control<QAction>("Rediger_utover")->trigger();
        QCOMPARE(f.dialogs.texts(),
                 QStringList{"Ola Lie står i startmapper. Vil du endre namn, klubb, fødselsår og "
                             "startnummer der også? Resultata blir ikkje endra."});
        // Kari's line is untouched either way.
        QCOMPARE(readBytes(f.path("2026/Vår/Høyde.txt")),
                 cp1252(header + line + "11;Kari;Berg;IL B;2012;J-14;2;NM;120(xxx);\r\n"));
        auto *list = f.control<QTreeWidget>("ListView_Utover_i_Startmapper");
        QCOMPARE(list->topLevelItem(0)->text(1), yes ? QString("Olav") : QString("Ola"));
    }

    // A finished folder's athletes stay readable; the window says it is finished,
    // and nobody is dropped into it.
    void aFinishedFolderIsReadableAndTakesNobody() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/utoverliste.csv"), cp1252(registerBytes));
        // Both athletes have finished: one cleared 120 and failed 125 three times, the other
        // failed 120 three times.
        const QByteArray folder = cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=120 +5\r\n"
                                         "9;Kari;Berg;IL B;2012;J-14;1;120;120(o)125(xxx);\r\n"
                                         "4;Siv;Dal;IL B;2012;J-14;2;NM;120(xxx);\r\n");
        writeBytes(f.path("2026/Vår/Høyde.txt"), folder);
        f.openOnFolder("Vår", "Høyde");
        auto *list = f.control<QTreeWidget>("ListView_Utover_i_Startmapper");
        QVERIFY(list->isEnabled());
        QVERIFY(f.control<QLabel>("Label_Ovelse_ferdig")->isVisible());
        selectInRegister(f, "3");
        // The drop's result is not checked; what counts is that the file keeps its bytes.
        dropAthletes(list, "ListView_Deltaktar_arkiv", -1);
        QCOMPARE(readBytes(f.path("2026/Vår/Høyde.txt")), folder);
        // Choosing the folder again keeps the finished label.
        f.click("ListBox_startmapper", "Høyde");
        QVERIFY(f.control<QLabel>("Label_Ovelse_ferdig")->isVisible());
    }

    // The athlete dialog opens where and as big as the user left it, and says at
    // once that ";" and '"' cannot be kept.
    void theAthleteDialogStaysWhereItWasLeft() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        f.openOn("Vår");
        // Position and size set while the dialog is open the first time, expected back the second
        // time.
        const QRect left(60, 70, 520, 430);
        bool warned = false;
        naarVist(QStringLiteral("Form_LeggTilNyUtover"), [&](QWidget *d) {
            auto *notice = kontroll<QLabel>(d, "Label_Teikn_fjerna");
            QVERIFY(!notice->isVisible());
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Etternavn"), "Lie;");
            // The notice appears as soon as a semicolon is typed.
            warned = notice->isVisible();
            d->setGeometry(left);
            kontroll<QPushButton>(d, "Button_Avbryt")->click();
        });
        f.control<QPushButton>("Button_Legg_til_utover")->click();
        QVERIFY(warned);
        QRect again;
        naarVist(QStringLiteral("Form_LeggTilNyUtover"), [&again](QWidget *d) {
            again = d->geometry();
            kontroll<QPushButton>(d, "Button_Avbryt")->click();
        });
        f.control<QPushButton>("Button_Legg_til_utover")->click();
        QCOMPARE(again, left);
    }

    // Every column of both athlete lists shows its heading and its texts whole.
    void everyColumnIsReadable() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/utoverliste.csv"),
                   cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                          "1234;Kristoffer;Kristiansen;IL Gneist;2013;G\r\n"));
        writeBytes(f.path("2026/Vår/Høyde.txt"),
                   cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=120 +5\r\n"
                          "1234;Kristoffer;Kristiansen;IL Gneist;2013;M35-39;12;DNS;;Notat\r\n"));
        f.openOnFolder("Vår", "Høyde");
        // On a screen with room for them (a narrow one cuts the names and clubs short, so
        // that club and class still show).
        f.window->setWindowState(Qt::WindowNoState);
        // Unmaximised and resized so that the columns get their wide layout; processEvents lets
        // the layout settle before widths are read.
        f.window->resize(1600, 900);
        QApplication::processEvents();
        for (const char *name : {"ListView_Deltaktar_arkiv", "ListView_Utover_i_Startmapper"}) {
            auto *list = f.control<QTreeWidget>(name);
            const QFontMetrics heading(list->header()->font()), text(list->font());
            for (int c = 0; c < list->columnCount(); ++c) {
                if (list->header()->sectionSize(c) == 0)
                    continue; // the attempt field is not shown here
                const QString head = list->headerItem()->text(c);
                const QString cell = list->topLevelItem(0)->text(c);
                const int width = list->header()->sectionSize(c);
                // A heading needs 16 px beyond its text, a cell 8 px, and a column 0 cell another
                // 20.
                QVERIFY2(heading.horizontalAdvance(head) + 16 <= width, qPrintable(name + head));
                QVERIFY2(text.horizontalAdvance(cell) + 8 + (c == 0 ? 20 : 0) <= width,
                         qPrintable(name + cell));
            }
        }
    }

    // The buttons of the left column stay where they are as labels fill, paths
    // grow long and buttons come and go.
    void theLeftColumnsButtonsKeepTheirPlaces() {
        MainWindowFixture f;
        // A long meet name and a long folder name fill the labels and paths.
        const QString meet = "Stevne med eit svært langt namn som ingen gidd skrive to gonger";
        f.makeMeet(meet, "05.06.2026");
        writeBytes(f.path("2026/" + meet + "/Høyde jenter 13 år finale med eit langt namn.txt"),
                   cp1252("Høyde\r\nFinale\r\nStartkorttype=1\r\nOppflytting=\r\n"
                          "9;Kari;Berg;IL B;2012;J-14;;;;\r\n4;Siv;Dal;IL B;2013;J-13;;;;\r\n"));
        f.open();
        const char *names[] = {"Button_Vis_startkortmappe", "Button_Lag_resultatliste",
                               "Button_Skriv_ut_deltakerliste", "Button_Legg_til_utover"};
        // Each button's top-left corner in window coordinates.
        auto places = [&] {
            QList<QPoint> at;
            for (const char *name : names)
                at << f.control<QPushButton>(name)->mapTo(f.window.get(), QPoint(0, 0));
            return at;
        };
        // Pending layout work is processed before each measurement so positions are final.
        QCoreApplication::processEvents();
        const QList<QPoint> before = places();
        f.chooseMeet(meet);
        f.click("ListBox_startmapper", "Høyde jenter 13 år finale med eit langt namn");
        // Choosing the folder brings further buttons in; the four measured must not move.
        QVERIFY(f.control<QPushButton>("Button_Trekk_startrekkefolge")->isVisible());
        QVERIFY(f.control<QPushButton>("Button_Felles_klasse")->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
    }

    // While the dialog says a day cannot be removed, each date field shows the
    // weekday of the date it holds; afterwards the date and weekday go back.
    void weekdaysMatchTheDatesWhileAMessageIsShown() {
        QTemporaryDir dir;
        const QString meet = dir.filePath("Lang");
        QDir().mkpath(meet + "/05-06");
        QDir().mkpath(meet + "/06-06");
        QDir().mkpath(meet + "/07-06");
        // Day 07-06 holds a folder file, so that day cannot be removed.
        writeBytes(meet + "/07-06/Kule.txt",
                   cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"));
        writeBytes(meet + "/Rapport.ini", cp1252("Lang\r\nÅs\r\n05.06.2026/07.06.2026\r\n"));
        // A ScriptedDialogs that also runs seen() while each information message is being shown,
        // so the form can be read at that moment.
        struct Seeing : ScriptedDialogs {
            std::function<void()> seen;
            void information(const QString &text) override {
                ScriptedDialogs::information(text);
                seen();
            }
        } dialogs;
        // A fixed clock of 1 June 2026 and the subclassed dialogs go straight into the form, built
        // without the main window.
        FixedClock clock(QDate(2026, 6, 1));
        TForm_Info_Nytt_stemne form(clock, dialogs, nullptr);
        QStringList atMessage;
        dialogs.seen = [&] {
            atMessage << kontroll<QDateEdit>(&form, "DateTimePicker_til")->date().toString("dd.MM")
                      << kontroll<QLabel>(&form, "Label_Ukedag_til")->text();
        };
        QString after;
        naarVist(QStringLiteral("Form_Info_Nytt_stemne"), [&](QWidget *d) {
            // Moving the last date to 06.06 would drop day 07-06; the message comes during
            // setDate, while the field holds 06.06 with Lørdag.
            kontroll<QDateEdit>(d, "DateTimePicker_til")->setDate(QDate(2026, 6, 6));
            // Read after setDate returns: the date is back at 07.06, so Søndag shows.
            after = kontroll<QLabel>(d, "Label_Ukedag_til")->text();
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        // visStemne loads the meet folder and shows the form, which the handler above works and
        // closes.
        form.visStemne(meet, InstallSettings{});
        QCOMPARE(dialogs.texts().size(), 1);
        QVERIFY(dialogs.texts().first().startsWith("Kunne ikkje fjerne 07.06.2026"));
        QCOMPARE(atMessage, QStringList({"06.06", "Lørdag"}));
        QCOMPARE(after, QString("Søndag"));
    }
};

QTEST_MAIN(TstMainWindowChoices)
#include "tst_main_window_choices.moc"
