/*
 * Checks two windows. The vertical-jump card folder window must have its print actions and a
 * "Skriv ut" menu. The result-list window, opened from the main window on a copied fixture meet,
 * must enable electronic statistics only while every contact field is filled. It must also write
 * the CSV to the chosen path and store the edited phone number back in Rapport.ini.
 */
#include "tools/meet_copy.h"
#include "ui/card_windows/vertical/vertical_window.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/prints/lag_raport_window.h"

#include <QAction>
#include <QMenu>

#include <QLineEdit>
#include <QPushButton>

class TestResultListWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void statisticsFromTheMainWindow();
    void highJumpWindowPrintMenu();
};

void TestResultListWindow::highJumpWindowPrintMenu() {
    ScriptedDialogs dialogs;
    FixedClock clock(QDate(2026, 6, 5));
    TForm_StartkortMappe_Vertikale_hopp window(dialogs, clock);
    for (const char *name : {"SkrivutStartkort", "Startlister1", "resultatliste1"})
        QVERIFY2(window.findChild<QAction *>(QString::fromLatin1(name)), name);
    const QMenu *print = window.findChild<QMenu *>(QStringLiteral("Skrivut1"));
    QVERIFY(print);
    QCOMPARE(print->title(), QStringLiteral("Skriv ut"));
    // Indexing [1] needs at least two actions in the menu; the second must read "Startmappe...".
    QCOMPARE(print->actions()[1]->text(), QStringLiteral("Startmappe..."));
}

void TestResultListWindow::statisticsFromTheMainWindow() {
    MainWindowFixture f;
    copyFixtureMeet(f.progkat.path(), QStringLiteral("Vårstemne"));
    f.openOn(QStringLiteral("Vårstemne"));
    auto *knapp = f.control<QPushButton>("Button_Lag_resultatliste");
    QVERIFY(knapp->isEnabled());
    const QString csv = f.path(QStringLiteral("stat.csv"));
    bool sett = false;
    naarVist(QStringLiteral("Form_LagRaport"), [&](QWidget *w) {
        auto *vindauge = static_cast<TForm_LagRaport *>(w);
        QCOMPARE(vindauge->windowTitle(), QStringLiteral("Lag resultatliste"));
        QCOMPARE(vindauge->focusWidget(), kontroll<QPushButton>(w, "Skriv_ut"));
        QCOMPARE(kontroll<QLineEdit>(w, "Edit_StemneNamn")->text(),
                 QStringLiteral("Vårstemne på Ås"));
        // Publishing stays disabled here, where no web site is given to the window.
        QVERIFY(!kontroll<QPushButton>(w, "Button_Publiser")->isEnabled());
        auto *statistikk = kontroll<QPushButton>(w, "Button_elektronisk_statistikk");
        QVERIFY(statistikk->isEnabled());
        kontroll<QLineEdit>(w, "Edit_Telefon")->clear(); // every contact field is needed
        QVERIFY(!statistikk->isEnabled());
        // A number different from the fixture's, so the checks at 471 and 474 can tell the edit
        // was saved.
        kontroll<QLineEdit>(w, "Edit_Telefon")->setText(QStringLiteral("99887766"));
        // Replaces the save dialog: it records whether the suggested file is under Resultatliste
        // and named after the meet, then returns the test's path so the CSV is written there.
        vindauge->velLagringsfil = [&](const QString &forslag) {
            sett = forslag.endsWith(QStringLiteral("Resultatliste/Vårstemne på Ås.csv"));
            return csv;
        };
        QTest::mouseClick(statistikk, Qt::LeftButton);
        QCOMPARE(vindauge->StringGrid_Rapport().rowCount() - 1,
                 17); // 14 athletes, 3 in the combined list
        // Closing the window ends the modal run started by the click at 468.
        QTest::mouseClick(kontroll<QPushButton>(w, "Button_Lukk"), Qt::LeftButton);
    });
    QTest::mouseClick(knapp, Qt::LeftButton);
    QVERIFY(sett);
    const QByteArray bytes = readBytes(csv);
    // The CSV is in cp1252, with quoted fields ending in a semicolon and CRLF.
    QVERIFY(bytes.contains(cp1252("\"Telefon:\";\"99887766\";\r\n")));
    QVERIFY(bytes.contains(cp1252("\"Åse Ørnes\"")));
    // The changed telephone number went back into the meet information.
    QVERIFY(readBytes(f.path(QStringLiteral("2026/Vårstemne/Rapport.ini"))).contains("99887766"));
    // The main window showed no message box during the whole run.
    QVERIFY(f.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestResultListWindow)
#include "tst_result_list_window.moc"
