/*
 * Builds TForm_Krimfeld directly on a temporary directory, with a fixed clock, scripted dialogs
 * and seeded random numbers, so that each test can check what construction alone creates, loads
 * and shows. The clock's date picks the season year and decides whether the new-season option is
 * shown.
 */
#include "tools/fakes.h"
#include "tools/files.h"
#include "ui/main_window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TstMainWindowStartup : public QObject {
    Q_OBJECT

    template <class W> static W *control(QWidget &window, const char *name) {
        // Controls are found by object name, and a missing one calls qFatal, which aborts the
        // whole test run instead of failing just one case.
        W *w = window.findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

  private Q_SLOTS:
    void firstStartCreatesTheSeasonTheRegisterAndTheSettings() {
        QTemporaryDir progkat;
        FixedClock clock(QDate(2026, 3, 14));
        ScriptedDialogs dialogs;
        SeededRandom random(1);
        TForm_Krimfeld window(progkat.path(), clock, dialogs, random);

        QCOMPARE(window.windowTitle(), QString("Krimfeld"));
        QVERIFY(QDir(progkat.filePath("2026/Resultatliste")).exists());
        // A first start writes a register containing only the header row.
        QCOMPARE(readBytes(progkat.filePath("utoverliste.csv")),
                 cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"));
        QFile ini(progkat.filePath("krimfeld.ini"));
        QVERIFY(ini.exists());
        QCOMPARE(ini.permissions() & 0x0077, QFileDevice::Permissions()); // group/other: none
        QCOMPARE(window.state().Year, quint16(2026));
        QCOMPARE(window.state().utoverliste_sti, progkat.filePath("utoverliste.csv"));
        QCOMPARE(window.state().Resultatliste, progkat.filePath("2026/Resultatliste"));
        QCOMPARE(control<QComboBox>(window, "ComboBox_Stemner")->count(), 0);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void listsTheMeetsOfTheYearAndLoadsTheRegister() {
        QTemporaryDir progkat;
        // Of the folders made here, only Vårstevne is a meet of 2026: ~delt and Resultatliste are
        // left out of the meet list, and Gammalt is under 2025.
        for (const char *dir :
             {"2026/Vårstevne", "2026/~delt", "2026/Resultatliste", "2025/Gammalt"})
            QDir().mkpath(progkat.filePath(QString::fromUtf8(dir)));
        writeBytes(progkat.filePath("utoverliste.csv"),
                   cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                          "12;Åse;Ørnes;Bærum IL;2012;J\r\n3;Pål;Sæther;Ås IL;2011;G\r\n"));
        FixedClock clock(QDate(2026, 6, 1));
        ScriptedDialogs dialogs;
        SeededRandom random(1);
        TForm_Krimfeld window(progkat.path(), clock, dialogs, random);

        auto *meets = control<QComboBox>(window, "ComboBox_Stemner");
        QCOMPARE(meets->count(), 1);
        QCOMPARE(meets->itemText(0), QString("Vårstevne"));
        // An index of -1 means the meets are listed but none is chosen yet.
        QCOMPARE(meets->currentIndex(), -1);
        auto *reg = control<QTreeWidget>(window, "ListView_Deltaktar_arkiv");
        QCOMPARE(reg->topLevelItemCount(), 2);
        QCOMPARE(reg->topLevelItem(0)->text(1), QString("Åse"));
        // Siste_startnr is 12, the highest start number in the file, not the 3 on its last row.
        QCOMPARE(window.state().register_.Siste_startnr, 12);
    }

    void aFaultyRegisterLineIsReportedNotFatal() {
        QTemporaryDir progkat;
        writeBytes(
            progkat.filePath("utoverliste.csv"),
            cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\nx7;Ola;Nordmann;IL;2010;G\r\n"));
        FixedClock clock(QDate(2026, 6, 1));
        ScriptedDialogs dialogs;
        SeededRandom random(1);
        TForm_Krimfeld window(progkat.path(), clock, dialogs, random);
        // The start number x7 on the file's second line produces exactly one dialog, naming the
        // line and the file, and construction still finishes.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown[0].text.contains("linje 2"));
        QVERIFY(dialogs.shown[0].text.contains("utoverliste.csv"));
    }

    // The rows bracket the shown period at both ends: 31 October and 1 January hide the option,
    // while 1 November and 31 December show it.
    void seasonOptionOnlyInNovemberAndDecember_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("shown");
        QTest::newRow("october") << QDate(2026, 10, 31) << false;
        QTest::newRow("november") << QDate(2026, 11, 1) << true;
        QTest::newRow("december") << QDate(2026, 12, 31) << true;
        QTest::newRow("january") << QDate(2027, 1, 1) << false;
    }

    void seasonOptionOnlyInNovemberAndDecember() {
        QFETCH(QDate, today);
        QFETCH(bool, shown);
        QTemporaryDir progkat;
        FixedClock clock(today);
        ScriptedDialogs dialogs;
        SeededRandom random(1);
        TForm_Krimfeld window(progkat.path(), clock, dialogs, random);
        auto *label = control<QLabel>(window, "Sesong");
        auto *option = control<QCheckBox>(window, "NySesong");
        QCOMPARE(!label->isHidden(), shown);
        QCOMPARE(!option->isHidden(), shown);
        QVERIFY(!option->isChecked());
        if (shown) {
            // For example, with today set to 1 November 2026 the label names 1/11-2026 and the
            // option names 2027.
            QCOMPARE(label->text(), QString("Fra 1/11-%1 er det ny sesong !!").arg(today.year()));
            QCOMPARE(option->text(),
                     QString("Beregn alder utfra at det er %1.").arg(today.year() + 1));
        }
        // This runs for hidden rows too, so state().newSeason follows the checkbox whether or not
        // it is visible.
        option->setChecked(true);
        QVERIFY(window.state().newSeason);
    }
};

QTEST_MAIN(TstMainWindowStartup)
#include "tst_main_window_startup.moc"
