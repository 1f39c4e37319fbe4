/*
 * Tests nameRefusal, which returns an empty string for an acceptable meet or start-card folder
 * name, or else a whole message: a prefix for the kind, the name in quotes, and the reason. The
 * second test checks that createMeet and renameMeet show exactly that message for a meet name,
 * create or rename nothing, and leave an existing Resultatliste folder as it was.
 */
#include "store/meet_ops.h"
#include "store/name_check.h"
#include "tools/fakes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(NameKind)

namespace {

// Prefixes for each kind. The name goes in for %1, and the trailing space joins the reason.
const QString meet = QStringLiteral("Stevnenavnet \"%1\" ");
const QString folder = QStringLiteral("Navnet på startkortmappa \"%1\" ");
const QString controls = QStringLiteral("kan ikke inneholde kontrolltegn (som tabulator eller "
                                        "linjeskift).");
const QString dots = QStringLiteral("kan ikke bestå bare av punktum og mellomrom.");
const QString leadingDot = QStringLiteral("kan ikke begynne med punktum.");
const QString trailing = QStringLiteral("kan ikke slutte med punktum eller mellomrom.");
const QString long_ = QStringLiteral("er for langt: det kan ha høyst 120 tegn.");
const QString windows = QStringLiteral("kan ikke være et navn som Windows har reservert: CON, PRN, "
                                       "AUX, NUL, COM1 til COM9 og LPT1 til LPT9.");

} // namespace

class TstNameCheck : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void refusesNamesThatCannotBeMeetsOrFolders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<NameKind>("kind");
        QTest::addColumn<QString>("message");
        const NameKind m = NameKind::Meet, f = NameKind::Folder;
        QTest::newRow("plain meet") << "Vårstevne 2025" << m << "";
        QTest::newRow("plain folder") << "60 meter G-12" << f << "";
        QTest::newRow("dot inside") << "G-12 60 m. hekk" << f << "";
        QTest::newRow("holds .txt") << "Kast.txt.gammal" << f << "";
        // "Resultatliste" in any case is refused for a meet, but a start-card folder may use it.
        QTest::newRow("result lists")
            << "Resultatliste" << m
            << meet.arg("Resultatliste") + "kan ikke være \"Resultatliste\".";
        QTest::newRow("result lists, small letters")
            << "resultatliste" << m
            << meet.arg("resultatliste") + "kan ikke være \"Resultatliste\".";
        QTest::newRow("folder may be called Resultatliste") << "Resultatliste" << f << "";
        // A leading dot is refused for both kinds, while a leading tilde is refused only for
        // meets.
        QTest::newRow("leading dot, meet") << ".skjult" << m << meet.arg(".skjult") + leadingDot;
        QTest::newRow("leading dot, folder") << ".Kast" << f << folder.arg(".Kast") + leadingDot;
        QTest::newRow("leading tilde, meet")
            << "~Vår" << m << meet.arg("~Vår") + "kan ikke begynne med tegnet ~.";
        QTest::newRow("leading tilde, folder") << "~Kast" << f << "";
        // Names of only dots and blanks are refused, blanks alone included.
        QTest::newRow("..") << ".." << m << meet.arg("..") + dots;
        QTest::newRow(" ..") << " .." << f << folder.arg(" ..") + dots;
        QTest::newRow("...") << "..." << f << folder.arg("...") + dots;
        QTest::newRow("blanks") << "   " << m << meet.arg("   ") + dots;
        // Reserved device names are refused in any case and with any ending ("con.txt", "aux.x");
        // COM10 and Controll pass.
        QTest::newRow("CON") << "CON" << m << meet.arg("CON") + windows;
        QTest::newRow("con with ending") << "con.txt" << f << folder.arg("con.txt") + windows;
        QTest::newRow("NUL") << "Nul" << f << folder.arg("Nul") + windows;
        QTest::newRow("COM1") << "COM1" << m << meet.arg("COM1") + windows;
        QTest::newRow("LPT9") << "lpt9" << f << folder.arg("lpt9") + windows;
        QTest::newRow("AUX, PRN") << "aux.x" << m << meet.arg("aux.x") + windows;
        QTest::newRow("PRN") << "PRN" << f << folder.arg("PRN") + windows;
        QTest::newRow("COM10 is free") << "COM10" << m << "";
        QTest::newRow("CONTROLL is free") << "Controll" << m << "";
        // A trailing dot or blank is refused, while a dot inside a name passes.
        QTest::newRow("trailing dot") << "Vår." << m << meet.arg("Vår.") + trailing;
        QTest::newRow("trailing blank") << "Kast " << f << folder.arg("Kast ") + trailing;
        // Tab, line feed and DEL all count as control characters.
        QTest::newRow("tab") << "Vår\tstevne" << m << meet.arg("Vår\tstevne") + controls;
        QTest::newRow("line feed") << "Kast\nG-12" << f << folder.arg("Kast\nG-12") + controls;
        QTest::newRow("DEL") << QString("Kast") + QChar(0x7f) << f
                             << folder.arg(QString("Kast") + QChar(0x7f)) + controls;
        // The empty name passes this check; createMeet and renameMeet refuse it with their own
        // messages.
        QTest::newRow("empty passes here") << "" << m << "";
        // 120 'a' passes and 121 is refused. 120 'å' passes, 240 bytes in UTF-8, while 121 'å' is
        // refused.
        const QString longest(120, u'a'), tooLong(300, u'a'), wide(121, u'\u00e5');
        QTest::newRow("120 characters") << longest << m << "";
        QTest::newRow("300 characters") << tooLong << m << meet.arg(tooLong) + long_;
        QTest::newRow("121 characters") << longest + "b" << f << folder.arg(longest + "b") + long_;
        QTest::newRow("120 letters of two bytes") << QString(120, u'\u00e5') << f << "";
        QTest::newRow("more than 240 bytes") << wide << m << meet.arg(wide) + long_;
    }

    void refusesNamesThatCannotBeMeetsOrFolders() {
        QFETCH(QString, name);
        QFETCH(NameKind, kind);
        QFETCH(QString, message);
        QCOMPARE(nameRefusal(name, kind), message);
    }

    void creatingAndRenamingAMeetRefuseSuchNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Resultatliste") << "Resultatliste";
        QTest::newRow("tilde") << "~Vår";
        QTest::newRow("dots") << "...";
        QTest::newRow("device") << "PRN";
        QTest::newRow("trailing dot") << "Vår.";
        QTest::newRow("300 characters") << QString(300, u'x');
    }

    // A nested folder inside Resultatliste shows that a refused create or rename leaves that
    // folder untouched.
    void creatingAndRenamingAMeetRefuseSuchNames() {
        QFETCH(QString, name);
        QTemporaryDir progkat;
        QVERIFY(QDir().mkpath(progkat.filePath("2025/Resultatliste/liste.pdf.d")));
        QVERIFY(QDir().mkpath(progkat.filePath("2025/Vår")));
        ScriptedDialogs dialogs;
        // Each refused call shows one dialog whose text is the same refusal nameRefusal gives for
        // a meet.
        QVERIFY(!createMeet(progkat.path(), 2025, name, dialogs));
        QVERIFY(!renameMeet(progkat.path(), 2025, "Vår", name, dialogs));
        const QString refusal = nameRefusal(name, NameKind::Meet);
        QCOMPARE(dialogs.texts(), QStringList({refusal, refusal}));
        // Hidden entries are listed too, so no dot-named folder may appear either.
        QCOMPARE(QDir(progkat.filePath("2025"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"Resultatliste", "Vår"}));
        QVERIFY(QDir(progkat.filePath("2025/Resultatliste/liste.pdf.d")).exists());
    }
};

QTEST_GUILESS_MAIN(TstNameCheck)
#include "tst_name_check.moc"
