/*
 * Tests that every greyed control of the main window gives, as its tool tip, the reason it is
 * grey. One fixture member is shared by all slots: initTestCase lays out three meets and opens the
 * window with no meet chosen. The slots run in declaration order, and withoutAMeet depends on
 * running before any chooseMeet. Each later slot chooses the meet it needs. tip() reads the tip
 * only after a ToolTip event has reached the control, so the reason is the one worked out at that
 * moment.
 */
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

// A greyed choice of the main window says, as its tool tip, why it is grey.
namespace {

// Empty type-1 and type-2 card headers. Athlete lines are appended to them in initTestCase.
const QByteArray hoyde = "Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n";
const QByteArray kule = "Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n";

// The tip as the pointer resting on the control brings it up: worked out then.
QString tip(const MainWindowFixture &f, const char *name) {
    auto *control = f.control<QWidget>(name);
    // The event carries both the local centre and its global position, as a real hover would.
    const QPoint at = control->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &event);
    // The tip is read back from the widget after the event, so a tip set in response to the event
    // is returned.
    return control->toolTip();
}

// Expected tip texts, compared in full.
const QString noMeet = "Vel eit stevne først i lista «Velg stevne», eller lag eit nytt med "
                       "«Nytt stevne».";
const QString noDay = "Vel ein dag i dagslista først: startkortmappene til eit stevne over "
                      "fleire dagar høyrer til kvar sin dag.";
const QString noFolder = "Vel ei startkortmappe i lista først.";

} // namespace

class TstMainWindowGreyTips : public QObject {
    Q_OBJECT

    MainWindowFixture f;

  private Q_SLOTS:
    // Vår has an empty folder "Ingen", a Kule folder with two athletes yet to start, and a Høyde
    // folder with attempts. Tom has no folders. Lang spans two days.
    void initTestCase() {
        f.makeMeet("Vår", "05.06.2026");
        f.makeMeet("Tom", "05.06.2026");
        f.makeMeet("Lang", "05.06.2026/06.06.2026");
        writeBytes(f.path("2026/Vår/Ingen.txt"), cp1252(hoyde));
        writeBytes(f.path("2026/Vår/Kule.txt"),
                   cp1252(kule + "1;Åse;Ørnes;IL;2013;J-13;;;;\r\n2;Eva;Dal;IL;2013;J-13;;;;\r\n"));
        writeBytes(f.path("2026/Vår/Høyde.txt"),
                   cp1252(hoyde + "1;Åse;Ørnes;IL;2013;J-13;;;110(o);\r\n"
                                  "2;Eva;Dal;IL;2013;J-13;;;110(xo);\r\n"));
        f.open();
    }

    // Without a meet, the lists, the folder and the register say "choose a meet"; the
    // pointer on a grey button shows it.
    void withoutAMeet() {
        // Five controls share the same "choose a meet" reason.
        for (const char *name : {"Button_Lag_resultatliste", "Button_Skriv_ut_startliste",
                                 "Button_Skriv_ut_deltakerliste", "Button_Vis_startkortmappe",
                                 "ListView_Utover_i_Startmapper"})
            QCOMPARE(tip(f, name), noMeet);
        QCOMPARE(tip(f, "Button_Legg_til_utover"),
                 QString("Vel eit stevne først: utøvarane blir lagde i registeret til stevnet."));
        // QTRY_COMPARE waits until the popup itself shows the text, so the event also raises a
        // visible tip, not just a property.
        QTRY_COMPARE(QToolTip::text(), QString("Vel eit stevne først: utøvarane blir lagde i "
                                               "registeret til stevnet."));
        // A control that is not grey returns an empty tip.
        QCOMPARE(tip(f, "Button_Nytt_Stemne"), QString()); // not grey
    }

    // A meet of several days without a chosen day; a meet without folders.
    void aMeetWithoutADayOrFolders() {
        // Lang has two days and none is chosen, so the folder buttons ask for a day.
        f.chooseMeet("Lang");
        for (const char *name : {"Button_Ny_Startmappe", "Button_Lag_resultatliste",
                                 "Button_Skriv_ut_startliste", "Button_Vis_startkortmappe"})
            QCOMPARE(tip(f, name), noDay);
        // Adding athletes needs only a meet, so this button is not grey even without a day.
        QCOMPARE(tip(f, "Button_Legg_til_utover"), QString());
        f.chooseMeet("Tom");
        for (const char *name : {"Button_Lag_resultatliste", "Button_Skriv_ut_startliste",
                                 "Button_Skriv_ut_deltakerliste"})
            QCOMPARE(tip(f, name), QString("Stevnet har ingen startkortmapper enno: lag ei med "
                                           "«Lage nye startkortmapper» (Alt+M)."));
        // In Tom the new-folder button works, while the lists point to it through its shortcut.
        QCOMPARE(tip(f, "Button_Ny_Startmappe"), QString());
    }

    // "Vis startkortmappe" wants one folder with athletes; an open new-folder panel
    // holds the rest back until it is closed.
    void theFolderChoice() {
        f.chooseMeet("Vår");
        QCOMPARE(tip(f, "Button_Lag_resultatliste"), QString());
        // Vår is chosen but no folder is selected yet.
        QCOMPARE(tip(f, "Button_Vis_startkortmappe"), noFolder);
        QCOMPARE(tip(f, "ListView_Utover_i_Startmapper"), noFolder);
        // "Ingen" has only a header, so showing it is refused for want of athletes.
        f.click("ListBox_startmapper", "Ingen");
        QCOMPARE(tip(f, "Button_Vis_startkortmappe"),
                 QString("Startkortmappa har ingen utøvarar enno: legg dei inn frå "
                         "utøvarregisteret (dra dei over, eller vel dei og trykk Insert)."));
        f.click("ListBox_startmapper", "Kule");
        QCOMPARE(tip(f, "Button_Vis_startkortmappe"), QString());

        // While the panel is open, the meet controls and the folder buttons all give the same
        // reason, and Avbryt clears it.
        f.control<QPushButton>("Button_Ny_Startmappe")->click();
        const QString panel = "Gjer ferdig den nye startkortmappa først: «OK» (Enter) eller "
                              "«Avbryt» (Esc).";
        for (const char *name : {"Button_Vis_startkortmappe", "Button_Nytt_Stemne",
                                 "ComboBox_Stemner", "Button_Lag_resultatliste"})
            QCOMPARE(tip(f, name), panel);
        f.control<QPushButton>("Button_Avbryt_Ny_Startmappe")->click();
        QCOMPARE(tip(f, "Button_Vis_startkortmappe"), QString());
        QCOMPARE(tip(f, "Button_Nytt_Stemne"), QString());
    }

    // The folder menu of a started event: its grey items say why, shown as tips.
    void theMenuOfAStartedEvent() {
        f.chooseMeet("Vår");
        // Høyde holds attempts "110(o)" and "110(xo)", so the event counts as started.
        f.click("ListBox_startmapper", "Høyde");
        auto *list = f.control<QListWidget>("ListBox_startmapper");
        auto *menu = f.control<QMenu>("PopupMenu_Startmapper");
        // A keyboard context-menu event is sent to the viewport, which is where the list receives
        // it.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list->viewport(), &menuKey);
        QTRY_VERIFY(menu->isVisible());
        // QMenu shows action tips only when toolTipsVisible is set.
        QVERIFY(menu->toolTipsVisible());
        const QString started = "Øvelsen er i gang: nokon har alt forsøk eller resultat, så "
                                "mappa er ikkje til å %1 no.";
        // Menu actions are found by object name, not by their text.
        auto item = [menu](const char *name) {
            return menu->findChild<QAction *>(QString::fromLatin1(name));
        };
        QCOMPARE(item("Trekk_startrekkefolge")->toolTip(),
                 started.arg("trekke startrekkefølgje for"));
        QCOMPARE(item("Splitte_opp_startkortmappen")->toolTip(), started.arg("dele"));
        QAction *split = item("Splitte_opp_startkortmappen");
        // A ToolTip event at the centre of the split item must raise that item's own tip.
        const QPoint at = menu->actionGeometry(split).center();
        QHelpEvent event(QEvent::ToolTip, at, menu->mapToGlobal(at));
        QApplication::sendEvent(menu, &event);
        QTRY_COMPARE(QToolTip::text(), started.arg("dele"));
        // The popup is closed so that it is not left open on the shared window.
        menu->hide();
    }
};

QTEST_MAIN(TstMainWindowGreyTips)
#include "tst_main_window_grey_tips.moc"
