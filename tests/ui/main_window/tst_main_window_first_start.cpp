#include "store/text_file.h"
#include "ui/common/elided_label.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The first start: the main window says what to do first until a meet is chosen, and
// the installation's club is set in the program.
namespace {

QString hint(const MainWindowFixture &f) {
    QCoreApplication::processEvents(); // the hint follows the window's lists after they change
    auto *label = f.control<QLabel>("Label_Forste_steg");
    return label->isVisible() ? label->text() : QString();
}

void key(MainWindowFixture &f, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QApplication::setActiveWindow(f.window.get());
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : f.window.get(), k, mod);
}

// Alt+K opens "Klubb"; `names` are typed and OK pressed with Enter one after the other
// while the dialog stays open; `warnings` gets the messages shown meanwhile.
void setClub(MainWindowFixture &f, const QStringList &names, bool *stillOpen = nullptr) {
    bool done = false;
    naarVist(QStringLiteral("Form_Klubb"), [&, names](QWidget *d) {
        auto *edit = kontroll<QLineEdit>(d, "Edit_Klubbnamn");
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        for (const QString &name : names) {
            edit->selectAll();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        if (stillOpen)
            *stillOpen = d->isVisible();
        done = true;
    });
    key(f, Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(done);
}

} // namespace

class TstMainWindowFirstStart : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // From an empty folder: the hint names the club and "Nytt stevne"; the club set
    // with the keyboard is kept in the settings file and becomes the new meet's
    // organiser; the hint is gone once the meet exists and is chosen.
    void firstStartLeadsToTheFirstMeet() {
        MainWindowFixture f;
        f.open();
        QCOMPARE(f.control<ElidedLabel>("Label_Klubb")->fullText(), QString("Klubb: Min klubb"));
        QVERIFY(hint(f).contains("«Endre klubb...» (Alt+K)"));
        QVERIFY(hint(f).contains("«Nytt stevne» (Alt+N)"));

        const QStringList before = readTextLines(f.path("krimfeld.ini")).value;
        setClub(f, {"Ørsta IL"});
        QCOMPARE(f.control<ElidedLabel>("Label_Klubb")->fullText(), QString("Klubb: Ørsta IL"));
        QCOMPARE(f.window->state().installation.KlubbNamn, QString("Ørsta IL"));
        QStringList expected = before;
        expected.replace(expected.indexOf("KlubbNamn=Min klubb"), "KlubbNamn=Ørsta IL");
        QCOMPARE(readTextLines(f.path("krimfeld.ini")).value, expected);
        QVERIFY(!hint(f).contains("klubb"));
        QVERIFY(hint(f).contains("Ingen stevne i 2026 enno."));
        QVERIFY(hint(f).contains("«Nytt stevne» (Alt+N)"));

        key(f, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(f.control<QWidget>("Panel_Nytt_stemne")->isVisible());
        QCOMPARE(hint(f), QString()); // the panel says what to do
        QString organiser;
        naarVist(QStringLiteral("Form_Info_Nytt_stemne"), [&](QWidget *d) {
            organiser = kontroll<QLineEdit>(d, "Edit_Arrangor")->text();
            kontroll<QPushButton>(d, "Button_Lukk")->click();
        });
        QTest::keyClicks(f.control<QLineEdit>("Edit_Nytt_stemne"), "Vår");
        key(f, Qt::Key_Return);
        QCOMPARE(organiser, QString("Ørsta IL"));
        QCOMPARE(readTextLines(f.path("2026/Vår/Rapport.ini")).value.value(3), QString("Ørsta IL"));
        QCOMPARE(hint(f), QString());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // Started again with a meet: the club is read back, the hint asks for a meet to be
    // chosen, and in the earlier-year mode for a year first.
    void laterStartsAskForAMeetOrAYear() {
        MainWindowFixture f;
        QVERIFY(writeTextLines(f.path("krimfeld.ini"), {"KlubbNamn=Volda TI"}).ok());
        f.makeMeet("Vår", "05.06.2026");
        f.open();
        QCOMPARE(f.control<ElidedLabel>("Label_Klubb")->fullText(), QString("Klubb: Volda TI"));
        QCOMPARE(hint(f), QString("Vel eit stevne i lista «Velg stevne», eller lag eit nytt med "
                                  "«Nytt stevne» (Alt+N)."));
        f.control<QCheckBox>("CheckBox_Tidlegare_aar")->click();
        QVERIFY(hint(f).startsWith("Vel eit år"));
        f.control<QCheckBox>("CheckBox_Tidlegare_aar")->click();
        f.chooseMeet("Vår");
        QCOMPARE(hint(f), QString());
        // The meet's organiser follows the club.
        setClub(f, {"Ørsta IL"});
        QCOMPARE(f.window->state().meetInfo.organiser, QString("Ørsta IL"));
    }

    // A name that cannot name the club's folder is refused with the reason and the
    // dialog stays open; the file is untouched until a good name is given.
    void aBadClubNameIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("blank") << "   "
                               << "Skriv inn namnet på klubben.";
        QTest::newRow("slash") << "Ørsta/Volda"
                               << "Klubbnavnet kan ikke inneholde følgende tegn: \\ / : * ? \" < "
                                  "> |";
        QTest::newRow("dots") << ".."
                              << "Klubbnavnet \"..\" kan ikke bestå bare av punktum og mellomrom.";
        QTest::newRow("device") << "CON"
                                << "Klubbnavnet \"CON\" kan ikke være et navn som Windows "
                                   "har reservert: CON, PRN, AUX, NUL, COM1 til COM9 og "
                                   "LPT1 til LPT9.";
    }

    void aBadClubNameIsRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        MainWindowFixture f;
        f.open();
        const QByteArray before = readBytes(f.path("krimfeld.ini"));
        bool open = false;
        setClub(f, {typed}, &open);
        QVERIFY(open);
        QCOMPARE(f.dialogs.texts(), QStringList{warning});
        QCOMPARE(readBytes(f.path("krimfeld.ini")), before);
        QCOMPARE(f.window->state().installation.KlubbNamn, QString("Min klubb"));
        setClub(f, {typed, "  Ørsta IL  "}, &open);
        QVERIFY(!open);
        QCOMPARE(f.window->state().installation.KlubbNamn, QString("Ørsta IL"));
    }
};

QTEST_MAIN(TstMainWindowFirstStart)
#include "tst_main_window_first_start.moc"
