/*
 * Tests the meet result report: folder files, one text file per event and class in Windows-1252
 * with CR LF, are read into a report table, sorted, placed and turned into result lines with
 * points. Helpers write folder files by hand or load fixtures and a generated meet, while rowsOf
 * and reportRow reduce and build rows by RapportKolonne column. The tests cover reading a one-day
 * meet, picking a day of a longer one, naming unreadable files in feil, the sort and place rules,
 * the text of result and attempts lines, and the class and heat scans of a folder. Row 0 of every
 * report table holds the column titles.
 */
#include "reports/meet_report.h"
#include "reports/result_grid.h"
#include "reports/result_lines.h"
#include "reports/result_order.h"
#include "store/day_names.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "tools/meet_days.h"
#include "tools/meet_generator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace K = RapportKolonne;

namespace {

// Used both as the meet's date and as the fixed clock, so ages and points never depend on the day
// the test runs: an athlete born 2013 is 13 here.
const QDate meetDay(2026, 6, 5);

// A folder file written by hand: header lines and athlete lines, Windows-1252, CR LF.
void writeFolder(const QString &directory, const QString &name, const QStringList &lines) {
    // mkpath also makes missing day folders. Lines are joined with CR LF, ending with one too, and
    // converted from UTF-8 to Windows-1252; an empty QString gives an empty line, and the name
    // gets ".txt".
    QVERIFY(QDir().mkpath(directory));
    const QByteArray utf8 = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    writeBytes(QDir(directory).filePath(name + QStringLiteral(".txt")), cp1252(utf8.constData()));
}

// Start number;first;last;club;born;class;place;result;series;note
QString athlete(const char *fields) {
    // The literals are UTF-8, so æ, ø and å in names and clubs come through.
    return QString::fromUtf8(fields);
}

// A one-day meet holding folders of all four card types.
void writeOneDayMeet(const QString &meet) {
    // Each folder starts with the event, an info line, the card type and a setting line for that
    // type, followed by athlete lines.
    writeBytes(QDir(meet).filePath(QStringLiteral("Rapport.ini")), "Vårstemne\r\n");
    // An empty line sits among the athletes. Merged with the split folder below, Bea and Ane both
    // clear 145 but Bea needs two tries there to Ane's three, Cia, first in her own folder with
    // 140, becomes third, and Dina's NM gets no place.
    writeFolder(meet, QStringLiteral("Høyde J-13"),
                {QStringLiteral("Høyde"), QStringLiteral("Finale"),
                 QStringLiteral("Startkorttype=1"), QStringLiteral("Oppflytting=130,5"),
                 athlete("1;Ane;Aas;IL Ask;2013;J-13;2;145;130(o)135(o)140(xo)145(xxo)150(xxx);"),
                 QString(),
                 athlete("2;Bea;Berg;IL Bjørk;2013;J-13;1;145;130(o)135(o)140(o)145(xo)150(xxx);"),
                 athlete("4;Dina;Dal;IL Ask;2013;J-13;;NM;130(xxx);")});
    // A folder split off the one above: the same event and class are placed together.
    writeFolder(meet, QStringLiteral("Høyde J-13 b"),
                {QStringLiteral("Høyde"), QString(), QStringLiteral("Startkorttype=1"),
                 QStringLiteral("Oppflytting="),
                 athlete("3;Cia;Cruz;IL Ask;2013;J-13;1;140;130(o)135(o)140(o)145(xxx);")});
    // Finn jumped 120 against Eik's 110, yet the expected rows keep the folder's order.
    writeFolder(meet, QStringLiteral("Høyde G-10"),
                {QStringLiteral("Høyde"), QString(), QStringLiteral("Startkorttype=1"),
                 QStringLiteral("Oppflytting="),
                 athlete("5;Eik;Eng;IL Ask;2016;G-10;;110;100(o)110(o)120(xxx);"),
                 athlete("6;Finn;Fjell;IL Ask;2016;G-10;;120;100(o)110(o)120(o)125(xxx);")});
    // Hans and Ivar both have 14,50 as best; Ivar's next mark, 13,20, beats Hans's 13,00. Geir has
    // only fouls.
    writeFolder(meet, QStringLiteral("Kule G-14"),
                {QStringLiteral("Kule"), QString(), QStringLiteral("Startkorttype=2"),
                 QStringLiteral("Noterevind=0"),
                 athlete("7;Geir;Gran;IL Ask;2012;G-14;;NM;x()x()x();"),
                 athlete("8;Hans;Holm;IL Ask;2012;G-14;1;14,50;14,50()13,00();"),
                 athlete("9;Ivar;Is;IL Ask;2012;G-14;2;14,50;13,20()14,50()x();")});
    // A running series is slash-separated: heat, lane, time, place, wind and qualifying mark of
    // each round in turn; Jon and Kai go on to the final, Leo has only his heat.
    writeFolder(
        meet, QStringLiteral("100 meter G-15"),
        {QStringLiteral("100 meter"), QString(), QStringLiteral("Startkorttype=3"),
         QStringLiteral("Heatoppsett=1;AntalBanar=6;Finaleuttak=1"),
         athlete("10;Jon;Juv;IL Ask;2011;G-15;;12.40;"
                 "1. heat/Bane 2/12.50/1/+1,0/Q/Finale/Bane 4/12.40/2/+0,3/q//////;"),
         athlete("11;Kai;Kro;IL Ask;2011;G-15;;12.20;"
                 "2. heat/Bane 3/12.30/1/0,0/Q/Finale/Bane 5/12.20/1/+0,3///////;"),
         athlete("12;Leo;Li;IL Ask;2011;G-15;;13.10;1. heat/Bane 4/13.10/2/+1,0/////////////;")});
    // With Heatoppsett=0 the heats are followed by a combined list: 8.55, 8.70, 8.90, then DNS
    // without a place. Ola, with neither result nor series, gives no row in the expected table.
    writeFolder(
        meet, QStringLiteral("60 meter J-12"),
        {QStringLiteral("60 meter"), QString(), QStringLiteral("Startkorttype=3"),
         QStringLiteral("Heatoppsett=0;Antalbanar=8;Finaleuttak=0"),
         athlete("13;Mia;Moe;IL Ask;2014;J-12;;8.90;1. heat/Bane 2/8.90/2/+0,5//////////////;"),
         athlete("14;Nora;Ness;IL Ask;2014;J-12;;8.55;1. heat/Bane 3/8.55/1/+0,5//////////////;"),
         athlete("15;Ola;Ose;IL Ask;2014;J-12;;;;"),
         athlete("16;Pia;Pe;IL Ask;2014;J-12;;8.70;2. heat/Bane 1/8.70/1/-0,2//////////////;"),
         athlete("17;Rut;Rud;IL Ask;2014;J-12;;DNS;2. heat/Bane 2/DNS///////////////;")});
    // Tone's 10.10 beats Siv's 10.30; Siv's empty second entry adds nothing.
    writeFolder(meet, QStringLiteral("Terrengløp KS"),
                {QStringLiteral("Terrengløp"), QString(), QStringLiteral("Startkorttype=4"),
                 QStringLiteral("Noterevind=0"),
                 athlete("18;Siv;Sol;IL Ask;1996;KS;2;10.30;1(10.30)2();"),
                 athlete("19;Tone;Tå;IL Ask;1995;KS;1;10.10;1(10.10);")});
    // A folder of header lines only: it adds no row and no entry to the errors.
    writeFolder(meet, QStringLiteral("Tom mappe"),
                {QStringLiteral("Spyd"), QString(), QStringLiteral("Startkorttype=2"),
                 QStringLiteral("Noterevind=0")});
}

// "class|event|first name|place|result|heat" of every row below the titles.
QStringList rowsOf(const Table &grid) {
    // Row 0 holds the column titles, so rows start at 1.
    QStringList rows;
    for (int r = 1; r < grid.rowCount(); ++r)
        rows << QStringList{grid.cell(r, K::Klasse),  grid.cell(r, K::Ovelse),
                            grid.cell(r, K::Fornamn), grid.cell(r, K::Plass),
                            grid.cell(r, K::Tid),     grid.cell(r, K::Heat)}
                    .join(u'|');
    return rows;
}

// A report row of the cells that decide order and placing.
QStringList reportRow(const QString &type, const QString &klasse, const QString &ovelse,
                      const QString &namn, const QString &plass, const QString &tid,
                      const QString &serie, const QString &heat = {}) {
    // K::Count empty strings give every column of a report row; the serie argument goes into the
    // FellesKlasse column.
    QStringList row(K::Count);
    row[K::Type] = type;
    row[K::Klasse] = klasse;
    row[K::Ovelse] = ovelse;
    row[K::Fornamn] = namn;
    row[K::Plass] = plass;
    row[K::Tid] = tid;
    row[K::FellesKlasse] = serie;
    row[K::Heat] = heat;
    return row;
}

} // namespace

class TestResultList : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void oneDayMeetIsReadSortedAndPlaced();
    void runningRowsCarryLaneWindAndClasses();
    void severalDaysGiveTheChosenDayOrTheWholeMeet();
    void unreadableFolderIsSkippedAndNamed();
    void variedFoldersGiveTheKnownTable();
    void orderAndPlaces_data();
    void orderAndPlaces();
    void resultLinesOfTheMeet();
    void resultLinesWithPointsOfAGeneratedMeetAreTheKnownOnes();
    void hurdlePointsTakeTheHeightFromTheNote_data();
    void hurdlePointsTakeTheHeightFromTheNote();
    void attemptsLines_data();
    void attemptsLines();
    void folderScans();
};

void TestResultList::oneDayMeetIsReadSortedAndPlaced() {
    QTemporaryDir dir;
    writeOneDayMeet(dir.path());
    const TMeetInfo info = meetOn(meetDay, meetDay);
    // The third argument picks a day as day-month text, "05-06" being meetDay; an empty one takes
    // the whole meet, as the multi-day test shows.
    const TStemnerapport rapport =
        Lag_stemnerapport(rapportMappefiler(dir.path(), info, QStringLiteral("05-06")));
    QVERIFY(rapport.feil.isEmpty());
    QCOMPARE(rapport.StringGrid_Rapport.row(0).first(), QStringLiteral("Øvelse"));
    QCOMPARE(rapport.StringGrid_Rapport.cell(0, K::Finale), QStringLiteral("0"));
    const QStringList expected{
        // recruits and 10-year-olds keep the place of the folder
        "G-10|Høyde|Eik||110|",
        "G-10|Høyde|Finn||120|",
        // the series with the better second mark wins; no valid mark keeps its place
        "G-14|Kule|Ivar|1|14,50|",
        "G-14|Kule|Hans|2|14,50|",
        "G-14|Kule|Geir||NM|",
        // heats by number, then the final; places as the folder holds them
        "G-15|100 meter|Jon|1|12.50|1. heat",
        "G-15|100 meter|Leo|2|13.10|1. heat",
        "G-15|100 meter|Kai|1|12.30|2. heat",
        "G-15|100 meter|Kai|1|12.20|Finaleheat",
        "G-15|100 meter|Jon|2|12.40|Finaleheat",
        // a direct final of one class in two heats: the heats, then the combined list
        "J-12|60 meter|Nora|1|8.55|1. heat",
        "J-12|60 meter|Mia|2|8.90|1. heat",
        "J-12|60 meter|Pia|1|8.70|2. heat",
        "J-12|60 meter|Rut||DNS|2. heat",
        "J-12|60 meter|Nora|1|8.55|Direkte finale",
        "J-12|60 meter|Pia|2|8.70|Direkte finale",
        "J-12|60 meter|Mia|3|8.90|Direkte finale",
        "J-12|60 meter|Rut||DNS|Direkte finale",
        // two folders of one event and class are placed together
        "J-13|Høyde|Bea|1|145|",
        "J-13|Høyde|Ane|2|145|",
        "J-13|Høyde|Cia|3|140|",
        "J-13|Høyde|Dina||NM|",
        "KS|Terrengløp|Tone|1|10.10|",
        "KS|Terrengløp|Siv|2|10.30|",
    };
    QCOMPARE(rowsOf(rapport.StringGrid_Rapport), expected);
}

void TestResultList::runningRowsCarryLaneWindAndClasses() {
    QTemporaryDir dir;
    // Three classes in one folder: the class cell reads "g-13 - G-14", the series column "Ulike
    // klasser", and the note "hekk" and the folder's info line follow, with heat, lane, wind and
    // mark at the end.
    writeFolder(dir.path(), QStringLiteral("200"),
                {QStringLiteral("200 meter"), QStringLiteral("Info"),
                 QStringLiteral("Startkorttype=3"), QStringLiteral("Heatoppsett=0"),
                 athlete("1;A;B;K;2012;G-14;;27.1;1. heat/Bane 3/27.1/1/+1,2/Q/;hekk"),
                 athlete("2;C;D;K;2013;g-13;;28.0;1. heat/Bane 4/28.0/2/+1,2//;"),
                 athlete("3;E;F;K;2013;G-13;;28.5;1. heat/Bane 5/28.5/3/+1,2//;")});
    Table grid = nyRapportTabell();
    // nyRapportTabell starts with the title row only, so three athletes make four rows.
    QVERIFY(Les_inn_mappe(grid, QDir(dir.path()).filePath(QStringLiteral("200.txt"))).ok());
    // mixed classes: one row each under the folder's classes, no combined list
    QCOMPARE(grid.rowCount(), 4);
    QCOMPARE(grid.row(1),
             (QStringList{"200 meter", "A", "B", "K", "2012", "g-13 - G-14", "1", "27.1",
                          "Ulike klasser", "3", "hekk", "Info", "0", "1. heat", "3", "+1,2", "Q"}));
}

void TestResultList::severalDaysGiveTheChosenDayOrTheWholeMeet() {
    QTemporaryDir dir;
    const QDate second = meetDay.addDays(1);
    const QString head[] = {"Høyde", "", "Startkorttype=1", "Oppflytting="};
    const QStringList header(std::begin(head), std::end(head));
    // Each day's folders live in a subfolder named by dayFolderName.
    writeFolder(QDir(dir.path()).filePath(dayFolderName(meetDay)), QStringLiteral("Dag 1"),
                header + QStringList{athlete("1;Ane;Aas;K;2013;J-13;1;140;140(o);")});
    writeFolder(QDir(dir.path()).filePath(dayFolderName(second)), QStringLiteral("Dag 2"),
                header + QStringList{athlete("2;Bea;Berg;K;2013;J-13;1;150;150(o);")});
    // A file that is not a folder file, in the second day's folder; it must add no row.
    writeBytes(QDir(dir.path()).filePath(dayFolderName(second) + "/utoverliste.csv"), "x\r\n");
    const TMeetInfo info = meetOn(meetDay, second);

    QCOMPARE(
        rowsOf(Lag_stemnerapport(rapportMappefiler(dir.path(), info, "06-06")).StringGrid_Rapport),
        QStringList{"J-13|Høyde|Bea|1|150|"});
    // Taken together the two days are placed as one event and class: Bea's 150 beats Ane's 140, so
    // Ane, first on her own day, becomes second.
    QCOMPARE(rowsOf(Lag_stemnerapport(rapportMappefiler(dir.path(), info, {})).StringGrid_Rapport),
             (QStringList{"J-13|Høyde|Bea|1|150|", "J-13|Høyde|Ane|2|140|"}));
}

void TestResultList::unreadableFolderIsSkippedAndNamed() {
    QTemporaryDir dir;
    writeOneDayMeet(dir.path());
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("Borte.txt"));
    const TStemnerapport rapport =
        Lag_stemnerapport({missing, QDir(dir.path()).filePath(QStringLiteral("Høyde G-10.txt"))});
    // Only the missing file goes into feil; the G-10 file is still read, giving the title row and
    // its two athletes.
    QCOMPARE(rapport.feil.size(), 1);
    QVERIFY(rapport.feil.first().contains(QStringLiteral("Borte.txt")));
    QCOMPARE(rapport.StringGrid_Rapport.rowCount(), 3);
}

// Folder files of every card type with odd lines (quotes, short and long lines,
// empty lines, LF only, UTF-8, digits that are not ASCII, an unknown card type, a
// damaged file) against the table they were known to give, row by row.
void TestResultList::variedFoldersGiveTheKnownTable() {
    const QDir dir(fixture(QStringLiteral("report")));
    QStringList files;
    // Files are taken in name order so the table's rows come out in a fixed order.
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    const TStemnerapport rapport = Lag_stemnerapport(files);
    QCOMPARE(rapport.feil.size(), 1);
    QVERIFY(rapport.feil.first().contains(QStringLiteral("Spyd.txt")));
    QVERIFY(rapport.feil.first().contains(QStringLiteral("Startnummer")));
    const Table &grid = rapport.StringGrid_Rapport;
    QStringList rows;
    // Each row, title row included, is joined by tabs to match one line of tabell.tsv.
    for (int r = 0; r < grid.rowCount(); ++r)
        rows << grid.row(r).join(u'\t');
    const QStringList known =
        QString::fromUtf8(readBytes(dir.filePath(QStringLiteral("tabell.tsv"))))
            .split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), known.size());
    for (int r = 0; r < rows.size(); ++r)
        QCOMPARE(rows[r], known[r]);
}

void TestResultList::orderAndPlaces_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("expected"); // "name place" after sorting and placing
    const QString h = QStringLiteral("Høyde"), l = QStringLiteral("Lengde");
    QTest::newRow("class order boys, men, girls, women")
        << QList<QStringList>{reportRow("4", "KS", "X", "ks", "", "", ""),
                              reportRow("4", "J-11", "X", "j11", "", "", ""),
                              reportRow("4", "MS", "X", "ms", "", "", ""),
                              reportRow("4", "J-Rekr.", "X", "jr", "", "", ""),
                              reportRow("4", "MJ", "X", "mj", "", "", ""),
                              reportRow("4", "G-11", "X", "g11", "", "", ""),
                              reportRow("4", "M35-39", "X", "m35", "", "", "")}
        << QStringList{"g11 ", "mj ", "ms ", "m35 ", "jr ", "j11 ", "ks "};
    QTest::newRow("events by text within a class")
        << QList<QStringList>{reportRow("1", "J-13", l, "l", "1", "500", "500(o)"),
                              reportRow("1", "J-13", h, "h", "1", "140", "140(o)")}
        << QStringList{"h 1", "l 1"};
    // a and b have the same series, so both are first; c, lower, is third, not second, as two
    // share first place.
    QTest::newRow("equal heights and failures share the place")
        << QList<QStringList>{reportRow("1", "J-15", h, "c", "3", "170", "170(o)175(xxx)"),
                              reportRow("1", "J-15", h, "a", "1", "175", "170(o)175(xo)"),
                              reportRow("1", "J-15", h, "b", "2", "175", "170(o)175(xo)")}
        << QStringList{"a 1", "b 1", "c 3"};
    // At 175 b needed two tries and a three, so b wins although both reached the same height.
    QTest::newRow("fewer failures at the last height wins")
        << QList<QStringList>{reportRow("1", "J-15", h, "a", "1", "175", "170(o)175(xxo)"),
                              reportRow("1", "J-15", h, "b", "2", "175", "170(xo)175(xo)"),
                              reportRow("1", "J-15", h, "c", "3", "170", "170(o)175(xxx)")}
        << QStringList{"b 1", "a 2", "c 3"};
    // Both cleared 175 first time; a's miss at 170 puts it second.
    QTest::newRow("same last height, fewer failures in all wins")
        << QList<QStringList>{reportRow("1", "J-15", h, "a", "1", "175", "170(xo)175(o)"),
                              reportRow("1", "J-15", h, "b", "2", "175", "170(o)175(o)")}
        << QStringList{"b 1", "a 2"};
    // Heat labels compare as text, so "10. heat" sorts before "2. heat" as "1" comes before "2";
    // within a heat, places order the rows.
    QTest::newRow("heat labels as text: heat 10 before heat 2")
        << QList<QStringList>{reportRow("3", "G-15", "60 meter", "b", "1", "8.1", "", "2. heat"),
                              reportRow("3", "G-15", "60 meter", "a", "2", "8.2", "", "10. heat"),
                              reportRow("3", "G-15", "60 meter", "c", "1", "8.0", "", "10. heat")}
        << QStringList{"c 1", "a 2", "b 1"};
    // fast and tie both ran 8.50 and share first; slow, with 9.10, is third; DNF and DNS come last
    // without places.
    QTest::newRow("combined list by time, ties share, no place without a time")
        << QList<QStringList>{reportRow("3", "J-12", "60", "dnf", "", "DNF", "", "Direkte finale"),
                              reportRow("3", "J-12", "60", "slow", "1", "9.10", "",
                                        "Direkte finale"),
                              reportRow("3", "J-12", "60", "dns", "", "DNS", "", "Direkte finale"),
                              reportRow("3", "J-12", "60", "fast", "1", "8.50", "",
                                        "Direkte finale"),
                              reportRow("3", "J-12", "60", "tie", "2", "8.50", "",
                                        "Direkte finale")}
        << QStringList{"fast 1", "tie 1", "slow 3", "dnf ", "dns "};
    // All three have 5,00 as best; two and same each have a second valid mark, 4,00, and share
    // first, while one, with a single valid mark, is third.
    QTest::newRow("more valid marks wins at equal best")
        << QList<QStringList>{reportRow("2", "G-14", l, "one", "1", "5,00", "5,00()x()x()"),
                              reportRow("2", "G-14", l, "two", "2", "5,00", "5,00()4,00()x()"),
                              reportRow("2", "G-14", l, "same", "3", "5,00", "4,00()5,00()")}
        << QStringList{"two 1", "same 1", "one 3"};
    // The open attempt "120(x" makes the event count as unfinished, so no row is moved or placed.
    QTest::newRow("unfinished event keeps the folder's order and gets no places")
        << QList<QStringList>{reportRow("1", "J-14", h, "a", "", "", "120(x"),
                              reportRow("1", "J-14", h, "b", "", "", "120(o)")}
        << QStringList{"a ", "b "};
    QTest::newRow("recruits and 10-year-olds are not placed, but counted")
        << QList<QStringList>{reportRow("1", "G-10", h, "a", "", "120", "120(o)"),
                              reportRow("1", "G-10", h, "b", "", "110", "110(o)")}
        << QStringList{"a ", "b "};
}

void TestResultList::orderAndPlaces() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, expected);
    Table grid = nyRapportTabell();
    for (const QStringList &row : rows)
        grid.insertRow(grid.rowCount(), row);
    // Places are read after both steps, so each case checks sorting and placing together; an empty
    // place leaves a trailing space, as in "dnf ".
    SorterRapport(grid);
    SettPlassar(grid);
    QStringList got;
    for (int r = 1; r < grid.rowCount(); ++r)
        got << grid.cell(r, K::Fornamn) + u' ' + grid.cell(r, K::Plass);
    QCOMPARE(got, expected);
}

void TestResultList::resultLinesOfTheMeet() {
    QTemporaryDir dir;
    writeOneDayMeet(dir.path());
    const TStemnerapport rapport =
        Lag_stemnerapport(rapportMappefiler(dir.path(), meetOn(meetDay, meetDay), {}));
    const QList<TResultatlinje> lines =
        LagResultatlinjer(rapport.StringGrid_Rapport, FixedClock(meetDay));
    // One line per table row: this meet gave 24 rows in the first test, and the lines follow that
    // order, so lines[2] is Ivar, lines[14] Nora's combined-list row and lines[18] Bea.
    QCOMPARE(lines.size(), 24);

    // first line of the G-14 shot put: group headings with the implement
    const TResultatlinje &kule = lines[2];
    QCOMPARE(kule.KlasseOverskr, QStringLiteral("G-14"));
    QCOMPARE(kule.OvelseOverskr, QStringLiteral("Kule - 4kg"));
    QCOMPARE(kule.OvelseInfo, QString());
    QCOMPARE(kule.ResOverskr, QStringLiteral("Resultat"));
    QCOMPARE(kule.Namn_og_Fodaar, QStringLiteral("Ivar Is (12)"));
    QCOMPARE(kule.Res, QStringLiteral("14,50 "));
    QCOMPARE(kule.Poent_tyrving, QStringLiteral("1036"));
    QCOMPARE(lines[3].KlasseOverskr, QString()); // same group
    QCOMPARE(lines[4].Poent_tyrving, QString()); // NM

    // heats and final of a running event: heat headings with the wind
    QCOMPARE(lines[5].HeatOverskrift, QStringLiteral("1. heat"));
    QCOMPARE(lines[5].Vind_HeatOverskrift, QStringLiteral("Vind: +1,0"));
    QCOMPARE(lines[5].Res, QStringLiteral("12.50 Q"));
    QCOMPARE(lines[6].HeatOverskrift, QString());
    QCOMPARE(lines[7].HeatOverskrift, QStringLiteral("2. heat"));
    QCOMPARE(lines[7].KlasseOverskr, QString());
    QCOMPARE(lines[7].NamnOverskr, QStringLiteral("Navn"));
    // lines[8] is Kai's final row, after the two heats.
    QCOMPARE(lines[8].HeatOverskrift, QStringLiteral("Finaleheat"));

    // the combined list of a direct final: wind in brackets, points by hand-timing rules
    const TResultatlinje &samle = lines[14];
    QCOMPARE(samle.HeatOverskrift, QStringLiteral("Samleliste J-12 60 meter"));
    QCOMPARE(samle.Vind_HeatOverskrift, QString());
    // Nora's wind, +0,5, comes from her heat.
    QCOMPARE(samle.Res, QStringLiteral("8.55  (+0,5)"));
    QCOMPARE(samle.Poent_tyrving, QStringLiteral("1000"));
    QCOMPARE(lines[17].Res, QStringLiteral("DNS "));

    // heights in metres, the event info in brackets, points of a girl of 13
    const TResultatlinje &hoyde = lines[18];
    QCOMPARE(hoyde.OvelseInfo, QStringLiteral("(Finale)"));
    QCOMPARE(hoyde.Res, QStringLiteral("1,45 "));
    QCOMPARE(hoyde.Poent_tyrving, QStringLiteral("947"));
    QCOMPARE(hoyde.Reslutatliste, QStringLiteral("130(o) 135(o) 140(o) 145(xo) 150(xxx) "));
    // lines[20] is Cia, whose 140 gives 910 against Bea's 947 for 145; her split folder has an
    // empty info line, so OvelseInfo stays empty where Bea's reads "(Finale)".
    QCOMPARE(lines[20].Poent_tyrving, QStringLiteral("910"));
    QCOMPARE(lines[20].OvelseInfo, QString());

    // 10-year-olds get points but no place
    QVERIFY(!lines[0].Poent_tyrving.isEmpty());
    // lines[0] is Eik of G-10.
    QCOMPARE(lines[0].Plassering, QString());

    // seniors get no points
    QCOMPARE(lines[22].KlasseOverskr, QStringLiteral("KS"));
    // lines[22] is Tone, first in KS.
    QCOMPARE(lines[22].Poent_tyrving, QString());
    QCOMPARE(lines[22].Reslutatliste, QStringLiteral("1(10.10)"));
}

// Every field of every result line of a generated meet of every card type, points
// included, one line per result line; KRIMFELD_WRITE_GOLDEN=1 writes the file anew.
void TestResultList::resultLinesWithPointsOfAGeneratedMeetAreTheKnownOnes() {
    QTemporaryDir dir;
    const QString meet = QDir(dir.path()).filePath(QStringLiteral("2026/Stevne"));
    writeGeneratedMeet(meet, 60, 900, 24);
    const FixedClock clock(meetDay);
    // An empty day reads the whole meet, and the same fixed clock goes to both readers so ages and
    // points stay fixed.
    const Result<TStemneliste> list = lesStemneliste(meet, {}, clock);
    QVERIFY(list.ok());
    QStringList got;
    int withPoints = 0;
    for (const TResultatlinje &l :
         LagResultatlinjer(list.value.rapport.StringGrid_Rapport, clock)) {
        got << QStringList{l.Plassering,    l.Namn_og_Fodaar, l.Klubb,
                           l.Res,           l.Poent_tyrving,  l.Reslutatliste,
                           l.KlasseOverskr, l.OvelseOverskr,  l.OvelseInfo,
                           l.ResOverskr,    l.PoengOverskr,   l.NamnOverskr,
                           l.KlubbOverskr,  l.HeatOverskrift, l.Vind_HeatOverskrift}
                   .join(u'|');
        withPoints += l.Poent_tyrving.isEmpty() ? 0 : 1;
    }
    const QString golden = fixture(QStringLiteral("result_lines/generated_meet.txt"));
    // The file is rewritten before the comparison, so with the variable set the test compares
    // against what it just wrote.
    if (qEnvironmentVariableIntValue("KRIMFELD_WRITE_GOLDEN") == 1)
        writeBytes(golden, (got.join(u'\n') + u'\n').toUtf8());
    // The guard keeps the golden check from passing on a meet with too few scored lines.
    QVERIFY2(withPoints > 200, "the meet scores too few results to check the points");
    const QStringList known = QString::fromUtf8(readBytes(golden)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(got.size(), known.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got[i], known[i]);
}

void TestResultList::hurdlePointsTakeTheHeightFromTheNote_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("points");
    // Born 2009, the boy is 17 on meetDay; the note carries the hurdle height, and without it no
    // points are given.
    QTest::newRow("100 cm hurdles of a boy of 17") << "100,0cm"
                                                   << "1000";
    QTest::newRow("no hurdle height") << ""
                                      << "";
}

void TestResultList::hurdlePointsTakeTheHeightFromTheNote() {
    QFETCH(QString, note);
    QFETCH(QString, points);
    Table grid = nyRapportTabell();
    QStringList row = reportRow("3", "G-17", "110 meter hekk", "a", "1", "15.80", "", "1. heat");
    row[K::FAar] = QStringLiteral("2009");
    row[K::Notering] = note;
    grid.insertRow(1, row);
    const QList<TResultatlinje> lines = LagResultatlinjer(grid, FixedClock(meetDay));
    QCOMPARE(lines.first().Poent_tyrving, points);
    // With first name "a" and an empty last name, the two spaces frame the missing last name
    // before the two-digit birth year, as "Ivar Is (12)" does with one.
    QCOMPARE(lines.first().Namn_og_Fodaar, QStringLiteral("a  (09)"));
}

void TestResultList::attemptsLines_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("serie");
    QTest::addColumn<QString>("line");
    // The wind shows after each valid mark but not after the foul, and the attempts are spaced
    // into columns.
    QTest::newRow("throw with wind") << "2"
                                     << "5,10(+1,0)x(0,5)5,30()"
                                     << "5,10 (+1,0)       x       5,30   ";
    QTest::newRow("throw without attempts") << "2"
                                            << ""
                                            << "";
    // The empty second entry "2()" leaves a gap between the first and third.
    QTest::newRow("simple running") << "4"
                                    << "1(10.30)2()3(9.9)"
                                    << "1(10.30)     3(9.9)";
    // Running with heats gives no attempts line.
    QTest::newRow("running with heats") << "3"
                                        << "1. heat/Bane 2"
                                        << "";
}

void TestResultList::attemptsLines() {
    QFETCH(QString, type);
    QFETCH(QString, serie);
    QFETCH(QString, line);
    QCOMPARE(forsoksline(type, serie), line);
}

void TestResultList::folderScans() {
    // The sixth field is the class and the ninth the series with heat and lane.
    const TDeltakar g14{"1", "", "", "", "", "G-14", "", "", "1. heat/Bane 1", ""};
    const TDeltakar g13{"2", "", "", "", "", "G-13", "", "", "1. heat/Bane 2", ""};
    const TDeltakar g13lower{"3", "", "", "", "", "g-13", "", "", "2. heat/Bane 2", ""};
    // An empty list counts as one common class with empty class text.
    QCOMPARE(AlleISammeKlasse({}).KlasseErFelles, true);
    QCOMPARE(AlleISammeKlasse({}).klassestr, QString());
    QCOMPARE(AlleISammeKlasse({g14, g14}).KlasseErFelles, true);
    const TKlassesamandrag mixed = AlleISammeKlasse({g14, g13, g13lower});
    QCOMPARE(mixed.KlasseErFelles, false);
    // Three rows in classes written three ways give the text "G-13 - G-14".
    QCOMPARE(mixed.klassestr, QStringLiteral("G-13 - G-14"));
    QVERIFY(BerreEitHeat({}));
    QVERIFY(BerreEitHeat({g14, g13}));
    // g14 and g13 are both in "1. heat", g13lower in "2. heat".
    QVERIFY(!BerreEitHeat({g14, g13lower}));
}

// Nothing is painted here, so no GUI application is created.
QTEST_GUILESS_MAIN(TestResultList)
#include "tst_result_list.moc"
