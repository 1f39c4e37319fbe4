/*
 * Tests creating a new start folder: the header written for each group and event, the rule that
 * enables OK, refusal of bad and taken names, and merging the rows of other folders of the same
 * event into the new one. choice() builds a NewFolderChoice, and the local Group enum supplies
 * group numbers 0 to 2, with -1 used for no group chosen. Results are checked through the
 * NewFolderOutcome value, the bytes of the file written and the dialogs shown.
 */
#include "admin/new_folder.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum Group { Vertikale, Horisontale, Lop };

// The argument order differs from the struct's: name comes last in NewFolderChoice, after the free
// text.
NewFolderChoice choice(int group, const QString &event, const QString &name,
                       const QString &freeText = {}) {
    return {group, event, freeText, name};
}

} // namespace

class TstNewFolder : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the exact bytes expected: the event, or for "Andre løpsøvelser" the free
    // text, on line one, an empty comment line, a card type line and a fourth line set by group
    // and event. For the horizontal group, Noterevind is 1 only for Lengde and Tresteg outdoors,
    // and 0 indoors, for "Lengde uten tilløp" and for Kule.
    void headerOfEveryCardType_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<bool>("outdoor");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("høyde") << int(Vertikale) << "Høyde"
                               << "" << true
                               << cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n");
        QTest::newRow("lengde ute")
            << int(Horisontale) << "Lengde"
            << "" << true << cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n");
        QTest::newRow("tresteg ute")
            << int(Horisontale) << "Tresteg"
            << "" << true << cp1252("Tresteg\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n");
        QTest::newRow("lengde inne")
            << int(Horisontale) << "Lengde"
            << "" << false << cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n");
        QTest::newRow("lengde uten tilløp ute")
            << int(Horisontale) << "Lengde uten tilløp"
            << "" << true
            << cp1252("Lengde uten tilløp\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n");
        QTest::newRow("kule ute") << int(Horisontale) << "Kule"
                                  << "" << true
                                  << cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n");
        QTest::newRow("100 meter")
            << int(Lop) << "100 meter"
            << "" << true
            << cp1252("100 meter\r\n\r\nStartkorttype=3\r\nHeatoppsett=0;Antalbanar=8;"
                      "Finaleuttak=0\r\n");
        QTest::newRow("andre løpsøvelser")
            << int(Lop) << "Andre løpsøvelser"
            << "Stafett 4x100" << true
            << cp1252("Stafett 4x100\r\n\r\nStartkorttype=4\r\nNoterevind=0\r\n");
    }

    void headerOfEveryCardType() {
        QFETCH(int, group);
        QFETCH(QString, event);
        QFETCH(QString, freeText);
        QFETCH(bool, outdoor);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        QCOMPARE(createStartFolder(dir.path(), choice(group, event, "Mappe", freeText), outdoor, {},
                                   dialogs),
                 NewFolderOutcome::Created);
        QCOMPARE(readBytes(dir.filePath("Mappe.txt")), bytes);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // OK needs a group, an event that belongs to it, a name that is not blank once whitespace is
    // ignored, and, for "Andre løpsøvelser", non-empty free text.
    void okRule_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no group") << -1 << ""
                                  << ""
                                  << "A" << false;
        QTest::newRow("group without event") << int(Vertikale) << ""
                                             << ""
                                             << "A" << false;
        QTest::newRow("event of another group") << int(Vertikale) << "Kule"
                                                << ""
                                                << "A" << false;
        QTest::newRow("vertical") << int(Vertikale) << "Stav"
                                  << ""
                                  << "A" << true;
        QTest::newRow("no name") << int(Vertikale) << "Stav"
                                 << ""
                                 << "" << false;
        QTest::newRow("blank name") << int(Vertikale) << "Stav"
                                    << ""
                                    << "  \t" << false;
        QTest::newRow("horizontal") << int(Horisontale) << "Spyd"
                                    << ""
                                    << "A" << true;
        QTest::newRow("running") << int(Lop) << "60 meter"
                                 << ""
                                 << "A" << true;
        QTest::newRow("free text empty") << int(Lop) << "Andre løpsøvelser"
                                         << ""
                                         << "A" << false;
        QTest::newRow("free text") << int(Lop) << "Andre løpsøvelser"
                                   << "Terrengløp"
                                   << "A" << true;
    }

    void okRule() {
        QFETCH(int, group);
        QFETCH(QString, event);
        QFETCH(QString, freeText);
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QCOMPARE(newFolderOkEnabled(choice(group, event, name, freeText)), enabled);
    }

    // This invalid-name message also lists @, unlike the one renameFolder shows; neither refusal
    // may touch the existing file or create another.
    void refusesBadAndTakenNames() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("Høyde J13.txt"), cp1252("x\r\n"));
        ScriptedDialogs dialogs;
        QCOMPARE(createStartFolder(dir.path(), choice(Vertikale, "Høyde", "Høyde J13"), true, {},
                                   dialogs),
                 NewFolderOutcome::Exists);
        QCOMPARE(
            createStartFolder(dir.path(), choice(Vertikale, "Høyde", "a/b"), true, {}, dialogs),
            NewFolderOutcome::InvalidName);
        QCOMPARE(dialogs.texts(),
                 QStringList({"Mappa \"Høyde J13\" eksisterer alt!",
                              "Navnet på startkortmappa kan ikke inneholde følgende tegn: \\ / : * "
                              "? \" < > | @"}));
        QCOMPARE(readBytes(dir.filePath("Høyde J13.txt")), cp1252("x\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Høyde J13.txt"});
    }

    // H1 to H3 are Høyde folders with empty result fields; Started.txt's row has a result in its
    // ninth field and Stav.txt is another event, so mergeableFolders leaves both out. The merge
    // takes rows in the order the names are given (H2, H1, H3), writes a fresh header with an
    // empty comment and empty Oppflytting, dropping H1's own comment and setting, and removes the
    // merged source files.
    void mergesUntouchedFoldersOfTheEvent() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("H1.txt"),
                   cp1252("Høyde\r\nFørst\r\nStartkorttype=1\r\nOppflytting=100;5\r\n"
                          "1;Åse;A;IL;2013;J-13;;;;\r\n2;Bo;B;IL;2013;J-13;;;;\r\n"));
        writeBytes(dir.filePath("H2.txt"), cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                                                  "3;Cato;C;IL;2012;G-14;;;;\r\n"));
        writeBytes(dir.filePath("H3.txt"), cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                                                  "4;Dag;D;IL;2013;G-13;;;;Note\r\n"));
        writeBytes(dir.filePath("Started.txt"),
                   cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                          "5;Eva;E;IL;2013;J-13;;;100(o);\r\n"));
        writeBytes(dir.filePath("Stav.txt"),
                   cp1252("Stav\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"));
        QCOMPARE(mergeableFolders(dir.path(), "Høyde"), QStringList({"H1", "H2", "H3"}));

        ScriptedDialogs dialogs;
        QCOMPARE(createStartFolder(dir.path(), choice(Vertikale, "Høyde", "Alle"), true,
                                   {"H2", "H1", "H3"}, dialogs),
                 NewFolderOutcome::Created);
        QCOMPARE(readBytes(dir.filePath("Alle.txt")),
                 cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                        "3;Cato;C;IL;2012;G-14;;;;\r\n1;Åse;A;IL;2013;J-13;;;;\r\n"
                        "2;Bo;B;IL;2013;J-13;;;;\r\n4;Dag;D;IL;2013;G-13;;;;Note\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 QStringList({"Alle.txt", "Started.txt", "Stav.txt"}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A source that cannot be read costs one I/O error dialog, but the folder is still created
    // with the rows of the others.
    void aMissingSourceIsReportedAndTheOthersMerged() {
        QTemporaryDir dir;
        writeBytes(dir.filePath("H1.txt"), cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                                                  "1;Åse;A;IL;2013;J-13;;;;\r\n"));
        ScriptedDialogs dialogs;
        QCOMPARE(createStartFolder(dir.path(), choice(Vertikale, "Høyde", "Alle"), true,
                                   {"Borte", "H1"}, dialogs),
                 NewFolderOutcome::Created);
        QCOMPARE(dialogs.texts(), QStringList{"File I/O error."});
        QCOMPARE(
            readBytes(dir.filePath("Alle.txt")),
            cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n1;Åse;A;IL;2013;J-13;;;;\r\n"));
    }

    // With no sources the new file holds only the header.
    void mergingNothingStartsAnEmptyFolder() {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        QCOMPARE(
            createStartFolder(dir.path(), choice(Horisontale, "Lengde", "L"), true, {}, dialogs),
            NewFolderOutcome::Created);
        QCOMPARE(readBytes(dir.filePath("L.txt")),
                 cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n"));
    }
};

QTEST_GUILESS_MAIN(TstNewFolder)
#include "tst_new_folder.moc"
