/*
 * Tests lesRegneark, which reads an xlsx workbook into a Regneark grid addressed by 1-based row
 * and column and returns it in a Result whose status carries the error text. Each test writes a
 * workbook into the shared temporary folder, either with lagXlsx from script lines acting on ws
 * and wb or with kjorPython writing the zip members by hand. It then reads the file back and
 * checks cell texts, sizes or the status message. Values come back as text, with dates as
 * dd.MM.yyyy and decimals with a comma. The last test passes a TaskProgress whose onStep callback
 * can set cancel to stop the read.
 */
#include "import/xlsx_reader.h"
#include "store/task_progress.h"
#include "tools/files.h"
#include "tools/spreadsheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstXlsxReader : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void readsValues();
    void readsSecondSheetOrderAndInlineStrings();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void farCellCostsNothing();
    void readReportsProgressAndStops();

  private:
    // One folder for the whole test object, removed with it, so every test and every data row of
    // refusesBadFiles uses its own file name in it.
    QTemporaryDir dir_;
};

// Strings with Norwegian letters, whole and decimal numbers, real date cells (one
// before the false leap day of 1900) and gaps in rows and columns.
void TstXlsxReader::readsValues() {
    const QString path = dir_.filePath("verdiar.xlsx");
    lagXlsx(path,
            QStringLiteral(
                "ws['A1'] = 'Fornavn'; ws['C1'] = 'Fødselsdato'\n"
                "ws['A2'] = 'Åse Ødegård'; ws['B2'] = 2012; ws['C2'] = datetime.date(2011, 5, 1)\n"
                "ws['D2'] = 5.25; ws['E2'] = datetime.datetime(2026, 6, 14, 10, 30)\n"
                "ws['B4'] = 'Ærfugl IL'\n"
                "ws['F5'] = datetime.date(1900, 1, 1)\n"));
    const Result<Regneark> read = lesRegneark(path);
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    const Regneark &s = read.value;
    // F5 is the farthest cell, so the grid is five rows by six columns even though row 3 holds no
    // cell at all.
    QCOMPARE(s.rowCount(), 5);
    QCOMPARE(s.columnCount(), 6);
    QCOMPARE(s.row(1), (QStringList{"Fornavn", "", "Fødselsdato", "", "", ""}));
    // The decimal 5.25 comes back as 5,25, and the datetime in E2 keeps only its date; C1 and C2
    // are real date cells, not text.
    QCOMPARE(s.row(2),
             (QStringList{"Åse Ødegård", "2012", "01.05.2011", "5,25", "14.06.2026", ""}));
    // A row without any cell still gives one empty string per column.
    QCOMPARE(s.row(3), QStringList(6));
    QCOMPARE(s.cell(4, 2), QStringLiteral("Ærfugl IL"));
    // The earliest date a sheet can store must come back as the same day, not shifted by one.
    QCOMPARE(s.cell(5, 6), QStringLiteral("01.01.1900"));
    // A cell outside the used range reads as a null string rather than failing.
    QCOMPARE(s.cell(9, 9), QString());
}

// The first sheet in the workbook's order is read even when it is not sheet1.xml;
// inline strings and cells without a reference are placed in turn.
void TstXlsxReader::readsSecondSheetOrderAndInlineStrings() {
    // The title Andre goes to the sheet made first, and create_sheet at index 0 puts Første before
    // it in the workbook order.
    const QString made = dir_.filePath("to_ark.xlsx");
    lagXlsx(made, QStringLiteral("ws.title = 'Andre'; ws['A1'] = 'feil ark'\n"
                                 "first = wb.create_sheet('Første', 0); first['B2'] = 'rett'\n"));
    const Result<Regneark> first = lesRegneark(made);
    QVERIFY2(first.ok(), qPrintable(first.status.message));
    // B2 of Første; reading Andre instead would give 'feil ark' in A1 and nothing in B2.
    QCOMPARE(first.value.cell(2, 2), QStringLiteral("rett"));

    const QString inline_ = dir_.filePath("inline.xlsx");
    // Only three zip members are written: the workbook naming one sheet through rId7, its
    // relationships with an absolute Target, and a sheet file whose name is not sheetN.xml. Row 1
    // has no r on the row or its cells, and row 3 has a single cell C3.
    kjorPython(
        QStringLiteral(
            "import sys, zipfile\n"
            "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
            "z.writestr('xl/workbook.xml', '<workbook "
            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships\"><sheets><sheet name=\"A\" sheetId=\"1\" "
            "r:id=\"rId7\"/></sheets></workbook>')\n"
            "z.writestr('xl/_rels/workbook.xml.rels', '<Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
            "Id=\"rId7\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "worksheet\" Target=\"/xl/worksheets/ark.xml\"/></Relationships>')\n"
            "z.writestr('xl/worksheets/ark.xml', '<worksheet "
            "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
            "main\"><sheetData><row><c "
            "t=\"inlineStr\"><is><t>Kari</t></is></c><c><v>7</v></c></row><row r=\"3\"><c r=\"C3\" "
            "t=\"inlineStr\"><is><r><t>Bjø</t></r><r><t>rn</t></r></is></c></row></sheetData></"
            "worksheet>')\n"
            "z.close()\n"),
        {inline_});
    const Result<Regneark> read = lesRegneark(inline_);
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    // The cells without a reference fill A1 and B1 in turn, and C3 makes the grid three columns
    // wide.
    QCOMPARE(read.value.row(1), (QStringList{"Kari", "7", ""}));
    // The two runs of the rich inline string, Bjø and rn, are joined into one text.
    QCOMPARE(read.value.row(3), (QStringList{"", "", "Bjørn"}));
}

// make selects how refusesBadFiles spoils the file, and message is a piece the status text must
// contain.
void TstXlsxReader::refusesBadFiles_data() {
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut off") << "cut"
                             << "er ikke ei gyldig xlsx-fil";
    QTest::newRow("text file") << "text"
                               << "er ikke ei gyldig xlsx-fil";
    QTest::newRow("no worksheet") << "nosheet"
                                  << "har ikke noe arbeidsark";
    QTest::newRow("missing") << "missing"
                             << "Filen eksisterer ikke.";
}

void TstXlsxReader::refusesBadFiles() {
    QFETCH(QString, make);
    QFETCH(QString, message);
    const QString path = dir_.filePath(make + ".xlsx");
    // Half the bytes of a workbook of 199 rows leave a zip that ends part-way and has no central
    // directory.
    if (make == QLatin1String("cut")) {
        lagXlsx(path, QStringLiteral("for r in range(1, 200):\n"
                                     "    ws.append(['Navn %d' % r, r, 'Klubb'])\n"));
        const QByteArray whole = readBytes(path);
        writeBytes(path, whole.left(whole.size() / 2));
    } else if (make == QLatin1String("text")) {
        // Plain text that is no zip at all.
        writeBytes(path, "Fornavn;Etternavn\r\n");
    } else if (make == QLatin1String("nosheet")) {
        // Copies every member of a good workbook except those under worksheets/, so the workbook
        // still names a sheet it no longer holds.
        const QString full = dir_.filePath("full.xlsx");
        lagXlsx(full, QStringLiteral("ws['A1'] = 'x'"));
        kjorPython(QStringLiteral("import sys, zipfile\n"
                                  "src = zipfile.ZipFile(sys.argv[1])\n"
                                  "dst = zipfile.ZipFile(sys.argv[2], 'w')\n"
                                  "for i in src.infolist():\n"
                                  "    if 'worksheets/' not in i.filename:\n"
                                  "        dst.writestr(i, src.read(i.filename))\n"
                                  "dst.close()\n"),
                   {full, path});
    }
    const Result<Regneark> read = lesRegneark(path);
    QVERIFY(!read.ok());
    QVERIFY2(read.status.message.contains(message), qPrintable(read.status.message));
    // For every case but the missing file, the message must also name the file.
    if (make != QLatin1String("missing"))
        QVERIFY2(read.status.message.contains(make + ".xlsx"), qPrintable(read.status.message));
}

// One stray cell at the last place a sheet can have (XFD1048576) makes the used
// range enormous; only the cells the sheet holds are kept, and none beyond the
// columns a field can be chosen from.
void TstXlsxReader::farCellCostsNothing() {
    const QString path = dir_.filePath("langt_ute.xlsx");
    lagXlsx(path, QStringLiteral("ws.append(['Fornavn', 'Etternavn'])\n"
                                 "ws.append(['Per', 'Li'])\n"
                                 "ws['XFD1048576'] = 'x'\n"
                                 "ws['CV7'] = 'kolonne 100'\n"));
    const Result<Regneark> read = lesRegneark(path);
    QVERIFY2(read.ok(), qPrintable(read.status.message));
    const Regneark &s = read.value;
    // Row 1048576 is absent: its only cell lies past maxColumns, so that row is not kept at all.
    QCOMPARE(s.rowNumbers(), (QList<int>{1, 2, 7}));
    // The used range reaches column 16384 (XFD), yet the width stops at maxColumns.
    QCOMPARE(s.columnCount(), Regneark::maxColumns);
    // CV is column 100 (3 × 26 + 22), so maxColumns is at least 100.
    QCOMPARE(s.cell(7, 100), QStringLiteral("kolonne 100"));
    QCOMPARE(s.cell(1048576, 16384), QString());
    // Rows with fewer cells are padded out to the full width.
    QCOMPARE(s.row(2).size(), Regneark::maxColumns);
}

// A long sheet tells how far it has come and stops when asked.
void TstXlsxReader::readReportsProgressAndStops() {
    const QString path = dir_.filePath("lang.xlsx");
    // 3000 rows give progress reports at rows 1000 and 2000 before the sheet ends.
    lagXlsx(path, QStringLiteral("for r in range(1, 3001):\n"
                                 "    ws.append(['Navn %d' % r, r])\n"));
    TaskProgress progress;
    QStringList steps;
    // The callback sets cancel during the second report, so the read must stop before it reaches
    // row 3000.
    progress.onStep = [&](const QString &text) {
        steps << text;
        if (steps.size() == 2)
            progress.cancel = true;
    };
    const Result<Regneark> stopped = lesRegneark(path, &progress);
    QCOMPARE(steps, (QStringList{"Les rad 1000 i regnearket …", "Les rad 2000 i regnearket …"}));
    // A cancelled read ends with the text from regnearkAvbrote as its status.
    QCOMPARE(stopped.status.message, regnearkAvbrote());

    // The same TaskProgress is reused, so the cancel flag left by the first read is cleared and
    // the callback, which still refers to steps, is removed.
    progress.cancel = false;
    progress.onStep = {};
    const Result<Regneark> whole = lesRegneark(path, &progress);
    QVERIFY(whole.ok());
    // Without a stop, the read reaches the last row.
    QCOMPARE(whole.value.cell(3000, 1), QStringLiteral("Navn 3000"));
}

QTEST_GUILESS_MAIN(TstXlsxReader)
#include "tst_xlsx_reader.moc"
