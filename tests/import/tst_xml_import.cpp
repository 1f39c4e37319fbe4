/*
 * Tests the import of an XML entry file into a meet. Les_gjennom_fila reads the file into a
 * Pameldingar entry table, asks an UkjendtOvelseSporsmal about events it does not know and shows
 * notices through the dialogs object. Opprett_stevne_fra_pameldingar then checks names and dates,
 * asks before touching an existing meet, and writes the meet folder with its register, Rapport.ini
 * and one start-card file per folder name, inside day folders when the meet lasts several days.
 * Tests feed fixtures or hand-built tables, answer questions from queued lists, fix today's date
 * with FixedClock and compare written bytes in cp1252. Many checks assert that a refused or failed
 * import leaves the disk as it was.
 */
#include "import/entry_table.h"
#include "import/meet_import.h"
#include "import/xml_entry_reader.h"
#include "store/meet_tree.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "tools/meet_days.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers the unknown-event question from a script and records the questions.
class ScriptedChoice : public UkjendtOvelseSporsmal {
  public:
    // Answers are handed out in queue order, so each test queues one answer per question it
    // expects; choice objects left empty must never be asked.
    QList<UkjendtVal> answers;
    // Every question text in the order asked, so a test can check that a question came exactly
    // once.
    QStringList asked;
    UkjendtVal velgOvelse(const QString &text) override {
        asked << text;
        return answers.takeFirst();
    }
};

// Confirms the meet info unchanged and without asking, so imports run straight on.
class KeepInfo : public StevneinfoStadfesting {
  public:
    bool stadfest(TMeetInfo &) override { return true; }
};

// Keeps the columns up to EntStartkorttype, so comparisons leave out later columns such as the
// date the two-day tables carry.
QStringList rowOf(const Table &t, int row) {
    return t.row(row).mid(0, EntStartkorttype + 1);
}

} // namespace

class TstXmlImport : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void readsEntryTable();
    void unknownEventAskedOnce();
    void readsEncodingsAndEntities_data();
    void readsEncodingsAndEntities();
    void warnsWithoutDeclaration();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void createsMeetOnDisk();
    void existingMeetAskedFirst();
    void seriesNumbering();
    void foldersOfSeveralDays();
    void refusesUnsafeNames_data();
    void refusesUnsafeNames();
    void namesAreTrimmed();
    void refusesDatesTheMeetDialogRefuses_data();
    void refusesDatesTheMeetDialogRefuses();
    void readsCp1252WithoutDeclaration();
    void refusesCutOffFile_data();
    void refusesCutOffFile();
    void failedReimportLeavesMeetAsItWas_data();
    void failedReimportLeavesMeetAsItWas();
    void failedNewImportLeavesNothing();
    void seriesRepeatsAndNamesakes();
    void reimportUpdatesEveryDayFolder();
    void leavesEverythingOutsideTheMeetAlone_data();
    void leavesEverythingOutsideTheMeetAlone();
};

void TstXmlImport::readsEntryTable() {
    ScriptedChoice choice;
    // normal.xml holds one event the catalogue lacks; the single queued answer gives it start-card
    // type 3 and the event 3000 meter.
    choice.answers << UkjendtVal{QStringLiteral("3"), QStringLiteral("3000 meter")};
    ScriptedDialogs dialogs;
    const Result<Pameldingar> read =
        Les_gjennom_fila(fixture(QStringLiteral("import/normal.xml")), choice, dialogs);
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    QCOMPARE(read.value.meetName, QStringLiteral("Vårstevnet"));
    QCOMPARE(read.value.place, QStringLiteral("Krimfeld stadion"));
    QCOMPARE(read.value.firstDate, QDate(2026, 6, 6));
    QCOMPARE(read.value.lastDate, QDate(2026, 6, 6));
    const Table &t = read.value.entries;
    // Row 0 is the header row, and six entries follow it.
    QCOMPARE(t.rowCount(), 7);
    QCOMPARE(t.cell(0, EntFornavn), QStringLiteral("Fornavn"));
    // Columns in order: an empty start-number column, given name, family name, club, birth year,
    // sex, class, class with a hyphen, event, folder name and start-card type.
    QCOMPARE(rowOf(t, 1), (QStringList{"", "Ola", "Berg", "Tind IL", "2012", "G", "G14", "G-14",
                                       "60 meter", "60 meter G14", "3"}));
    QCOMPARE(rowOf(t, 2), (QStringList{"", "Kari", "Dal", "Aske IF", "2011", "J", "J15", "J-15",
                                       "Lengde", "Lengde J15", "2"}));
    QCOMPARE(rowOf(t, 3), (QStringList{"", "Ola", "Berg", "Tind IL", "2012", "G", "G14", "G-14",
                                       "Høyde", "Høyde G14", "1"}));
    // The event column holds the answered 3000 meter, while the folder name keeps the file's event
    // text with the class.
    QCOMPARE(rowOf(t, 4), (QStringList{"", "Ola", "Berg", "Tind IL", "2012", "G", "G14", "G-14",
                                       "3000 meter", "Kappgang 3000 meter G14", "3"}));
    // A well-formed file with a declaration shows no notice.
    QVERIFY(dialogs.shown.isEmpty());
}

void TstXmlImport::unknownEventAskedOnce() {
    ScriptedChoice choice;
    choice.answers << UkjendtVal{QStringLiteral("3"), QStringLiteral("3000 meter")};
    ScriptedDialogs dialogs;
    const Result<Pameldingar> read =
        Les_gjennom_fila(fixture(QStringLiteral("import/normal.xml")), choice, dialogs);
    QVERIFY(read.ok());
    // Rows 4 and 6 both use Kappgang 3000 meter, yet only one question is asked: the answer is
    // reused for the rest of the file.
    QCOMPARE(choice.asked,
             QStringList{QStringLiteral("\"Kappgang 3000 meter\" er ein ukjendt øvelse!!")});
    const Table &t = read.value.entries;
    QCOMPARE(t.cell(6, EntOvelse), QStringLiteral("3000 meter"));
    QCOMPARE(t.cell(6, EntMappenamn), QStringLiteral("Kappgang 3000 meter J15"));
    QCOMPARE(t.cell(6, EntStartkorttype), QStringLiteral("3"));

    // "Vektkast" is known; the free-text running entry of the catalogue is not an event.
    UkjendtMinne minne;
    choice.answers << UkjendtVal{QStringLiteral("3"), QStringLiteral("100 meter")};
    QCOMPARE(minne.map(QStringLiteral("Vektkast"), choice).Startkort, QStringLiteral("2"));
    QCOMPARE(minne.map(QStringLiteral("Andre løpsøvelser"), choice).ovelse,
             QStringLiteral("100 meter"));
    // Only the name that was asked about is remembered; the known event adds no entry.
    QCOMPARE(minne.entries().size(), 1);
}

void TstXmlImport::readsEncodingsAndEntities_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("meet");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("lastRow");
    // Both fixtures encode the same Nordic entry, so one expected row serves for the first and the
    // last entry.
    const QStringList nordic{"",    "Åse",  "Ødegård", "Ærfugl IL", "2010", "J",
                             "J16", "J-16", "Kule",    "Kule J16",  "2"};
    QTest::newRow("ISO-8859-1") << "import/latin1.xml"
                                << "Høststevne"
                                << "Ås" << nordic << nordic;
    QTest::newRow("UTF-8") << "import/utf8.xml"
                           << "Høststevne"
                           << "Ås" << nordic << nordic;
    // A file on one line whose entities must decode to & in the meet and club names; first and
    // last rows differ here.
    QTest::newRow("entities on one line")
        << "import/oneline.xml"
        << "Små & store"
        << "Bjørk" << QStringList{"",    "Pål",  "Fjåge", "Lyn & TordenIL", "2013", "G",
                                  "G13", "G-13", "Spyd",  "Spyd G13",       "2"}
        << QStringList{"",    "Per",  "Li",   "Lyn & TordenIL", "2013", "G",
                       "G13", "G-13", "Kule", "Kule G13",       "2"};
}

void TstXmlImport::readsEncodingsAndEntities() {
    QFETCH(QString, file);
    ScriptedChoice choice;
    ScriptedDialogs dialogs;
    const Result<Pameldingar> read = Les_gjennom_fila(fixture(file), choice, dialogs);
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    QTEST(read.value.meetName, "meet");
    QTEST(read.value.place, "place");
    QTEST(rowOf(read.value.entries, 1), "row");
    QTEST(rowOf(read.value.entries, read.value.entries.rowCount() - 1), "lastRow");
    // choice has no queued answers, so these fixtures must raise no question.
    QVERIFY(choice.asked.isEmpty());
}

void TstXmlImport::warnsWithoutDeclaration() {
    ScriptedChoice choice;
    ScriptedDialogs dialogs;
    const Result<Pameldingar> read =
        Les_gjennom_fila(fixture(QStringLiteral("import/nodeclaration.xml")), choice, dialogs);
    QVERIFY(read.ok());
    // A file without an XML declaration is still read, with this one notice shown.
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dette er ikke et XML-dokument")});
    QCOMPARE(rowOf(read.value.entries, 1),
             (QStringList{"", "C", "B", "A", "2013", "G", "G13", "G-13", "Stav", "Stav G13", "1"}));
}

void TstXmlImport::refusesBadFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    // Each expected piece names the line of the fault where the file has one.
    QTest::newRow("not well-formed") << "import/broken.xml"
                                     << "på linje 9: ugyldig XML";
    QTest::newRow("meet name ..") << "import/badname.xml"
                                  << "på linje 3: stevnenavnet \"..\" kan ikke brukes";
    QTest::newRow("class with a path") << "import/badfolder.xml"
                                       << "på linje 8: mappenavnet \"60 meter ../../x\"";
    QTest::newRow("missing") << "import/none.xml"
                             << "Filen eksisterer ikke.";
    QTest::newRow("empty") << "import/empty.xml"
                           << "import/empty.xml\" er tom.";
    QTest::newRow("no meet") << "import/nomeet.xml"
                             << "import/nomeet.xml\" har ikkje noko stevne";
    // A birth year at the smallest int must be refused by its value, not wrap around.
    QTest::newRow("birth year far out")
        << "import/badyear.xml"
        << "på linje 28: fødselsåret \"-2147483648\" til Kari Dal kan ikke stemme";
}

void TstXmlImport::refusesBadFiles() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    ScriptedChoice choice;
    // normal.xml-like fixtures may still ask about the unknown event before the fault is reached,
    // so one answer is queued.
    choice.answers << UkjendtVal{QStringLiteral("3"), QStringLiteral("3000 meter")};
    ScriptedDialogs dialogs;
    const Result<Pameldingar> read = Les_gjennom_fila(fixture(file), choice, dialogs);
    QVERIFY(!read.ok());
    QVERIFY2(read.status.message.contains(message), qPrintable(read.status.message));
    QVERIFY2(!read.status.message.contains("linje 0"), qPrintable(read.status.message));
    // A refused file gives no rows at all, not even the header.
    QCOMPARE(read.value.entries.rowCount(), 0);
    QCOMPARE(dialogs.texts(), QStringList()); // the one message is the status
}

namespace {

// Keeps the dialogs next to the result, so a test can check both what was written and what was
// shown.
struct Imported {
    ImportResultat result;
    ScriptedDialogs dialogs;
};

// Reads normal.xml and imports it into progkat with base settings, the club Krimfeld IL and today
// fixed at 1 May 2026. A QVERIFY failure here returns only from this helper, so the caller carries
// on with out.result left at its default.
void importNormal(const QString &progkat, Imported &out, const ImportOppsett &base = {}) {
    ScriptedChoice choice;
    choice.answers << UkjendtVal{QStringLiteral("3"), QStringLiteral("3000 meter")};
    Result<Pameldingar> read =
        Les_gjennom_fila(fixture(QStringLiteral("import/normal.xml")), choice, out.dialogs);
    QVERIFY(read.ok());
    // base brings mode and numbers; progkat and club are always set here over it.
    ImportOppsett oppsett = base;
    oppsett.progkat = progkat;
    oppsett.klubbNamn = QStringLiteral("Krimfeld IL");
    KeepInfo keep;
    // The clock decides the season, which is 2026 for every import in this file.
    FixedClock clock(QDate(2026, 5, 1));
    out.result = Opprett_stevne_fra_pameldingar(read.value, oppsett, keep, out.dialogs, clock);
}

// The lines after the event name in a folder file of start-card type 3, shared by the running
// events below.
const char *header3 = "\r\n\r\nStartkorttype=3\r\nHeatoppsett=0;Antalbanar=8;Finaleuttak=0\r\n";

} // namespace

void TstXmlImport::createsMeetOnDisk() {
    QTemporaryDir dir;
    Imported imp;
    importNormal(dir.path(), imp);
    QCOMPARE(imp.result.utfall, ImportUtfall::Oppretta);
    QVERIFY2(imp.dialogs.shown.isEmpty(), qPrintable(imp.dialogs.texts().join(u'|')));
    // The meet folder lies under progkat by year and then meet name.
    const QString meet = meetPath(dir.path(), 2026, QStringLiteral("Vårstevnet"));
    QCOMPARE(imp.result.meetFolder, meet);
    // One folder per folder-name column value, in the order the import returns them.
    QCOMPARE(imp.result.folders,
             (QStringList{"Lengde J15", "60 meter J15", "60 meter G14", "Høyde G14",
                          "Kappgang 3000 meter G14", "Kappgang 3000 meter J15"}));
    // Aske IF comes first; Ola's three entries give one register line.
    QCOMPARE(readBytes(registerPath(meet)), cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n"
                                                   "1;Kari;Dal;Aske IF;2011;J\r\n"
                                                   "2;Ola;Berg;Tind IL;2012;G\r\n"
                                                   "3;Siri;Sand;Tind IL;2011;J\r\n"));
    const auto folder = [&meet](const char *name) {
        return readBytes(QDir(meet).filePath(QString::fromUtf8(name) + ".txt"));
    };
    // Each folder file is the event name, a blank line, its settings and then one line per athlete
    // with start number and hyphenated class.
    QCOMPARE(folder("Lengde J15"), cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n"
                                          "1;Kari;Dal;Aske IF;2011;J-15;;;;\r\n"));
    QCOMPARE(folder("60 meter J15"),
             cp1252("60 meter") + cp1252(header3) + cp1252("1;Kari;Dal;Aske IF;2011;J-15;;;;\r\n"));
    QCOMPARE(folder("60 meter G14"),
             cp1252("60 meter") + cp1252(header3) + cp1252("2;Ola;Berg;Tind IL;2012;G-14;;;;\r\n"));
    // Start-card type 1 carries an empty Oppflytting line instead of Noterevind.
    QCOMPARE(folder("Høyde G14"), cp1252("Høyde\r\n\r\nStartkorttype=1\r\nOppflytting=\r\n"
                                         "2;Ola;Berg;Tind IL;2012;G-14;;;;\r\n"));
    // The file is headed by the answered event 3000 meter, not the text from the entry file.
    QCOMPARE(folder("Kappgang 3000 meter G14"), cp1252("3000 meter") + cp1252(header3) +
                                                    cp1252("2;Ola;Berg;Tind IL;2012;G-14;;;;\r\n"));
    QCOMPARE(folder("Kappgang 3000 meter J15"),
             cp1252("3000 meter") + cp1252(header3) +
                 cp1252("3;Siri;Sand;Tind IL;2011;J-15;;;;\r\n"));
    // Reads Rapport.ini back with the same club and clock, and checks it matches the info the
    // import returned.
    const Result<TMeetInfo> info = readMeetInfo(meetInfoPath(meet), QStringLiteral("Krimfeld IL"),
                                                FixedClock(QDate(2026, 5, 1)));
    QVERIFY(info.ok());
    QCOMPARE(info.value.meetName, QStringLiteral("Vårstevnet"));
    QCOMPARE(info.value.place, QStringLiteral("Krimfeld stadion"));
    QCOMPARE(info.value.firstDate, QDate(2026, 6, 6));
    QCOMPARE(info.value.lastDate, QDate(2026, 6, 6));
    QCOMPARE(info.value, imp.result.info);
}

// Importing into a meet that exists asks first, with what the import would do; a
// file in the meet folder that is not a start-card folder is no business of the import.
void TstXmlImport::existingMeetAskedFirst() {
    QTemporaryDir dir;
    const QString meet = meetPath(dir.path(), 2026, QStringLiteral("Vårstevnet"));
    // A meet that already exists, with a day folder and two files the entry file does not name.
    QVERIFY(QDir().mkpath(meet + "/06-07"));
    writeBytes(meet + "/Gammal.txt", cp1252("Kule\r\n"));
    writeBytes(meet + "/06-07/Dag.txt", cp1252("Kule\r\n"));

    Imported declined;
    // The first question, about the existing meet, is answered No.
    declined.dialogs.answers << false;
    importNormal(dir.path(), declined);
    QCOMPARE(declined.result.utfall, ImportUtfall::Avbrote);
    // Two texts: the question with its summary of what would change, and the notice that creation
    // stopped.
    QCOMPARE(declined.dialogs.texts().size(), 2);
    QVERIFY(declined.dialogs.texts().first().startsWith(
        "Stevnet du prøver å opprette eksisterer alt. "));
    QVERIFY(declined.dialogs.texts().first().contains("Nye påmeldingar: 6\n"));
    QCOMPARE(declined.dialogs.texts().last(), "Oppretting av stevnet ble avbrutt.");
    // Declining writes nothing: the root of the meet holds only Gammal.txt.
    QCOMPARE(QDir(meet).entryList(QDir::Files), QStringList{"Gammal.txt"});

    Imported accepted;
    // No answer is queued this time, and the import goes on into the existing meet.
    importNormal(dir.path(), accepted);
    QCOMPARE(accepted.result.utfall, ImportUtfall::Oppretta);
    // Files the import does not own stay as they were, beside the new folder file and Rapport.ini.
    QCOMPARE(readBytes(meet + "/Gammal.txt"), cp1252("Kule\r\n"));
    QVERIFY(QFile::exists(meet + "/06-07/Dag.txt"));
    QVERIFY(QFile::exists(meet + "/Lengde J15.txt"));
    QVERIFY(QFile::exists(meet + "/Rapport.ini"));
}

void TstXmlImport::seriesNumbering() {
    QTemporaryDir dir;
    Imported imp;
    ImportOppsett oppsett;
    oppsett.mode = StartNumbering::Nummerserie;
    // Two numbers for three athletes: Kari 34, Ola 35, and Siri 36, one past the highest given.
    oppsett.numbers = {34, 35};
    importNormal(dir.path(), imp, oppsett);
    QCOMPARE(imp.result.utfall, ImportUtfall::Oppretta);
    // Row 0 of the register is the header; Kari comes first, as in the register file of
    // createsMeetOnDisk.
    const Table &reg = imp.result.register_.StringGrid_Deltaktar_arkiv;
    QCOMPARE(reg.rowCount(), 4);
    QCOMPARE((QStringList{reg.cell(1, 0), reg.cell(2, 0), reg.cell(3, 0)}),
             (QStringList{"34", "35", "36"}));
    QCOMPARE(reg.cell(1, 1), QStringLiteral("Kari"));
}

void TstXmlImport::foldersOfSeveralDays() {
    QTemporaryDir dir;
    // Day folders named dd-MM for 6 and 7 June, made beforehand under the folder passed below.
    QVERIFY(QDir(dir.path()).mkpath("06-06") && QDir(dir.path()).mkpath("07-06"));
    TMeetInfo info = meetOn(QDate(2026, 6, 6), QDate(2026, 6, 7));
    info.outdoor = false;
    // newEntryTable supplies the header row, so entries are appended from row 1, here with a start
    // number and a date in the last column.
    Table entries = newEntryTable();
    const auto add = [&entries](const char *nr, const char *name, const char *date) {
        entries.insertRow(entries.rowCount(), {nr, name, "Li", "Lyn", "2013", "G", "G13", "G-13",
                                               "Lengde", "Lengde G13", "2", date});
    };
    add("1", "Per", "06.06.2026");
    add("2", "Pål", "07.06.2026");
    add("3", "Odd", "06.06.2026");
    const Result<Startmapper> made = Opprett_Startmapper_Xml(entries, dir.path(), info);
    QVERIFY2(made.ok(), qPrintable(made.status.message));
    // One name for a class spread over two days, with one path per day folder.
    QCOMPARE(made.value.names, QStringList{"Lengde G13"});
    QCOMPARE(made.value.paths.size(), 2);
    // Per and Odd of 6 June share one file in table order; Pål of 7 June goes to the other.
    QCOMPARE(readBytes(dir.path() + "/06-06/Lengde G13.txt"),
             cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                    "1;Per;Li;Lyn;2013;G-13;;;;\r\n3;Odd;Li;Lyn;2013;G-13;;;;\r\n"));
    QCOMPARE(readBytes(dir.path() + "/07-06/Lengde G13.txt"),
             cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                    "2;Pål;Li;Lyn;2013;G-13;;;;\r\n"));

    // An entry without a date in a meet of several days stops before any file is written.
    add("4", "Ivar", "");
    const Result<Startmapper> undated = Opprett_Startmapper_Xml(entries, dir.path(), info);
    QVERIFY(!undated.ok());
    QVERIFY(undated.status.message.contains("Ivar Li"));
    // The 7 June file still has its five lines: four of header and Pål's, so nothing was written
    // for the refused table.
    QCOMPARE(readBytes(dir.path() + "/07-06/Lengde G13.txt").count('\n'), 5);
}

// Meet and folder names that are dot names, contain a path or are only blanks.
void TstXmlImport::refusesUnsafeNames_data() {
    QTest::addColumn<QString>("meet");
    QTest::addColumn<QString>("folder");
    QTest::newRow("meet ..") << ".."
                             << "Kule G13";
    QTest::newRow("meet with a path") << "../x"
                                      << "Kule G13";
    QTest::newRow("folder with a path") << "Stevne"
                                        << "../../Kule";
    QTest::newRow("folder .") << "Stevne"
                              << ".";
    QTest::newRow("meet of blanks") << "   "
                                    << "Kule G13";
    QTest::newRow("folder of blanks") << "Stevne"
                                      << "  ";
}

void TstXmlImport::refusesUnsafeNames() {
    QFETCH(QString, meet);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    Pameldingar p{meet, "Her", QDate(2026, 5, 1), QDate(2026, 5, 1), newEntryTable()};
    p.entries.insertRow(1,
                        {"", "Per", "Li", "Lyn", "2013", "G", "G13", "G-13", "Kule", folder, "2"});
    ImportOppsett oppsett;
    // progkat is a folder inside dir that does not exist yet, so an empty dir at the end shows
    // that not even progkat was made.
    oppsett.progkat = dir.path() + "/prog";
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat result =
        Opprett_stevne_fra_pameldingar(p, oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    QCOMPARE(result.utfall, ImportUtfall::Feil);
    // One dialog only: the reason, ending with the stop notice.
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.texts().front().endsWith("Oppretting av stevnet ble avbrutt."));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TstXmlImport::readsCp1252WithoutDeclaration() {
    QTemporaryDir dir;
    const QString path = dir.filePath("cp1252.xml");
    // cp1252 bytes under a declaration that names no encoding; the Nordic letters must still come
    // out right.
    writeBytes(path, cp1252("<?xml version=\"1.0\"?>\r\n<Entries><Competition name=\"Høst\" "
                            "startDate=\"01.09.2026\"><CompetitionVenue startingvenue=\"Ås\"/>"
                            "</Competition>\r\n<SingleEntry><Person clubName=\"Ærfugl IL\" "
                            "sex=\"K\"><Name><Family>Ødegård</Family><Given order=\"1\">Åse"
                            "</Given></Name><BirthDate year=\"2010\"/></Person><EventClass "
                            "shortName=\"J16\" classCode=\"J16\"/><Exercise name=\"Kule\"/>"
                            "</SingleEntry></Entries>\r\n"));
    ScriptedChoice choice;
    ScriptedDialogs dialogs;
    const Result<Pameldingar> read = Les_gjennom_fila(path, choice, dialogs);
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    QCOMPARE(read.value.meetName, QStringLiteral("Høst"));
    // Sex K in the file becomes J in the table, and the class J16 becomes J-16 in its hyphenated
    // column.
    QCOMPARE(rowOf(read.value.entries, 1),
             (QStringList{"", "Åse", "Ødegård", "Ærfugl IL", "2010", "J", "J16", "J-16", "Kule",
                          "Kule J16", "2"}));
}

void TstXmlImport::refusesCutOffFile_data() {
    // lines is how many lines of normal.xml are kept, and last the expected text about the last
    // complete entry.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("last");
    QTest::newRow("inside the third entry")
        << 33 << "Siste heile påmelding er Kari Dal i \"Lengde J15\" (linje 28).";
    QTest::newRow("before any entry") << 12 << "Fila har ingen heil påmelding.";
}

// A file cut off in transfer would lose the entries after the cut without anyone
// noticing: it is refused whole, with where it ends and the last complete entry.
void TstXmlImport::refusesCutOffFile() {
    QFETCH(int, lines);
    QFETCH(QString, last);
    QTemporaryDir dir;
    const QString path = dir.filePath("avkorta.xml");
    // Splitting on \n and joining the first lines makes the cut fall between two lines.
    const QList<QByteArray> whole = readBytes(fixture("import/normal.xml")).split('\n');
    writeBytes(path, whole.mid(0, lines).join('\n'));
    ScriptedChoice choice;
    ScriptedDialogs dialogs;
    const Result<Pameldingar> read = Les_gjennom_fila(path, choice, dialogs);
    QVERIFY(!read.ok());
    // The line where the file stops equals the number of lines kept.
    QVERIFY2(read.status.message.contains(QStringLiteral("sluttar brått på linje %1").arg(lines)),
             qPrintable(read.status.message));
    QVERIFY2(read.status.message.contains(last), qPrintable(read.status.message));
    // The message ends by saying nothing was imported, and no rows come back.
    QVERIFY(read.status.message.endsWith("Ingenting er importert."));
    QCOMPARE(read.value.entries.rowCount(), 0);
}

namespace {

// Maps each path relative to folder, hidden ones and subfolders included, to its bytes, with
// folders as "<dir>". Two equal snapshots mean no entry was added, removed or changed.
QMap<QString, QByteArray> snapshot(const QString &folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path),
                     QFileInfo(path).isDir() ? "<dir>" : readBytes(path));
    }
    return files;
}

// A prepared meet of two days with its own register, Rapport.ini and folders.
void prepareMeet(const QString &meet) {
    // A two-day meet with day folders dd-MM for 6 and 7 June, Rapport.ini giving the date range,
    // and Per with number 7 in the register.
    QVERIFY(QDir().mkpath(meet + "/06-06") && QDir().mkpath(meet + "/07-06"));
    writeBytes(meet + "/Rapport.ini", cp1252("Vårstevnet\r\nÅs\r\n06.06.2026/07.06.2026\r\n"));
    writeBytes(meet + "/utoverliste.csv",
               cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n7;Per;Li;Lyn;2012;G\r\n"));
    // A folder file at the meet root with no athlete; reimportUpdatesEveryDayFolder checks it is
    // left byte for byte.
    writeBytes(meet + "/Kule G14.txt", cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"));
    // Per with number 7 and class G-13 in the 6 June folder.
    writeBytes(meet + "/06-06/Lengde G13.txt",
               cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n"
                      "7;Per;Li;Lyn;2012;G-13;;;;\r\n"));
}

// Ola in Lengde G13 on 6 June, though his class is G14, and Kari in Kule J15 on 7 June; neither is
// in the prepared register.
Pameldingar twoDays() {
    Pameldingar p{"Vårstevnet", "Ås", QDate(2026, 6, 6), QDate(2026, 6, 7), newEntryTable()};
    p.entries.insertRow(1, {"", "Ola", "Berg", "Tind", "2012", "G", "G14", "G-14", "Lengde",
                            "Lengde G13", "2", "06.06.2026"});
    p.entries.insertRow(2, {"", "Kari", "Dal", "Aske", "2011", "J", "J15", "J-15", "Kule",
                            "Kule J15", "2", "07.06.2026"});
    return p;
}

} // namespace

// fault names how the import is made to fail: a date outside the meet, a day folder file with a
// birth year that is no number, or No to the summary question.
void TstXmlImport::failedReimportLeavesMeetAsItWas_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("entry outside the meet's days") << "date"
                                                   << "har ingen dato innenfor stevnet";
    QTest::newRow("day folder with a bad birth year") << "year"
                                                      << "er ikkje eit tal";
    QTest::newRow("stopped at the summary") << "summary"
                                            << "Oppretting av stevnet ble avbrutt.";
}

// Answering "Ja" to importing into a prepared meet and then failing part-way leaves
// every file of that meet byte for byte as it was, and no staging folder behind.
void TstXmlImport::failedReimportLeavesMeetAsItWas() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString meet = meetPath(dir.path(), 2026, QStringLiteral("Vårstevnet"));
    prepareMeet(meet);
    Pameldingar p = twoDays();
    // Moves Kari to 9 June, outside the meet's 6 and 7 June.
    if (fault == QLatin1String("date"))
        p.entries.setCell(2, EntDato, "09.06.2026");
    // tolv is not a number, so reading this existing day folder file fails part-way.
    if (fault == QLatin1String("year"))
        writeBytes(
            meet + "/07-06/Spyd.txt",
            cp1252("Spyd\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n1;A;B;C;tolv;G-13;;;;\r\n"));
    // Taken after the faults are set up, so only changes made by the import can show.
    const QMap<QString, QByteArray> before = snapshot(meet);
    ImportOppsett oppsett;
    oppsett.progkat = dir.path();
    KeepInfo keep;
    ScriptedDialogs dialogs;
    if (fault == QLatin1String("summary"))
        dialogs.answers << false;
    const ImportResultat result =
        Opprett_stevne_fra_pameldingar(p, oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    QVERIFY(result.utfall != ImportUtfall::Oppretta);
    // The reason is the last text shown, whatever came before it.
    QVERIFY2(dialogs.texts().last().contains(message), qPrintable(dialogs.texts().join(u'|')));
    // The reason does not show the path of the ~import staging folder.
    QVERIFY(!dialogs.texts().last().contains("~import"));
    QCOMPARE(snapshot(meet), before);
    // The year folder holds only the meet folder, hidden entries included, so no staging folder is
    // left behind.
    QCOMPARE(QDir(dir.path() + "/2026")
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Vårstevnet"});
}

void TstXmlImport::failedNewImportLeavesNothing() {
    QTemporaryDir dir;
    Pameldingar p = twoDays();
    // Kari's date is cleared in a two-day meet that does not exist yet; the import stops naming
    // her, and dir stays empty with no year folder.
    p.entries.setCell(2, EntDato, "");
    ImportOppsett oppsett;
    oppsett.progkat = dir.path();
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat result =
        Opprett_stevne_fra_pameldingar(p, oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    QCOMPARE(result.utfall, ImportUtfall::Feil);
    QVERIFY(dialogs.texts().last().contains("Kari Dal"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// A series that repeats a number uses it once; two athletes of one name and year
// from two clubs are two athletes; the same athlete in two events keeps one number.
void TstXmlImport::seriesRepeatsAndNamesakes() {
    QTemporaryDir dir;
    Pameldingar p{"Serie", "Ås", QDate(2026, 6, 6), QDate(2026, 6, 6), newEntryTable()};
    const auto add = [&p](const char *first, const char *club, const char *event) {
        p.entries.insertRow(p.entries.rowCount(),
                            {"", first, "Li", club, "2012", "G", "G14", "G-14", event,
                             QString::fromUtf8(event) + " G14", "2"});
    };
    // Athletes A to F of Aske in Kule, then Per of Aske, Per of Bryn and Per of Aske again in
    // Spyd.
    for (const char *first : {"A", "B", "C", "D", "E", "F"})
        add(first, "Aske", "Kule");
    add("Per", "Aske", "Kule");
    add("Per", "Bryn", "Kule");
    add("Per", "Aske", "Spyd");
    ImportOppsett oppsett;
    oppsett.progkat = dir.path();
    oppsett.mode = StartNumbering::Nummerserie;
    // A to E take 3, 4, 5, 1 and 2 in series order; F, Per of Aske and Per of Bryn then get 6, 7
    // and 8, past the highest number used.
    oppsett.numbers = {3, 4, 5, 1, 2};
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat result =
        Opprett_stevne_fra_pameldingar(p, oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    QCOMPARE(result.utfall, ImportUtfall::Oppretta);
    const QString meet = meetPath(dir.path(), 2026, "Serie");
    // Per of Bryn shares name and year with Per of Aske but gets his own number and register line.
    QCOMPARE(readBytes(registerPath(meet)),
             cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n3;A;Li;Aske;2012;G\r\n"
                    "4;B;Li;Aske;2012;G\r\n5;C;Li;Aske;2012;G\r\n1;D;Li;Aske;2012;G\r\n"
                    "2;E;Li;Aske;2012;G\r\n6;F;Li;Aske;2012;G\r\n7;Per;Li;Aske;2012;G\r\n"
                    "8;Per;Li;Bryn;2012;G\r\n"));
    // Per of Aske keeps number 7 in Spyd, as in Kule.
    QCOMPARE(
        readBytes(meet + "/Spyd G14.txt"),
        cp1252("Spyd\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n7;Per;Li;Aske;2012;G-14;;;;\r\n"));
}

// A second import into a meet of several days joins its day folders: athletes keep
// their numbers, new ones follow the highest, an untyped athlete the file no longer
// lists leaves his folder, and the class of every untyped line of every day is
// brought up to date, also in files the import does not name.
void TstXmlImport::reimportUpdatesEveryDayFolder() {
    QTemporaryDir dir;
    const QString meet = meetPath(dir.path(), 2026, QStringLiteral("Vårstevnet"));
    prepareMeet(meet);
    // A day folder file that no entry names, with Odd, number 9, in class G-13.
    writeBytes(
        meet + "/06-06/Gammal.txt",
        cp1252("Spyd\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n9;Odd;Ås;Lyn;2012;G-13;;;;\r\n"));
    // The bytes to compare with after the import.
    const QByteArray rootFolder = readBytes(meet + "/Kule G14.txt");
    ImportOppsett oppsett;
    oppsett.progkat = dir.path();
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat result = Opprett_stevne_fra_pameldingar(twoDays(), oppsett, keep, dialogs,
                                                                 FixedClock(QDate(2026, 5, 1)));
    QCOMPARE(result.utfall, ImportUtfall::Oppretta);
    // Only the summary is shown. Per is the removed entry: he is in the prepared meet but not in
    // twoDays.
    QCOMPARE(dialogs.texts().size(), 1);
    QVERIFY2(dialogs.texts().first().contains("Nye påmeldingar: 2\nEndra påmeldingar: 0\n"
                                              "Fjerna (ikkje lenger i fila): 1\n"),
             qPrintable(dialogs.texts().first()));
    QCOMPARE(readBytes(meet + "/Kule G14.txt"), rootFolder);
    // Odd's class becomes G-14 even though the import does not name Gammal.txt.
    QCOMPARE(
        readBytes(meet + "/06-06/Gammal.txt"),
        cp1252("Spyd\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n9;Odd;Ås;Lyn;2012;G-14;;;;\r\n"));
    // Per has left Lengde G13, and Ola joins it with the G-14 class of his entry.
    QCOMPARE(readBytes(meet + "/06-06/Lengde G13.txt"),
             cp1252("Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=1\r\n"
                    "11;Ola;Berg;Tind;2012;G-14;;;;\r\n"));
    // Odd's 9 in a day file is the highest number in the meet, so Kari gets 10 and Ola 11.
    QCOMPARE(readBytes(meet + "/07-06/Kule J15.txt"),
             cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                    "10;Kari;Dal;Aske;2011;J-15;;;;\r\n"));
    // Per stays in the register though he left his folder; Odd, known only from a folder file, is
    // not added to it.
    QCOMPARE(readBytes(registerPath(meet)),
             cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n7;Per;Li;Lyn;2012;G\r\n"
                    "10;Kari;Dal;Aske;2011;J\r\n11;Ola;Berg;Tind;2012;G\r\n"));
    QCOMPARE(QDir(dir.path() + "/2026")
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Vårstevnet"});
}

// Names that would reach the season's Resultatliste folder, a meet folder that is a link out of
// progkat, a hidden name, or a name Windows reserves for a device.
void TstXmlImport::leavesEverythingOutsideTheMeetAlone_data() {
    QTest::addColumn<QString>("meet");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("the season's result lists")
        << "Resultatliste"
        << "Kule G13"
        << "Stevnenavnet \"Resultatliste\" kan ikke være \"Resultatliste\". Oppretting av "
           "stevnet ble avbrutt.";
    QTest::newRow("a meet folder that is a link")
        << "Lenke"
        << "Kule G13"
        << "Stevnemappa \"Lenke\" er en lenke til en annen mappe og kan ikke brukes. Oppretting "
           "av stevnet ble avbrutt.";
    QTest::newRow("a hidden meet") << ".Lenke"
                                   << "Kule G13"
                                   << "Stevnenavnet \".Lenke\" kan ikke begynne med punktum. "
                                      "Oppretting av stevnet ble avbrutt.";
    QTest::newRow("a folder named as a device")
        << "Stevne"
        << "NUL"
        << "Navnet på startkortmappa \"NUL\" kan ikke være et navn som Windows har reservert: CON, "
           "PRN, AUX, NUL, COM1 til COM9 og LPT1 til LPT9. Oppretting av stevnet ble avbrutt.";
}

// Files that other meets, the season or the world outside the program keep: an
// import of a name that would reach them is refused before it asks anything.
void TstXmlImport::leavesEverythingOutsideTheMeetAlone() {
    QFETCH(QString, meet);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString progkat = dir.filePath("prog"), outside = dir.filePath("ute");
    QVERIFY(QDir().mkpath(progkat + "/2026/Resultatliste"));
    QVERIFY(QDir().mkpath(outside));
    writeBytes(progkat + "/2026/Resultatliste/Vår.pdf", "%PDF");
    writeBytes(outside + "/viktig.txt", "x");
    // Both links point to the folder outside progkat; the test checks after the import that
    // nothing was written there.
    QVERIFY(QFile::link(outside, progkat + "/2026/Lenke"));
    QVERIFY(QFile::link(outside, progkat + "/2026/.Lenke"));
    Pameldingar p{meet, "Her", QDate(2026, 5, 1), QDate(2026, 5, 1), newEntryTable()};
    p.entries.insertRow(1,
                        {"", "Per", "Li", "Lyn", "2013", "G", "G13", "G-13", "Kule", folder, "2"});
    ImportOppsett oppsett;
    oppsett.progkat = progkat;
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat result =
        Opprett_stevne_fra_pameldingar(p, oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    QCOMPARE(result.utfall, ImportUtfall::Feil);
    // The refusal is the only text, so nothing was asked first.
    QCOMPARE(dialogs.texts(), QStringList{message});
    QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{"viktig.txt"});
    QCOMPARE(QDir(progkat + "/2026/Resultatliste").entryList(QDir::Files), QStringList{"Vår.pdf"});
    // The year folder holds only what the test made.
    QCOMPARE(
        QDir(progkat + "/2026").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({".Lenke", "Lenke", "Resultatliste"}));
}

// Blanks around the names from the file do not reach the folder and file names.
void TstXmlImport::namesAreTrimmed() {
    QTemporaryDir dir;
    // Blanks on both sides of the meet name and of the folder name.
    Pameldingar p{" Stevne  ", "Her", QDate(2026, 5, 1), QDate(2026, 5, 1), newEntryTable()};
    p.entries.insertRow(
        1, {"", "Per", "Li", "Lyn", "2013", "G", "G13", "G-13", "Kule", " Kule G13 ", "2"});
    ImportOppsett oppsett;
    oppsett.progkat = dir.path();
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat result =
        Opprett_stevne_fra_pameldingar(p, oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    QCOMPARE(result.utfall, ImportUtfall::Oppretta);
    QVERIFY(QFileInfo(dir.filePath("2026/Stevne")).isDir());
    QVERIFY(!QFileInfo::exists(dir.filePath("2026/ Stevne  ")));
    QVERIFY(QFileInfo::exists(dir.filePath("2026/Stevne/Kule G13.txt")));
    // Rapport.ini begins with the trimmed meet name as well.
    QVERIFY(readBytes(dir.filePath("2026/Stevne/Rapport.ini")).startsWith("Stevne\r\n"));
}

// Ranges the meet dialog would refuse: longer than 31 days, across a year end, the whole QDate
// range, and a year five after the clock's season 2026.
void TstXmlImport::refusesDatesTheMeetDialogRefuses_data() {
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("message");
    QTest::newRow("more than 31 days")
        << QDate(2026, 6, 1) << QDate(2026, 7, 10)
        << "Eit stevne kan ikkje vare meir enn 31 dagar (01.06.2026 til 10.07.2026).";
    QTest::newRow("over the new year")
        << QDate(2026, 12, 30) << QDate(2027, 1, 2)
        << "Alle dagane i eit stevne må liggje i same år (30.12.2026 til 02.01.2027).";
    // The widest range meets the length rule first, so only the start of that message is matched.
    QTest::newRow("years 1 to 9999")
        << QDate(1, 1, 1) << QDate(9999, 12, 31) << "Eit stevne kan ikkje vare meir enn 31 dagar";
    QTest::newRow("far from the season")
        << QDate(2031, 6, 6) << QDate(2031, 6, 6)
        << "Stevnedatoen 06.06.2031 ligg ikkje i sesongen 2026 eller eit år før eller etter.";
}

// The dates of an entry file are held to the meet dialog's rules before anything
// is written.
void TstXmlImport::refusesDatesTheMeetDialogRefuses() {
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, message);
    QTemporaryDir dir;
    Pameldingar p{"Stevne", "Her", first, last, newEntryTable()};
    // The one entry is dated on the first day, so the entry date itself gives no other reason to
    // refuse.
    p.entries.insertRow(1, {"", "Per", "Li", "Lyn", "2013", "G", "G13", "G-13", "Kule", "Kule G13",
                            "2", first.toString("dd.MM.yyyy")});
    ImportOppsett oppsett;
    oppsett.progkat = dir.path();
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat result =
        Opprett_stevne_fra_pameldingar(p, oppsett, keep, dialogs, FixedClock(QDate(2026, 5, 1)));
    QCOMPARE(result.utfall, ImportUtfall::Feil);
    // One text only: the date rule, ending with the stop notice, and dir stays empty.
    QCOMPARE(dialogs.texts().size(), 1);
    QVERIFY2(dialogs.texts().first().contains(message), qPrintable(dialogs.texts().first()));
    QVERIFY(dialogs.texts().first().endsWith("Oppretting av stevnet ble avbrutt."));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TstXmlImport)
#include "tst_xml_import.moc"
