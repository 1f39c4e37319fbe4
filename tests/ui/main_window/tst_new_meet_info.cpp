#include "ui/main_window/main_window_fixture.h"
#include "ui/common/modal_helper.h"
#include "tools/files.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList meets(const MainWindowFixture &f) {
    return QDir(f.path("2026")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

void typeMeet(MainWindowFixture &f, const QString &name) {
    f.control<QPushButton>("Button_Nytt_Stemne")->click();
    QTest::keyClicks(f.control<QLineEdit>("Edit_Nytt_stemne"), name);
    f.control<QPushButton>("Button_OK_Nytt_stemne")->click();
}

// Once the meet's information window shows, "Stevnenavn" gets `name` and the window is
// closed with its button.
void nameInInformation(const QString &name) {
    naarVist(QStringLiteral("Form_Info_Nytt_stemne"), [name](QWidget *d) {
        auto *field = kontroll<QLineEdit>(d, "Edit_Stevnenavn");
        field->selectAll();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Tab);
        kontroll<QPushButton>(d, "Button_Lukk")->click();
    });
}

} // namespace

// The information window of a meet typed in: the meet is made when the window is
// closed with its button, under the name "Stevnenavn" then holds.
class TstNewMeetInfo : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The window's close button (and Esc, which is the same to a dialog) gives the
    // meet up: no folder is left, no meet is chosen.
    void closingTheWindowDoesNotMakeTheMeet_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Esc") << true;
    }

    void closingTheWindowDoesNotMakeTheMeet() {
        QFETCH(bool, escape);
        MainWindowFixture f;
        f.open();
        naarVist(QStringLiteral("Form_Info_Nytt_stemne"), [escape](QWidget *d) {
            QTest::keyClicks(kontroll<QLineEdit>(d, "Edit_Sted"), "Ås");
            QTest::keyClick(kontroll<QLineEdit>(d, "Edit_Sted"), Qt::Key_Tab);
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
        });
        typeMeet(f, "Angra");
        QTRY_VERIFY(!QFileInfo::exists(f.path("2026/Angra")));
        QCOMPARE(meets(f), QStringList({"Resultatliste"}));
        QVERIFY(f.window->state().meet.isEmpty());
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->findText("Angra"), -1);
    }

    // A new name in "Stevnenavn" is the meet's name: its folder is moved to it.
    void aNewNameInTheWindowRenamesTheFolder() {
        MainWindowFixture f;
        f.open();
        nameInInformation("Vårstevne");
        typeMeet(f, "Vaar");
        QTRY_COMPARE(f.window->state().meet, QString("Vårstevne"));
        QCOMPARE(meets(f), QStringList({"Resultatliste", "Vårstevne"}));
        QVERIFY(
            readBytes(f.path("2026/Vårstevne/Rapport.ini")).startsWith(cp1252("Vårstevne\r\n")));
        QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->currentText(), QString("Vårstevne"));
    }

    // A name that cannot be a folder is said, and the meet keeps the name it was made with.
    void aRefusedNewNameKeepsTheFolder() {
        MainWindowFixture f;
        f.open();
        nameInInformation("Vår/Haust");
        typeMeet(f, "Vår");
        QTRY_COMPARE(f.window->state().meet, QString("Vår"));
        QCOMPARE(meets(f), QStringList({"Resultatliste", "Vår"}));
        QVERIFY(f.dialogs.texts().join('\n').contains("Stevnenavnet kan ikke inneholde"));
    }
};

QTEST_MAIN(TstNewMeetInfo)
#include "tst_new_meet_info.moc"
