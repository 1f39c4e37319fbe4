/*
 * Tests FolderSplit, which spreads the athletes of one start folder over new folders in the same
 * directory. A Fixture writes and loads a folder of ten athletes numbered 1 to 10; each test then
 * adds folders with addFolder, moves rows by index between lists with move, and either inspects
 * athletesOf in memory or calls save and reads the files back. The empty name {} stands for the
 * original folder. Saved files must begin with the original header bytes and carry each row's full
 * text.
 */
#include "admin/folder_split.h"
#include "tools/athlete_fields.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Every file that save writes must begin with exactly these bytes, header settings line included.
const char *header = "60 meter\r\nHeat kl. 12\r\nStartkorttype=3\r\n"
                     "Heatoppsett=2;AntalBanar=6;Finaleuttak=1\r\n";

struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath("60 meter G.txt");
    Folder folder;
    ScriptedDialogs dialogs;

    // Each row carries a note n1 to n10 in its last field, so the saved bytes show that rows moved
    // whole; qFatal stops the run if the fixture cannot be loaded, since no test could go on
    // without it.
    Fixture() {
        QByteArray bytes = cp1252(header);
        for (int n = 1; n <= 10; ++n)
            bytes += cp1252(
                QStringLiteral("%1;F%1;E;IL;2013;G-13;;;;n%1\r\n").arg(n).toUtf8().constData());
        writeBytes(path, bytes);
        if (!Opne_mappe(folder, path).ok())
            qFatal("cannot read folder");
    }
};

} // namespace

class TstFolderSplit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Indices refer to the source list as it stands at each call: moving indices 0, 2, 4, 6 takes
    // 1, 3, 5, 7 and leaves 2, 4, 6, 8, 9, 10, so indices 0, 1, 2 then take 2, 4, 6 and leave 8,
    // 9, 10. A drop position of -1 appends.
    void tenAthletesIntoFourThreeAndThree() {
        Fixture f;
        FolderSplit split(f.folder, f.dir.path(), f.path);
        // A freshly built split reports no change.
        QVERIFY(!split.changed());
        QVERIFY(split.addFolder("60 meter G heat 2", f.dialogs));
        QVERIFY(split.addFolder("60 meter G heat 3", f.dialogs));
        split.move({}, {0, 2, 4, 6}, "60 meter G heat 2", -1);
        split.move({}, {0, 1, 2}, "60 meter G heat 3", -1);
        QVERIFY(split.changed());
        QCOMPARE(numbers(split.athletesOf({})), QStringList({"8", "9", "10"}));
        QVERIFY(split.save().ok());

        Folder first, second, rest;
        QVERIFY(Opne_mappe(first, f.dir.filePath("60 meter G heat 2.txt")).ok());
        QVERIFY(Opne_mappe(second, f.dir.filePath("60 meter G heat 3.txt")).ok());
        QVERIFY(Opne_mappe(rest, f.path).ok());
        QCOMPARE(numbers(first.athletes), QStringList({"1", "3", "5", "7"}));
        QCOMPARE(numbers(second.athletes), QStringList({"2", "4", "6"}));
        QCOMPARE(numbers(rest.athletes), QStringList({"8", "9", "10"}));
        for (const QString name :
             {"60 meter G heat 2.txt", "60 meter G heat 3.txt", "60 meter G.txt"})
            QVERIFY(readBytes(f.dir.filePath(name)).startsWith(cp1252(header)));
        QCOMPARE(readBytes(f.dir.filePath("60 meter G heat 3.txt")),
                 cp1252(header) + cp1252("2;F2;E;IL;2013;G-13;;;;n2\r\n"
                                         "4;F4;E;IL;2013;G-13;;;;n4\r\n"
                                         "6;F6;E;IL;2013;G-13;;;;n6\r\n"));
    }

    // The inline comments give each list after its move; rows moved together to one drop position
    // land in reverse order, so 3 and 4 dropped before row 1 read 4 3.
    void dropPositionsAndMovingBack() {
        Fixture f;
        FolderSplit split(f.folder, f.dir.path(), f.path);
        QVERIFY(split.addFolder("Ny", f.dialogs));
        split.move({}, {0, 1}, "Ny", -1); // Ny: 1 2
        split.move({}, {0, 1}, "Ny", 1);  // each before row 1: 1 4 3 2
        QCOMPARE(numbers(split.athletesOf("Ny")), QStringList({"1", "4", "3", "2"}));
        split.move("Ny", {0}, "Ny", 3); // within the list: 4 3 1 2
        QCOMPARE(numbers(split.athletesOf("Ny")), QStringList({"4", "3", "1", "2"}));
        split.move("Ny", {1}, {}, 0); // back to the front of those staying
        QCOMPARE(numbers(split.athletesOf({})).first(), QString("3"));
        QCOMPARE(numbers(split.athletesOf("Ny")), QStringList({"4", "1", "2"}));
    }

    // An invalid name is refused without any dialog, while a name already on disk or already added
    // is refused with the exists message; only accepted names appear in newFolders.
    void newFolderNames() {
        Fixture f;
        writeBytes(f.dir.filePath("Finnes.txt"), "x\r\n");
        FolderSplit split(f.folder, f.dir.path(), f.path);
        QVERIFY(!split.addFolder("Ugyldig:namn", f.dialogs));
        QVERIFY(f.dialogs.shown.isEmpty());
        QVERIFY(!split.addFolder("Finnes", f.dialogs));
        QVERIFY(split.addFolder("Ny", f.dialogs));
        QVERIFY(!split.addFolder("Ny", f.dialogs));
        QCOMPARE(f.dialogs.texts(),
                 QStringList({"Mappa \"Finnes\" eksisterer alt!", "Mappa \"Ny\" eksisterer alt!"}));
        QCOMPARE(split.newFolders(), QStringList{"Ny"});
    }

    // Ny.txt is created on disk after addFolder accepted the name; save must then fail, leave that
    // file as it was written and leave the original folder with all ten rows.
    void aFolderMadeMeanwhileIsNotOverwritten() {
        Fixture f;
        FolderSplit split(f.folder, f.dir.path(), f.path);
        QVERIFY(split.addFolder("Ny", f.dialogs));
        split.move({}, {0}, "Ny", -1);
        writeBytes(f.dir.filePath("Ny.txt"), "annan\r\n");
        QVERIFY(!split.save().ok());
        QCOMPARE(readBytes(f.dir.filePath("Ny.txt")), QByteArray("annan\r\n"));
        Folder rest;
        QVERIFY(Opne_mappe(rest, f.path).ok());
        QCOMPARE(rest.athletes.size(), 10);
    }
};

QTEST_GUILESS_MAIN(TstFolderSplit)
#include "tst_folder_split.moc"
