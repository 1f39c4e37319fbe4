/*
 * Checks moving one class out of a Høyde start folder into a folder of its own, and the tab slots
 * that hold the open start folders. hoydemappe builds five athletes numbered 1–5 whose classes
 * repeat, one of them in lower case. Each test saves that folder with Lagre_mappe before
 * Legg_klasse_i_eiga_mappe splits it, so both files can be read back as bytes. The split asks for
 * confirmation through ScriptedDialogs, and it is refused when every slot is taken, when the
 * answer is no, or when the new file already exists. nesteFane gives the slot that Ctrl+Tab goes
 * to.
 */
#include "events/vertical/class_split.h"
#include "events/vertical/vertical_fixture.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

Folder hoydemappe() {
    Folder mappe;
    mappe.header = {"Høyde", "", HoydeKort, "120,125 +5", false, 0, 6, 0};
    for (const char *klasse : {"G-13", "J-13", "G-13", "g-13", "G-18/19"}) {
        TDeltakar a;
        // Start numbers follow the order in which athletes are added, so J-13 is athlete 2 and
        // G-18/19 is athlete 5.
        a.Starnr = QString::number(mappe.athletes.size() + 1);
        a.Fornamn = "Ola";
        a.Klasse = klasse;
        a.Lister = "120()";
        mappe.athletes << a;
    }
    return mappe;
}

} // namespace

class TstClassSplit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void menuOffersEachClassOnce() {
        Table t = hoydeTabell({{"J-13"}, {"G-13"}, {"g-13"}, {"G-13"}, {"G-18/19"}});
        // Classes come back sorted, once each; "g-13" is not offered apart from "G-13", and a
        // table with a single class offers nothing to split.
        QCOMPARE(klasserForEigaMappe(t), QStringList({"G-13", "G-18/19", "J-13"}));
        QVERIFY(klasserForEigaMappe(hoydeTabell({{"G-13"}, {"G-13"}})).isEmpty());
        QCOMPARE(eigaMappeMenytekst("J-13"),
                 QString("Legg alle i klasse \"J-13\" i egen startmappe "));
    }

    void writesBothFolders() {
        QTemporaryDir dir;
        const QString fil = dir.filePath("Høyde 13.txt");
        Folder mappe = hoydemappe();
        QVERIFY(Lagre_mappe(mappe, fil).ok());
        AktiveStartMapper faner;
        faner[0] = {"Høyde 13", "Høyde", fil, true};
        ScriptedDialogs dialogs;
        const std::optional<EigaMappe> ny =
            Legg_klasse_i_eiga_mappe(mappe, fil, "Høyde 13", "J-13", faner, dialogs);
        QVERIFY(ny);
        QCOMPARE(dialogs.texts(),
                 QStringList({"Er du sikker på at vil ha \"J-13\" i eiga mappe?"}));
        QCOMPARE(ny->namn, QString("Høyde 13 - J-13"));
        QCOMPARE(ny->filnamn, dir.filePath("Høyde 13 - J-13.txt"));
        // Both files start with the same header in Windows-1252 with CRLF line ends; only athlete
        // 2 moves, and the rest stay in order both on disk and in memory.
        const QByteArray hode =
            cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=120,125 +5\r\n");
        QCOMPARE(readBytes(ny->filnamn), hode + cp1252("2;Ola;;;;J-13;;;120();\r\n"));
        QCOMPARE(readBytes(fil), hode + cp1252("1;Ola;;;;G-13;;;120();\r\n"
                                               "3;Ola;;;;G-13;;;120();\r\n"
                                               "4;Ola;;;;g-13;;;120();\r\n"
                                               "5;Ola;;;;G-18/19;;;120();\r\n"));
        QCOMPARE(mappe.athletes.size(), 4);
        // The new folder takes the first free slot, 1, and is inactive, while slot 0 stays active;
        // aktiverFane then leaves only the chosen slot active.
        QCOMPARE(faner[1].namn, QString("Høyde 13 - J-13"));
        QCOMPARE(faner[1].ovelse, QString("Høyde"));
        QCOMPARE(faner[1].filnamn, ny->filnamn);
        QVERIFY(!faner[1].aktiv);
        QVERIFY(faner[0].aktiv);
        aktiverFane(faner, 1);
        QVERIFY(!faner[0].aktiv && faner[1].aktiv && !faner[2].aktiv);
    }

    void classWithASlashGetsAFileName() {
        QTemporaryDir dir;
        const QString fil = dir.filePath("Høyde.txt");
        Folder mappe = hoydemappe();
        QVERIFY(Lagre_mappe(mappe, fil).ok());
        AktiveStartMapper faner;
        ScriptedDialogs dialogs;
        const auto ny = Legg_klasse_i_eiga_mappe(mappe, fil, "Høyde", "G-18/19", faner, dialogs);
        QVERIFY(ny);
        // The slash becomes '-' in the file name only; the athlete line keeps "G-18/19".
        QCOMPARE(ny->filnamn, dir.filePath("Høyde - G-18-19.txt"));
        QVERIFY(readBytes(ny->filnamn).endsWith(cp1252("5;Ola;;;;G-18/19;;;120();\r\n")));
    }

    // Ctrl+Tab's order: the next taken tab after the active one, round the end;
    // free tabs are passed over.
    void theNextOpenFolder_data() {
        QTest::addColumn<QString>("tabs"); // per tab: '-' free, 'a' active, 'o' open
        QTest::addColumn<int>("forwards");
        QTest::addColumn<int>("backwards");
        // With no other taken slot the result is -1, and with one other taken slot both directions
        // land on it.
        QTest::newRow("alone") << "a--" << -1 << -1;
        QTest::newRow("two") << "ao-" << 1 << 1;
        QTest::newRow("free between") << "o-a" << 0 << 0;
        QTest::newRow("three, middle") << "oao" << 2 << 0;
        QTest::newRow("three, last") << "ooa" << 0 << 1;
    }
    void theNextOpenFolder() {
        QFETCH(QString, tabs);
        QFETCH(int, forwards);
        QFETCH(int, backwards);
        AktiveStartMapper faner;
        for (int i = 0; i < 3; ++i) {
            faner[i].namn = tabs[i] == '-' ? QString() : QString("Mappe %1").arg(i);
            faner[i].aktiv = tabs[i] == 'a';
        }
        QCOMPARE(nesteFane(faner, true), forwards);
        QCOMPARE(nesteFane(faner, false), backwards);
    }

    void refusals() {
        QTemporaryDir dir;
        const QString fil = dir.filePath("Høyde.txt");
        Folder mappe = hoydemappe();
        QVERIFY(Lagre_mappe(mappe, fil).ok());
        const QByteArray foer = readBytes(fil);

        AktiveStartMapper fulle;
        // With all three slots named, the split is refused with a message before any confirmation
        // is asked.
        for (auto &f : fulle)
            f.namn = "Mappe";
        ScriptedDialogs dialogs;
        QVERIFY(!Legg_klasse_i_eiga_mappe(mappe, fil, "Høyde", "J-13", fulle, dialogs));
        QCOMPARE(dialogs.texts(),
                 QStringList({"Du kan ikke ha fleire en 3 startmapper åpna på same tid"}));

        AktiveStartMapper faner;
        // A no to the confirmation refuses the split as well.
        dialogs.answers = {false};
        QVERIFY(!Legg_klasse_i_eiga_mappe(mappe, fil, "Høyde", "J-13", faner, dialogs));

        // An existing target file is refused with a message; neither file changes and slot 0 stays
        // free.
        writeBytes(dir.filePath("Høyde - J-13.txt"), "x");
        QVERIFY(!Legg_klasse_i_eiga_mappe(mappe, fil, "Høyde", "J-13", faner, dialogs));
        QCOMPARE(dialogs.texts().last(), QString("Mappa \"Høyde - J-13\" eksisterer alt!"));
        QCOMPARE(readBytes(fil), foer);
        QCOMPARE(readBytes(dir.filePath("Høyde - J-13.txt")), QByteArray("x"));
        QVERIFY(faner[0].ledig());
    }
};

QTEST_GUILESS_MAIN(TstClassSplit)
#include "tst_class_split.moc"
