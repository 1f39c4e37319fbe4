/*
 * Tests the main window's upkeep of a meet's start-card folders: the order of the folder popup
 * menu, renaming, deleting after two questions, adding a comment, drawing the start order,
 * splitting in the split dialog and dragging folders onto another day. Most tests build the meet
 * "Vår" on disk through the Window fixture below, write each folder file in cp1252, open the
 * window and choose the meet. They then trigger actions or buttons and check the bytes written
 * back, the lists and the window state. A dialog is answered by a callback registered with
 * whenShown before the action that opens it, and messages and yes/no answers pass through the
 * fixture's dialogs record.
 */
#include "ui/main_window/folder_list_widget.h"
#include "ui/main_window/list_drops.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/main_window/split_dialog.h"
#include "ui/main_window/text_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Four header lines: the folder name, an empty second line that commentGoesToLineTwo fills, then
// Startkorttype and Noterevind; classesIn skips exactly these four lines.
const char *kuleHeader = "Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n";

// Builds one athlete line per class, numbered from 1, with the class as the sixth field; for
// example rows({"G-13", "J-13"}) gives "1;F1;E;IL;2013;G-13;;;;" and "2;F2;E;IL;2013;J-13;;;;",
// each ended by CRLF.
QByteArray rows(std::initializer_list<const char *> classes) {
    QByteArray bytes;
    int n = 0;
    for (const char *klasse : classes) {
        ++n;
        bytes += cp1252(QStringLiteral("%1;F%1;E;IL;2013;%2;;;;\r\n")
                            .arg(n)
                            .arg(QString::fromUtf8(klasse))
                            .toUtf8()
                            .constData());
    }
    return bytes;
}

// Reads the sixth field, index 5, of every non-blank line after the four header lines, in file
// order; the '\r' left by splitting on '\n' stays at the line's end and does not reach that field.
QStringList classesIn(const QByteArray &file) {
    QStringList classes;
    const QList<QByteArray> lines = file.split('\n');
    for (qsizetype i = 4; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            classes << QString::fromLatin1(lines[i].split(';').value(5));
    return classes;
}

// Drops the folders `names` of the folder list onto the day list at `row`.
bool dropFoldersOnDay(QListWidget *days, const QStringList &names, int row) {
    // The payload is the folder names joined by newlines under the folder list's own mime type, so
    // the day list sees the same data as a drag from that list.
    QMimeData data;
    data.setData(TFolderListWidget::mimeType, names.join('\n').toUtf8());
    const QPoint at = days->visualItemRect(days->item(row)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(days->viewport(), &enter);
    // As in a real drag the enter event must be accepted first; if the day list refuses it, no
    // drop is sent and the helper returns false.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(days->viewport(), &drop);
    // Lets work queued by the drop finish before the caller checks files and lists.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// The constructor writes each (name, bytes) pair as 2026/Vår/<name>.txt before open, so the folder
// list is already filled when "Vår" is chosen.
struct Window : MainWindowFixture {
    explicit Window(const QList<QPair<QString, QByteArray>> &folders) {
        makeMeet("Vår", "05.06.2026");
        for (const auto &[name, bytes] : folders)
            writeBytes(path("2026/Vår/" + name + ".txt"), bytes);
        open();
        chooseMeet("Vår");
    }
    QString file(const QString &folder) const { return path("2026/Vår/" + folder + ".txt"); }
    QAction *action(const char *name) const { return control<QAction>(name); }
    QStringList folders() const {
        QStringList names;
        auto *list = control<QListWidget>("ListBox_startmapper");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
};

} // namespace

// Renaming, deleting, commenting, drawing, splitting and moving start-card folders.
class TstMainWindowFolderUpkeep : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Separators are listed as "-"; index 11 counts them, so it is "Avslutt startkortmappe".
    void theMenuInItsOrder() {
        Window w({{"Kule", cp1252(kuleHeader) + rows({"G-13", "G-13"})}});
        auto *menu = w.control<QMenu>("PopupMenu_Startmapper");
        QStringList items;
        for (QAction *a : menu->actions())
            items << (a->isSeparator() ? QString("-") : a->text());
        QCOMPARE(items,
                 QStringList({"Endre navn på startkortmappe ...", "-", "Vis startkortmappe ...",
                              "Skriv ut", "Kopier startkortmappe til USB ...",
                              "Laste opp startmappe frå USB", "-", "Legg inn kommentar...", "-",
                              "Splitte opp startkortmappen ...", "Slette startkortmappe",
                              "Avslutt startkortmappe", "-", "Trekk startrekkefølge"}));
        // Giving a folder back is for a client of a shared meet only.
        QVERIFY(!menu->actions().at(11)->isVisible());
        // The list has no context menu until a folder is chosen; clicking "Kule" switches it to
        // the custom popup.
        auto *list = w.control<QListWidget>("ListBox_startmapper");
        QCOMPARE(list->contextMenuPolicy(), Qt::NoContextMenu);
        w.click("ListBox_startmapper", "Kule");
        QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    // The rename keeps the file's bytes, removes the old file, and moves the active folder path
    // and the file-name label to the new name.
    void renameAFolder() {
        Window w({{"Kule", cp1252(kuleHeader) + rows({"G-13"})}, {"Spyd", cp1252("Spyd\r\n")}});
        w.click("ListBox_startmapper", "Kule");
        w.whenShown<TForm_Skriv_tekst>("Form_Skriv_tekst", [](TForm_Skriv_tekst *d) {
            QCOMPARE(d->windowTitle(), QString("Endre mappenavn"));
            auto *edit = d->findChild<QLineEdit *>("Edit_Tekst");
            QCOMPARE(edit->text(), QString("Kule"));
            edit->setText("Kule G13");
            d->findChild<QPushButton *>("Button_OK")->click();
        });
        w.action("Endre_navn_paa_startkortmappe")->trigger();
        QCOMPARE(w.folders(), QStringList({"Kule G13", "Spyd"}));
        QCOMPARE(readBytes(w.file("Kule G13")), cp1252(kuleHeader) + rows({"G-13"}));
        QVERIFY(!QFile::exists(w.file("Kule")));
        QCOMPARE(w.window->state().Aktiv_Startmappe, w.file("Kule G13"));
        QVERIFY(w.control<QLabel>("Label_Filnamn_StKMa")->text().endsWith("Kule G13.txt"));

        // Renaming to a name another folder already has is refused with a message, and that
        // folder's file is left as it was.
        w.whenShown<TForm_Skriv_tekst>("Form_Skriv_tekst", [](TForm_Skriv_tekst *d) {
            d->findChild<QLineEdit *>("Edit_Tekst")->setText("Spyd");
            d->findChild<QPushButton *>("Button_OK")->click();
        });
        w.action("Endre_navn_paa_startkortmappe")->trigger();
        QCOMPARE(w.dialogs.texts(), QStringList{"Mappenavnet blei ikke endret"});
        QCOMPARE(readBytes(w.file("Spyd")), cp1252("Spyd\r\n"));
    }

    // Each confirmation takes the next answer in order: with {true, false} the Delete key passes
    // the first question but not the second, so the file stays; mid(2) skips those two questions.
    void deleteAFolder() {
        Window w({{"Kule", cp1252(kuleHeader) + rows({"G-13"})}, {"Spyd", cp1252("Spyd\r\n")}});
        w.click("ListBox_startmapper", "Kule");
        w.dialogs.answers = {true, false};
        QTest::keyClick(w.control<QListWidget>("ListBox_startmapper"), Qt::Key_Delete);
        QVERIFY(QFile::exists(w.file("Kule")));
        w.dialogs.answers = {true, true};
        w.action("Slette_startkortmappe")->trigger();
        QCOMPARE(w.dialogs.texts().mid(2),
                 QStringList({"Slette startmappa \"Kule\"!?",
                              "Er du helt sikker på at du vil slette startmappa \"Kule\"!?"}));
        QVERIFY(!QFile::exists(w.file("Kule")));
        QCOMPARE(w.folders(), QStringList{"Spyd"});
        // After the delete no folder is active, the athlete list is empty and the file-name label
        // is cleared.
        QVERIFY(w.window->state().Aktiv_Startmappe.isEmpty());
        QCOMPARE(w.control<QTreeWidget>("ListView_Utover_i_Startmapper")->topLevelItemCount(), 0);
        QVERIFY(w.control<QLabel>("Label_Filnamn_StKMa")->text().isEmpty());
    }

    // The comment replaces the empty second header line; the other header lines and the athlete
    // rows are unchanged.
    void commentGoesToLineTwo() {
        Window w({{"Kule", cp1252(kuleHeader) + rows({"G-13"})}});
        w.click("ListBox_startmapper", "Kule");
        w.whenShown<TForm_Skriv_tekst>("Form_Skriv_tekst", [](TForm_Skriv_tekst *d) {
            QCOMPARE(d->windowTitle(), QString("Kommentar"));
            d->findChild<QLineEdit *>("Edit_Tekst")->setText("Finale kl. 14");
            d->findChild<QPushButton *>("Button_OK")->click();
        });
        w.action("Legg_inn_kommentar")->trigger();
        QCOMPARE(readBytes(w.file("Kule")),
                 cp1252("Kule\r\nFinale kl. 14\r\nStartkorttype=2\r\nNoterevind=0\r\n") +
                     rows({"G-13"}));
        QCOMPARE(w.control<QLabel>("Edit_komentar")->text(), QString("Finale kl. 14"));
    }

    // The expected order after the draw groups equal classes together; the athlete in G-Rekr. was
    // the fourth row, and column 0 of the first tree row still shows "4", so the number moves with
    // the athlete.
    void drawGroupsTheClasses() {
        Window w({{"Kule", cp1252(kuleHeader) +
                               rows({"J-12", "K35-39", "G-12", "G-Rekr.", "J-12", "G-12"})}});
        w.click("ListBox_startmapper", "Kule");
        auto *draw = w.control<QPushButton>("Button_Trekk_startrekkefolge");
        QVERIFY(draw->isVisible());
        draw->click();
        QCOMPARE(classesIn(readBytes(w.file("Kule"))),
                 QStringList({"G-Rekr.", "G-12", "G-12", "J-12", "J-12", "K35-39"}));
        auto *list = w.control<QTreeWidget>("ListView_Utover_i_Startmapper");
        QCOMPARE(list->topLevelItem(0)->text(5), QString("G-Rekr."));
        QCOMPARE(list->topLevelItem(0)->text(0), QString("4"));
    }

    // The result "12,1(0)" in the ninth field of athlete 1 marks the event as started: the draw
    // button is hidden and both actions leave the file byte for byte.
    void aStartedEventIsNotDrawnOrSplit() {
        Window w({{"Kule", cp1252(kuleHeader) + cp1252("1;A;A;IL;2013;G-13;;;12,1(0);\r\n"
                                                       "2;B;B;IL;2013;J-13;;;;\r\n")}});
        const QByteArray before = readBytes(w.file("Kule"));
        w.click("ListBox_startmapper", "Kule");
        QVERIFY(!w.control<QPushButton>("Button_Trekk_startrekkefolge")->isVisible());
        w.action("Trekk_startrekkefolge")->trigger();
        w.action("Splitte_opp_startkortmappen")->trigger();
        QCOMPARE(readBytes(w.file("Kule")), before);
    }

    // Ten G-13 athletes in a heat folder with six lanes: the dialog makes "heat 2" and moves the
    // first four left rows to it (drop at -1), then makes "heat 3" and moves the next three,
    // leaving three in the original folder.
    void splitTenIntoFourThreeAndThree() {
        const QByteArray header = cp1252("60 meter\r\nHeat\r\nStartkorttype=3\r\n"
                                         "Heatoppsett=1;AntalBanar=6;Finaleuttak=2\r\n");
        Window w({{"60 m G", header + rows({"G-13", "G-13", "G-13", "G-13", "G-13", "G-13", "G-13",
                                            "G-13", "G-13", "G-13"})}});
        w.click("ListBox_startmapper", "60 m G");
        w.whenShown<TForm_Splitt_mappe>("Form_Splitt_mappe", [](TForm_Splitt_mappe *d) {
            QCOMPARE(d->windowTitle(), QString("Krimfeld - Splitt mappe - 60 m G"));
            auto *left = d->findChild<TAthleteListView *>("ListView");
            auto *right = d->findChild<TAthleteListView *>("ListView1");
            auto makeFolder = [d](const QString &name) {
                d->findChild<QPushButton *>("Button_Opprett")->click();
                d->findChild<QLineEdit *>("Edit_Mappenavn")->setText(name);
                d->findChild<QPushButton *>("Button_Mappenavn_OK")->click();
            };
            makeFolder("60 m G heat 2");
            left->selectRows({0, 1, 2, 3});
            QVERIFY(dropAthletes(right, "ListView", -1));
            makeFolder("60 m G heat 3");
            left->selectRows({0, 1, 2});
            QVERIFY(dropAthletes(right, "ListView", -1));
            QCOMPARE(left->topLevelItemCount(), 3);
            d->findChild<QPushButton *>("Button_Lagre")->click();
        });
        w.action("Splitte_opp_startkortmappen")->trigger();
        // Heat 2 holds athletes 1 to 4 whole, heat 3 starts with athlete 5, the original folder
        // with athlete 8, and each file keeps the full header.
        QCOMPARE(readBytes(w.file("60 m G heat 2")),
                 header + rows({"G-13", "G-13", "G-13", "G-13"}));
        QVERIFY(readBytes(w.file("60 m G heat 3")).startsWith(header + cp1252("5;F5;")));
        QVERIFY(readBytes(w.file("60 m G")).startsWith(header + cp1252("8;F8;")));
        QCOMPARE(classesIn(readBytes(w.file("60 m G heat 3"))).size(), 3);
        QCOMPARE(classesIn(readBytes(w.file("60 m G"))).size(), 3);
        QCOMPARE(w.folders().size(), 3);
        // After the split no folder is active.
        QVERIFY(w.window->state().Aktiv_Startmappe.isEmpty());
    }

    // Dropping row 2 onto row 0 of the same list moves J-13 to the top; the expected file order
    // holds only if this reorder alone is saved with Lagre.
    void theFolderSplitIsReorderedBeforeANewFolderIsMade() {
        Window w({{"Kule", cp1252(kuleHeader) + rows({"G-13", "G-14", "J-13"})}});
        w.click("ListBox_startmapper", "Kule");
        w.whenShown<TForm_Splitt_mappe>("Form_Splitt_mappe", [](TForm_Splitt_mappe *d) {
            auto *left = d->findChild<TAthleteListView *>("ListView");
            left->selectRows({2});
            dropAthletes(left, "ListView", 0);
            auto *lagre = d->findChild<QPushButton *>("Button_Lagre");
            if (lagre->isEnabled())
                lagre->click();
            else
                d->reject();
        });
        w.action("Splitte_opp_startkortmappen")->trigger();
        QCOMPARE(classesIn(readBytes(w.file("Kule"))), QStringList({"J-13", "G-13", "G-14"}));
    }

    // A two-day meet keeps its folders in the day subfolders "05-06" and "06-06" under the meet.
    void moveAFolderToAnotherDay() {
        MainWindowFixture f;
        f.makeMeet("Lang", "05.06.2026/06.06.2026");
        QDir().mkpath(f.path("2026/Lang/05-06"));
        QDir().mkpath(f.path("2026/Lang/06-06"));
        writeBytes(f.path("2026/Lang/05-06/Kule.txt"), cp1252(kuleHeader));
        writeBytes(f.path("2026/Lang/05-06/Spyd.txt"), cp1252("Spyd\r\n"));
        f.openOn("Lang");
        f.click("ListBox_Dato", "Fredag 05/06");
        auto *days = f.control<QListWidget>("ListBox_Dato");
        // Dropping on the chosen day's own row is still accepted but moves nothing.
        QVERIFY(dropFoldersOnDay(days, {"Kule"}, 0)); // the chosen day itself: nothing
        QVERIFY(QFile::exists(f.path("2026/Lang/05-06/Kule.txt")));
        // Dropping on the second day moves the file with its bytes, removes it from the shown
        // list, and it appears once that day is chosen.
        QVERIFY(dropFoldersOnDay(days, {"Kule"}, 1));
        QCOMPARE(readBytes(f.path("2026/Lang/06-06/Kule.txt")), cp1252(kuleHeader));
        QVERIFY(!QFile::exists(f.path("2026/Lang/05-06/Kule.txt")));
        auto *folders = f.control<QListWidget>("ListBox_startmapper");
        QCOMPARE(folders->count(), 1);
        QCOMPARE(folders->item(0)->text(), QString("Spyd"));
        f.click("ListBox_Dato", "Lørdag 06/06");
        QCOMPARE(folders->item(0)->text(), QString("Kule"));
    }
};

// Creates the application and runs each private slot as a test case.
QTEST_MAIN(TstMainWindowFolderUpkeep)
#include "tst_main_window_folder_upkeep.moc"
