#include "ui/common/modal_helper.h"
#include "ui/main_window/list_drops.h"
#include "ui/main_window/main_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// Slips a volunteer made on a first meet with the keyboard: each key press must mean
// the same every time, and nothing is written that the user did not ask for.
namespace {

const char *registerHeader = "St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n";

// The one-day meet "Vår" with a register of two athletes and the given folders.
struct Meet : MainWindowFixture {
    explicit Meet(const QList<QPair<QString, QByteArray>> &folders = {}) {
        makeMeet(QString::fromUtf8("Vår"), "05.06.2026");
        writeBytes(path(QString::fromUtf8("2026/Vår/utoverliste.csv")),
                   cp1252(registerHeader) + cp1252("3;Ola;Lie;IL A;2012;G\r\n"
                                                   "12;Kari;Berg;IL B;2011;J\r\n"));
        for (const auto &folder : folders)
            writeBytes(file(folder.first), folder.second);
        openOn(QString::fromUtf8("Vår"));
    }
    QString file(const QString &folder) const {
        return path(QString::fromUtf8("2026/Vår/") + folder + QStringLiteral(".txt"));
    }
    QByteArray registerFile() const {
        return readBytes(path(QString::fromUtf8("2026/Vår/utoverliste.csv")));
    }
};

// The keys typed into the widget that has the focus, as a user types them.
void keys(const QString &text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}
void key(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
}

// Types an athlete into "Legg til nye utøvere" from the first name on, field by field
// with Tab, and says which control the last Tab came to.
QString typeByKeyboard(const QString &first, const QString &last, const QString &club,
                       const QString &year) {
    for (const QString &text : {first, last, club, year}) {
        keys(text);
        key(Qt::Key_Tab);
    }
    return QApplication::focusWidget()->objectName();
}

} // namespace

class TstMainWindowSlips : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // After a girl was typed in, the next athlete's sex choice is reached by Tab at
    // the same place as the first time, with nothing chosen; G and J choose, and
    // "Rediger utøver" comes to the sex the athlete has, so that Space changes nothing.
    void theSexChoiceMeansTheSameEveryTime() {
        Meet m;
        QStringList landed;
        naarVist("Form_LeggTilNyUtover", [&](QWidget *) {
            landed << typeByKeyboard("Siv", "Dal", "IL A", "2012");
            keys("j");
            key(Qt::Key_Return);
        });
        m.control<QPushButton>("Button_Legg_til_utover")->click();
        naarVist("Form_LeggTilNyUtover", [&](QWidget *d) {
            landed << typeByKeyboard("Per", "Dal", "IL A", "2012");
            QVERIFY(!kontroll<QRadioButton>(d, "RadioButton_Jente")->isChecked());
            key(Qt::Key_Space);
            key(Qt::Key_Return);
        });
        m.control<QPushButton>("Button_Legg_til_utover")->click();
        QCOMPARE(landed, QStringList({"RadioButton_Gutt", "RadioButton_Gutt"}));
        QCOMPARE(m.registerFile(), cp1252(registerHeader) + cp1252("3;Ola;Lie;IL A;2012;G\r\n"
                                                                   "12;Kari;Berg;IL B;2011;J\r\n"
                                                                   "13;Siv;Dal;IL A;2012;J\r\n"
                                                                   "14;Per;Dal;IL A;2012;G\r\n"));

        // "Rediger utøver" on Siv: Tab through her fields comes to "Jente".
        auto *list = m.control<QTreeWidget>("ListView_Deltaktar_arkiv");
        list->setCurrentItem(list->findItems("13", Qt::MatchExactly).value(0));
        naarVist("Form_LeggTilNyUtover", [&](QWidget *) {
            for (int i = 0; i < 4; ++i)
                key(Qt::Key_Tab);
            landed << QApplication::focusWidget()->objectName();
            key(Qt::Key_Space);
            key(Qt::Key_Return);
        });
        m.control<QAction>("Rediger_utover")->trigger();
        QCOMPARE(landed.value(2), QString("RadioButton_Jente"));
        QVERIFY(m.registerFile().contains("13;Siv;Dal;IL A;2012;J\r\n"));
    }

    // The same name, club and birth year a second time is asked about; "Nei" keeps
    // the register as it was and the dialog open to mend the typing.
    void anAthleteTypedInTwiceIsAskedAbout() {
        Meet m;
        const QByteArray before = m.registerFile();
        m.dialogs.answers = {false};
        bool stillOpen = false;
        naarVist("Form_LeggTilNyUtover", [&](QWidget *d) {
            typeByKeyboard("kari", "Berg ", "IL B", "2011");
            keys("j");
            key(Qt::Key_Return);
            stillOpen = d->isVisible();
        });
        m.control<QPushButton>("Button_Legg_til_utover")->click();
        QVERIFY(stillOpen);
        QCOMPARE(m.registerFile(), before);
        QCOMPARE(m.dialogs.texts(),
                 QStringList{QString::fromUtf8("\"Kari Berg\" (IL B, født 2011) står alt i "
                                               "utøverlisten med startnummer 12.\nVil du legge "
                                               "til utøveren en gang til?")});
        // "Ja" adds him after all.
        naarVist("Form_LeggTilNyUtover", [&](QWidget *) {
            typeByKeyboard("Kari", "Berg", "IL B", "2011");
            keys("j");
            key(Qt::Key_Return);
        });
        m.control<QPushButton>("Button_Legg_til_utover")->click();
        QVERIFY(m.registerFile().endsWith("13;Kari;Berg;IL B;2011;J\r\n"));
    }

    // Enter in "Velg øvelse" takes the event shown and goes on; only the next Enter
    // makes the folder, with that event.
    void pickingTheEventAndMakingTheFolderAreTwoSteps() {
        Meet m;
        m.control<QPushButton>("Button_Ny_Startmappe")->click();
        keys("60 meter G-13");
        m.control<QRadioButton>("RadioButton_Lop")->click();
        auto *events = m.control<QComboBox>("ComboBox_Lop");
        events->setFocus();
        QTRY_VERIFY(events->hasFocus());
        QTest::keyClicks(events, "6"); // the first event beginning with 6
        const QString chosen = events->currentText();
        QVERIFY(chosen.startsWith(u'6'));
        QTest::keyClick(events, Qt::Key_Return);
        QVERIFY(!QFile::exists(m.file("60 meter G-13")));
        QVERIFY(!events->hasFocus());
        QCOMPARE(events->currentText(), chosen);
        key(Qt::Key_Return);
        QTRY_VERIFY(QFile::exists(m.file("60 meter G-13")));
        QVERIFY(readBytes(m.file("60 meter G-13")).startsWith(chosen.toLatin1() + "\r\n"));
    }

    // A second draw (Alt+T with the focus anywhere) asks first; "Nei" keeps the order.
    void drawingTheOrderAsksFirst() {
        const QByteArray folder = "Lengde\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n"
                                  "1;A;A;IL A;2012;G-14;;;;\r\n2;B;B;IL A;2012;G-14;;;;\r\n"
                                  "3;C;C;IL A;2012;G-14;;;;\r\n4;D;D;IL A;2012;G-14;;;;\r\n";
        Meet m({{"Lengde", folder}});
        m.click("ListBox_startmapper", "Lengde");
        m.dialogs.answers = {false};
        m.control<QPushButton>("Button_Trekk_startrekkefolge")->click();
        QCOMPARE(readBytes(m.file("Lengde")), folder);
        QCOMPARE(m.dialogs.texts(),
                 QStringList{QString::fromUtf8("Vil du trekke startrekkefølgen for \"Lengde\"? "
                                               "Rekkefølgen som står der nå, blir erstattet.")});
        m.control<QPushButton>("Button_Trekk_startrekkefolge")->click();
        QVERIFY(readBytes(m.file("Lengde")) != folder);
        QCOMPARE(m.dialogs.shown.size(), 2);
    }
};

QTEST_MAIN(TstMainWindowSlips)
#include "tst_main_window_slips.moc"
