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
        QTest::addColumn<QString>("expected"); // relative to the test's directory
        QTest::newRow("home") << QStringList() << ""
                              << "home/Krimfeld";
        QTest::newRow("blank setting") << QStringList() << "  "
                                       << "home/Krimfeld";
        QTest::newRow("setting") << QStringList() << "data"
                                 << "data";
        QTest::newRow("argument before setting") << QStringList{"arg/"} << "data"
                                                 << "arg";
        QTest::newRow("only the first argument") << QStringList{"a", "b"} << ""
                                                 << "a";
        QTest::newRow("dots cleaned") << QStringList{"x/../y/."} << ""
                                      << "y";
    }

    void chosenFromArgumentEnvironmentOrHome() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, krimfeldData);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString start = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString home = dir.filePath("home");
        const QString found = finnProgkat(arguments, krimfeldData, home);
        QVERIFY(QDir::setCurrent(start));
        QCOMPARE(found, QDir::cleanPath(dir.filePath(expected)));
    }

    void anAbsoluteArgumentIsKept() {
        QTemporaryDir dir;
        QCOMPARE(finnProgkat({dir.filePath("Stevne")}, "data", "/home"), dir.filePath("Stevne"));
    }

    void madeWhenMissing() {
        QTemporaryDir dir;
        const QString progkat = dir.filePath("home/Krimfeld");
        QVERIFY(lagProgkat(progkat).ok());
        QVERIFY(QFileInfo(progkat).isDir());
        QVERIFY(lagProgkat(progkat).ok());
        QFile file(dir.filePath("fil"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const Status refused = lagProgkat(dir.filePath("fil"));
        QCOMPARE(refused.message, QStringLiteral("Kan ikkje opprette programmappa \"%1\".")
                                      .arg(QDir::toNativeSeparators(dir.filePath("fil"))));
    }
};

QTEST_GUILESS_MAIN(TstProgramDirectory)
#include "tst_program_directory.moc"
