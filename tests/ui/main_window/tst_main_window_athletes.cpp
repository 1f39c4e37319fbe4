/*
 * Drives the main window through a fixture to check how athletes move between the meet's register
 * and the chosen start-card folder: dropping, keyboard entry, reordering, removal, common and own
 * classes, editing, renumbering, sorting, filtering and importing. Each test builds a meet on disk
 * with the local Window helper, acts on the window's controls by object name, then compares the
 * window's lists and the exact bytes of the register and folder files. Answers to questions are
 * queued ahead in the fixture's dialogs.answers. Handlers for modal forms are registered before
 * the action that opens them.
 */
#include "ui/common/modal_helper.h"
#include "ui/main_window/add_athlete_dialog.h"
#include "ui/main_window/list_drops.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/main_window/start_number_dialog.h"
#include "ui/main_window/value_choice_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The register file's header row; Window writes it in front of the rows it is given, so athlete
// strings passed to Window carry no header of their own.
const char *registerHeader = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n";
// Header of a hurdle folder, shared by the hurdle tests so that expected file contents are built
// from the same bytes that were written.
const char *hekkHeader = "60 meter hekk\r\n\r\nStartkorttype=3\r\n"
                         "Heatoppsett=0;AntalBanar=8;Finaleuttak=0\r\n";

// A window on the one-day meet "Vår" (5 June 2026) with the register and the
// folder files given, the meet chosen.
struct Window : MainWindowFixture {
    Window(const char *athletes, const QList<QPair<QString, QByteArray>> &folders) {
        makeMeet("Vår", "05.06.2026");
        // The register and every folder file are written before open(), so the window reads them
        // when the meet is chosen; folder names gain their .txt extension here.
        writeBytes(path("2026/Vår/utoverliste.csv"), cp1252(registerHeader) + cp1252(athletes));
        for (const auto &[name, bytes] : folders)
            writeBytes(path("2026/Vår/" + name + ".txt"), bytes);
        open();
        chooseMeet("Vår");
    }

    // Like every control in these tests, the list is found by its object name in the window.
    TAthleteListView *registerList() const {
        return control<TAthleteListView>("ListView_Deltaktar_arkiv");
    }
    TAthleteListView *folderList() const {
        return control<TAthleteListView>("ListView_Utover_i_Startmapper");
    }
    // Folder names are given without extension, as they appear in the folder list.
    QString file(const QString &folder) const { return path("2026/Vår/" + folder + ".txt"); }
    QByteArray registerFile() const { return readBytes(path("2026/Vår/utoverliste.csv")); }

    // Selects the register athletes with these start numbers.
    void selectInRegister(const QStringList &numbers) const {
        TAthleteListView *list = registerList();
        list->clearSelection();
        // Matches column 0, the start number, as text; numbers not in the list select nothing.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (numbers.contains(list->topLevelItem(i)->text(0)))
                list->topLevelItem(i)->setSelected(true);
    }
    // Gathers column c of every top-level row in display order, so a comparison also checks the
    // order.
    QStringList column(QTreeWidget *list, int c) const {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(c);
        return texts;
    }
    QAction *action(const char *name) const { return control<QAction>(name); }
    // Clicks 5 px inside the section's left edge in header-viewport coordinates;
    // sectionViewportPosition follows the current column widths.
    void clickHeading(int section) const {
        QHeaderView *header = registerList()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, 5));
    }
};

QByteArray folderBytes(const char *header, const char *rows) {
    return cp1252(header) + cp1252(rows);
}

} // namespace

// The register and the chosen folder's athletes in the main window.
class TstMainWindowAthletes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void twoAthletesDraggedIntoAHurdleFolder() {
        // Each folder line adds a class built from gender and 2026 minus birth year (2014 gives
        // G-12, 2012 gives J-14), and for this hurdle folder a height.
        Window w("3;Ola;Lie;IL A;2014;G\r\n9;Kari;Berg;IL B;2012;J\r\n12;Per;Dal;IL A;2013;G\r\n",
                 {{"Hekk", folderBytes(hekkHeader, "")}});
        w.click("ListBox_startmapper", "Hekk");
        // The folder list is enabled once a folder has been clicked.
        QVERIFY(w.folderList()->isEnabled());
        w.selectInRegister({"3", "9"});
        // Drop index -1 puts the athletes at the end of the folder list.
        QVERIFY(dropAthletes(w.folderList(), "ListView_Deltaktar_arkiv", -1));
        QCOMPARE(readBytes(w.file("Hekk")),
                 folderBytes(hekkHeader, "3;Ola;Lie;IL A;2014;G-12;;;;76,2cm\r\n"
                                         "9;Kari;Berg;IL B;2012;J-14;;;;76,2cm\r\n"));
        QCOMPARE(w.column(w.folderList(), 5), QStringList({"G-12", "J-14"}));
        QCOMPARE(w.column(w.folderList(), 9), QStringList({"76,2cm", "76,2cm"}));

        // The same athlete once more: refused, the other one dropped with him is entered.
        w.selectInRegister({"9", "12"});
        // Kari (9) is already in the folder and is refused with one message; Per (12), dropped at
        // index 0, lands at the front, giving 12, 3, 9.
        QVERIFY(dropAthletes(w.folderList(), "ListView_Deltaktar_arkiv", 0));
        QCOMPARE(w.dialogs.texts(), QStringList{"\"Kari Berg\" er alt meldt på!"});
        QCOMPARE(w.column(w.folderList(), 0), QStringList({"12", "3", "9"}));
        // With G-12, J-14 and G-13 in the folder the button names no class, leaving only its fixed
        // text and a trailing blank.
        QCOMPARE(w.control<QPushButton>("Button_Felles_klasse")->text(),
                 QString("Sett felles klasse "));
    }

    // Without the mouse: Insert on the register, or its pop-up item chosen with
    // the keys, enters the selected athletes at the end of the chosen folder.
    void theKeyboardEntersAthletesIntoTheFolder() {
        const QByteArray kule = folderBytes("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n",
                                            "5;Eva;Vik;IL C;2013;J-13;;;;\r\n");
        Window w("3;Ola;Lie;IL A;2014;G\r\n9;Kari;Berg;IL B;2012;J\r\n12;Per;Dal;IL A;2013;G\r\n",
                 {{"Kule", kule}});
        TAthleteListView *list = w.registerList();
        w.selectInRegister({"3"});
        QTest::keyClick(list, Qt::Key_Insert); // no folder chosen yet: nothing happens
        // The file is still byte for byte as written.
        QCOMPARE(readBytes(w.file("Kule")), kule);

        w.click("ListBox_startmapper", "Kule");
        list->setFocus();
        w.selectInRegister({"3", "12"});
        QTest::keyClick(list, Qt::Key_Insert);
        // The selected athletes are appended after the folder's own athlete 5, in register order.
        QCOMPARE(w.column(w.folderList(), 0), QStringList({"5", "3", "12"}));

        w.selectInRegister({"9"});
        QStringList items;
        // Registered before the context-menu event is sent; it records every item text, then
        // activates the last item, "Legg i startkortmappa", with Return.
        naarVist("PopupMenu_Deltaktar_arkiv", [&](QWidget *m) {
            auto *menu = qobject_cast<QMenu *>(m);
            for (const QAction *a : menu->actions())
                items << a->text();
            menu->setActiveAction(menu->actions().last());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // A context-menu event with the Keyboard reason opens the register's pop-up as the menu
        // key would.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &menuKey);
        // QTRY_COMPARE polls, since the folder changes only once the menu's chosen action has run.
        QTRY_COMPARE(w.column(w.folderList(), 0), QStringList({"5", "3", "12", "9"}));
        QCOMPARE(items, QStringList({"Rediger utøver", "Slette utøver(e)", "Endre startnummer...",
                                     "Legg i startkortmappa"}));
        // A shot-put line has no hurdle height, so it ends in empty fields; Per's class G-13 comes
        // from 2026 minus 2013.
        QCOMPARE(
            readBytes(w.file("Kule")),
            folderBytes("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n",
                        "5;Eva;Vik;IL C;2013;J-13;;;;\r\n3;Ola;Lie;IL A;2014;G-12;;;;\r\n"
                        "12;Per;Dal;IL A;2013;G-13;;;;\r\n9;Kari;Berg;IL B;2012;J-14;;;;\r\n"));
        // No message is shown on any of these keyboard paths.
        QVERIFY(w.dialogs.texts().isEmpty());
    }

    void aHighJumperWaitsAtTheLowestHeightOfThoseStillIn() {
        // Athletes 1 and 2 are still in with an open attempt at 150 and 155; athlete 3 has three
        // failures at 175 and is out, so the lowest height of those still in is 150 and the new
        // jumper is entered waiting at 150().
        Window w("7;Nils;Ek;IL A;2013;G\r\n",
                 {{"Høyde G13",
                   folderBytes("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=145,150,155,160\r\n",
                               "1;A;A;IL;2013;G-13;;;145(o)150();\r\n"
                               "2;B;B;IL;2013;G-13;;;150(o)155();\r\n"
                               "3;C;C;IL;2013;G-13;;170;150(o)170(o)175(xxx);\r\n")}});
        w.click("ListBox_startmapper", "Høyde G13");
        w.selectInRegister({"7"});
        QVERIFY(dropAthletes(w.folderList(), "ListView_Deltaktar_arkiv", -1));
        QVERIFY(readBytes(w.file("Høyde G13")).endsWith("7;Nils;Ek;IL A;2013;G-13;;;150();\r\n"));
    }

    void nobodyJoinsOrMovesDuringAJumpOff() {
        // Both jumpers have three failures at 155 followed by a fresh 155() attempt, which the
        // window reads as a jump-off.
        const QByteArray folder =
            folderBytes("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=150,155\r\n",
                        "1;A;A;IL;2013;G-13;;;150(o)155(xxx)155();\r\n"
                        "2;B;B;IL;2013;G-13;;;150(o)155(xxx)155();\r\n");
        Window w("7;Nils;Ek;IL A;2013;G\r\n", {{"Høyde", folder}});
        w.click("ListBox_startmapper", "Høyde");
        QVERIFY(w.window->state().OmhoppMode);
        w.selectInRegister({"7"});
        // The drop from the register and the move within the folder each show the same refusal,
        // and the file keeps its bytes.
        QVERIFY(dropAthletes(w.folderList(), "ListView_Deltaktar_arkiv", -1));
        w.folderList()->selectRows({1});
        QVERIFY(dropAthletes(w.folderList(), "ListView_Utover_i_Startmapper", 0));
        const QString refusal("Du kan ikke legge til nye utøvere når du er i omhoppmode!!");
        QCOMPARE(w.dialogs.texts(), QStringList({refusal, refusal}));
        QCOMPARE(readBytes(w.file("Høyde")), folder);
    }

    void reorderRemoveAndDragBack() {
        Window w("1;A;A;IL;2013;G\r\n2;B;B;IL;2013;G\r\n3;C;C;IL;2013;G\r\n",
                 {{"Kule", folderBytes("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n",
                                       "1;A;A;IL;2013;G-13;;;;\r\n2;B;B;IL;2013;G-13;;;;\r\n"
                                       "3;C;C;IL;2013;G-13;;;;\r\n")}});
        w.click("ListBox_startmapper", "Kule");
        w.folderList()->selectRows({2});
        // Row 2, athlete 3, dropped at index 0 moves to the top.
        QVERIFY(dropAthletes(w.folderList(), "ListView_Utover_i_Startmapper", 0));
        QCOMPARE(w.column(w.folderList(), 0), QStringList({"3", "1", "2"}));

        // The general question is answered yes and the one naming "C C" no, so nobody is removed.
        w.dialogs.answers = {true, false};
        w.folderList()->selectRows({0});
        QTest::keyClick(w.folderList(), Qt::Key_Delete);
        QCOMPARE(w.dialogs.texts(), QStringList({"Er du sikker på at du vil slette utøveren(e)?",
                                                 "Er du sikker på at du vil slette \"C C\"?"}));
        QCOMPARE(w.column(w.folderList(), 0), QStringList({"3", "1", "2"}));

        // Dragging folder rows 0 and 2 (athletes 3 and 2) onto the register removes them from the
        // folder after three yes answers; the register keeps its three athletes and gains none.
        w.dialogs.answers = {true, true, true};
        w.folderList()->selectRows({0, 2});
        QVERIFY(dropAthletes(w.registerList(), "ListView_Utover_i_Startmapper", -1));
        QCOMPARE(readBytes(w.file("Kule")),
                 folderBytes("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n",
                             "1;A;A;IL;2013;G-13;;;;\r\n"));
        QCOMPARE(w.registerList()->topLevelItemCount(), 3);
    }

    void commonClassAndOwnClasses() {
        Window w("1;A;A;IL;2014;G\r\n2;B;B;IL;2013;G\r\n",
                 {{"60 m", folderBytes("60 meter\r\n\r\nStartkorttype=3\r\n"
                                       "Heatoppsett=0;AntalBanar=8;Finaleuttak=0\r\n",
                                       "1;A;A;IL;2014;G-12;;;;\r\n2;B;B;IL;2013;G-13;;;;\r\n")}});
        w.click("ListBox_startmapper", "60 m");
        auto *common = w.control<QPushButton>("Button_Felles_klasse");
        auto *own = w.control<QPushButton>("Button_Eigen_klasse");
        QVERIFY(common->isVisible());
        // The common-class button offers G-13, the class of athlete 2, while the own-class button
        // stays hidden until a common class has been set.
        QCOMPARE(common->text(), QString("Sett felles klasse til G-13"));
        QVERIFY(!own->isVisible());

        // Yes then no: the class is not changed and the button stays.
        w.dialogs.answers = {true, false};
        common->click();
        QVERIFY(readBytes(w.file("60 m")).contains("G-12"));
        QVERIFY(common->isVisible());

        // Two yes answers set G-13 on both lines, hide the common button and show the own-class
        // one.
        w.dialogs.answers = {true, true};
        common->click();
        QCOMPARE(readBytes(w.file("60 m")),
                 folderBytes("60 meter\r\n\r\nStartkorttype=3\r\n"
                             "Heatoppsett=0;AntalBanar=8;Finaleuttak=0\r\n",
                             "1;A;A;IL;2014;G-13;;;;\r\n2;B;B;IL;2013;G-13;;;;\r\n"));
        QVERIFY(!common->isVisible());
        QVERIFY(own->isVisible());

        // Own class goes back to 2026 minus birth year, returning athlete 1 to G-12 in list and
        // file, so the common button offers G-13 again.
        own->click();
        QCOMPARE(w.dialogs.texts().last(), QString("Er du sikker på at du vil gjøre dette?"));
        QCOMPARE(w.column(w.folderList(), 5), QStringList({"G-12", "G-13"}));
        QVERIFY(readBytes(w.file("60 m")).contains("1;A;A;IL;2014;G-12;;;;"));
        QVERIFY(!own->isVisible());
        QVERIFY(common->isVisible());
        QCOMPARE(common->text(), QString("Sett felles klasse til G-13"));
    }

    // In an earlier season the own class by that season's year may be the class the
    // athletes already have; the button still goes once the question is answered.
    void ownClassesOfAnEarlierSeason_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void ownClassesOfAnEarlierSeason() {
        QFETCH(bool, answer);
        // Built by hand rather than with Window, because this meet lies in the 2025 season and is
        // reached through the earlier-years check box and the year combo.
        MainWindowFixture w;
        QDir().mkpath(w.path("2025/Høst"));
        writeBytes(w.path("2025/Høst/Rapport.ini"), cp1252("Høst\r\nÅs\r\n05.09.2025\r\n"));
        const QByteArray kule = folderBytes("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n",
                                            "1;A;A;IL;2012;G-13;;;;\r\n2;B;B;IL;2012;G-13;;;;\r\n");
        writeBytes(w.path("2025/Høst/Kule.txt"), kule);
        w.open();
        w.control<QCheckBox>("CheckBox_Tidlegare_aar")->click();
        auto *years = w.control<QComboBox>("ComboBox_velg_aar");
        years->setCurrentIndex(years->findText("2025"));
        // setCurrentIndex does not emit activated, so the signal is raised here to make the window
        // load that year's meets.
        Q_EMIT years->activated(years->currentIndex());
        w.chooseMeet("Høst");
        w.click("ListBox_startmapper", "Kule");
        auto *own = w.control<QPushButton>("Button_Eigen_klasse");
        // Both athletes, born 2012, are already G-13 in 2025, which is what own class would give
        // them.
        QVERIFY(own->isVisible());

        w.dialogs.answers = {answer};
        own->click();
        QCOMPARE(w.dialogs.texts().last(), QString("Er du sikker på at du vil gjøre dette?"));
        // The folder file is unchanged whatever the answer; only a yes hides the button.
        QCOMPARE(readBytes(w.path("2025/Høst/Kule.txt")), kule);
        QCOMPARE(own->isVisible(), !answer);
    }

    void classAndHurdleHeightByHand() {
        Window w("1;A;A;IL;2012;J\r\n",
                 {{"Hekk", folderBytes(hekkHeader, "1;A;A;IL;2012;J-14;;;;76,2cm\r\n")},
                  {"Kule", folderBytes("Kule\r\n\r\nStartkorttype=2\r\n"
                                       "Noterevind=0\r\n",
                                       "1;A;A;IL;2012;J-14;;;;\r\n")}});
        w.click("ListBox_startmapper", "Hekk");
        QVERIFY(w.action("Ender_hekkehoyde")->isVisible());
        w.folderList()->selectRows({0});
        // Armed before the action is triggered; the dialog lists the athlete's class J-14 first
        // and is set to J-15.
        w.whenShown<TForm_Endre_verdi>("Form_Endre_verdi", [](TForm_Endre_verdi *d) {
            auto *box = d->findChild<QComboBox *>("ComboBox_Verdi");
            QCOMPARE(box->itemText(0), QString("J-14"));
            box->setCurrentText("J-15");
            d->findChild<QPushButton *>("Button_OK")->click();
        });
        w.action("Endre_klasse")->trigger();
        w.folderList()->selectRows({0});
        // The same value dialog, retitled for the hurdle height.
        w.whenShown<TForm_Endre_verdi>("Form_Endre_verdi", [](TForm_Endre_verdi *d) {
            QCOMPARE(d->windowTitle(), QString("Endre hekkehøyde på utøver"));
            d->findChild<QComboBox *>("ComboBox_Verdi")->setCurrentText("84,0cm");
            d->findChild<QPushButton *>("Button_OK")->click();
        });
        w.action("Ender_hekkehoyde")->trigger();
        QVERIFY(readBytes(w.file("Hekk")).endsWith("1;A;A;IL;2012;J-15;;;;84,0cm\r\n"));
        // Changing a class by hand makes the own-class button appear.
        QVERIFY(w.control<QPushButton>("Button_Eigen_klasse")->isVisible());

        // Not a hurdle race: the hurdle height is not offered.
        w.click("ListBox_startmapper", "Kule");
        QVERIFY(!w.action("Ender_hekkehoyde")->isVisible());
        w.folderList()->selectRows({0});
        // Triggering the hidden action leaves the shot-put file unchanged.
        w.action("Ender_hekkehoyde")->trigger();
        QVERIFY(readBytes(w.file("Kule")).endsWith("1;A;A;IL;2012;J-14;;;;\r\n"));
    }

    void sortingTheRegister() {
        Window w("9;Åse;Berg;IL A;2012;J\r\n10;Per;Aas;IL B;2011;G\r\n100;Ola;Dal;IL A;2010;G\r\n",
                 {});
        // Start numbers sort as numbers, 9, 10, 100; a text sort would put 10 and 100 before 9.
        QCOMPARE(w.column(w.registerList(), 0), QStringList({"9", "10", "100"}));
        w.clickHeading(0);
        // A second click on the same heading turns the order around.
        QCOMPARE(w.column(w.registerList(), 0), QStringList({"100", "10", "9"}));
        w.clickHeading(0);
        QCOMPARE(w.column(w.registerList(), 0), QStringList({"9", "10", "100"}));
        w.clickHeading(2);
        QCOMPARE(w.column(w.registerList(), 2), QStringList({"Aas", "Berg", "Dal"}));
        w.clickHeading(2);
        QCOMPARE(w.column(w.registerList(), 2), QStringList({"Dal", "Berg", "Aas"}));
        // The window's state holds the column and direction left by the last click on heading 2.
        QCOMPARE(w.window->state().Sortert_Etter, 1);
        QCOMPARE(w.window->state().RetningNummer, -1);

        // The filter keeps the order; "Viske" empties the four fields.
        QTest::keyClicks(w.control<QLineEdit>("Edit_Sok_Faar"), "201");
        // Birth-year filter 201 matches 2012, 2011 and 2010, so all three stay, still in
        // descending surname order.
        QCOMPARE(w.column(w.registerList(), 2), QStringList({"Dal", "Berg", "Aas"}));
        w.control<QLineEdit>("Edit_Sok_Fornavn")->setText("å"); // a to z only without case
        QCOMPARE(w.registerList()->topLevelItemCount(), 0);
        w.control<QLineEdit>("Edit_Sok_Fornavn")->setText("Å");
        QCOMPARE(w.column(w.registerList(), 1), QStringList{"Åse"});
        w.control<QPushButton>("Button_Viske")->click();
        QCOMPARE(w.registerList()->topLevelItemCount(), 3);
        QVERIFY(w.control<QLineEdit>("Edit_Sok_Fornavn")->text().isEmpty());
    }

    void editDeleteAndRenumberRegisterAthletes() {
        Window w("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n",
                 {{"Kule", folderBytes("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n",
                                       "12;Kari;Berg;IL B;2011;J-15;;;;\r\n")}});
        w.click("ListBox_startmapper", "Kule");
        w.selectInRegister({"12"});
        w.whenShown<TForm_Endre_startnummer>(
            "Form_Endre_startnummer", [&](TForm_Endre_startnummer *d) {
                auto *number = d->findChild<QLineEdit *>("Edit_Startnummer");
                number->setText("3");
                d->findChild<QPushButton *>("Button_Lagre")->click();
                // Number 3 belongs to Ola, so saving is refused with a message and the dialog
                // stays open for another try.
                QCOMPARE(w.dialogs.texts(), QStringList{"Nummer 3 er opptatt."});
                number->setText("2");
                d->findChild<QPushButton *>("Button_Lagre")->click();
            });
        w.action("Endre_startnummer")->trigger();
        // The register file is rewritten in start-number order, so Kari, now 2, comes before Ola;
        // her folder line takes the new number as well.
        QCOMPARE(w.registerFile(), cp1252(registerHeader) + cp1252("2;Kari;Berg;IL B;2011;J\r\n"
                                                                   "3;Ola;Lie;IL A;2012;G\r\n"));
        QVERIFY(readBytes(w.file("Kule")).endsWith(cp1252("2;Kari;Berg;IL B;2011;J-15;;;;\r\n")));
        QCOMPARE(w.column(w.folderList(), 0), QStringList{"2"});

        w.selectInRegister({"3"});
        w.whenShown<TForm_LeggTilNyUtover>("Form_LeggTilNyUtover", [](TForm_LeggTilNyUtover *d) {
            QCOMPARE(d->windowTitle(), QString("Rediger utøver"));
            d->findChild<QLineEdit *>("Edit_Startnummer")->setText("20");
            d->findChild<QLineEdit *>("Edit_Fornavn")->setText("Olav");
            d->findChild<QPushButton *>("Button_Lagre")->click();
        });
        // The edit changes Ola's number to 20 and first name to Olav in his register line.
        w.action("Rediger_utover")->trigger();
        QCOMPARE(w.registerFile(), cp1252(registerHeader) + cp1252("2;Kari;Berg;IL B;2011;J\r\n"
                                                                   "20;Olav;Lie;IL A;2012;G\r\n"));
        QCOMPARE(w.column(w.registerList(), 1), QStringList({"Kari", "Olav"}));

        // Two yes answers let the deletion through.
        w.dialogs.answers = {true, true};
        w.selectInRegister({"2"});
        w.action("Slette_utover_fra_register")->trigger();
        QCOMPARE(w.registerFile(), cp1252(registerHeader) + cp1252("20;Olav;Lie;IL A;2012;G\r\n"));
        QCOMPARE(w.column(w.folderList(), 0), QStringList{"2"}); // folders are not changed
    }

    void aTypedAthleteJoinsTheRegisterAndTheOpenFolder() {
        Window w("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n",
                 {{"Hekk", folderBytes(hekkHeader, "")}});
        w.click("ListBox_startmapper", "Hekk");
        w.whenShown<TForm_LeggTilNyUtover>("Form_LeggTilNyUtover", [&](TForm_LeggTilNyUtover *d) {
            QCOMPARE(d->windowTitle(), QString("Legg til nye utøvere"));
            auto *number = d->findChild<QLineEdit *>("Edit_Startnummer");
            // The dialog proposes 13, one above the highest number, 12.
            QCOMPARE(number->text(), QString("13"));
            number->setText("3");
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(w.dialogs.texts(), QStringList{"Nummer 3 er opptatt."});
            // Enter on a taken number shows a message and empties the field.
            QVERIFY(number->text().isEmpty());
            QTest::keyClicks(number, "4");
            QTest::keyClicks(d->findChild<QLineEdit *>("Edit_Fornavn"), "Siv");
            QTest::keyClicks(d->findChild<QLineEdit *>("Edit_Etternavn"), "Dal");
            d->findChild<QComboBox *>("ComboBox_Klubb")->setEditText("IL A");
            auto *year = d->findChild<QLineEdit *>("Edit_Faar");
            QTest::keyClicks(year, "05");
            QTest::keyClick(year, Qt::Key_Return);
            // A two-digit year is widened to 2005 on Enter.
            QCOMPARE(year->text(), QString("2005"));
            d->findChild<QRadioButton *>("RadioButton_Jente")->click();
            d->findChild<QPushButton *>("Button_Lagre")->click();
        });
        w.control<QPushButton>("Button_Legg_til_utover")->click();
        // The register is written in number order, so 4 falls between 3 and 12; the new athlete
        // also goes straight into the chosen hurdle folder with class KJ and height 84,0cm.
        QCOMPARE(w.registerFile(), cp1252(registerHeader) + cp1252("3;Ola;Lie;IL A;2012;G\r\n"
                                                                   "4;Siv;Dal;IL A;2005;J\r\n"
                                                                   "12;Kari;Berg;IL B;2011;J\r\n"));
        QCOMPARE(w.column(w.registerList(), 1), QStringList({"Ola", "Siv", "Kari"}));
        QCOMPARE(readBytes(w.file("Hekk")),
                 folderBytes(hekkHeader, "4;Siv;Dal;IL A;2005;KJ;;;;84,0cm\r\n"));
    }

    void importingFromAnotherMeetTwice() {
        Window w("3;Ola;Lie;IL A;2012;G\r\n", {});
        // The other meet, in the 2025 season, holds Ola Lie, already in this register as 3, and
        // Siv Dal.
        QDir().mkpath(w.path("2025/Haust"));
        writeBytes(w.path("2025/Haust/utoverliste.csv"),
                   cp1252(registerHeader) +
                       cp1252("1;Ola;Lie;IL A;2012;G\r\n2;Siv;Dal;IL B;2013;J\r\n"));
        // After an import Ola is not repeated and Siv gets 4, the number after the highest, 3; the
        // second round must leave the same bytes and two rows.
        const QByteArray once =
            cp1252(registerHeader) + cp1252("3;Ola;Lie;IL A;2012;G\r\n4;Siv;Dal;IL B;2013;J\r\n");
        for (int round = 0; round < 2; ++round) {
            w.whenShown<TForm_LeggTilNyUtover>(
                "Form_LeggTilNyUtover", [](TForm_LeggTilNyUtover *d) {
                    d->findChild<QRadioButton *>("RadioButton_Importer_stevne")->click();
                    d->findChild<QComboBox *>("ComboBox_Velg_aar")->setCurrentText("2025");
                    d->findChild<QPushButton *>("Button_Fullfor")->click();
                });
            w.control<QPushButton>("Button_Legg_til_utover")->click();
            QCOMPARE(w.registerFile(), once);
            QCOMPARE(w.registerList()->topLevelItemCount(), 2);
        }
    }
};

QTEST_MAIN(TstMainWindowAthletes)
#include "tst_main_window_athletes.moc"
