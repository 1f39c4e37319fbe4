/*
 * Opens vertical-jump folders from the main window fixture, then checks the card window's tabs and
 * what the main window keeps afterwards. `opne` selects a folder in the list and registers a
 * handler with `naarVist` before opening the folder. Because the card window is modal, every check
 * and the closing of the window happen inside that handler. `faner` reduces the window's tab list
 * to names, with "*" marking the active tab.
 */
#include "ui/card_windows/vertical/vertical_window_fixture.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

// Vertical-jump folders opened from the main window: several kept open as
// tabs with "Åpne fleire mapper ...", one at a time after "Lukk".
class TstVerticalOpenFolders : public QObject {
    Q_OBJECT

    // Opens a folder with the "Vis startkortmappe" button, or with the folder
    // list's pop-up menu item when `fraMeny`.
    static void opne(MainWindowFixture &f, const QString &mappe,
                     std::function<void(TForm_StartkortMappe_Vertikale_hopp *)> gjer,
                     bool fraMeny = false) {
        f.click("ListBox_startmapper", mappe);
        bool vist = false;
        // The handler must be registered before the click or trigger below. The window opens
        // modally, so that call only returns once the window is closed.
        naarVist("Form_StartkortMappe_Vertikale_hopp", [&](QWidget *w) {
            gjer(qobject_cast<TForm_StartkortMappe_Vertikale_hopp *>(w));
            vist = true;
        });
        if (fraMeny)
            f.control<QAction>("Vis_startkortmappe")->trigger();
        else
            f.control<QPushButton>("Button_Vis_startkortmappe")->click();
        // `vist` catches a window that never appeared, which would otherwise let the test pass
        // with none of its checks run.
        QVERIFY(vist);
    }

    static QStringList faner(const TForm_StartkortMappe_Vertikale_hopp *w) {
        QStringList n;
        for (const TAktivStartMappe &fane : w->AktivStartMappe())
            n << fane.namn + (fane.aktiv ? "*" : "");
        return n;
    }

  private Q_SLOTS:
    void severalFoldersAsTabs() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        const QList<QStringList> utovarar{{"Ola", "Nordmann", "G-15", "120()"}};
        QVERIFY(Lagre_mappe(hoppmappe(utovarar, "120 +5"), f.path("2026/Vår/Høyde G-15.txt")).ok());
        QVERIFY(
            Lagre_mappe(hoppmappe(utovarar, "200 +10", "Stav"), f.path("2026/Vår/Stav G-15.txt"))
                .ok());
        f.openOn("Vår");

        opne(f, "Høyde G-15", [](TForm_StartkortMappe_Vertikale_hopp *w) {
            QVERIFY(kontroll<QCheckBox>(w, "ovelse_hoyde")->isChecked());
            // With several folders turned on here, the next open adds a tab beside this folder
            // instead of replacing it. The main window holds this flag.
            kontroll<QAction>(w, "pnefleiremapper1")->trigger();
        });
        QVERIFY(f.window->state().opne_fleire_mapper);
        opne(f, "Stav G-15", [](TForm_StartkortMappe_Vertikale_hopp *w) {
            QCOMPARE(w->windowTitle(), QString("Stav G-15"));
            QVERIFY(kontroll<QCheckBox>(w, "ovelse_stav")->isChecked());
            QVERIFY(!kontroll<QCheckBox>(w, "ovelse_hoyde")->isChecked());
            QCOMPARE(faner(w), QStringList({"Høyde G-15", "Stav G-15*", ""}));
            const TAktivStartMappe hoyde = w->AktivStartMappe()[0];
            Styring h{w, {}};
            // Clicks the middle of the first tab's stored rectangle on the sheet, which switches
            // the window back to the high-jump folder.
            QTest::mouseClick(h.ark(), Qt::LeftButton, {},
                              QPoint((hoyde.x1 + hoyde.x2) / 2, (hoyde.y1 + hoyde.y2) / 2));
            QCOMPARE(w->windowTitle(), QString("Høyde G-15"));
            QVERIFY(kontroll<QCheckBox>(w, "ovelse_hoyde")->isChecked());
            // One clearance for Ola at 120, which later shows in the main window's folder as
            // "120(o)125()".
            h.tast("o");
            kontroll<QAction>(w, "Avslutt1")->trigger();
        });
        // The folder shown last is the main window's chosen folder now.
        QVERIFY(!f.window->state().opne_fleire_mapper);
        QCOMPARE(f.window->state().Aktiv_filnamn, QString("Høyde G-15"));
        QCOMPARE(f.window->state().folder.athletes[0].Lister, QString("120(o)125()"));
        QCOMPARE(f.control<QListWidget>("ListBox_startmapper")->currentItem()->text(),
                 QString("Høyde G-15"));

        opne(
            f, "Stav G-15",
            [](TForm_StartkortMappe_Vertikale_hopp *w) {
                QCOMPARE(faner(w), QStringList({"Stav G-15*", "", ""}));
                // This time the folder is opened through the menu action. Only this folder is a
                // tab now, because multi-folder mode ended when the earlier window closed.
                w->reject();
            },
            true);
    }
};

QTEST_MAIN(TstVerticalOpenFolders)
#include "tst_vertical_open_folders.moc"
