/*
 * Runs the krimfeld-rapport program as a separate process against meets copied from fixtures, and
 * checks each kind of output it writes. It checks a PDF, a statistics CSV, text on stdout, an HTML
 * page, one day of a multi-day meet and the merged change journal. initTestCase copies the meets
 * once into a shared temporary program folder, and the other tests reuse them. The journal test
 * builds a fresh meet folder and records edits through FolderJournal hooks before it runs the
 * program. The failure rows check the exit code and the error text, and that nothing is written to
 * stdout.
 */
#include "net/result_list_page.h"
#include "reports/meet_report.h"
#include "store/folder_file.h"
#include "store/folder_journal.h"
#include "store/journal_hook.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "tools/meet_copy.h"
#include "tools/pdf.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// exitCode stays -1 when the program does not finish in time; -2 means it did not exit normally.
struct Run {
    int exitCode = -1;
    QString out, err;
};

Run rapport(const QStringList &arguments) {
    QProcess process;
    // KRIMFELD_RAPPORT is the path of the program under test.
    process.start(QStringLiteral(KRIMFELD_RAPPORT), arguments);
    Run run;
    // Waits at most 120000 ms, that is two minutes, before giving up and returning the default
    // Run.
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestKrimfeldRapport : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void pdf();
    void statistics();
    void text();
    void html();
    void dayOfSeveralDays();
    void changes();
    void failures_data();
    void failures();

  private:
    // Shared by all test functions, so outputs written by one test sit beside the copied meets.
    QTemporaryDir progkat_;
    QString meet_;
};

void TestKrimfeldRapport::initTestCase() {
    // Only the first meet's path is kept; the multi-day meet is found later under
    // 2026/Sommerstemne.
    meet_ = copyFixtureMeet(progkat_.path(), QStringLiteral("Vårstemne"));
    copyFixtureMeet(progkat_.path(), QStringLiteral("Sommerstemne"));
}

void TestKrimfeldRapport::pdf() {
    const QString pdf = progkat_.filePath(QStringLiteral("resultat.pdf"));
    const Run run = rapport({meet_, QStringLiteral("--pdf"), pdf});
    QCOMPARE(run.exitCode, 0);
    // The fixture meet's results must fill exactly two pages, and the footer counts them ("Side 2
    // av 2").
    QCOMPARE(pdfPages(pdf), 2);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Vårstemne på Ås")));
    QVERIFY(
        text.contains(QRegularExpression(QStringLiteral("Åse Ørnes \\(13\\) +Bærum IL +1,45"))));
    QVERIFY(text.contains(QStringLiteral("Side 2 av 2")));
}

void TestKrimfeldRapport::statistics() {
    const QString csv = progkat_.filePath(QStringLiteral("statistikk.csv"));
    const Run run = rapport({meet_, QStringLiteral("--statistikk"), csv});
    QCOMPARE(run.exitCode, 0);
    const QByteArray bytes = readBytes(csv);
    // The statistics file is cp1252 with quoted fields, ';' separators and CRLF line ends, and it
    // starts with the four meet facts.
    QVERIFY(bytes.startsWith(cp1252("\"Stevne:\";\"Vårstemne på Ås\";\r\n\"Stevnested:\";"
                                    "\"Ås stadion\";\r\n\"Stevnedato:\";\"05.06.2026\";\r\n"
                                    "\"Arrangør:\";\"Min klubb\";\r\n")));
    // Each placed athlete is followed by a line holding the whole attempt list.
    QVERIFY(bytes.contains(cp1252("\"1\";\" \";\"Åse Ørnes\";\"2013\";\"Bærum IL\";\"1,45\";;\r\n"
                                  "\"130(o)135(o)140(xo)145(xxo)150(xxx)\";;;;\r\n")));
    QVERIFY(bytes.endsWith(cp1252("ført opp i resultatlisten.\";\r\n")));
}

void TestKrimfeldRapport::text() {
    const Run run = rapport({meet_, QStringLiteral("--tekst")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("J-13  Høyde  (Finale)\n")), qPrintable(run.out));
    // Text output separates the columns with tabs and the attempts with spaces, and it must leave
    // stderr empty.
    QVERIFY(run.out.contains(QStringLiteral("1\tÅse Ørnes (13)\tBærum IL\t1,45\t")));
    QVERIFY(run.out.contains(QStringLiteral("\t130(o) 135(o) 140(xo) 145(xxo) 150(xxx)\n")));
    QVERIFY(run.out.contains(QStringLiteral("Samleliste J-12 60 meter\n")));
    QVERIFY(run.err.isEmpty());
}

// The complete result-list page, written by the same code that publishes it.
void TestKrimfeldRapport::html() {
    const QString page = progkat_.filePath(QStringLiteral("resultat.html"));
    const Run run = rapport({meet_, QStringLiteral("--html"), page});
    QCOMPARE(run.exitCode, 0);
    SystemClock clock;
    // Reads the same meet in-process to build the expected page, so any difference lies in how the
    // program writes the file.
    const Result<TStemneliste> liste = lesStemneliste(meet_, {}, clock);
    QVERIFY(liste.ok());
    const FolderListHeader header =
        resultListHeader(liste.value.info, liste.value.fakta.Sted, liste.value.fakta.Dato);
    QCOMPARE(readPageLines(page),
             completeResultListPage(header, liste.value.rapport.StringGrid_Rapport, false, clock));
    const QString text = QString::fromUtf8(readBytes(page));
    QVERIFY(text.contains(QStringLiteral("<font size=\"5\">Åse Ørnes (13)</font>")));
    QVERIFY(text.contains(QStringLiteral("<b><b>Samleliste J-12 60 meter</b></b>")));
    // The page is read as UTF-8 and declares it, unlike the cp1252 folder files.
    QVERIFY(text.contains(QStringLiteral("charset=utf-8")));
}

void TestKrimfeldRapport::dayOfSeveralDays() {
    const QString meet = QDir(progkat_.path()).filePath(QStringLiteral("2026/Sommerstemne"));
    // "--dag 05-06" limits the report to that day's folders: high jump appears and javelin does
    // not.
    const Run first = rapport(
        {meet, QStringLiteral("--dag"), QStringLiteral("05-06"), QStringLiteral("--tekst")});
    QCOMPARE(first.exitCode, 0);
    QVERIFY(first.out.contains(QStringLiteral("Øyvind Lærum (13)")));
    QVERIFY(first.out.contains(QStringLiteral("Høyde")) &&
            !first.out.contains(QStringLiteral("Spyd")));
}

// Two stations' journals, one cut off in its last line, merged by time; one folder alone.
void TestKrimfeldRapport::changes() {
    const QString meet = QDir(progkat_.path()).filePath(QStringLiteral("Endringar"));
    QVERIFY(QDir().mkpath(meet));
    const QString high = QDir(meet).filePath(QStringLiteral("Høyde J-13.txt"));
    const QString shot = QDir(meet).filePath(QStringLiteral("Kule G-14.txt"));
    QVERIFY(QFile::copy(QDir(meet_).filePath(QStringLiteral("Høyde J-13.txt")), high));
    QVERIFY(QFile::copy(QDir(meet_).filePath(QStringLiteral("Kule G-14.txt")), shot));
    // A fixed date, so that journal timestamps are predictable; only the minute changes between
    // edits.
    FixedClock clock(QDate(2026, 6, 13));
    FolderJournal first(QStringLiteral("Sekretariat"), clock);
    FolderJournal second(QStringLiteral("Kulebanen"), clock);
    // Installs the journal as the global hook only around one open-and-save, so each save is
    // recorded under that station's name at the given minute.
    const auto change = [&](FolderJournal &journal, const QString &file, int minute,
                            const QString &lister) {
        clock.time.setTime(QTime(18, minute));
        setFolderJournal(&journal);
        Folder folder;
        QVERIFY(Opne_mappe(folder, file).ok());
        folder.athletes[0].Lister = lister;
        QVERIFY(Lagre_mappe(folder, file).ok());
        // Unhooking here keeps later saves out of this journal.
        setFolderJournal(nullptr);
    };
    change(first, high, 1, QStringLiteral("130(o)135(xo)"));
    change(second, shot, 2, QStringLiteral("9,12()x()"));
    change(first, high, 3, QStringLiteral("130(o)135(xxo)"));
    const QString kept = second.journalPath(meet);
    // Appends a timestamp with no newline, a line cut off as by an interrupted write; the report
    // must skip it and say so on stderr.
    writeBytes(kept, readBytes(kept) + "2026-06-13T18:04");

    const Run all = rapport({meet, QStringLiteral("--endringar")});
    QCOMPARE(all.exitCode, 0);
    const QStringList lines = all.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.first().startsWith(QStringLiteral("Tid")));
    const auto lineOf = [&](const QString &text) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return qsizetype(-1);
    };
    // The shot edit at 18:02 is shown as "9,12  x" under the Kulebanen station.
    const qsizetype shotLine = lineOf(QStringLiteral("9,12  x"));
    QVERIFY2(shotLine > 0, qPrintable(all.out));
    QVERIFY(lines[shotLine].contains(QStringLiteral("Kulebanen")));
    // The high-jump correction at 18:03 must come after the shot line, so the journals are merged
    // by time.
    const qsizetype correction = lineOf(QStringLiteral("1,30 o  1,35 xxo"));
    QVERIFY2(correction > shotLine, qPrintable(all.out));
    QVERIFY(lines[correction].contains(QStringLiteral("Hopp 1,35")));
    // The line shows the new list and the previous one, with heights in metres: 130 becomes 1,30.
    QVERIFY(lines[correction].contains(QStringLiteral("1,30 o  1,35 xo ")));
    QVERIFY(lines[correction].contains(QStringLiteral("13.06.2026 18:03:00")));
    // The single cut-off line is reported on stderr as one skipped line.
    QVERIFY2(all.err.contains(QStringLiteral("1 linjer")), qPrintable(all.err));

    const Run one =
        rapport({meet, QStringLiteral("--endringar"), QStringLiteral("--mappe"), "Kule G-14"});
    QCOMPARE(one.exitCode, 0);
    QVERIFY(one.out.contains(QStringLiteral("9,12  x")));
    QVERIFY(!one.out.contains(QStringLiteral("Høyde")));
}

void TestKrimfeldRapport::failures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Exit code 1 is for a meet folder that does not exist; 2 is for wrong usage, which prints the
    // usage line.
    QTest::newRow("missing meet folder") << QStringList{"/finst/ikkje/Stevne", "--tekst"} << 1
                                         << "Finner ikke stevnemappen /finst/ikkje/Stevne.";
    QTest::newRow("no output chosen") << QStringList{"/tmp"} << 2 << "Bruk: krimfeld-rapport";
    QTest::newRow("two outputs") << QStringList{"/tmp", "--tekst", "--pdf", "x.pdf"} << 2
                                 << "Bruk: krimfeld-rapport";
    QTest::newRow("folder without the journal")
        << QStringList{"/tmp", "--tekst", "--mappe", "Kule"} << 2 << "Bruk: krimfeld-rapport";
    QTest::newRow("journal of a missing meet")
        << QStringList{"/finst/ikkje/Stevne", "--endringar"} << 1
        << "Finner ikke stevnemappen /finst/ikkje/Stevne.";
    // "--html" without a file to write counts as wrong usage.
    QTest::newRow("unknown option")
        << QStringList{"/tmp", "--html"} << 2 << "Bruk: krimfeld-rapport";
}

void TestKrimfeldRapport::failures() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Run run = rapport(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A failed run writes only to stderr.
    QVERIFY(run.out.isEmpty());
}

// QTEST_MAIN creates a full application object, unlike the GUI-less mains of the other test files.
QTEST_MAIN(TestKrimfeldRapport)
#include "tst_krimfeld_rapport.moc"
