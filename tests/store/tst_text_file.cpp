/*
 * Tests the text-file layer. writeTextLines writes Windows-1252 with CRLF, or UTF-8 with a byte
 * order mark when a character has no Windows-1252 form, and readTextLines reads either encoding
 * and either line end back. splitFields cuts a line at semicolons. Each test works in a temporary
 * directory and compares raw bytes from readBytes as well as the lines read back. Failures are
 * checked for their message and for leaving nothing behind, and one test checks the permissions
 * asked for through FileAccess.
 */
#include "store/text_file.h"
#include "tools/files.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TstTextFile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void writesWindows1252WithCrLf() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        // The final empty line is written as its own CRLF and read back as an empty line rather
        // than dropped.
        QVERIFY(writeTextLines(path, {"Høyde", "Ærlig;Åse", ""}).ok());
        QCOMPARE(readBytes(path), cp1252("Høyde\r\nÆrlig;Åse\r\n\r\n"));
        QCOMPARE(readTextLines(path).value, QStringList({"Høyde", "Ærlig;Åse", ""}));
    }

    void readsHandWrittenFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        const QStringList two{"Bjørn", "Kåre"};
        QTest::newRow("crlf") << cp1252("Bjørn\r\nKåre\r\n") << two;
        QTest::newRow("lf") << cp1252("Bjørn\nKåre\n") << two;
        QTest::newRow("no final line end") << cp1252("Bjørn\r\nKåre") << two;
        QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF") + QString("Bjørn\nKåre\n").toUtf8()
                                  << two;
        // An empty file reads as no lines at all.
        QTest::newRow("empty") << QByteArray() << QStringList();
    }

    void readsHandWrittenFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        writeBytes(dir.filePath("f"), bytes);
        QCOMPARE(readTextLines(dir.filePath("f")).value, lines);
    }

    // Every byte, alone and beside letters of either half, reads as Windows-1252 reads it
    // and writes back as the same byte: the Euro sign and curved quotes (0x80 to 0x9F)
    // included, which Latin-1 would get wrong.
    void everyWindows1252ByteRoundTrips() {
        QTemporaryDir dir;
        const QString path = dir.filePath("b.txt");
        for (int b = 0; b < 256; ++b) {
            // CR and LF are skipped because they would split the line.
            if (b == '\r' || b == '\n')
                continue;
            // The byte sits between ASCII text and " \xC5se", a byte of the upper half, so it is
            // checked beside both halves.
            const QByteArray bytes = "Ola " + QByteArray(1, char(b)) + " \xC5se\r\n";
            // Made anew for each byte, so hasError reflects only this byte.
            QStringDecoder windows1252("windows-1252");
            // chopped(2) removes the CRLF, leaving the single line readTextLines should return.
            const QString expected = QString(windows1252.decode(bytes)).chopped(2);
            writeBytes(path, bytes);
            QCOMPARE(readTextLines(path).value, QStringList{expected});
            if (windows1252.hasError() || expected.contains(QChar::ReplacementCharacter))
                continue; // undefined in Windows-1252: nothing to write back
            QVERIFY(writeTextLines(path, {expected}).ok());
            QCOMPARE(readBytes(path), bytes);
        }
    }

    void keepsCharactersOutsideWindows1252() {
        QTemporaryDir dir;
        const QString path = dir.filePath("u.csv");
        const QStringList lines{"1;Łukasz;Wróbel", "2;Ola;Nordmann"};
        QVERIFY(writeTextLines(path, lines).ok());
        // The first line holds a letter outside Windows-1252, so the whole file is written as
        // UTF-8 with a BOM.
        QVERIFY(readBytes(path).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(readTextLines(path).value, lines);
    }

    void reportsFilesItCannotReadOrWrite() {
        QTemporaryDir dir;
        const Result<QStringList> missing = readTextLines(dir.filePath("nope.txt"));
        QVERIFY(!missing.ok());
        QVERIFY(missing.status.message.contains("nope.txt"));
        // Missing folders are not created, so this write fails.
        QVERIFY(!writeTextLines(dir.filePath("no/such/dir/f.txt"), {"x"}).ok());
    }

    void saysWhyAFileCannotBeWritten_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "ingen/f.txt"
                                        << "/ingen\" finst ikkje.";
        // 250 copies of å make 500 bytes in UTF-8, beyond the common 255-byte limit for a file
        // name.
        QTest::newRow("name too long") << QString(250, u'å') + ".txt"
                                       << ": namnet er for langt.";
    }

    void saysWhyAFileCannotBeWritten() {
        QFETCH(QString, relative);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const Status written = writeTextLines(dir.filePath(relative), {"x"});
        QVERIFY(written.message.startsWith("Kunne ikkje skrive fila \"" + dir.filePath(relative)));
        QVERIFY2(written.message.endsWith(reason), qPrintable(written.message));
        // A failed write leaves no file in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    }

    // Under a umask that lets everyone read, only the asked-for access decides.
    void writesOwnerOnlyFilesFromTheStart() {
        QTemporaryDir dir;
        // With umask 0 the mask narrows nothing. The old mask is restored before any QVERIFY, so a
        // failure cannot leave it at 0 for later tests.
        const mode_t before = umask(0);
        const QString shared = dir.filePath("delt.txt"), own = dir.filePath("eigen.ini");
        const QString existing = dir.filePath("fanst.ini");
        writeBytes(existing, "gamal\r\n");
        // The existing file starts out readable by others, so OwnerOnly must narrow its
        // permissions as well as replace its content.
        QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        const bool written = writeTextLines(shared, {"a"}).ok() &&
                             writeTextLines(own, {"b"}, FileAccess::OwnerOnly).ok() &&
                             writeTextLines(existing, {"c"}, FileAccess::OwnerOnly).ok();
        umask(before);
        QVERIFY(written);
        // For a file the current user owns, Qt reports the User flags to match the Owner flags.
        const QFile::Permissions ownerOnly =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        // Default access keeps the read bit for others.
        QVERIFY(QFile::permissions(shared).testFlag(QFile::ReadOther));
        QCOMPARE(QFile::permissions(own), ownerOnly);
        QCOMPARE(QFile::permissions(existing), ownerOnly);
        QCOMPARE(readBytes(existing), QByteArray("c\r\n"));
    }

    void splitsFields() {
        // Quotes around a field are removed, blanks stay without Trim, and a line of three fields
        // is padded to four with an empty one.
        QCOMPARE(splitFields("\"1\";Ola; Nordmann ", 4),
                 QStringList({"1", "Ola", " Nordmann ", ""}));
        // Fields beyond the three asked for are dropped, and Trim::Yes strips the blanks.
        QCOMPARE(splitFields("\"1\";Ola; Nordmann ;a;b", 3, Trim::Yes),
                 QStringList({"1", "Ola", "Nordmann"}));
    }
};

QTEST_GUILESS_MAIN(TstTextFile)
#include "tst_text_file.moc"
