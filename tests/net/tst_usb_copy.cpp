/*
 * Tests how finnUsbPinne picks the target stick and how kopierTilUsb lays out a stick, using three
 * temporary folders: the secretariat's program directory, the stick and the folder of the program
 * file. init() runs before each slot: it empties the program directory and the stick, then
 * rebuilds two fixture meets, two different registers, an owner-only settings file and a large
 * executable program file. The copy slots check which files reach the stick on a first copy and on
 * a later one, and how the tick choices decide which files are replaced. They also cover day
 * folders, refused names, a folder that cannot be made and a cancelled copy, and check that the
 * stick keeps no partial results.
 */
#include "net/usb_copy.h"
#include "net/usb_stick.h"
#include "tools/files.h"
#include "tools/meet_copy.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a drive whose root is also given as its third field, with a fixed label; stickChoice
// varies only the roots.
UsbDrive drive(const QString &root, const QString &label = QStringLiteral("PINNE")) {
    return UsbDrive{root, label, root};
}

} // namespace

class TstUsbCopy : public QObject {
    Q_OBJECT

    QTemporaryDir progkat; // the secretariat's program directory
    QTemporaryDir stick;   // a stick, as a temporary folder
    // init does not empty this folder; it only overwrites the program file in it each time.
    QTemporaryDir program; // where the program file lies

    QString meetFolder(const QString &meet) const {
        return QDir(progkat.path()).filePath(QStringLiteral("2026/") + meet);
    }

    // The folder file lies in the meet folder, or in its day subfolder when day is not empty; the
    // stick root, season and names go into the UsbKopi unchanged.
    UsbKopi kopi(const QString &meet, const QString &day, const QString &folder) const {
        QString directory = meetFolder(meet);
        if (!day.isEmpty())
            directory += u'/' + day;
        return {progkat.path(),
                program.filePath("krimfeld"),
                stick.path(),
                2026,
                meet,
                day,
                QDir(directory).filePath(folder + ".txt")};
    }

    QString onStick(const QString &path) const { return stick.filePath(path); }

  private Q_SLOTS:
    // Empties progkat and stick before every slot, so a stick filled by one slot is never taken as
    // an earlier copy by the next. A removal that fails stops init and the slot with it.
    void init() {
        for (QTemporaryDir *dir : {&progkat, &stick})
            for (const QString &name :
                 QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                QVERIFY(QFileInfo(dir->filePath(name)).isDir()
                            ? QDir(dir->filePath(name)).removeRecursively()
                            : QFile::remove(dir->filePath(name)));
        copyFixtureMeet(progkat.path(), QStringLiteral("Vårstemne"));
        copyFixtureMeet(progkat.path(), QStringLiteral("Sommerstemne"));
        // The meet-level and program-level registers get different contents, so the copy checks
        // can tell which source reached which place on the stick.
        writeBytes(QDir(meetFolder("Vårstemne")).filePath("utoverliste.csv"), "meet register\r\n");
        writeBytes(progkat.filePath("utoverliste.csv"), "program register\r\n");
        // The settings hold the FTP password and are made owner-only, which
        // firstCopyLaysOutTheWholeStick expects to find again on the stick.
        writeBytes(progkat.filePath("krimfeld.ini"), "KlubbNamn=Ås IL\r\nFtpPassord=hemmeleg\r\n");
        QFile::setPermissions(progkat.filePath("krimfeld.ini"),
                              QFile::ReadOwner | QFile::WriteOwner); // as the program keeps it
        // 3 << 20 is 3145728 bytes, a 3 MiB program file. It is made owner-executable so the copy
        // can be checked for keeping that bit.
        writeBytes(program.filePath("krimfeld"), QByteArray(3 << 20, 'x'));
        QFile::setPermissions(program.filePath("krimfeld"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void stickChoice_data() {
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QString>("progkat");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        const QString insert = QStringLiteral("Sett inn USB-pinnen du skal kopiera til");
        // Rows show the rules: with no candidate the message asks for a stick, and a stick holding
        // the program directory, at its root or below it, is no candidate. A root that only shares
        // a prefix such as A and AB does not count as holding it, and a trailing slash on the
        // program path still matches. With two or more candidates there is no target and a message
        // naming the count.
        QTest::newRow("none") << QStringList{} << "/home/kari/Krimfeld"
                              << "" << insert;
        QTest::newRow("one") << QStringList{"/media/A"} << "/home/kari/Krimfeld"
                             << "/media/A"
                             << "";
        QTest::newRow("only the program's own") << QStringList{"/media/A"} << "/media/A"
                                                << "" << insert;
        QTest::newRow("program below the stick's root")
            << QStringList{"/media/A"} << "/media/A/Krimfeld"
            << "" << insert;
        QTest::newRow("program on the first of two")
            << QStringList{"/media/A", "/media/B"} << "/media/A"
            << "/media/B"
            << "";
        QTest::newRow("program on the second of two")
            << QStringList{"/media/A", "/media/B"} << "/media/B/"
            << "/media/A"
            << "";
        QTest::newRow("a name that only begins like the stick's is not on it")
            << QStringList{"/media/A", "/media/AB"} << "/media/AB"
            << "/media/A"
            << "";
        QTest::newRow("two, program on the hard disk")
            << QStringList{"/media/A", "/media/B"} << "/home/kari/Krimfeld"
            << ""
            << "2 USB-pinner å kopiere til";
        QTest::newRow("three, one of them the program's")
            << QStringList{"/media/A", "/media/B", "/media/C"} << "/media/A"
            << ""
            << "2 eller fleire USB-pinner å kopiere til";
    }
    void stickChoice() {
        QFETCH(QStringList, roots);
        QFETCH(QString, progkat);
        QList<UsbDrive> drives;
        for (const QString &root : roots)
            drives << drive(root);
        const UsbStickChoice choice = finnUsbPinne(drives, progkat);
        // QTEST compares with the data column of that name; no chosen stick is compared as an
        // empty string.
        QTEST(choice.stick ? choice.stick->rootPath : QString(), "target");
        QTEST(choice.message, "message");
    }

    void captionNamesLabelAndDrive() {
        // The caption is the label, two spaces, then the third field in parentheses.
        QCOMPARE(pinneTittel(UsbDrive{"E:/", "KRIMFELD", "E:"}), QStringLiteral("KRIMFELD  (E:)"));
    }

    void firstCopyLaysOutTheWholeStick() {
        const UsbKopi k = kopi("Vårstemne", {}, "Høyde J-13");
        QStringList steps;
        TaskProgress progress;
        progress.onStep = [&steps](const QString &step) { steps << step; };
        // Nothing is ticked, yet all six files go over, because the stick has none of them yet.
        QCOMPARE(kopierTilUsb(k, {}, progress).message, QString());
        const QString meet = meetFolder("Vårstemne");
        const QList<QPair<QString, QString>> copied = {
            {progkat.filePath("utoverliste.csv"), onStick("utoverliste.csv")},
            {program.filePath("krimfeld"), onStick("krimfeld")},
            {progkat.filePath("krimfeld.ini"), onStick("krimfeld.ini")},
            {QDir(meet).filePath("utoverliste.csv"), onStick("2026/Vårstemne/utoverliste.csv")},
            {QDir(meet).filePath("Rapport.ini"), onStick("2026/Vårstemne/Rapport.ini")},
            {QDir(meet).filePath("Høyde J-13.txt"), onStick("2026/Vårstemne/Høyde J-13.txt")},
        };
        // Each pair is compared byte for byte, and the failure message names the stick path.
        for (const auto &[from, to] : copied)
            QVERIFY2(readBytes(from) == readBytes(to), qPrintable(to));
        // The stick's meet folder gets exactly three files: the meet register, Rapport.ini and the
        // chosen folder file.
        QCOMPARE(QDir(onStick("2026/Vårstemne")).entryList(QDir::Files).size(), 3);
        QVERIFY(QFileInfo(onStick("krimfeld")).isExecutable());
        // The settings hold the FTP password: owner-only on the stick as at home.
        const QFile::Permissions settings = QFile::permissions(onStick("krimfeld.ini"));
        QCOMPARE(settings, QFile::permissions(progkat.filePath("krimfeld.ini")));
        QVERIFY(!(settings & (QFile::ReadGroup | QFile::ReadOther)));
        // One step per copied file, six in all, and the last one names the folder file, so that
        // file is copied last.
        QCOMPARE(steps.size(), copied.size()); // every copy says what it does
        QVERIFY(steps.last().contains("Høyde J-13.txt"));
        // usbMappeSti points at the copy just written, which is the file the stick's station then
        // works on.
        QCOMPARE(usbMappeSti(k).value, onStick("2026/Vårstemne/Høyde J-13.txt"));
    }

    // A second folder of the same meet: the stick's meet files and registers stay unless
    // their boxes are ticked; the folder file is always replaced; the program and the
    // settings the stick has are never replaced.
    void laterCopyReplacesOnlyWhatIsTicked_data() {
        // The three columns are passed in this order as the tick choices: Rapport.ini, the meet
        // register, then the program-level register, as the target list below pairs them.
        QTest::addColumn<bool>("rapport");
        QTest::addColumn<bool>("utoverliste");
        QTest::addColumn<bool>("database");
        QTest::newRow("nothing ticked") << false << false << false;
        QTest::newRow("Rapport.ini") << true << false << false;
        QTest::newRow("utøverliste") << false << true << false;
        QTest::newRow("utøverliste database") << false << false << true;
        QTest::newRow("all") << true << true << true;
    }
    void laterCopyReplacesOnlyWhatIsTicked() {
        QFETCH(bool, rapport);
        QFETCH(bool, utoverliste);
        QFETCH(bool, database);
        const TaskProgress progress;
        // The first copy lays out the stick, then every source gets a line appended. After the
        // second copy, a replaced target equals its new source and a kept one does not.
        QVERIFY(kopierTilUsb(kopi("Vårstemne", {}, "Høyde J-13"), {}, progress).ok());
        const QString meet = meetFolder("Vårstemne");
        const QStringList sources = {
            QDir(meet).filePath("Rapport.ini"),  QDir(meet).filePath("utoverliste.csv"),
            progkat.filePath("utoverliste.csv"), program.filePath("krimfeld"),
            progkat.filePath("krimfeld.ini"),    QDir(meet).filePath("Høyde J-13.txt")};
        for (const QString &source : sources)
            writeBytes(source, readBytes(source) + "changed\r\n");
        QVERIFY(kopierTilUsb(kopi("Vårstemne", {}, "Høyde J-13"), {rapport, utoverliste, database},
                             progress)
                    .ok());
        const QStringList targets = {"2026/Vårstemne/Rapport.ini",
                                     "2026/Vårstemne/utoverliste.csv",
                                     "utoverliste.csv",
                                     "krimfeld",
                                     "krimfeld.ini",
                                     "2026/Vårstemne/Høyde J-13.txt"};
        // Ticks decide the first three files; the program and settings are never replaced, and the
        // folder file always is.
        const QList<bool> replaced = {rapport, utoverliste, database, false, false, true};
        for (int i = 0; i < targets.size(); ++i)
            QVERIFY2((readBytes(sources[i]) == readBytes(onStick(targets[i]))) == replaced[i],
                     qPrintable(targets[i]));
    }

    void severalDaysGoIntoTheDayFolder() {
        const TaskProgress progress;
        // The folder file goes into the day folder on the stick, Rapport.ini stays at meet level,
        // and no other day folder of the meet is copied.
        QVERIFY(kopierTilUsb(kopi("Sommerstemne", "05-06", "Høyde G-13"), {}, progress).ok());
        QCOMPARE(readBytes(onStick("2026/Sommerstemne/05-06/Høyde G-13.txt")),
                 readBytes(QDir(meetFolder("Sommerstemne")).filePath("05-06/Høyde G-13.txt")));
        QVERIFY(QFileInfo::exists(onStick("2026/Sommerstemne/Rapport.ini")));
        QVERIFY(!QFileInfo::exists(onStick("2026/Sommerstemne/06-06")));
    }

    // Meet, day and folder names come from files and steer paths on the stick: a name that
    // is not one plain name stops the copy before anything is written.
    void namesThatLeadElsewhereAreRefused_data() {
        QTest::addColumn<QString>("meet");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("folder");
        // Rows cover .., path separators of both kinds, a blank name and a control character, each
        // in meet, day or folder.
        QTest::newRow("meet ..") << ".."
                                 << ""
                                 << "Høyde J-13";
        QTest::newRow("meet with a slash") << "Vårstemne/../.."
                                           << ""
                                           << "Høyde J-13";
        QTest::newRow("blank meet") << " "
                                    << ""
                                    << "Høyde J-13";
        QTest::newRow("day ..") << "Vårstemne"
                                << ".."
                                << "Høyde J-13";
        QTest::newRow("day with a backslash") << "Vårstemne"
                                              << "a\\b"
                                              << "Høyde J-13";
        QTest::newRow("folder with a control character") << "Vårstemne"
                                                         << ""
                                                         << "Høyde\nJ";
    }
    void namesThatLeadElsewhereAreRefused() {
        QFETCH(QString, meet);
        QFETCH(QString, day);
        QFETCH(QString, folder);
        const TaskProgress progress;
        const Status copied = kopierTilUsb(kopi(meet, day, folder), {}, progress);
        QVERIFY(copied.message.contains("kan ikkje brukast som mappenamn på USB-pinnen"));
        // The stick stays empty, so the names are checked before anything at all is written to it.
        QVERIFY(QDir(stick.path()).isEmpty());
    }

    void aStickFolderThatCannotBeMadeStopsTheCopy() {
        // A plain file where the season folder belongs makes creating that folder fail. The
        // message names its path in native separators, and the folder file is never written.
        writeBytes(onStick("2026"), "a file where the season folder belongs");
        const TaskProgress progress;
        const Status copied = kopierTilUsb(kopi("Vårstemne", {}, "Høyde J-13"), {}, progress);
        QCOMPARE(copied.message, QStringLiteral("Kunne ikkje opprette mappa \"%1\" på USB-pinnen.")
                                     .arg(QDir::toNativeSeparators(onStick("2026"))));
        QVERIFY(!QFileInfo::exists(onStick("2026/Vårstemne/Høyde J-13.txt")));
    }

    // Stopped while the program file is on its way: no torn program and no folder file.
    void aCancelledCopyLeavesNoHalfFile() {
        TaskProgress progress;
        progress.onStep = [&progress](const QString &step) {
            // The trailing space matches the program file's step but not a step naming
            // krimfeld.ini.
            if (step.contains("krimfeld "))
                progress.cancel = true;
        };
        const Status copied = kopierTilUsb(kopi("Vårstemne", {}, "Høyde J-13"), {}, progress);
        QCOMPARE(copied.message, QStringLiteral("Kopieringa til USB-pinnen vart avbroten."));
        QVERIFY(!QFileInfo::exists(onStick("krimfeld")));
        QVERIFY(!QFileInfo::exists(onStick("2026")));
        // Only the program-level register, copied before the program, remains. There is no partial
        // program file and no season folder.
        QCOMPARE(QDir(stick.path()).entryList(QDir::Files), QStringList{"utoverliste.csv"});
    }
};

QTEST_GUILESS_MAIN(TstUsbCopy)
#include "tst_usb_copy.moc"
