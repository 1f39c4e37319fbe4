/*
 * Tests creating, renaming and deleting meet folders laid out as program folder/season/meet, and
 * the character check on meet names. Each operation gets a ScriptedDialogs that records every
 * dialog shown, with its kind and text, and supplies scripted answers; the tests check both the
 * file tree left behind and the exact messages in order. Deletion asks first, then refuses while
 * start-card files or unknown entries remain, removes leftovers of interrupted saves, does not go
 * through a linked folder, and ends with an information dialog.
 */
#include "store/meet_info.h"
#include "store/meet_ops.h"
#include "store/name_check.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "tools/meet_days.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Lets TMeetInfo be a column type in the data-driven deletion tests.
Q_DECLARE_METATYPE(TMeetInfo)

namespace {

using Kind = ScriptedDialogs::Kind;
const int year = 2025;
// The exact warnings createMeet and renameMeet give for a forbidden character. The two texts
// differ, and each is compared whole.
const QString invalidMeetName =
    "Stevnenavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < > | @";
const QString invalidNewName = "Stevnenavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < > |";
const QString cannotDelete = "Klarer ikke å slette stevne!";

// A program directory with the season 2025 and one meet "Vår" in it.
struct Tree {
    // Members are built in order, so season and meet are derived from the temporary program folder
    // above them.
    QTemporaryDir progkat;
    QString season = progkat.filePath("2025");
    QString meet = season + "/Vår";
    ScriptedDialogs dialogs;

    Tree() {
        QDir().mkpath(meet);
        // The meet starts with a one-line information file and a header-only register, the two
        // files deletion expects to remove.
        writeBytes(meet + "/Rapport.ini", cp1252("Vår\r\n"));
        writeBytes(meet + "/utoverliste.csv",
                   cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"));
    }
    // Makes parent folders first, so a path such as "05-06/Hoyde.txt.cskrZE" lands inside a day
    // folder; the content does not matter.
    void add(const QString &relative) {
        QDir().mkpath(QFileInfo(meet + "/" + relative).path());
        writeBytes(meet + "/" + relative, "Høyde\r\n");
    }
    bool meetExists() const { return QFileInfo::exists(meet); }
    // Always deletes the meet "Vår" of season 2025. Only the TMeetInfo varies, and it decides
    // which day folders count.
    bool remove(const TMeetInfo &info) {
        return deleteMeet(progkat.path(), year, "Vår", info, dialogs);
    }
};

// Both meets start on the same day; twoDays also covers the next day, whose folders the tests
// below name 05-06 and 06-06.
const TMeetInfo oneDay = meetOn(QDate(2025, 6, 5), QDate(2025, 6, 5));
const TMeetInfo twoDays = meetOn(QDate(2025, 6, 5), QDate(2025, 6, 6));

const QString confirmText = "Er du helt sikker på at du vil slette stevnet \"Vår\"!?";
const QString stillHasFolders = "Alle startkortmappene må slettes før stevne \"Vår\" kan slettes!";

// All texts are compared, but kinds only for as many dialogs as are listed. A failing QCOMPARE
// here returns from this helper only, though the failure is still recorded.
void compareShown(const ScriptedDialogs &dialogs, const QList<Kind> &kinds,
                  const QStringList &texts) {
    QCOMPARE(dialogs.texts(), texts);
    for (qsizetype i = 0; i < kinds.size(); ++i)
        QCOMPARE(dialogs.shown.at(i).kind, kinds.at(i));
}

} // namespace

class TstMeetOps : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // "@", dots inside a name and the empty name all pass isValidName; only the nine characters in
    // forbidden fail.
    void checksNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Vårstevne 2025" << true;
        QTest::newRow("at sign") << "Stevne@Ørsta" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("dot") << "G-12 60 m. hekk" << true;
        const QString forbidden = "\\/:*?\"<>|";
        // One row per forbidden character, with the character between two letters, e.g. "a:b".
        for (const QChar c : forbidden)
            QTest::newRow(qPrintable(QString("char %1").arg(c))) << QString("a%1b").arg(c) << false;
    }

    void checksNames() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(isValidName(name), valid);
    }

    // A new season folder is made as needed, blanks around the name are trimmed before the folder
    // is made, and success shows no dialog.
    void createsAMeet() {
        Tree tree;
        QVERIFY(createMeet(tree.progkat.path(), year, "Stevne@Ørsta", tree.dialogs));
        QVERIFY(QFileInfo(tree.season + "/Stevne@Ørsta").isDir());
        QVERIFY(createMeet(tree.progkat.path(), 2026, "Nyttår", tree.dialogs));
        QVERIFY(QFileInfo(tree.progkat.filePath("2026/Nyttår")).isDir());
        QVERIFY(createMeet(tree.progkat.path(), year, "  Haust  ", tree.dialogs));
        QVERIFY(QFileInfo(tree.season + "/Haust").isDir());
        QVERIFY(!QFileInfo::exists(tree.season + "/  Haust  "));
        QVERIFY(tree.dialogs.shown.isEmpty());
    }

    // Existing, empty and blank names share the general warning; ".." gets the name-check message;
    // "  Vår " is refused because it trims to the existing meet.
    void refusesToCreate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("slash") << "Vår/Sommar" << invalidMeetName;
        QTest::newRow("colon") << "Vår: 1" << invalidMeetName;
        QTest::newRow("exists") << "Vår"
                                << "Kan ikke opprette nytt stevne";
        QTest::newRow("empty") << ""
                               << "Kan ikke opprette nytt stevne";
        QTest::newRow("parent") << ".."
                                << "Stevnenavnet \"..\" kan ikke bestå bare av punktum og "
                                   "mellomrom.";
        QTest::newRow("blanks") << "   "
                                << "Kan ikke opprette nytt stevne";
        QTest::newRow("tab and blank") << "\t "
                                       << "Kan ikke opprette nytt stevne";
        QTest::newRow("exists once trimmed") << "  Vår "
                                             << "Kan ikke opprette nytt stevne";
    }

    // After each refusal, the season holds only "Vår", and no folder has appeared beside the
    // seasons in the program folder.
    void refusesToCreate() {
        QFETCH(QString, name);
        QFETCH(QString, warning);
        Tree tree;
        QVERIFY(!createMeet(tree.progkat.path(), year, name, tree.dialogs));
        compareShown(tree.dialogs, {Kind::Warning}, {warning});
        QCOMPARE(QDir(tree.season).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"Vår"}));
        QVERIFY(!QFileInfo::exists(tree.progkat.filePath("Vår")));
    }

    // Renaming keeps the information file's bytes. Renaming to the same name, to a name differing
    // only in case, and to a name that trims back to "Vår" all succeed without a dialog.
    void renamesAMeetAndLeavesItsInformation() {
        Tree tree;
        QVERIFY(renameMeet(tree.progkat.path(), year, "Vår", "Vår@Bø", tree.dialogs));
        QVERIFY(!tree.meetExists());
        QCOMPARE(readBytes(tree.season + "/Vår@Bø/Rapport.ini"), cp1252("Vår\r\n"));
        QVERIFY(renameMeet(tree.progkat.path(), year, "Vår@Bø", "Vår@Bø", tree.dialogs));
        QVERIFY(renameMeet(tree.progkat.path(), year, "Vår@Bø", "vår@bø", tree.dialogs));
        QVERIFY(QFileInfo::exists(tree.season + "/vår@bø/Rapport.ini"));
        QVERIFY(renameMeet(tree.progkat.path(), year, "vår@bø", " Vår ", tree.dialogs));
        QVERIFY(tree.meetExists());
        QVERIFY(tree.dialogs.shown.isEmpty());
    }

    // Kind is carried as an int and cast back at 362. A name refused by the check gives a Warning,
    // while a failed rename gives an Error.
    void refusesToRename_data() {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("bad name") << "Vår"
                                  << "Vår|Sommar" << int(Kind::Warning) << invalidNewName;
        QTest::newRow("taken") << "Vår"
                               << "Haust" << int(Kind::Error) << "Stevnenavnet kunne ikke endres";
        QTest::newRow("missing") << "Sommar"
                                 << "Vinter" << int(Kind::Error)
                                 << "Stevnenavnet kunne ikke endres";
        QTest::newRow("parent") << "Vår"
                                << ".." << int(Kind::Warning)
                                << "Stevnenavnet \"..\" kan ikke bestå bare av punktum og "
                                   "mellomrom.";
        QTest::newRow("blanks") << "Vår"
                                << "   " << int(Kind::Error) << "Stevnenavnet kunne ikke endres";
        QTest::newRow("taken once trimmed")
            << "Vår"
            << " Haust " << int(Kind::Error) << "Stevnenavnet kunne ikke endres";
    }

    // "Haust" exists so the taken rows have a target; after a refusal both folders and the
    // information file must be untouched.
    void refusesToRename() {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(int, kind);
        QFETCH(QString, text);
        Tree tree;
        QVERIFY(QDir(tree.season).mkdir("Haust"));
        QVERIFY(!renameMeet(tree.progkat.path(), year, oldName, newName, tree.dialogs));
        compareShown(tree.dialogs, {Kind(kind)}, {text});
        QCOMPARE(QDir(tree.season).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"Haust", "Vår"}));
        QCOMPARE(readBytes(tree.meet + "/Rapport.ini"), cp1252("Vår\r\n"));
    }

    // Only the meet folder goes; the season folder stays. One confirmation and one information
    // dialog are shown.
    void deletesAnEmptyOneDayMeet() {
        Tree tree;
        QVERIFY(tree.remove(oneDay));
        QVERIFY(!tree.meetExists());
        QVERIFY(QFileInfo(tree.season).isDir());
        compareShown(tree.dialogs, {Kind::Confirm, Kind::Information},
                     {confirmText, "Stevnet \"Vår\" er nå slettet."});
    }

    // The second day's folder 06-06 never existed and the register is gone, yet deletion still
    // succeeds.
    void deletesAMeetOfSeveralDaysWithAMissingDayFolder() {
        Tree tree;
        QVERIFY(QDir(tree.meet).mkdir("05-06"));
        QFile::remove(tree.meet + "/utoverliste.csv");
        QVERIFY(tree.remove(twoDays));
        QVERIFY(!tree.meetExists());
        compareShown(tree.dialogs, {Kind::Confirm, Kind::Information},
                     {confirmText, "Stevnet \"Vår\" er nå slettet."});
    }

    // Each leftover is a known file name followed by a dot and six letters; such files do not
    // block deletion.
    void deletesAMeetDespiteLeftoversOfInterruptedSaves_data() {
        QTest::addColumn<TMeetInfo>("info");
        QTest::addColumn<QStringList>("leftovers");
        QTest::newRow("one day") << oneDay
                                 << QStringList{"utoverliste.csv.pIGWzM", "Rapport.ini.Ab12Cd",
                                                "Hoyde.txt.cskrZE"};
        QTest::newRow("in a day folder")
            << twoDays << QStringList{"05-06/Hoyde.txt.cskrZE", "utoverliste.csv.QwErTy"};
    }

    // A meet of several days needs its day folder before a leftover can be put inside it.
    void deletesAMeetDespiteLeftoversOfInterruptedSaves() {
        QFETCH(TMeetInfo, info);
        QFETCH(QStringList, leftovers);
        Tree tree;
        if (!info.Eindagstemne())
            QVERIFY(QDir(tree.meet).mkdir("05-06"));
        for (const QString &leftover : leftovers)
            tree.add(leftover);
        QVERIFY(tree.remove(info));
        QVERIFY(!tree.meetExists());
    }

    // "Lenke" is a link to a folder outside the season that holds the two files deletion would
    // remove. The call fails, and both the target's files and the link itself stay.
    void neverDeletesThroughALinkedMeetFolder() {
        Tree tree;
        const QString outside = tree.progkat.filePath("ute");
        QVERIFY(QDir().mkpath(outside));
        writeBytes(outside + "/Rapport.ini", "x");
        writeBytes(outside + "/utoverliste.csv", "x");
        QVERIFY(QFile::link(outside, tree.season + "/Lenke"));
        QVERIFY(!deleteMeet(tree.progkat.path(), year, "Lenke", oneDay, tree.dialogs));
        QCOMPARE(tree.dialogs.texts().last(), cannotDelete);
        QCOMPARE(QDir(outside).entryList(QDir::Files),
                 QStringList({"Rapport.ini", "utoverliste.csv"}));
        QVERIFY(QFileInfo(tree.season + "/Lenke").isSymLink());
    }

    // A No answer stops deletion right after the confirmation, before any check or removal.
    void keepsAMeetWhenTheAnswerIsNo() {
        Tree tree;
        tree.dialogs.answers = {false};
        QVERIFY(!tree.remove(oneDay));
        QVERIFY(QFileInfo::exists(tree.meet + "/Rapport.ini"));
        compareShown(tree.dialogs, {Kind::Confirm}, {confirmText});
    }

    // A start-card file in the meet folder or in a day within the meet's dates gives
    // stillHasFolders. Anything deletion does not know gives cannotDelete.
    void keepsAMeetThatStillHasFolders_data() {
        QTest::addColumn<TMeetInfo>("info");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("warning");
        QTest::newRow("one day") << oneDay << "Høyde G-12.txt" << stillHasFolders;
        // Not a start-card folder, but not ours to remove either.
        QTest::newRow("one day, stray file") << oneDay << "Notat.bak" << cannotDelete;
        QTest::newRow("second day") << twoDays << "06-06/Kast.txt" << stillHasFolders;
        // A hidden file in a day folder still blocks deletion as a start-card folder.
        QTest::newRow("hidden file in a day") << twoDays << "05-06/.lås" << stillHasFolders;
        // Deleting these would leave the meet without its information and register.
        QTest::newRow("day folder left in a one-day meet")
            << oneDay << "06-06/Kast.txt" << cannotDelete;
        QTest::newRow("file beside the day folders") << twoDays << "Kast.txt" << cannotDelete;
        // 07-06 lies outside the two days, so it is an unknown entry rather than a day folder.
        QTest::newRow("day outside the dates") << twoDays << "07-06/Kast.txt" << cannotDelete;
    }

    // 05-06 is always made, so every row has a day folder; the file is added on top of it.
    void keepsAMeetThatStillHasFolders() {
        QFETCH(TMeetInfo, info);
        QFETCH(QString, file);
        QFETCH(QString, warning);
        Tree tree;
        QVERIFY(QDir(tree.meet).mkdir("05-06"));
        tree.add(file);
        QVERIFY(!tree.remove(info));
        // The confirmation always comes before the check, so the warning is the second dialog.
        compareShown(tree.dialogs, {Kind::Confirm, Kind::Warning}, {confirmText, warning});
        // A refusal removes nothing, not even the information file or the register.
        QVERIFY(QFileInfo::exists(tree.meet + "/Rapport.ini"));
        QVERIFY(QFileInfo::exists(tree.meet + "/utoverliste.csv"));
        QVERIFY(QFileInfo::exists(tree.meet + "/05-06"));
        QVERIFY(QFileInfo::exists(tree.meet + "/" + file));
    }

    // Both calls fail, and each shows two dialogs, so their errors are texts 1 and 3. ".." would
    // name the program folder itself, whose register must survive.
    void reportsAMeetThatIsNotThere() {
        Tree tree;
        const QString programRegister = tree.progkat.filePath("utoverliste.csv");
        writeBytes(programRegister, "St.nr\r\n");
        QVERIFY(!deleteMeet(tree.progkat.path(), year, "Sommar", oneDay, tree.dialogs));
        QVERIFY(!deleteMeet(tree.progkat.path(), year, "..", oneDay, tree.dialogs));
        QCOMPARE(tree.dialogs.texts().at(1), cannotDelete);
        QCOMPARE(tree.dialogs.texts().at(3), cannotDelete);
        QVERIFY(QFileInfo::exists(programRegister));
    }
};

QTEST_GUILESS_MAIN(TstMeetOps)
#include "tst_meet_ops.moc"
