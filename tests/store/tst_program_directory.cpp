/*
 * Tests finnProgkat, which chooses the program folder from the command-line arguments, a setting
 * value, a home path and the program's own folder, and lagProgkat, which creates that folder. The
 * rows show the precedence: first argument, then the program folder if it holds krimfeld.ini, then
 * a non-blank setting, then "Krimfeld" under the home path. Relative results are resolved against
 * the current directory, so the test switches into a temporary directory around the call.
 */
#include "store/program_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Where the program keeps its files when it is started from a menu, a file
// manager or a terminal.
class TstProgramDirectory : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void chosenFromArgumentEnvironmentOrHome_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("krimfeldData");
        QTest::addColumn<bool>("carried");     // the program's folder holds krimfeld.ini
        QTest::addColumn<QString>("expected"); // relative to the test's directory
        QTest::newRow("home") << QStringList() << "" << false << "home/Krimfeld";
        // A setting of blanks only counts as absent and falls through to the home folder.
        QTest::newRow("blank setting") << QStringList() << "  " << false << "home/Krimfeld";
        QTest::newRow("setting") << QStringList() << "data" << false << "data";
        QTest::newRow("argument before setting") << QStringList{"arg/"} << "data" << false << "arg";
        QTest::newRow("only the first argument") << QStringList{"a", "b"} << "" << false << "a";
        // The chosen path is cleaned, with trailing slashes and "." and ".." parts removed, so
        // "x/../y/." becomes "y".
        QTest::newRow("dots cleaned") << QStringList{"x/../y/."} << "" << false << "y";
        QTest::newRow("program on a stick") << QStringList() << "data" << true << "stick";
        QTest::newRow("argument before the stick") << QStringList{"arg"} << "" << true << "arg";
    }

    void chosenFromArgumentEnvironmentOrHome() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, krimfeldData);
        QFETCH(bool, carried);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The stick folder exists in every row, so only the presence of krimfeld.ini decides the
        // carried rows.
        QVERIFY(QDir(dir.path()).mkpath("stick"));
        if (carried) {
            QFile settings(dir.filePath("stick/krimfeld.ini"));
            // Opening for writing creates an empty krimfeld.ini; only its existence matters.
            QVERIFY(settings.open(QIODevice::WriteOnly));
        }
        const QString start = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString home = dir.filePath("home");
        const QString found = finnProgkat(arguments, krimfeldData, home, dir.filePath("stick"));
        // The current directory is restored before the comparison, because a failing QCOMPARE
        // returns at once and would leave later rows inside the deleted temporary directory.
        QVERIFY(QDir::setCurrent(start));
        QCOMPARE(found, QDir::cleanPath(dir.filePath(expected)));
    }

    void anAbsoluteArgumentIsKept() {
        QTemporaryDir dir;
        // An absolute first argument is returned exactly as given.
        QCOMPARE(finnProgkat({dir.filePath("Stevne")}, "data", "/home", dir.path()),
                 dir.filePath("Stevne"));
    }

    void madeWhenMissing() {
        QTemporaryDir dir;
        const QString progkat = dir.filePath("home/Krimfeld");
        QVERIFY(lagProgkat(progkat).ok());
        QVERIFY(QFileInfo(progkat).isDir());
        // A second call on a folder that already exists must also succeed.
        QVERIFY(lagProgkat(progkat).ok());
        QFile file(dir.filePath("fil"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Where a plain file stands at the path, creation fails, and the message names the path
        // with native separators.
        const Status refused = lagProgkat(dir.filePath("fil"));
        QCOMPARE(refused.message, QStringLiteral("Kan ikkje opprette programmappa \"%1\".")
                                      .arg(QDir::toNativeSeparators(dir.filePath("fil"))));
    }
};

QTEST_GUILESS_MAIN(TstProgramDirectory)
#include "tst_program_directory.moc"
