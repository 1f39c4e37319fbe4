/*
 * Checks reading and writing of folder files, which hold header lines followed by one
 * semicolon-separated line per athlete. It also checks moving athletes between a Folder and the
 * grid tables of the window. Opne_mappe reads into an existing Folder and keeps any header value
 * the file does not set, while Les_inn_mappe returns a fresh Folder. Writing uses cp1252 and CRLF
 * endings, normalises attempt groups for some card types and removes ";" and line breaks from
 * every field. That is why a file already in this form survives a round trip byte for byte.
 */
#include "store/folder_file.h"
#include "store/folder_grid.h"
#include "tools/files.h"

#include <QTemporaryDir>
#include <QTest>

class TstFolderFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void roundTripIsByteExact_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // There is one fixture per card type. The type is carried as an int so the enum can go
        // through the QTest data table.
        QTest::newRow("vertical") << "hoyde.txt" << int(HoydeKort);
        QTest::newRow("horizontal") << "lengde.txt" << int(LengdeKort);
        QTest::newRow("running") << "hekk.txt" << int(LopsKort);
        QTest::newRow("simple running") << "kappgang.txt" << int(LopsKort2);
    }

    void roundTripIsByteExact() {
        QFETCH(QString, name);
        QFETCH(int, type);
        Folder folder;
        QVERIFY(Opne_mappe(folder, fixture("folders/" + name)).ok());
        // The card type read from the header is checked before writing, because it decides how the
        // athlete lines are written.
        QCOMPARE(int(folder.header.StartKortType), type);
        QTemporaryDir dir;
        QVERIFY(Lagre_mappe(folder, dir.filePath(name)).ok());
        QCOMPARE(readBytes(dir.filePath(name)), readBytes(fixture("folders/" + name)));
    }

    void readsHeaderAndFields() {
        Folder folder;
        QVERIFY(Opne_mappe(folder, fixture("folders/hoyde.txt")).ok());
        QCOMPARE(folder.header.oevelse, QString("Høyde"));
        QCOMPARE(folder.header.oevelseinfo, QString("Jenter 13 år"));
        QCOMPARE(folder.header.Oppflytting, QString("120,125,130 +3"));
        // A non-empty Oppflytting line makes hopphoyder_sett true. In readsHandWrittenLines an
        // empty "Oppflytting=" makes it false.
        QVERIFY(folder.header.hopphoyder_sett());
        QCOMPARE(folder.athletes.size(), 2);
        QCOMPARE(folder.athletes[1].Klubb, QString("Ås IL"));
        QCOMPARE(folder.athletes[0].Lister, QString("120(o)125(xo)130(o)135(xxx)"));

        QVERIFY(Opne_mappe(folder, fixture("folders/hekk.txt")).ok());
        // Heatoppsett, AntalBanar and Finaleuttak are the running settings, read from the header
        // of the hurdle fixture.
        QCOMPARE(folder.header.Heatoppsett, 1);
        QCOMPARE(folder.header.AntalBanar, 6);
        QCOMPARE(folder.header.Finaleuttak, 2);
        QCOMPARE(folder.athletes[0].Notering, QString("84,0cm"));
    }

    void readsHandWrittenLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath("m.txt");
        writeBytes(path,
                   cp1252("Høyde\n\nStartkorttype=1\nOppflytting=\n\n\"4\";Ola;\"Nordmann\"\n"));
        Folder folder;
        QVERIFY(Opne_mappe(folder, path).ok());
        QVERIFY(!folder.header.hopphoyder_sett());
        QCOMPARE(folder.athletes.size(), 1); // the empty line is skipped
        // A participant built from only three fields compares equal to the parsed line, so any
        // trailing field that is missing reads as empty.
        QCOMPARE(folder.athletes[0], TDeltakar::fromFields({"4", "Ola", "Nordmann"}));
    }

    void laneKeyIsReadByPositionAndWrittenCanonically() {
        QTemporaryDir dir;
        const QString path = dir.filePath("l.txt");
        const QStringList created{"200 meter", "", "Startkorttype=3",
                                  newFolderSettingsLine(LopsKort, false)};
        // The file is written from the line newFolderSettingsLine makes for a new running folder.
        // The read gives 8 lanes, and the write puts the three settings out in the fixed order
        // Heatoppsett, AntalBanar, Finaleuttak.
        writeBytes(path, cp1252(qPrintable(created.join("\r\n") + "\r\n")));
        Folder folder;
        QVERIFY(Opne_mappe(folder, path).ok());
        QCOMPARE(folder.header.AntalBanar, 8);
        QVERIFY(Lagre_mappe(folder, path).ok());
        QCOMPARE(readBytes(path), cp1252("200 meter\r\n\r\nStartkorttype=3\r\n"
                                         "Heatoppsett=0;AntalBanar=8;Finaleuttak=0\r\n"));
    }

    void malformedRunningSettingsGiveDefaults() {
        QTemporaryDir dir;
        const QString path = dir.filePath("r.txt");
        // Values that cannot be read fall back to defaults: 0 for Heatoppsett and Finaleuttak and
        // 6 for AntalBanar.
        writeBytes(path, "100 meter\r\n\r\nStartkorttype=3\r\nHeatoppsett=x;AntalBanar=\r\n");
        Folder folder;
        QVERIFY(Opne_mappe(folder, path).ok());
        QCOMPARE(folder.header.Heatoppsett, 0);
        QCOMPARE(folder.header.AntalBanar, 6);
        QCOMPARE(folder.header.Finaleuttak, 0);
    }

    void unknownCardType() {
        QTemporaryDir dir;
        const QString path = dir.filePath("u.txt");
        writeBytes(path, "Kule\r\n\r\nStartkorttype=9\r\nNoterevind=1\r\n");
        Folder folder;
        // A value is set first to show that Opne_mappe keeps it when the file's card type 9 is not
        // a known one. Les_inn_mappe starts from a fresh Folder, so for the same file it gives
        // HoydeKort.
        folder.header.StartKortType = LengdeKort;
        QVERIFY(Opne_mappe(folder, path).ok());
        QCOMPARE(folder.header.StartKortType, LengdeKort); // kept from the folder before
        QVERIFY(folder.header.Noterevind);
        QCOMPARE(Les_inn_mappe(path).value.header.StartKortType, HoydeKort);
    }

    void missingHeaderLinesKeepState() {
        QTemporaryDir dir;
        const QString path = dir.filePath("h.txt");
        writeBytes(path, "Stav\r\n");
        Folder folder;
        // The file holds only the event line. The other header values set before the read must
        // still be there afterwards.
        folder.header.oevelseinfo = "før";
        folder.header.Oppflytting = "200 +10";
        QVERIFY(Opne_mappe(folder, path).ok());
        QCOMPARE(folder.header.oevelse, QString("Stav"));
        QCOMPARE(folder.header.oevelseinfo, QString("før"));
        QCOMPARE(folder.header.Oppflytting, QString("200 +10"));
    }

    void missingFileIsReported() {
        Folder folder;
        QVERIFY(!Opne_mappe(folder, "/nonexistent/x.txt").ok());
        QVERIFY(!Les_inn_mappe("/nonexistent/x.txt").ok());
    }

    // An empty path counts as success, and nothing is written.
    void emptyPathWritesNothing() { QVERIFY(Lagre_mappe(Folder{}, QString()).ok()); }

    void attemptGroupsAreNormalised_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        // From these rows: blanks between groups are removed, and text before "(" is dropped
        // unless it is a mark such as a result, "x" or "-". Text inside the brackets is kept as it
        // stands, blanks included, when it reads as numbers, and is emptied otherwise. Anything
        // after the last ")" is dropped, and a field with no closing bracket becomes empty.
        QTest::newRow("blank between groups") << "4,52(1,2) x(0,3)"
                                              << "4,52(1,2)x(0,3)";
        QTest::newRow("text without mark before (") << "abc(1,2)"
                                                    << "(1,2)";
        QTest::newRow("inside without mark emptied") << "5,01(ab)"
                                                     << "5,01()";
        QTest::newRow("blanks inside kept") << "5,01( 1,2 )"
                                            << "5,01( 1,2 )";
        QTest::newRow("tail after last ) dropped") << "5,01(0,1)4,9"
                                                   << "5,01(0,1)";
        QTest::newRow("no closing bracket") << "5,01(0,1"
                                            << "";
        QTest::newRow("pass and foul") << "-()x()"
                                       << "-()x()";
    }

    void attemptGroupsAreNormalised() {
        QFETCH(QString, field);
        QFETCH(QString, written);
        QCOMPARE(normaliseAttemptGroups(field), written);
    }

    void onlyGroupCardsAreNormalisedOnWrite_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        // Only LengdeKort and LopsKort2 normalise on write. "a (b" has no closing bracket, so for
        // those two it becomes empty, while the other card types keep it.
        QTest::newRow("vertical unchanged") << int(HoydeKort) << "a (b";
        QTest::newRow("horizontal") << int(LengdeKort) << "";
        QTest::newRow("running unchanged") << int(LopsKort) << "a (b";
        QTest::newRow("simple running") << int(LopsKort2) << "";
    }

    void onlyGroupCardsAreNormalisedOnWrite() {
        QFETCH(int, type);
        QFETCH(QString, written);
        Folder folder;
        folder.header.StartKortType = TStartKortType(type);
        // The ninth field, index 8, is Lister, the field the round trip reads back.
        folder.athletes << TDeltakar::fromFields({"1", "A", "B", "", "", "", "", "", "a (b"});
        QTemporaryDir dir;
        QVERIFY(Lagre_mappe(folder, dir.filePath("f.txt")).ok());
        Folder back;
        QVERIFY(Opne_mappe(back, dir.filePath("f.txt")).ok());
        QCOMPARE(back.athletes[0].Lister, written);
    }

    // No field may split its line: ";" and line breaks are taken out of every
    // field written, whichever way the text came.
    void fieldsNeverSplitTheirLine_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        // The first number is the index of the field that gets the text: 9 is the note, 3 the
        // club, 1 the first name and 7 the result. The ";" and CR/LF characters come out, and
        // everything else stays.
        QTest::newRow("note") << 9 << "Hekk;68cm"
                              << "Hekk68cm";
        QTest::newRow("club") << 3 << "IL;Krim"
                              << "ILKrim";
        QTest::newRow("name with a line break") << 1 << "Ola\r\nPer"
                                                << "OlaPer";
        QTest::newRow("result") << 7 << ";DNS;"
                                << "DNS";
    }
    void fieldsNeverSplitTheirLine() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        QStringList fields{"1", "Ola", "Nordmann", "Krim", "2011", "G-15", "", "", "", "note"};
        fields[field] = text;
        Folder folder;
        folder.header.StartKortType = LengdeKort;
        // A second athlete comes after the first, so a line split by a field would show up as an
        // extra row or as the wrong first name for Kari.
        folder.athletes << TDeltakar::fromFields(fields) << TDeltakar::fromFields({"2", "Kari"});
        QTemporaryDir dir;
        QVERIFY(Lagre_mappe(folder, dir.filePath("f.txt")).ok());
        Folder back;
        QVERIFY(Opne_mappe(back, dir.filePath("f.txt")).ok());
        QCOMPARE(back.athletes.size(), 2);
        QCOMPARE(back.athletes[0].fields().value(field), readBack);
        QCOMPARE(back.athletes[0].Notering, field == 9 ? readBack : QString("note"));
        QCOMPARE(back.athletes[1].Fornamn, QString("Kari"));
    }

    void writesOneClassOrTheOthers() {
        Folder folder;
        QVERIFY(Opne_mappe(folder, fixture("folders/hoyde.txt")).ok());
        folder.athletes[1].Klasse = "J-14";
        QTemporaryDir dir;
        // With true, only athletes whose class is "J-14" are written; with false, only the others.
        // The header is written the same way in both cases.
        QVERIFY(Lagre_hoydemappe(folder, dir.filePath("a.txt"), true, "J-14").ok());
        QVERIFY(Lagre_hoydemappe(folder, dir.filePath("b.txt"), false, "J-14").ok());
        Folder a, b;
        QVERIFY(Opne_mappe(a, dir.filePath("a.txt")).ok());
        QVERIFY(Opne_mappe(b, dir.filePath("b.txt")).ok());
        QCOMPARE(a.athletes, QList<TDeltakar>{folder.athletes[1]});
        QCOMPARE(b.athletes, QList<TDeltakar>{folder.athletes[0]});
        QCOMPARE(a.header, folder.header);
    }

    void fieldGridRoundTrip() {
        Folder folder;
        QVERIFY(Opne_mappe(folder, fixture("folders/hoyde.txt")).ok());
        // The table has FieldColumn::Count columns, and row 0 holds the window's headings.
        Table grid(FieldColumn::Count);
        grid.setRow(0, {"St.nr", "Klasse"});
        // The athletes are filled in from row 1 downward, and row 0 is left untouched.
        Overfor_Deltakarliste_til_Startmappeliste(grid, folder.athletes);
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.cell(0, 1), QString("Klasse")); // the window's heading stays
        QCOMPARE(grid.cell(1, FieldColumn::Klasse), QString("J-13"));
        QCOMPARE(grid.cell(2, FieldColumn::Klubb), QString("Ås IL"));
        QCOMPARE(grid.cell(1, FieldColumn::Lister), folder.athletes[0].Lister);
        // The empty row has no start number, so the transfer back skips it and the result still
        // equals the athletes that were read.
        grid.insertRow(2, {}); // a row without start number is not taken back
        QCOMPARE(Overfor_Startmappeliste_til_Deltakarliste(grid), folder.athletes);
    }

    void runningGridRoundTrip() {
        Folder folder;
        QVERIFY(Opne_mappe(folder, fixture("folders/hekk.txt")).ok());
        Table grid;
        Overfor_Deltakarliste_til_Startmappeliste_lop(grid, folder.athletes);
        // The running grid always has 27 columns with runningHeadings in row 0. The checks use the
        // fixture's values, and column 26 holds the note, the hurdle height "84,0cm".
        QCOMPARE(grid.columnCount(), 27);
        QCOMPARE(grid.row(0), runningHeadings());
        QCOMPARE(grid.cell(1, 10), QString("9,12"));
        QCOMPARE(grid.cell(1, 13), QString("F"));
        QCOMPARE(grid.cell(1, 25), QString("8,99"));
        QCOMPARE(grid.cell(1, 26), QString("84,0cm"));
        QCOMPARE(grid.cell(2, 8), QString());
        QCOMPARE(Overfor_Startmappeliste_til_Deltakarliste_Lop(grid), folder.athletes);
    }

    void runningAttemptFieldHasSeventeenSeparators() {
        Table grid(27, 2);
        grid.setRow(1, {"9", "G-12", "Ola", "Nordmann", "2013", "IL"});
        grid.setCell(1, 8, "2");
        grid.setCell(1, 9, "4");
        // The attempt cells are joined with "/" and empty cells keep their place. The two filled
        // cells are followed by sixteen more separators, 17 "/" in all.
        QCOMPARE(Overfor_Startmappeliste_til_Deltakarliste_Lop(grid)[0].Lister,
                 QString("2/4") + QString(16, '/'));
    }
};

QTEST_GUILESS_MAIN(TstFolderFile)
#include "tst_folder_file.moc"
