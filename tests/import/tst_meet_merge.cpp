/*
 * Tests importing an entry list again into a meet whose folder files already hold typed marks.
 * entriesOf builds a Pameldingar table from Entry rows, import runs Opprett_stevne_fra_pameldingar
 * with a fixed clock, KeepInfo and scripted dialogs, and Run keeps both the result and the dialogs
 * shown. type rewrites folder files as mark entry would. Each test imports once, types marks,
 * imports a changed list, and then checks the confirmation text, the exact lines of each folder
 * file, the register, the meet info bytes and that no start number stands twice in a folder.
 */
#include "import/entry_table.h"
#include "import/meet_import.h"
#include "store/meet_tree.h"
#include "store/text_file.h"
#include "tools/fakes.h"
#include "tools/files.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// An entry file imported again into a meet where marks have been typed: the meet is
// merged, never rebuilt.

namespace {

// Accepts the meet information as it is, so the import goes on without a dialog for it.
class KeepInfo : public StevneinfoStadfesting {
  public:
    bool stadfest(TMeetInfo &) override { return true; }
};

// One entry: first name, last name, club, birth year, sex, event, folder, card type, date.
struct Entry {
    const char *first, *last, *club, *year, *sex, *event, *folder, *type, *date;
};

// The class is the folder name's last word and its short form puts a dash after the first letter:
// "Høyde G14" gives "G14" and "G-14". The first column is left empty, and an empty date fits a
// one-day meet.
Pameldingar entriesOf(const QList<Entry> &list, QDate first, QDate last) {
    Pameldingar p{"Vårstevnet", "Ås", first, last, newEntryTable()};
    for (const Entry &e : list) {
        const QString klasse = QString::fromUtf8(e.folder).section(u' ', -1);
        p.entries.insertRow(p.entries.rowCount(),
                            {"", QString::fromUtf8(e.first), QString::fromUtf8(e.last),
                             QString::fromUtf8(e.club), e.year, e.sex, klasse,
                             klasse.left(1) + u'-' + klasse.mid(1), QString::fromUtf8(e.event),
                             QString::fromUtf8(e.folder), e.type, e.date});
    }
    return p;
}

struct Run {
    ImportResultat result;
    ScriptedDialogs dialogs;
};

// KeepInfo lives only for this call.
void import(const QString &progkat, const Pameldingar &p, Run &run) {
    ImportOppsett oppsett;
    oppsett.progkat = progkat;
    oppsett.klubbNamn = QStringLiteral("Krimfeld IL");
    KeepInfo keep;
    run.result = Opprett_stevne_fra_pameldingar(p, oppsett, keep, run.dialogs,
                                                FixedClock(QDate(2026, 5, 1)));
}

QStringList linesOf(const QString &path) {
    return readTextLines(path).value;
}

// Replaces the folder's settings line and the lines of the athletes with these start
// numbers, as the event windows do when marks are typed.
void type(const QString &path, const QString &settings, const QMap<QString, QString> &typed) {
    // Index 3 is the settings line; athlete lines start at index 4, matched by the start number in
    // their first field. Lines whose number is not in typed stay as they were.
    QStringList lines = linesOf(path);
    lines[3] = settings;
    for (int i = 4; i < lines.size(); ++i) {
        const QString number = lines[i].section(u';', 0, 0);
        if (typed.contains(number))
            lines[i] = typed.value(number);
    }
    QVERIFY(writeTextLines(path, lines).ok());
}

// Every start number stands once in each folder file below the meet.
void eachAthleteOnce(const QString &meet) {
    // Only .txt files are checked, and mid(4) skips the four header lines: event name, blank line,
    // Startkorttype and settings.
    for (const QString &file : filesBelow(meet)) {
        if (!file.endsWith(QLatin1String(".txt")))
            continue;
        QSet<QString> seen;
        for (const QString &line : linesOf(QDir(meet).filePath(file)).mid(4)) {
            const QString number = line.section(u';', 0, 0);
            QVERIFY2(!seen.contains(number), qPrintable(file + ": " + number));
            seen.insert(number);
        }
    }
}

QMap<QString, QByteArray> snapshot(const QString &folder) {
    QMap<QString, QByteArray> files;
    for (const QString &file : filesBelow(folder))
        files.insert(file, readBytes(QDir(folder).filePath(file)));
    return files;
}

// The same athlete may stand in several events; evaBryn60 differs from eva60 only in club, so a
// second import counts Eva as a changed entry.
const Entry olaHoyde{"Ola", "Berg", "Tind", "2012", "G", "Høyde", "Høyde G14", "1", ""};
const Entry perHoyde{"Per", "Li", "Aske", "2012", "G", "Høyde", "Høyde G14", "1", ""};
const Entry oddHoyde{"Odd", "Ås", "Aske", "2012", "G", "Høyde", "Høyde G14", "1", ""};
const Entry olaLengde{"Ola", "Berg", "Tind", "2012", "G", "Lengde", "Lengde G14", "2", ""};
const Entry kimLengde{"Kim", "Vik", "Tind", "2012", "G", "Lengde", "Lengde G14", "2", ""};
const Entry perLengde{"Per", "Li", "Aske", "2012", "G", "Lengde", "Lengde G14", "2", ""};
const Entry per60{"Per", "Li", "Aske", "2012", "G", "60 meter", "60 meter G14", "3", ""};
const Entry eva60{"Eva", "Dal", "Aske", "2011", "J", "60 meter", "60 meter J15", "3", ""};
const Entry evaBryn60{"Eva", "Dal", "Bryn", "2011", "J", "60 meter", "60 meter J15", "3", ""};
const Entry siri60{"Siri", "Sand", "Bryn", "2011", "J", "60 meter", "60 meter J15", "3", ""};

// Start numbers must be those the first import gives: the register check below shows Per 1, Eva 3,
// Ola 4 and Kim 5. lengdeKim holds no distance but does hold marks and a remark, and that is
// enough for him to be kept.
const QString hoydeOla = "4;Ola;Berg;Tind;2012;G-14;1;125;120(o)125(xo)130(xxx);";
const QString hoydePer = "1;Per;Li;Aske;2012;G-14;2;120;120(o)125(xxx);";
const QString lengdeOla = "4;Ola;Berg;Tind;2012;G-14;;5,12;(512)(x);";
const QString lengdeKim = "5;Kim;Vik;Tind;2012;G-14;;;(x);skadd";
const QString lopPer = "1;Per;Li;Aske;2012;G-14;1;8,9;1/4/8,9/1/+0,5/Q////////////;";

} // namespace

class TstMeetMerge : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void keepsWhatWasTypedInEveryCardType();
    void meetOfThreeDays();
    void leavesOtherFilesAndLinksAlone_data();
    void leavesOtherFilesAndLinksAlone();
    void entryTwiceInTheFileGivesOneLine();
};

// High jump with its bar plan, long jump with its wind setting, running with its
// heats: re-imported with one athlete added, one entered in one more event, one
// moved to another club, one withdrawn before he jumped and one withdrawn after.
void TstMeetMerge::keepsWhatWasTypedInEveryCardType() {
    QTemporaryDir dir;
    const QDate day(2026, 6, 6);
    Run first;
    import(dir.path(),
           entriesOf({olaHoyde, perHoyde, oddHoyde, olaLengde, kimLengde, per60, eva60}, day, day),
           first);
    // On a merge the result is Oppretta too, the same as for a new meet.
    QCOMPARE(first.result.utfall, ImportUtfall::Oppretta);
    const QString meet = first.result.meetFolder;
    const auto folder = [&meet](const char *name) {
        return QDir(meet).filePath(QString::fromUtf8(name) + ".txt");
    };
    type(folder("Høyde G14"), "Oppflytting=120,125,130", {{"4", hoydeOla}, {"1", hoydePer}});
    type(folder("Lengde G14"), "Noterevind=0", {{"4", lengdeOla}, {"5", lengdeKim}});
    type(folder("60 meter G14"), "Heatoppsett=2;AntalBanar=6;Finaleuttak=1", {{"1", lopPer}});
    QStringList info = linesOf(meetInfoPath(meet));
    info[4] = "Kari Nordmann";
    QVERIFY(writeTextLines(meetInfoPath(meet), info).ok());
    const QByteArray infoBefore = readBytes(meetInfoPath(meet));

    // Against the first list, Odd (no marks) and Kim (marks) are gone, Per is new in long jump,
    // Eva has moved club, Siri is new, and Ola's high jump stands twice. That gives 2 new, 1
    // changed, 1 removed and 1 kept, as the dialog checks below expect.
    Run again;
    import(dir.path(),
           entriesOf({olaHoyde, perHoyde, olaLengde, olaHoyde, perLengde, per60, evaBryn60, siri60},
                     day, day),
           again);
    QCOMPARE(again.result.utfall, ImportUtfall::Oppretta);
    // The merge asks for confirmation exactly once, and it asks nothing else.
    QCOMPARE(again.dialogs.shown.size(), 1);
    const QString question = again.dialogs.shown.first().text;
    QCOMPARE(again.dialogs.shown.first().kind, ScriptedDialogs::Confirm);
    for (const char *part :
         {"Nye påmeldingar: 2\n", "Endra påmeldingar: 1\n", "Fjerna (ikkje lenger i fila): 1\n",
          "Behaldne fordi dei har resultat: 1", "Blir fjerna:\n    2 Odd Ås (Høyde G14)",
          "Blir behaldne fordi dei har resultat:\n    5 Kim Vik (Lengde G14)", "Vil du forsette?"})
        QVERIFY2(question.contains(QString::fromUtf8(part)), qPrintable(question));

    // Odd's untyped line is gone, and both typed lines, with the bar plan on the settings line,
    // stand as they were typed.
    QCOMPARE(linesOf(folder("Høyde G14")),
             (QStringList{"Høyde", "", "Startkorttype=1", "Oppflytting=120,125,130", hoydePer,
                          hoydeOla}));
    // Kept lines keep their places and the new athlete is added at the end: Per's untyped line
    // comes after Kim's.
    QCOMPARE(linesOf(folder("Lengde G14")),
             (QStringList{"Lengde", "", "Startkorttype=2", "Noterevind=0", lengdeOla, lengdeKim,
                          "1;Per;Li;Aske;2012;G-14;;;;"}));
    QCOMPARE(linesOf(folder("60 meter G14")),
             (QStringList{"60 meter", "", "Startkorttype=3",
                          "Heatoppsett=2;AntalBanar=6;Finaleuttak=1", lopPer}));
    // The J15 folder had no marks typed, so it still has the settings line the import writes, and
    // Eva's line now shows her new club.
    QCOMPARE(
        linesOf(folder("60 meter J15")),
        (QStringList{"60 meter", "", "Startkorttype=3", "Heatoppsett=0;Antalbanar=8;Finaleuttak=0",
                     "3;Eva;Dal;Bryn;2011;J-15;;;;", "6;Siri;Sand;Bryn;2011;J-15;;;;"}));
    // The meet info was edited at index 4 after the first import; comparing bytes shows the merge
    // did not write it again.
    QCOMPARE(readBytes(meetInfoPath(meet)), infoBefore);
    // Odd keeps his start number 2 in the register though his entry was removed, and the new
    // athlete Siri gets 6.
    QCOMPARE(linesOf(registerPath(meet)),
             (QStringList{"St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn", "1;Per;Li;Aske;2012;G",
                          "2;Odd;Ås;Aske;2012;G", "3;Eva;Dal;Bryn;2011;J", "4;Ola;Berg;Tind;2012;G",
                          "5;Kim;Vik;Tind;2012;G", "6;Siri;Sand;Bryn;2011;J"}));
    eachAthleteOnce(meet);
    // No temporary or backup entry of the merge is left beside the meet.
    QCOMPARE(QDir(dir.path() + "/2026").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"Resultatliste", "Vårstevnet"}));

    // The same file once more changes nothing and says so.
    const QMap<QString, QByteArray> before = snapshot(meet);
    Run same;
    import(
        dir.path(),
        entriesOf({olaHoyde, perHoyde, olaLengde, perLengde, per60, evaBryn60, siri60}, day, day),
        same);
    // A dialog is shown even when nothing changes, and here its counts are all zero; the snapshot
    // then shows no file was written again, not even with the same content.
    QVERIFY(same.dialogs.shown.first().text.contains("Nye påmeldingar: 0\nEndra påmeldingar: 0\n"
                                                     "Fjerna (ikkje lenger i fila): 0\n"));
    QCOMPARE(snapshot(meet), before);
}

// Three days, entries on each; marks typed on the first two. Entries are added,
// moved and withdrawn on every day, and the first import already had one entry twice.
void TstMeetMerge::meetOfThreeDays() {
    QTemporaryDir dir;
    const Entry ola1{"Ola", "Berg", "Tind", "2012", "G", "Høyde", "Høyde G14", "1", "05.06.2026"};
    const Entry per1{"Per", "Li", "Aske", "2012", "G", "Høyde", "Høyde G14", "1", "05.06.2026"};
    const Entry kim2{"Kim", "Vik", "Tind", "2012", "G", "Kule", "Kule G14", "2", "06.06.2026"};
    const Entry odd2{"Odd", "Ås", "Aske", "2012", "G", "Kule", "Kule G14", "2", "06.06.2026"};
    const Entry eva3{"Eva",      "Dal",          "Aske", "2011",      "J",
                     "60 meter", "60 meter J15", "3",    "07.06.2026"};
    const Entry siri3{"Siri",     "Sand",         "Bryn", "2011",      "J",
                      "60 meter", "60 meter J15", "3",    "07.06.2026"};
    const Entry per2{"Per", "Li", "Aske", "2012", "G", "Kule", "Kule G14", "2", "06.06.2026"};
    // The Dato field picks the day folder, dd.MM to dd-MM, as the paths below show; Ola's high
    // jump stands twice already in this first list.
    Run first;
    import(dir.path(),
           entriesOf({ola1, per1, ola1, kim2, odd2, eva3}, QDate(2026, 6, 5), QDate(2026, 6, 7)),
           first);
    QCOMPARE(first.result.utfall, ImportUtfall::Oppretta);
    const QString meet = first.result.meetFolder;
    eachAthleteOnce(meet);
    const QString hoyde = meet + "/05-06/Høyde G14.txt", kule = meet + "/06-06/Kule G14.txt",
                  lop = meet + "/07-06/60 meter J15.txt";
    const QString olaTyped = "4;Ola;Berg;Tind;2012;G-14;1;130;130(o)135(xxx);";
    const QString kimTyped = "5;Kim;Vik;Tind;2012;G-14;;9,80;(980)(1012);";
    type(hoyde, "Oppflytting=130,135", {{"4", olaTyped}});
    type(kule, "Noterevind=1", {{"5", kimTyped}});
    const QByteArray infoBefore = readBytes(meetInfoPath(meet));

    // Per withdraws from high jump (untyped: removed) and enters shot; Odd and Kim
    // leave shot (Kim has marks: kept); Siri is new on the third day.
    Run again;
    import(dir.path(),
           entriesOf({ola1, per2, eva3, siri3, eva3}, QDate(2026, 6, 5), QDate(2026, 6, 7)), again);
    QCOMPARE(again.result.utfall, ImportUtfall::Oppretta);
    const QString question = again.dialogs.shown.first().text;
    QVERIFY2(question.contains("Nye påmeldingar: 2\nEndra påmeldingar: 0\nFjerna (ikkje lenger i "
                               "fila): 2\nBehaldne fordi dei har resultat: 1"),
             qPrintable(question));
    QCOMPARE(linesOf(hoyde),
             (QStringList{"Høyde", "", "Startkorttype=1", "Oppflytting=130,135", olaTyped}));
    // Per keeps start number 1 from the first import when he enters another day's event.
    QCOMPARE(linesOf(kule), (QStringList{"Kule", "", "Startkorttype=2", "Noterevind=1", kimTyped,
                                         "1;Per;Li;Aske;2012;G-14;;;;"}));
    QCOMPARE(
        linesOf(lop),
        (QStringList{"60 meter", "", "Startkorttype=3", "Heatoppsett=0;Antalbanar=8;Finaleuttak=0",
                     "3;Eva;Dal;Aske;2011;J-15;;;;", "6;Siri;Sand;Bryn;2011;J-15;;;;"}));
    QCOMPARE(readBytes(meetInfoPath(meet)), infoBefore);
    eachAthleteOnce(meet);
}

void TstMeetMerge::leavesOtherFilesAndLinksAlone_data() {
    QTest::addColumn<bool>("entryOnLinkedDay");
    QTest::newRow("no entry on the linked day") << false;
    QTest::newRow("an entry on the linked day") << true;
}

// Only files with a folder header are read or written: a document, notes and a
// backup in a day folder stay as they are, and a day folder that is a link to a
// place outside the meet is never written through.
void TstMeetMerge::leavesOtherFilesAndLinksAlone() {
    QFETCH(bool, entryOnLinkedDay);
    QTemporaryDir dir;
    const Entry ola1{"Ola", "Berg", "Tind", "2012", "G", "Høyde", "Høyde G14", "1", "05.06.2026"};
    const Entry ola2{"Ola", "Berg", "Tind", "2012", "G", "Kule", "Kule G14", "2", "06.06.2026"};
    // The first import creates both day folders, 05-06 and 06-06.
    Run first;
    import(dir.path(), entriesOf({ola1, ola2}, QDate(2026, 6, 5), QDate(2026, 6, 6)), first);
    QCOMPARE(first.result.utfall, ImportUtfall::Oppretta);
    const QString meet = first.result.meetFolder, outside = dir.filePath("ute");
    // The bytes only need to differ from any folder file; they are not read as anything.
    const QByteArray docx = QByteArray::fromHex("504b030400ff") + "garbled";
    writeBytes(meet + "/05-06/Tidsskjema.docx", docx);
    writeBytes(meet + "/05-06/notater.txt", "husk startlister\n");
    // This backup begins like a folder file but does not end in .txt, and it must come out
    // unchanged.
    writeBytes(meet + "/05-06/Høyde G14.txt.bak", "Høyde\r\n\r\nStartkorttype=1\r\n");
    QVERIFY(QDir().mkpath(outside));
    // The linked Kule file holds an athlete who is in neither import, so a merge written through
    // the link would change these bytes.
    const QByteArray foreign = cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                                      "9;Odd;Ås;Lyn;2010;G-13;;;;\r\n");
    writeBytes(outside + "/Kule G14.txt", foreign);
    QVERIFY(QDir(meet + "/06-06").removeRecursively());
    // The real 06-06 folder is replaced by a link to the outside folder.
    QVERIFY(QFile::link(outside, meet + "/06-06"));
    const QStringList stray{"05-06/Høyde G14.txt.bak", "05-06/Tidsskjema.docx",
                            "05-06/notater.txt"};
    QMap<QString, QByteArray> before;
    for (const QString &file : stray)
        before.insert(file, readBytes(QDir(meet).filePath(file)));

    Run again;
    const Entry per1{"Per", "Li", "Aske", "2012", "G", "Høyde", "Høyde G14", "1", "05.06.2026"};
    QList<Entry> entries{ola1, per1};
    if (entryOnLinkedDay)
        entries << ola2;
    import(dir.path(), entriesOf(entries, QDate(2026, 6, 5), QDate(2026, 6, 6)), again);
    // With Ola entered on the linked day the import fails with a message naming the link; without
    // him the high-jump file is merged: four header lines plus Ola and Per make 6.
    QCOMPARE(again.result.utfall, entryOnLinkedDay ? ImportUtfall::Feil : ImportUtfall::Oppretta);
    if (entryOnLinkedDay)
        QVERIFY2(again.dialogs.texts().last().contains("er en lenke"),
                 qPrintable(again.dialogs.texts().join(u'|')));
    else
        QCOMPARE(linesOf(meet + "/05-06/Høyde G14.txt").size(), 6);
    for (const QString &file : stray)
        QCOMPARE(readBytes(QDir(meet).filePath(file)), before.value(file));
    QCOMPARE(readBytes(outside + "/Kule G14.txt"), foreign);
    // QDir::Hidden makes any temporary file the merge left in the linked place fail the check.
    QCOMPARE(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList{"Kule G14.txt"});
}

// The same athlete twice in one event of the file stands once in its folder.
void TstMeetMerge::entryTwiceInTheFileGivesOneLine() {
    QTemporaryDir dir;
    const QDate day(2026, 6, 6);
    Run first;
    import(dir.path(), entriesOf({olaHoyde, perHoyde, olaHoyde}, day, day), first);
    QCOMPARE(first.result.utfall, ImportUtfall::Oppretta);
    // Per gets 1 and Ola 2, and Ola's second entry adds no line.
    QCOMPARE(linesOf(first.result.meetFolder + "/Høyde G14.txt").mid(4),
             (QStringList{"1;Per;Li;Aske;2012;G-14;;;;", "2;Ola;Berg;Tind;2012;G-14;;;;"}));
}

QTEST_GUILESS_MAIN(TstMeetMerge)
#include "tst_meet_merge.moc"
