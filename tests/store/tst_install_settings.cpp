/*
 * Tests the installation settings kept in krimfeld.ini in the program directory.
 * loadInstallSettings creates the file with defaults when it is missing and reads hand-edited
 * lines, tolerating case, blanks, comments and unknown keys. A bad value fails the load, but the
 * keys that were read are still returned. saveKlubbNamn rewrites only the club lines and leaves
 * the rest byte for byte. Every test that writes the file also checks, through isPrivate, that
 * only its owner can read and write it.
 */
#include "store/install_settings.h"
#include "store/text_file.h"
#include "tools/files.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Any of these bits on the file makes isPrivate false. Owner execute is not checked.
const QFile::Permissions othersAndGroup = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

bool isPrivate(const QString &path) {
    const QFile::Permissions permissions = QFile::permissions(path);
    return (permissions & othersAndGroup) == 0 && permissions.testFlag(QFile::ReadOwner) &&
           permissions.testFlag(QFile::WriteOwner);
}

} // namespace

class TstInstallSettings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void createsTheFileWithDefaultsOnFirstStart() {
        QTemporaryDir progkat;
        const Result<InstallSettings> first = loadInstallSettings(progkat.path());
        QVERIFY(first.ok());
        // The loaded value equals default-constructed settings, and the next lines pin a few of
        // those defaults.
        QCOMPARE(first.value, InstallSettings());
        QCOMPARE(first.value.KlubbNamn, "Min klubb");
        QCOMPARE(first.value.krimfeldweb, "krimfeldweb");
        QCOMPARE(first.value.ftpPort, 21);
        QVERIFY(first.value.ftpHost.isEmpty() && first.value.ftpPassword.isEmpty());

        const QString path = progkat.filePath("krimfeld.ini");
        QVERIFY(isPrivate(path));
        const QStringList lines = readTextLines(path).value;
        // The created file opens with a ';' comment line.
        QVERIFY(lines.first().startsWith(";"));
        // Each key must start exactly one line. The "=" in the pattern keeps one key from matching
        // a longer key that shares its prefix.
        for (const QString key :
             {"KlubbNamn=", "krimfeldweb=", "FtpVert=", "FtpPort=", "FtpBrukar=", "FtpPassord=",
              "FtpTLS=", "FtpCAFil=", "WebAdresse="})
            QCOMPARE(lines.filter(QRegularExpression("^" + key)).size(), 1);

        // A second load reads the file the first one wrote and gives the same defaults, so what is
        // written reads back as the defaults.
        const Result<InstallSettings> again = loadInstallSettings(progkat.path());
        QVERIFY(again.ok());
        QCOMPARE(again.value, InstallSettings());
    }

    void readsHandEditedValues() {
        QTemporaryDir progkat;
        const QString path = progkat.filePath("krimfeld.ini");
        // The content is encoded with cp1252. It holds a ';' comment, a '#'-commented key that
        // must be ignored, blanks around key and value, a lower-case key, one bare LF line ending,
        // a password containing '=', ';' and '#' that must be kept whole, an unknown key and a
        // line without '='. None of these may fail the load.
        writeBytes(path, cp1252("; kommentar\r\n# KlubbNamn=Feil\r\n  KlubbNamn = Ørsta IL \r\n"
                                "krimfeldweb=ørstaweb\nftpvert=ftp.orsta.no\r\nFtpPort=2121\r\n"
                                "FtpBrukar=orsta\r\nFtpPassord=hemm=e;lig#1\r\nFtpTLS=N\r\n"
                                "WebAdresse=https://orsta.no/web\r\nFtpCAFil=/etc/orsta/ca.pem\r\n"
                                "Ukjend=1\r\nutan likskapsteikn\r\n"));
        // The file is opened to group and others first; the check after loading shows the load
        // makes it private again.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
        const Result<InstallSettings> read = loadInstallSettings(progkat.path());
        QVERIFY2(read.ok(), qPrintable(read.status.message));
        InstallSettings expected;
        expected.KlubbNamn = "Ørsta IL";
        expected.krimfeldweb = "ørstaweb";
        expected.ftpHost = "ftp.orsta.no";
        expected.ftpPort = 2121;
        expected.ftpUser = "orsta";
        expected.ftpPassword = "hemm=e;lig#1";
        // "FtpTLS=N" reads as false.
        expected.ftpTls = false;
        expected.webAddress = "https://orsta.no/web";
        expected.ftpCaFile = "/etc/orsta/ca.pem";
        QCOMPARE(read.value, expected);
        QVERIFY(isPrivate(path));
    }

    // The address shown for the web root: the root folder once, whether the address names
    // it or not (as the example in the file once did).
    void webRootAddressNamesTheRootOnce_data() {
        QTest::addColumn<QString>("webAddress");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("shown");
        QTest::newRow("site") << "https://www.klubben.no"
                              << ""
                              << "https://www.klubben.no/krimfeldweb/";
        QTest::newRow("site with /") << "https://www.klubben.no/"
                                     << "ftp.klubben.no"
                                     << "https://www.klubben.no/krimfeldweb/";
        QTest::newRow("site and root") << "https://www.klubben.no/krimfeldweb/"
                                       << ""
                                       << "https://www.klubben.no/krimfeldweb/";
        QTest::newRow("a folder that only ends like the root")
            << "https://www.klubben.no/gamlekrimfeldweb"
            << ""
            << "https://www.klubben.no/gamlekrimfeldweb/krimfeldweb/";
        QTest::newRow("FTP host only") << ""
                                       << "ftp.klubben.no"
                                       << "ftp://ftp.klubben.no/krimfeldweb/";
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "krimfeldweb/";
    }
    void webRootAddressNamesTheRootOnce() {
        QFETCH(QString, webAddress);
        QFETCH(QString, host);
        QFETCH(QString, shown);
        InstallSettings settings;
        settings.webAddress = webAddress;
        settings.ftpHost = host;
        QCOMPARE(webRootAddress(settings), shown);
    }

    // Empty or blank values, and a TLS value that is neither recognised form, keep the defaults
    // without being reported as problems.
    void missingOrEmptyKeysTakeTheDefaults() {
        QStringList problems;
        const InstallSettings settings =
            parseInstallSettings({"KlubbNamn=", "krimfeldweb=  ", "FtpTLS=kanskje"}, problems);
        QCOMPARE(settings, InstallSettings());
        QVERIFY(problems.isEmpty());
    }

    void namesABadPortButNeverThePassword() {
        QTemporaryDir progkat;
        writeBytes(progkat.filePath("krimfeld.ini"),
                   "FtpPassord=Hemmeleg1\r\nFtpVert=ftp.orsta.no\r\nFtpPort=tjueein\r\n");
        const Result<InstallSettings> read = loadInstallSettings(progkat.path());
        QVERIFY(!read.ok());
        QVERIFY(read.status.message.contains("Linje 3"));
        QVERIFY(read.status.message.contains("tjueein"));
        QVERIFY(!read.status.message.contains("Hemmeleg1"));
        QCOMPARE(read.value.ftpPort, 21);
        QCOMPARE(read.value.ftpHost, "ftp.orsta.no");
        QCOMPARE(read.value.ftpPassword, "Hemmeleg1");
    }

    // The club is set in its own line or lines; every other line stays as it was, the
    // password included, and the file stays private.
    void savingTheClubKeepsEveryOtherLine_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // These lines must come through byte for byte, including the password with its '=', ';'
        // and '#'.
        const QByteArray rest = "FtpVert=ftp.orsta.no\r\nFtpPassord=hemm=e;lig#1\r\n";
        QTest::newRow("one line") << cp1252("; Klubben:\r\nKlubbNamn=Min klubb\r\n") + rest
                                  << cp1252("; Klubben:\r\nKlubbNamn=Ørsta IL\r\n") + rest;
        QTest::newRow("hand-written, twice, commented")
            << cp1252("# KlubbNamn=Gammal\r\n  klubbnamn = Volda \r\n") + rest +
                   "KLUBBNAMN=Hareid\r\n"
            << cp1252("# KlubbNamn=Gammal\r\nKlubbNamn=Ørsta IL\r\n") + rest +
                   cp1252("KlubbNamn=Ørsta IL\r\n");
        QTest::newRow("no line yet") << rest << rest + cp1252("KlubbNamn=Ørsta IL\r\n");
    }

    void savingTheClubKeepsEveryOtherLine() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir progkat;
        const QString path = progkat.filePath("krimfeld.ini");
        writeBytes(path, before);
        QVERIFY(saveKlubbNamn(progkat.path(), "Ørsta IL").ok());
        QCOMPARE(readBytes(path), after);
        QVERIFY(isPrivate(path));
        // Loading again must see the new club and the untouched password.
        const Result<InstallSettings> read = loadInstallSettings(progkat.path());
        QCOMPARE(read.value.KlubbNamn, "Ørsta IL");
        QCOMPARE(read.value.ftpPassword, "hemm=e;lig#1");
    }

    // Before the first start the file is made with every default but the club.
    void savingTheClubMakesAMissingFile() {
        QTemporaryDir progkat;
        // Saving before any load creates the file.
        QVERIFY(saveKlubbNamn(progkat.path(), "Ørsta IL").ok());
        QVERIFY(isPrivate(progkat.filePath("krimfeld.ini")));
        InstallSettings expected;
        expected.KlubbNamn = "Ørsta IL";
        const Result<InstallSettings> read = loadInstallSettings(progkat.path());
        QVERIFY(read.ok());
        QCOMPARE(read.value, expected);
    }

    void reportsAProgramDirectoryItCannotWrite() {
        QTemporaryDir root;
        // This directory does not exist. The load fails with a message naming the file and returns
        // the defaults.
        const Result<InstallSettings> read = loadInstallSettings(root.filePath("finst/ikkje"));
        QVERIFY(!read.ok());
        QVERIFY(read.status.message.contains("krimfeld.ini"));
        QCOMPARE(read.value, InstallSettings());
    }
};

// Runs the slots with a core application and no GUI.
QTEST_GUILESS_MAIN(TstInstallSettings)
#include "tst_install_settings.moc"
