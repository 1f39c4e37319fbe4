/*
 * Exercises the actions on the meet list's pop-up menu against real meet folders. Each test builds
 * a meet on disk with makeMeet plus its own Rapport.ini, athlete list or folder files, and opens
 * the window on it. It then queues a whenShown handler that works the dialog, triggers the action
 * and reads the files back. The third line of Rapport.ini holds a single date or a from/to range,
 * which dateLine returns. Message boxes are recorded in f.dialogs, and f.dialogs.answers scripts
 * the yes/no replies.
 */
#include "store/text_file.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/main_window/meet_info_dialog.h"
#include "ui/main_window/meet_name_dialog.h"
#include "ui/main_window/renumber_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QDate june(int day) {
    return QDate(2026, 6, day);
}

// value(2) gives an empty string when Rapport.ini has fewer than three lines.
QString dateLine(const MainWindowFixture &f, const QString &meet) {
    return readTextLines(f.path("2026/" + meet + "/Rapport.ini")).value.value(2);
}

// A folder-file header shared by several tests; athlete lines are appended to it before cp1252
// encoding.
const QByteArray hoydeFile = "Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n";

} // namespace

// The meet list's pop-up menu: meet information with its day folders, new name,
// new start numbers, deletion and the class update of all folders.
class TstMainWindowMeetMenu : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The menu stays off until a meet is chosen. The class-update action exists but is not among
    // the visible entries.
    void theMenuIsOnWhileAMeetIsChosen() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        f.open();
        auto *meets = f.control<QComboBox>("ComboBox_Stemner");
        QCOMPARE(meets->contextMenuPolicy(), Qt::NoContextMenu);
        f.chooseMeet("Vår");
        QCOMPARE(meets->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList shown;
        for (QAction *action : meets->actions())
            if (action->isVisible())
                shown << action->text();
        QCOMPARE(shown, QStringList({"Endre stevnenavn...", "Endre stevneinfo...",
                                     "Tildele startnummer på ny...", "Slette stevne"}));
        QCOMPARE(f.control<QAction>("Oppdater_klasse_i_alle_mapper")->text(),
                 QString("Oppdater klasse i alle mapper"));
    }

    // Each date change is written to disk at once, before Lukk is clicked. Extending 05.06 to
    // 07.06 moves Høyde.txt into 05-06 and makes 06-06 and 07-06. Rapport.ini and the athlete list
    // stay at the meet root. Going back to one day puts the file back at the root.
    void extendsAOneDayMeetToThreeDaysAndBack() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/Høyde.txt"), cp1252(hoydeFile));
        f.openOn("Vår");
        bool shown = false;
        f.whenShown<TForm_Info_Nytt_stemne>("Form_Info_Nytt_stemne", [&](auto *d) {
            shown = true;
            auto *fra = d->template findChild<QDateEdit *>("DateTimePicker_fra");
            auto *til = d->template findChild<QDateEdit *>("DateTimePicker_til");
            auto *oneDay = d->template findChild<QCheckBox *>("CheckBox_Eindagstemne");
            QVERIFY(!fra->isReadOnly());
            QVERIFY(!til->isReadOnly());
            QVERIFY(oneDay->isChecked());
            // "Lukk" is shown when an existing meet is edited; the import's new meet shows
            // "Fullfør".
            QCOMPARE(d->template findChild<QPushButton *>("Button_Lukk")->text(), QString("Lukk"));

            til->setDate(june(7));
            QCOMPARE(dateLine(f, "Vår"), QString("05.06.2026/07.06.2026"));
            QVERIFY(QFile::exists(f.path("2026/Vår/05-06/Høyde.txt")));
            QVERIFY(!QFile::exists(f.path("2026/Vår/Høyde.txt")));
            QVERIFY(QDir(f.path("2026/Vår/06-06")).exists());
            QVERIFY(QDir(f.path("2026/Vår/07-06")).exists());
            QVERIFY(QFile::exists(f.path("2026/Vår/Rapport.ini")));
            QVERIFY(QFile::exists(f.path("2026/Vår/utoverliste.csv")));
            // 07.06.2026 is a Sunday; later 04.06.2026 is shown as Thursday.
            QCOMPARE(d->template findChild<QLabel *>("Label_Ukedag_til")->text(),
                     QString("Søndag"));
            // More than one day clears the one-day box, and returning to a single day ticks it
            // again.
            QVERIFY(!oneDay->isChecked());

            til->setDate(june(5));
            QCOMPARE(dateLine(f, "Vår"), QString("05.06.2026"));
            QCOMPARE(QDir(f.path("2026/Vår")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList({"Høyde.txt", "Rapport.ini", "utoverliste.csv"}));
            QVERIFY(oneDay->isChecked());

            fra->setDate(june(4));
            QCOMPARE(dateLine(f, "Vår"), QString("04.06.2026/05.06.2026"));
            QVERIFY(QFile::exists(f.path("2026/Vår/05-06/Høyde.txt")));
            QCOMPARE(d->template findChild<QLabel *>("Label_Ukedag_fra")->text(),
                     QString("Torsdag"));
            d->template findChild<QPushButton *>("Button_Lukk")->click();
        });
        f.control<QAction>("Endre_stevneinfo")->trigger();
        QVERIFY(shown);
        QVERIFY(f.dialogs.shown.isEmpty());
        auto *days = f.control<QListWidget>("ListBox_Dato");
        QVERIFY(days->isVisible());
        // The meet now covers 04.06 and 05.06.
        QCOMPARE(days->count(), 2);
        f.click("ListBox_Dato", "Fredag 05/06");
        QCOMPARE(f.control<QListWidget>("ListBox_startmapper")->item(0)->text(), QString("Høyde"));
    }

    // 07-06 holds a folder file, so shortening to 05.06 is refused as a whole. til goes back to
    // 07.06, one message is shown, and even the empty 06-06 stays. Moving the start to 06.06 then
    // removes the empty 05-06.
    void aDayHoldingFoldersIsKept() {
        MainWindowFixture f;
        f.makeMeet("Lang", "05.06.2026/07.06.2026");
        for (const char *day : {"05-06", "06-06", "07-06"})
            QDir().mkpath(f.path("2026/Lang/" + QString(day)));
        writeBytes(f.path("2026/Lang/07-06/Høyde.txt"), cp1252(hoydeFile));
        f.openOn("Lang");
        f.whenShown<TForm_Info_Nytt_stemne>("Form_Info_Nytt_stemne", [&](auto *d) {
            auto *fra = d->template findChild<QDateEdit *>("DateTimePicker_fra");
            auto *til = d->template findChild<QDateEdit *>("DateTimePicker_til");
            til->setDate(june(5));
            QCOMPARE(til->date(), june(7));
            QCOMPARE(
                f.dialogs.texts(),
                QStringList{"Kunne ikkje fjerne 07.06.2026 då den datoen inneholt startmapper"});
            QVERIFY(QDir(f.path("2026/Lang/06-06")).exists());
            fra->setDate(june(6));
            QCOMPARE(dateLine(f, "Lang"), QString("06.06.2026/07.06.2026"));
            QVERIFY(!QDir(f.path("2026/Lang/05-06")).exists());
            d->template findChild<QPushButton *>("Button_Lukk")->click();
        });
        f.control<QAction>("Endre_stevneinfo")->trigger();
        QCOMPARE(f.control<QListWidget>("ListBox_Dato")->count(), 2);
    }

    // The organiser shows "Min klubb", not the file's "Annan klubb", and the web address is not in
    // the file. Each line of Rapport.ini maps to one field, and edits are saved as they are made.
    // So after reject the ninth line goes N to J for the outdoor box, the contact becomes Per and
    // the organiser line holds "Min klubb".
    void showsAndKeepsEveryField() {
        MainWindowFixture f;
        QDir().mkpath(f.path("2026/Vår"));
        writeBytes(f.path("2026/Vår/Rapport.ini"),
                   cp1252("Vårstemne\r\nÅs\r\n05.06.2026\r\nAnnan klubb\r\nKari\r\nN\r\n123\r\n"
                          "k@x.no\r\nN\r\nJ\r\nN\r\nArr\r\nVår-web\r\nN\r\n"));
        f.openOn("Vår");
        f.whenShown<TForm_Info_Nytt_stemne>("Form_Info_Nytt_stemne", [&](auto *d) {
            auto text = [d](const char *name) {
                return d->template findChild<QLineEdit *>(name)->text();
            };
            auto ticked = [d](const char *name) {
                return d->template findChild<QCheckBox *>(name)->isChecked();
            };
            QCOMPARE(text("Edit_Stevnenavn"), QString("Vårstemne"));
            QCOMPARE(text("Edit_Sted"), QString("Ås"));
            QCOMPARE(text("Edit_Arrangor"), QString("Min klubb"));
            QCOMPARE(text("Edit_Kontaktperson"), QString("Kari"));
            QCOMPARE(text("Edit_Telefon"), QString("123"));
            QCOMPARE(text("Edit_Epost"), QString("k@x.no"));
            QCOMPARE(text("Edit_WEB_arrangoer"), QString("Arr"));
            QCOMPARE(text("Edit_WEB_Stevnenavn"), QString("Vår-web"));
            QCOMPARE(text("Edit_WEB_adresse"), QString("krimfeldweb"));
            QVERIFY(!ticked("CheckBox_Erklaering"));
            QVERIFY(!ticked("CheckBox_Utendors"));
            QVERIFY(ticked("CheckBox_USB_auto_oppdatering"));
            QVERIFY(!ticked("CheckBox_WEB_visning"));
            QVERIFY(!ticked("CheckBox_WEB_modus"));
            QVERIFY(!d->template findChild<QLabel *>("Label_WEB_modus")->isVisible());
            QCOMPARE(d->template findChild<QLabel *>("Label_WEB_adresse")->text(),
                     QString("krimfeldweb/"));
            d->template findChild<QCheckBox *>("CheckBox_Utendors")->click();
            d->template findChild<QLineEdit *>("Edit_Kontaktperson")->setText("Per");
            d->reject();
        });
        f.control<QAction>("Endre_stevneinfo")->trigger();
        QCOMPARE(readBytes(f.path("2026/Vår/Rapport.ini")),
                 cp1252("Vårstemne\r\nÅs\r\n05.06.2026\r\nMin klubb\r\nPer\r\nN\r\n123\r\n"
                        "k@x.no\r\nJ\r\nJ\r\nN\r\nArr\r\nVår-web\r\nN\r\n"));
        QVERIFY(f.window->state().meetInfo.outdoor);
    }

    void lukkWaitsForTheWebNamesWhileWebDisplayIsOn_data() {
        QTest::addColumn<bool>("webMode");
        QTest::newRow("web display") << false;
        QTest::newRow("web mode set") << true;
    }

    // The eleventh line, J, turns web display on while the web name line is empty, so Lukk stays
    // disabled until a name is set. In web mode the name field is read-only for the user; setText
    // still changes it.
    void lukkWaitsForTheWebNamesWhileWebDisplayIsOn() {
        QFETCH(bool, webMode);
        MainWindowFixture f;
        QDir().mkpath(f.path("2026/Vår"));
        writeBytes(f.path("2026/Vår/Rapport.ini"),
                   cp1252("Vår\r\n\r\n05.06.2026\r\nK\r\n\r\nJ\r\n\r\n\r\nJ\r\nN\r\nJ\r\n"
                          "Arr\r\n\r\n") +
                       (webMode ? "J\r\n" : "N\r\n"));
        f.openOn("Vår");
        QTRY_VERIFY(f.statusLine().startsWith("Du har ikkje nettilgang. "));
        bool shown = false;
        f.whenShown<TForm_Info_Nytt_stemne>("Form_Info_Nytt_stemne", [&](auto *d) {
            shown = true;
            auto *lukk = d->template findChild<QPushButton *>("Button_Lukk");
            auto *webName = d->template findChild<QLineEdit *>("Edit_WEB_Stevnenavn");
            QVERIFY(d->template findChild<QCheckBox *>("CheckBox_WEB_visning")->isChecked());
            QCOMPARE(d->template findChild<QLabel *>("Label_WEB_modus")->isVisible(), webMode);
            QCOMPARE(webName->isReadOnly(), webMode);
            QVERIFY(!lukk->isEnabled());
            webName->setText("Vår-web");
            QVERIFY(lukk->isEnabled());
            lukk->click();
        });
        f.control<QAction>("Endre_stevneinfo")->trigger();
        QVERIFY(shown);
        // mid(10) gives the last four lines: the web display flag, the web organiser, the web name
        // and the web-mode flag.
        QCOMPARE(readTextLines(f.path("2026/Vår/Rapport.ini")).value.mid(10),
                 QStringList({"J", "Arr", "Vår-web", webMode ? "J" : "N"}));
    }

    // A meet is deleted only when no folder file exists, at the root or in a day folder. A
    // three-day meet missing its 07-06 folder is still deleted.
    void deletesAMeetOnlyWithoutFolders_data() {
        QTest::addColumn<QByteArray>("dateLine");
        QTest::addColumn<QString>("folderFile");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("one day, a folder") << QByteArray("05.06.2026") << "Høyde.txt" << false;
        QTest::newRow("one day, empty") << QByteArray("05.06.2026") << "" << true;
        QTest::newRow("three days, a folder on day two")
            << QByteArray("05.06.2026/07.06.2026") << "06-06/Høyde.txt" << false;
        QTest::newRow("three days, a day folder missing")
            << QByteArray("05.06.2026/07.06.2026") << "" << true;
    }

    void deletesAMeetOnlyWithoutFolders() {
        QFETCH(QByteArray, dateLine);
        QFETCH(QString, folderFile);
        QFETCH(bool, deleted);
        MainWindowFixture f;
        f.makeMeet("Vår", dateLine.constData());
        // Day folders are made for the first two of the three days only.
        if (dateLine.contains('/'))
            for (const char *day : {"05-06", "06-06"})
                QDir().mkpath(f.path("2026/Vår/" + QString(day)));
        if (!folderFile.isEmpty())
            writeBytes(f.path("2026/Vår/" + folderFile), cp1252(hoydeFile));
        f.openOn("Vår");
        // The Delete key on the meet list starts the deletion. In the rows that delete, no answer
        // is scripted and the confirmation goes through.
        QTest::keyClick(f.control<QComboBox>("ComboBox_Stemner"), Qt::Key_Delete);
        const QString ask = "Er du helt sikker på at du vil slette stevnet \"Vår\"!?";
        if (deleted) {
            QCOMPARE(f.dialogs.texts(), QStringList({ask, "Stevnet \"Vår\" er nå slettet."}));
            QCOMPARE(f.dialogs.shown[1].kind, ScriptedDialogs::Information);
            QVERIFY(!QDir(f.path("2026/Vår")).exists());
            QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->count(), 0);
            // After deletion no meet is open, and the athlete list path falls back to the root
            // folder.
            QCOMPARE(f.window->state().stage(), MainState::NoMeet);
            QCOMPARE(f.window->state().utoverliste_sti, f.path("utoverliste.csv"));
            QVERIFY(!f.control<QPushButton>("Button_Ny_Startmappe")->isVisible());
            QVERIFY(!f.control<QPushButton>("Button_Skriv_ut_deltakerliste")->isEnabled());
        } else {
            QCOMPARE(f.dialogs.texts(),
                     QStringList({ask, "Alle startkortmappene må slettes før stevne \"Vår\" kan "
                                       "slettes!"}));
            QCOMPARE(f.dialogs.shown[1].kind, ScriptedDialogs::Warning);
            QVERIFY(QFile::exists(f.path("2026/Vår/" + folderFile)));
            QVERIFY(QFile::exists(f.path("2026/Vår/Rapport.ini")));
            QCOMPARE(f.window->state().meet, QString("Vår"));
        }
    }

    void answeringNoKeepsTheMeet() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        // The scripted No stops the deletion after the confirmation, so it is the only message
        // box.
        f.dialogs.answers = {false};
        f.openOn("Vår");
        f.control<QAction>("Slette_stevne")->trigger();
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(QDir(f.path("2026/Vår")).exists());
    }

    // The meet folder moves with its contents. The first line of Rapport.ini reads "Stevne"
    // afterwards, not the new name.
    void renamesTheMeet() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/Høyde.txt"), cp1252(hoydeFile));
        f.openOn("Vår");
        f.whenShown<TForm_Endre_stevnenavn>("Form_Endre_stevnenavn", [&](auto *d) {
            QCOMPARE(d->windowTitle(), QString("Endre stevnenavn"));
            auto *name = d->template findChild<QLineEdit *>("Edit_Nytt_stevnenavn");
            QCOMPARE(name->text(), QString("Vår"));
            name->setText("Vårstevne 2026");
            d->template findChild<QPushButton *>("Button_OK_Stevnenavn")->click();
        });
        f.control<QAction>("Endre_stevnenavn")->trigger();
        QVERIFY(!QDir(f.path("2026/Vår")).exists());
        QVERIFY(QFile::exists(f.path("2026/Vårstevne 2026/Høyde.txt")));
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->currentText(),
                 QString("Vårstevne 2026"));
        QCOMPARE(f.window->state().meet, QString("Vårstevne 2026"));
        QCOMPARE(f.window->state().utoverliste_sti, f.path("2026/Vårstevne 2026/utoverliste.csv"));
        QCOMPARE(readTextLines(f.path("2026/Vårstevne 2026/Rapport.ini")).value.value(0),
                 QString("Stevne"));

        f.whenShown<TForm_Endre_stevnenavn>("Form_Endre_stevnenavn", [&](auto *d) {
            // ':' is one of the characters a meet name cannot hold, so only the message appears.
            d->template findChild<QLineEdit *>("Edit_Nytt_stevnenavn")->setText("Vår:2");
            d->template findChild<QPushButton *>("Button_OK_Stevnenavn")->click();
        });
        f.control<QAction>("Endre_stevnenavn")->trigger();
        QCOMPARE(f.dialogs.texts(),
                 QStringList{"Stevnenavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < > |"});
    }

    // "0" is refused with a message as soon as it is typed, and "12,5" leaves OK disabled, while
    // "100-102" enables it. Cato, who is in the open Høyde folder, gets 100; Åse and Bo follow as
    // 101 and 102. Both the folder file and the tree show the new number.
    void numbersTheAthletesAnew() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        writeBytes(f.path("2026/Vår/utoverliste.csv"),
                   cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n1;Åse;A;IL;2013;J\r\n"
                          "2;Bo;B;IL;2012;G\r\n3;Cato;C;IL;2012;G\r\n"));
        writeBytes(f.path("2026/Vår/Høyde.txt"),
                   cp1252(hoydeFile + "3;Cato;C;IL;2012;G-14;;;;\r\n"));
        f.openOnFolder("Vår", "Høyde");
        f.whenShown<TForm_Tildele_startnummer>("Form_Tildele_startnummer", [&](auto *d) {
            QCOMPARE(d->windowTitle(), QString("Tilldele startnummer på ny"));
            auto *range = d->template findChild<QLineEdit *>("Edit_Nummerserie");
            auto *ok = d->template findChild<QPushButton *>("Button_OK_Startnummer");
            QVERIFY(!ok->isEnabled());
            QTest::keyClicks(range, "0");
            QCOMPARE(f.dialogs.texts(), QStringList{"Du må starta med eit tal ."});
            range->clear();
            QTest::keyClicks(range, "12,5");
            QVERIFY(!ok->isEnabled());
            range->clear();
            QTest::keyClicks(range, "100-102");
            QVERIFY(ok->isEnabled());
            ok->click();
        });
        f.control<QAction>("Tildele_startnummer")->trigger();
        // Only the message from typing "0" appeared during the whole renumbering.
        QCOMPARE(f.dialogs.texts(), QStringList{"Du må starta med eit tal ."});
        QCOMPARE(readBytes(f.path("2026/Vår/utoverliste.csv")),
                 cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n100;Cato;C;IL;2012;G\r\n"
                        "101;Åse;A;IL;2013;J\r\n102;Bo;B;IL;2012;G\r\n"));
        QCOMPARE(readBytes(f.path("2026/Vår/Høyde.txt")),
                 cp1252(hoydeFile + "100;Cato;C;IL;2012;G-14;;;;\r\n"));
        QCOMPARE(f.control<QTreeWidget>("ListView_Utover_i_Startmapper")->topLevelItem(0)->text(0),
                 QString("100"));
        QCOMPARE(f.window->state().register_.Siste_startnr, 102);
    }

    // Classes are recomputed from the meet year across both day folders: 2026 - 2013 turns J-10
    // into J-13, and 2026 - 2010 turns G-12 into G-16. The other fields are kept, and the hidden
    // action still runs when triggered.
    void updatesTheClassesOfEveryFolder() {
        MainWindowFixture f;
        f.makeMeet("Lang", "05.06.2026/06.06.2026");
        writeBytes(f.path("2026/Lang/utoverliste.csv"),
                   cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n1;Åse;A;IL;2013;J\r\n"
                          "2;Bo;B;IL;2010;G\r\n"));
        QDir().mkpath(f.path("2026/Lang/05-06"));
        QDir().mkpath(f.path("2026/Lang/06-06"));
        writeBytes(f.path("2026/Lang/05-06/Høyde.txt"),
                   cp1252(hoydeFile + "1;Åse;A;IL;2013;J-10;;;;\r\n"));
        writeBytes(
            f.path("2026/Lang/06-06/Kule.txt"),
            cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n2;Bo;B;IL;2010;G-12;;;;\r\n"));
        f.openOn("Lang");
        auto *update = f.control<QAction>("Oppdater_klasse_i_alle_mapper");
        QVERIFY(!update->isVisible());
        update->trigger();
        QCOMPARE(readBytes(f.path("2026/Lang/05-06/Høyde.txt")),
                 cp1252(hoydeFile + "1;Åse;A;IL;2013;J-13;;;;\r\n"));
        QCOMPARE(
            readBytes(f.path("2026/Lang/06-06/Kule.txt")),
            cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n2;Bo;B;IL;2010;G-16;;;;\r\n"));
        QVERIFY(f.dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TstMainWindowMeetMenu)
#include "tst_main_window_meet_menu.moc"
