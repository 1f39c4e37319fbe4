/*
 * Tests where the store puts things and what it counts as its own: the path builders, the season
 * folder with its result-list folder, and which names pass as seasons, meets and start-card
 * folders. It also tests which file names are leftovers of interrupted saves, how those are
 * removed from a meet and its day folders without following links, and which directories and .txt
 * files belong to a one-day meet or to each day of a longer one.
 */
#include "store/meet_info.h"
#include "store/meet_tree.h"
#include "store/save_leftovers.h"
#include "tools/files.h"
#include "tools/meet_days.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QVERIFY in a helper returns only from the helper, though a failure is still recorded.
void makeDirs(const QString &root, const QStringList &dirs) {
    for (const QString &dir : dirs)
        QVERIFY(QDir(root).mkpath(dir));
}

void makeFiles(const QString &root, const QStringList &files) {
    for (const QString &file : files)
        writeBytes(QDir(root).filePath(file), "x\r\n");
}

} // namespace

class TstMeetTree : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Paths are joined with "/", and folderFilePath adds ".txt" to the folder name.
    void buildsPaths() {
        QCOMPARE(meetPath("/data/krimfeld", 2025, "Vårstevne"), "/data/krimfeld/2025/Vårstevne");
        QCOMPARE(resultListPath("/data/krimfeld", 2025), "/data/krimfeld/2025/Resultatliste");
        QCOMPARE(meetInfoPath("/d/2025/Vår"), "/d/2025/Vår/Rapport.ini");
        QCOMPARE(registerPath("/d"), "/d/utoverliste.csv");
        QCOMPARE(folderFilePath("/d/2025/Vår/05-06", "Høyde G-12"),
                 "/d/2025/Vår/05-06/Høyde G-12.txt");
    }

    // A second call on existing folders still succeeds. A file named 2026 blocks the season, and
    // the failure message names Resultatliste.
    void createsTheSeasonFolders() {
        QTemporaryDir progkat;
        QVERIFY(createSeasonFolders(progkat.path(), 2025).ok());
        QVERIFY(QFileInfo(progkat.filePath("2025/Resultatliste")).isDir());
        QVERIFY(createSeasonFolders(progkat.path(), 2025).ok());
        writeBytes(progkat.filePath("2026"), "");
        const Status blocked = createSeasonFolders(progkat.path(), 2026);
        QVERIFY(!blocked.ok());
        QVERIFY(blocked.message.contains("Resultatliste"));
    }

    // Only directories named wholly with digits are listed, in ascending order; the link 2021 and
    // the file 2025 are left out.
    void listsSeasonsWithDigitNamesOnly() {
        QTemporaryDir progkat;
        makeDirs(progkat.path(), {"2024", "2023", "2023abc", "Resultatliste", ".2022"});
        makeFiles(progkat.path(), {"2025", "utoverliste.csv"});
        QVERIFY(QFile::link(progkat.filePath("2024"), progkat.filePath("2021")));
        QCOMPARE(listSeasons(progkat.path()), QStringList({"2023", "2024"}));
    }

    // Links, files, Resultatliste, and names starting with "." or "~" are left out. "2023abc" is
    // kept, A sorts before b and Å before Æ, and a missing season gives an empty list.
    void listsMeetsOfASeason() {
        QTemporaryDir progkat;
        const QString season = progkat.filePath("2025");
        makeDirs(season, {"Vårstevne", "2023abc", "~Vårstevne", "Resultatliste", "b", "A", "Ærlig",
                          "Åpent", ".skjult"});
        makeFiles(season, {"Notat.txt"});
        QVERIFY(QFile::link(QDir(season).filePath("A"), QDir(season).filePath("Lenke")));
        QCOMPARE(listMeets(progkat.path(), 2025),
                 QStringList({"2023abc", "A", "b", "Vårstevne", "Åpent", "Ærlig"}));
        QVERIFY(listMeets(progkat.path(), 1999).isEmpty());
    }

    // Only non-hidden files ending in .txt count, and just that last ".txt" is cut: "60 m.txt.txt"
    // gives "60 m.txt". The directory "Mappe.txt", ".txt" itself and a missing folder give
    // nothing.
    void listsStartCardFolders() {
        QTemporaryDir meet;
        makeFiles(meet.path(),
                  {"Kast.txt", "Høyde G-12.txt", "Notat.bak", "Kast.txt.old", "Rapport.ini",
                   "utoverliste.csv", ".Kast.txt.swp", "Hoyde.txt.cskrZE", "utoverliste.csv.pIGWzM",
                   "60 m.txt.txt", "Lengde.txt.A.txt", ".txt"});
        makeDirs(meet.path(), {"05-06", "Mappe.txt"});
        QCOMPARE(listFolderFiles(meet.path()),
                 QStringList({"60 m.txt", "Høyde G-12", "Kast", "Lengde.txt.A"}));
        QVERIFY(listFolderFiles(meet.filePath("mangler")).isEmpty());
    }

    // A leftover is a .txt file with a name before it, the register, the meet information or
    // krimfeld.ini, followed by a dot and exactly six letters or digits.
    void knowsLeftoversOfInterruptedSaves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("folder file") << "Hoyde.txt.cskrZE" << true;
        QTest::newRow("register") << "utoverliste.csv.pIGWzM" << true;
        QTest::newRow("meet information") << "Rapport.ini.a1B2c3" << true;
        QTest::newRow("installation settings") << "krimfeld.ini.XyZabc" << true;
        QTest::newRow("the folder file itself") << "Hoyde.txt" << false;
        QTest::newRow("a copy kept by hand") << "Kast.txt.old" << false;
        QTest::newRow("seven letters") << "Kast.txt.abcdefg" << false;
        QTest::newRow("other file") << "Notat.bak.cskrZE" << false;
        QTest::newRow("no name before .txt") << ".txt.cskrZE" << false;
    }

    void knowsLeftoversOfInterruptedSaves() {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(isSaveLeftover(name), leftover);
    }

    // Leftovers go from the meet and from its real day folders. The link 06-06 is not entered, and
    // the link "Spyd.txt.AbCdEf" is kept even though its name matches.
    void removesLeftoversInTheMeetAndItsDays() {
        QTemporaryDir root;
        const QString meet = root.filePath("Vår");
        const QString outside = root.filePath("ute");
        makeDirs(root.path(), {"Vår/05-06", "ute"});
        makeFiles(meet, {"Kast.txt", "Kast.txt.cskrZE", "utoverliste.csv.pIGWzM", "Notat.bak",
                         "05-06/Høyde.txt", "05-06/Høyde.txt.QwErTy"});
        makeFiles(outside, {"Lengde.txt.AbCdEf"});
        // A link is never followed: what it points to is not the meet's.
        QVERIFY(QFile::link(outside, QDir(meet).filePath("06-06")));
        QVERIFY(QFile::link(QDir(outside).filePath("Lengde.txt.AbCdEf"),
                            QDir(meet).filePath("Spyd.txt.AbCdEf")));
        removeMeetSaveLeftovers(meet);
        // System is included so that links show up in the listing and can be checked as kept.
        QCOMPARE(QDir(meet).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList({"05-06", "06-06", "Kast.txt", "Notat.bak", "Spyd.txt.AbCdEf"}));
        QCOMPARE(QDir(meet).entryList({"05-06/*"}), QStringList());
        QCOMPARE(QDir(QDir(meet).filePath("05-06")).entryList(QDir::Files),
                 QStringList({"Høyde.txt"}));
        QVERIFY(QFileInfo::exists(QDir(outside).filePath("Lengde.txt.AbCdEf")));
    }

    // A one-day meet's start cards lie in the meet folder itself; the .txt files in 05-06 are
    // ignored.
    void findsTheFolderFilesOfAOneDayMeet() {
        QTemporaryDir meet;
        makeFiles(meet.path(), {"Kast.txt", "Kast.txt.old", "Notat.bak", "Rapport.ini"});
        makeDirs(meet.path(), {"05-06"});
        makeFiles(meet.path(), {"05-06/Høyde.txt"});
        const TMeetInfo oneDay = meetOn(QDate(2025, 6, 5), QDate(2025, 6, 5));
        QCOMPARE(startCardDirectories(meet.path(), oneDay), QStringList({meet.path()}));
        QCOMPARE(allFolderFilePaths(meet.path(), oneDay), QStringList({meet.filePath("Kast.txt")}));
    }

    // Each day from first to last gets a directory named dd-MM, listed even when it does not
    // exist, as 06-06 shows. Files come from existing day folders only, so the top-level Løse.txt
    // is left out.
    void findsTheFolderFilesOfEveryDay() {
        QTemporaryDir meet;
        makeDirs(meet.path(), {"05-06", "07-06"});
        makeFiles(meet.path(), {"Rapport.ini", "Løse.txt", "05-06/Høyde.txt", "05-06/Lengde.txt",
                                "07-06/100 meter.txt"});
        const TMeetInfo threeDays = meetOn(QDate(2025, 6, 5), QDate(2025, 6, 7));
        QCOMPARE(
            startCardDirectories(meet.path(), threeDays),
            QStringList({meet.filePath("05-06"), meet.filePath("06-06"), meet.filePath("07-06")}));
        QCOMPARE(allFolderFilePaths(meet.path(), threeDays),
                 QStringList({meet.filePath("05-06/Høyde.txt"), meet.filePath("05-06/Lengde.txt"),
                              meet.filePath("07-06/100 meter.txt")}));
    }
};

QTEST_GUILESS_MAIN(TstMeetTree)
#include "tst_meet_tree.moc"
