/*
 * Tests reading entry files, CSV and xlsx, into a Pameldingar table, and reading an athlete sheet
 * into the register. Ask bundles three fakes the readers are given through SheetAsk: FakeFormat
 * records the fields, the raw first data line and the columns found, and then answers with a meet
 * name, place and date or cancels. FakeChoice answers each unknown event the same way, and StopAt
 * ends the read at a given progress point. The tests cover the column positions found, encodings,
 * quoting, error messages that name the row and column, cancelling, reading a large file in pieces
 * with KommadeltLesar, and spreadsheets built by lagXlsx from lines that fill a worksheet ws.
 */
#include "import/athlete_sheet.h"
#include "import/csv_reader.h"
#include "import/sheet_entries.h"
#include "tools/fakes.h"
#include "tools/files.h"
#include "tools/spreadsheet.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The check dialog: records what it was shown and answers from the test.
class FakeFormat : public SjekkFormat {
  public:
    QStringList fields;
    QString raw;
    Kolonnar found;
    bool cancel = false;
    // When set, this replaces the columns found in the answer, so a test can play a user who
    // corrects them.
    std::optional<Kolonnar> override_;

    std::optional<Formatval> sjekk(const QStringList &f, const QString &r,
                                   const Kolonnar &k) override {
        fields = f;
        raw = r;
        found = k;
        if (cancel)
            return std::nullopt;
        // The answer's date, 14.06.2026, is the date the CSV rows get: Kari's file row says
        // 14.06.2024 but her expected entry says 14.06.2026.
        return Formatval{override_.value_or(k), QStringLiteral("Sommarstemne"),
                         QStringLiteral("Bø"), QDate(2026, 6, 14)};
    }
};

class FakeChoice : public UkjendtOvelseSporsmal {
  public:
    QStringList asked;
    // Records each question and maps every unknown event to card type "3" and "3000 meter": Pål's
    // Kappgang becomes event "3000 meter" with card type 3, while his folder stays "Kappgang
    // Gutter 14".
    UkjendtVal velgOvelse(const QString &text) override {
        asked << text;
        return {QStringLiteral("3"), QStringLiteral("3000 meter")};
    }
};

class StopAt : public Framdrift {
  public:
    int stopAt = -1; // stop at the first report that reaches it
    int lastTotal = 0;
    int reports = 0;
    // With stopAt −1 it never stops; otherwise it returns false at the first report whose done
    // count reaches stopAt. lastTotal and reports show what the reader reported.
    bool vidare(int done, int total) override {
        lastTotal = total;
        ++reports;
        return stopAt < 0 || done < stopAt;
    }
};

struct Ask {
    FakeFormat format;
    FakeChoice choice;
    StopAt progress;
    SheetAsk ask() { return {format, choice, progress}; }
};

// Row 0 of the table is not an entry: 500 data lines give rowCount 501. Column 0 is left out here,
// as the start number is not filled when reading.
QStringList entry(const Table &t, int row) {
    return t.row(row).mid(1);
}

} // namespace

class TstSheetImport : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void readsCommaSeparated_data();
    void readsCommaSeparated();
    void refusesRowsThatDoNotFit_data();
    void refusesRowsThatDoNotFit();
    void stopsWhenCancelled();
    void readsAcrossPieces_data();
    void readsAcrossPieces();
    void readsSpreadsheet();
    void spreadsheetColumnsByTitle();
    void spreadsheetTitlesBelowRowOne_data();
    void spreadsheetTitlesBelowRowOne();
    void athleteSheetRefusesUnreadableBirthDate();

  private:
    // One folder serves all tests; each test names its own file, and readsCommaSeparated uses the
    // first five letters of the data tag, which are different for each row.
    QTemporaryDir dir_;
};

void TstSheetImport::readsCommaSeparated_data() {
    QTest::addColumn<QByteArray>("bytes");
    // One-based column numbers, 0 when a field is absent, in the order Fornavn, Etternavn, Klubb,
    // Fødselsdato, Kjønn, Klasse, Øvelse, Dato. In the canonical row Klubb is file column 5, so
    // the third number is 5.
    QTest::addColumn<QList<int>>("columns"); // Fornavn .. Dato as found
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("last");
    // The output order is first, last, club, birth year, sex, class, short class, event, folder,
    // card type, date. K becomes J, a full birth date gives its year, and "Jenter 13" gives "J
    // 13".
    const QStringList kari{
        "Kari",     "Nordmann",           "IL Test", "2011",      "J", "Jenter 13", "J 13",
        "60 meter", "60 meter Jenter 13", "3",       "14.06.2026"};
    QTest::newRow("canonical title, commas, Windows-1252")
        << cp1252("Fornavn,Etternavn,Fødselsdato,Kjønn,Klubb,Øvelse,Klasse,Dato\r\n"
                  "Kari,Nordmann,01.05.2011,K,IL Test,60 meter,Jenter 13,14.06.2024\r\n"
                  "\r\n"
                  "Pål,Ås,2012,M,Bøler IF,Kappgang,Gutter 14,14.06.2024\r\n")
        << QList<int>{1, 2, 5, 3, 4, 7, 6, 8}
        << "Kari,Nordmann,01.05.2011,K,IL Test,60 meter,Jenter 13,14.06.2024" << kari
        << QStringList{"Pål",  "Ås",         "Bøler IF",           "2012", "G",         "Gutter 14",
                       "G 14", "3000 meter", "Kappgang Gutter 14", "3",    "14.06.2026"};
    // The quoted club keeps its separator but loses the quotes: it becomes "IL Test Bø". A quoted
    // line break in a last name becomes a space. There is no Dato column, so its number is 0.
    QTest::newRow("semicolons, quotes, UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBF"
                      "\"Klubb\";Etternavn;Fornavn;Fødselsdato;Kjønn;Klasse;Øvelse\n"
                      "\"IL \"\"Test\"\"; Bø\";Nordmann;Kari;01.05.2011;K;Jenter 13;60 meter\n"
                      "Lyn;\"Ødegård\nHansen\";Siv;2010;K;Jenter 16;Kule\n")
        << QList<int>{3, 2, 1, 4, 5, 6, 7, 0}
        << "\"IL \"\"Test\"\"; Bø\";Nordmann;Kari;01.05.2011;K;Jenter 13;60 meter"
        << QStringList{"Kari", "Nordmann", "IL Test Bø",         "2011", "J",         "Jenter 13",
                       "J 13", "60 meter", "60 meter Jenter 13", "3",    "14.06.2026"}
        << QStringList{"Siv",  "Ødegård Hansen", "Lyn", "2010",      "J", "Jenter 16", "J 16",
                       "Kule", "Kule Jenter 16", "2",   "14.06.2026"};
    // The expected raw line and fields show how these bytes are read, letters included.
    QTest::newRow("UTF-8 without BOM, repaired pairs")
        << QByteArray("Fornavn;Etternavn;F\xC3\x83\xC2\xB8"
                      "dselsdato;Klubb;Kj\xC3\xB8nn;Klasse;\xC3\x98velse\r\n"
                      "Bj\xC3\x83\xC2\xB8rn;Li;2012;Lyn;M;Gutter 14;H\xC3\xB8yde\r\n")
        << QList<int>{1, 2, 4, 3, 5, 6, 7, 0}
        << QString::fromUtf8("Bjørn;Li;2012;Lyn;M;Gutter 14;Høyde")
        << QStringList{"Bjørn", "Li",        "Lyn",
                       "2012",  "G",         "Gutter 14",
                       "G 14",  "Høyde",     "Høyde Gutter 14",
                       "1",     "14.06.2026"}
        << QStringList{
               "Bjørn",           "Li", "Lyn",       "2012", "G", "Gutter 14", "G 14", "Høyde",
               "Høyde Gutter 14", "1",  "14.06.2026"};
}

void TstSheetImport::readsCommaSeparated() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, columns);
    QFETCH(QString, raw);
    const QString path =
        dir_.filePath(QString::fromLatin1(QTest::currentDataTag()).left(5) + ".csv");
    writeBytes(path, bytes);
    Ask ask;
    const Result<Pameldingar> read = Les_gjennom_cvs_fila(path, ask.ask());
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    // found.nr is copied into a QList so it can be compared with the data column.
    QCOMPARE(QList<int>(ask.format.found.nr.begin(), ask.format.found.nr.end()), columns);
    QCOMPARE(ask.format.raw, raw);
    QCOMPARE(read.value.meetName, QStringLiteral("Sommarstemne"));
    QCOMPARE(read.value.place, QStringLiteral("Bø"));
    QCOMPARE(read.value.firstDate, QDate(2026, 6, 14));
    QCOMPARE(read.value.lastDate, QDate(2026, 6, 14));
    QTEST(entry(read.value.entries, 1), "first");
    QTEST(entry(read.value.entries, read.value.entries.rowCount() - 1), "last");
    // In these rows only Kappgang is not a known event, so at most one question is asked.
    QVERIFY(ask.choice.asked.size() <= 1);
}

void TstSheetImport::refusesRowsThatDoNotFit_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray title = cp1252("Fornavn;Etternavn;Fødselsdato;Kjønn;Klubb;Øvelse;Klasse\r\n");
    QTest::newRow("too few fields")
        << title + cp1252("Kari;Dal;2011;K;Aske;Kule;J 15\r\nOla;Berg;2012;M;Tind\r\n")
        << "på linje 3: linja har 5 felt, men Øvelse (kolonne 6) manglar.";
    QTest::newRow("birth date not a year")
        << title + cp1252("Kari;Dal;2011;K;Aske;Kule;J 15\r\nOla;Berg;1.mai;M;Tind;Kule;G 14\r\n")
        << "på linje 3: fødselsdatoen \"1.mai\" i Fødselsdato (kolonne 3) kan ikke lesast.";
    QTest::newRow("no title names")
        << cp1252("Kari;Dal;2011;K;Aske;Kule;J 15\r\n") << "har ingen av namna Fornavn";
    // A title with no data rows is refused rather than read as an empty meet.
    QTest::newRow("title only") << title << "har ingen påmeldingar";
}

void TstSheetImport::refusesRowsThatDoNotFit() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = dir_.filePath("feil.csv");
    writeBytes(path, bytes);
    Ask ask;
    const Result<Pameldingar> read = Les_gjennom_cvs_fila(path, ask.ask());
    QVERIFY(!read.ok());
    QVERIFY2(read.status.message.contains(message), qPrintable(read.status.message));
    // A refused file leaves no rows at all, not even the title row that a successful read gives.
    QCOMPARE(read.value.entries.rowCount(), 0);
}

void TstSheetImport::stopsWhenCancelled() {
    const QString path = dir_.filePath("mange.csv");
    QByteArray bytes = cp1252("Fornavn;Etternavn;Fødselsdato;Kjønn;Klubb;Øvelse;Klasse\r\n");
    for (int i = 0; i < 500; ++i)
        bytes += QByteArray("Per;Li") + QByteArray::number(i) + ";2012;M;Lyn;Kule;G 14\r\n";
    writeBytes(path, bytes);
    Ask atDialog;
    atDialog.format.cancel = true;
    const Result<Pameldingar> cancelled = Les_gjennom_cvs_fila(path, atDialog.ask());
    // Cancelling the format dialog is not an error: the result is ok and avbrote is set.
    QVERIFY(cancelled.ok() && cancelled.value.avbrote);
    // Progress goes by the bytes read, as the rows are not counted before they are read.
    Ask midway;
    // Half the file's bytes. The check below expects 200 to 300 reports before the stop; about 250
    // of the 500 rows lie in the first half.
    midway.progress.stopAt = int(bytes.size() / 2);
    const Result<Pameldingar> stopped = Les_gjennom_cvs_fila(path, midway.ask());
    QVERIFY(stopped.ok() && stopped.value.avbrote);
    QCOMPARE(midway.progress.lastTotal, bytes.size());
    QVERIFY(midway.progress.reports > 200 && midway.progress.reports < 300);
    Ask all;
    const Result<Pameldingar> read = Les_gjennom_cvs_fila(path, all.ask());
    QVERIFY(read.ok() && !read.value.avbrote);
    // 500 rows plus the title row.
    QCOMPARE(read.value.entries.rowCount(), 501);
}

void TstSheetImport::readsAcrossPieces_data() {
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<int>("shift");
    // Six shifts for each encoding make 12 rows; each extra leading byte moves every later byte,
    // so the piece cuts fall at other places in the text.
    for (int shift = 0; shift < 6; ++shift) {
        QTest::addRow("UTF-8, shift %d", shift) << true << shift;
        QTest::addRow("Windows-1252, shift %d", shift) << false << shift;
    }
}

// A file of several pieces reads as it would whole, wherever the pieces are cut: in a
// letter of two or three bytes, between two doubled quotes, in a quoted line break.
void TstSheetImport::readsAcrossPieces() {
    QFETCH(bool, utf8);
    QFETCH(int, shift);
    // Each value tests one kind of cut: letters of two or three bytes in UTF-8, a separator inside
    // a value, doubled quotes, a quoted line break, and a value of quotes only.
    const QStringList values{"Ødegård", "a;b", "x\"y\"", "Å\nÆ", "€ 5", "Bø", "\"\""};
    // Quotes a value and doubles its quotes only when it holds a separator, a quote or a line
    // break: x"y" is written as "x""y""".
    const auto quoted = [](const QString &v) {
        return v.contains(u';') || v.contains(u'"') || v.contains(u'\n')
                   ? u'"' + QString(v).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"'
                   : v;
    };
    QString text = QString(shift, u'x') + "Fornavn;Etternavn;Klubb\r\n";
    QList<QStringList> expected;
    // In 24000 rows the line end is LF when i is a multiple of 3 and CRLF otherwise. The first
    // field ends in i, so no two rows are the same.
    for (int i = 0; expected.size() < 24000; ++i) {
        const QStringList fields{values[i % 7] + QString::number(i), values[(i + 3) % 7],
                                 values[(i * 5) % 7]};
        expected << fields;
        QStringList written;
        for (const QString &f : fields)
            written << quoted(f);
        text += written.join(u';') + (i % 3 ? "\r\n" : "\n");
    }
    const QString path = dir_.filePath(QStringLiteral("pieces.csv"));
    // The text is encoded with the cp1252 tool, so the same rows are tested as single-byte
    // Windows-1252.
    writeBytes(path, utf8 ? text.toUtf8() : cp1252(text.toUtf8().constData()));
    KommadeltLesar reader;
    QVERIFY(reader.open(path).ok());
    QVERIFY(reader.size() > 512 * 1024); // three pieces or more
    QCOMPARE(reader.separator(), QChar(u';'));
    QVERIFY(reader.next().has_value()); // the title
    qint64 position = 0;
    for (const QStringList &fields : expected) {
        const std::optional<KommadeltLinje> row = reader.next();
        QVERIFY(row);
        QCOMPARE(row->fields, fields);
        // Position must never go back, and after the last row it must equal the file size.
        QVERIFY(reader.position() >= position);
        position = reader.position();
    }
    QVERIFY(!reader.next());
    QVERIFY(reader.status().ok());
    QCOMPARE(reader.position(), reader.size());
}

// A spreadsheet of two days written by a real spreadsheet writer: dates as date
// cells, birth dates as dates, years or text, Norwegian letters, a blank row.
void TstSheetImport::readsSpreadsheet() {
    const QString path = dir_.filePath("to_dagar.xlsx");
    // Dates, and one birth date, are date cells, one birth date is a number and one is text. The
    // event "Kule  " has trailing spaces, and an empty row stands between the entries.
    lagXlsx(path, QString::fromUtf8("ws.append(['Fornavn','Etternavn','Fødselsdato','Kjønn','Klubb'"
                                    ",'Øvelse','Klasse','Dato'])\n"
                                    "ws.append(['Åse','Ødegård',datetime.date(2011,5,1),'K','"
                                    "Ærfugl IL','Kule  ','Jenter 15',datetime.date(2026,6,14)])\n"
                                    "ws.append([])\n"
                                    "ws.append(['Pål','Li',2012,'M','Bø IF','Lengde','Gutter "
                                    "14',datetime.date(2026,6,13)])\n"
                                    "ws.append(['Siv','Berg','03.02.2010','K','Bø IF','60 "
                                    "meter','Jenter 16',datetime.date(2026,6,15)])\n"));
    Ask ask;
    const Result<Pameldingar> read = Les_gjennom_xlsx_fila(path, ask.ask());
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    // The raw line joins cells with commas, shows date cells as dd.MM.yyyy and keeps the trailing
    // spaces that the event field loses.
    QCOMPARE(ask.format.raw,
             QStringLiteral("Åse,Ødegård,01.05.2011,K,Ærfugl IL,Kule  ,Jenter 15,14.06.2026"));
    QCOMPARE(QList<int>(ask.format.found.nr.begin(), ask.format.found.nr.end()),
             (QList<int>{1, 2, 5, 3, 4, 7, 6, 8}));
    // Each row has its own date, so the meet's first and last dates come from the cells (13 and 15
    // June) and not from the answer's 14 June.
    QCOMPARE(read.value.firstDate, QDate(2026, 6, 13));
    QCOMPARE(read.value.lastDate, QDate(2026, 6, 15));
    const Table &t = read.value.entries;
    // Three entries plus the title row; the empty row adds none.
    QCOMPARE(t.rowCount(), 4);
    QCOMPARE(entry(t, 1), (QStringList{"Åse", "Ødegård", "Ærfugl IL", "2011", "J", "Jenter 15",
                                       "J 15", "Kule", "Kule Jenter 15", "2", "14.06.2026"}));
    QCOMPARE(entry(t, 2), (QStringList{"Pål", "Li", "Bø IF", "2012", "G", "Gutter 14", "G 14",
                                       "Lengde", "Lengde Gutter 14", "2", "13.06.2026"}));
    // A birth date written as text, 03.02.2010, also gives its year.
    QCOMPARE(entry(t, 3).mid(3, 1), QStringList{"2010"});

    // A date cell that does not hold a date names the row.
    const QString bad = dir_.filePath("feil_dato.xlsx");
    lagXlsx(bad,
            QString::fromUtf8("ws.append(['Fornavn','Etternavn','Fødselsdato','Kjønn','Klubb','"
                              "Øvelse','Klasse','Dato'])\n"
                              "ws.append(['Per','Li',2012,'M','Lyn','Kule','G 14','laurdag'])\n"));
    const Result<Pameldingar> refused = Les_gjennom_xlsx_fila(bad, ask.ask());
    QVERIFY(!refused.ok());
    // Rows are counted as the sheet counts them, with the titles in row 1.
    QVERIFY2(refused.status.message.contains("på rad 2: datoen \"laurdag\" i Dato (kolonne 8)"),
             qPrintable(refused.status.message));
}

// A title cell is a field's column only when it is that field's name; the order of
// the columns is free.
void TstSheetImport::spreadsheetColumnsByTitle() {
    const QString path = dir_.filePath("rekkjefolgje.xlsx");
    // "navn" is not a field name, so its column 3 is not used.
    lagXlsx(path,
            QString::fromUtf8("ws.append(['Klasse','Kjønn','navn','Etternavn','Fornavn','"
                              "Fødselsdato','Øvelse','Klubb'])\n"
                              "ws.append(['Gutter 14','M','x','Li','Per',2012,'Spyd','Lyn'])\n"));
    Ask ask;
    const Result<Pameldingar> read = Les_gjennom_xlsx_fila(path, ask.ask());
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    // In the found order Fornavn is column 5 and Klasse column 1, and Dato is 0 because it is
    // absent.
    QCOMPARE(QList<int>(ask.format.found.nr.begin(), ask.format.found.nr.end()),
             (QList<int>{5, 4, 8, 6, 2, 1, 7, 0}));
    // With no Dato column, the entry gets the date from the answer.
    QCOMPARE(entry(read.value.entries, 1),
             (QStringList{"Per", "Li", "Lyn", "2012", "G", "Gutter 14", "G 14", "Spyd",
                          "Spyd Gutter 14", "2", "14.06.2026"}));
}

void TstSheetImport::spreadsheetTitlesBelowRowOne_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("message");
    QTest::newRow("titles in row 3")
        << "ws['A1'] = 'Påmeldingar til sommarstemnet'\n"
           "ws.append([])\n"
           "ws.append(['Fornavn','Etternavn','Fødselsdato','Kjønn','Klubb','Øvelse'])\n"
           "ws.append(['Per','Li',2012,'M','Lyn','Kule'])\n"
        << "må stå i rad 1 i regnearket \"%1\", men står i rad 3";
    QTest::newRow("no titles at all") << "ws.append(['Per','Li',2012,'M','Lyn','Kule'])\n"
                                      << "Rad 1 i regnearket \"%1\" har ingen av kolonnetitlane";
}

// A sheet whose column titles are not in row 1 is refused with where they belong.
void TstSheetImport::spreadsheetTitlesBelowRowOne() {
    QFETCH(QString, rows);
    QFETCH(QString, message);
    const QString path = dir_.filePath("tittel.xlsx");
    lagXlsx(path, rows);
    Ask ask;
    const Result<Pameldingar> read = Les_gjennom_xlsx_fila(path, ask.ask());
    QVERIFY(!read.ok());
    QVERIFY2(read.status.message.contains(message.arg(QDir::toNativeSeparators(path))),
             qPrintable(read.status.message));
    // An empty raw line shows the format dialog was never shown for a refused sheet.
    QVERIFY(ask.format.raw.isEmpty());
}

namespace {

// Accepts the columns found as they are.
class KeepColumns : public SjekkUtovarFormat {
  public:
    std::optional<Kolonnar> sjekk(const QStringList &, const QString &,
                                  const Kolonnar &k) override {
        return k;
    }
};

} // namespace

// One row that cannot be read stops the whole file: nobody is added, the register
// file is untouched.
void TstSheetImport::athleteSheetRefusesUnreadableBirthDate() {
    // The register file holds a title row and one athlete, which is why two rows are counted at
    // the end.
    const QString reg = dir_.filePath("utoverliste.csv");
    const QByteArray before =
        cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n4;Kari;Dal;Aske;2011;J\r\n");
    writeBytes(reg, before);
    const QString path = dir_.filePath("utovarar.xlsx");
    lagXlsx(path,
            QString::fromUtf8("ws.append(['Fornavn','Etternavn','Fødselsdato','Kjønn','Klubb'])\n"
                              "ws.append(['Per','Li',2012,'M','Lyn'])\n"
                              "ws.append(['Ola','Ås','ukjent','M','Lyn'])\n"));
    Result<AthleteRegister> loaded = loadRegister(reg);
    QVERIFY(loaded.ok());
    ScriptedDialogs dialogs;
    RegisterWork work{loaded.value, reg, dialogs};
    KeepColumns keep;
    // Per's row is readable and comes before the bad one, yet neither the file nor the register
    // table in memory gains a row.
    const Result<UtovarImport> read = Les_inn_utovere_xlsx_fila(path, work, keep);
    QVERIFY(!read.ok());
    QVERIFY2(read.status.message.contains(
                 "på rad 3: fødselsdatoen \"ukjent\" i Fødselsdato (kolonne 3)"),
             qPrintable(read.status.message));
    QCOMPARE(readBytes(reg), before);
    QCOMPARE(work.register_.StringGrid_Deltaktar_arkiv.rowCount(), 2);
}

QTEST_GUILESS_MAIN(TstSheetImport)
#include "tst_sheet_import.moc"
