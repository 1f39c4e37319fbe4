#include "ui/common/modal_helper.h"
#include "ui/main_window/add_athlete_dialog.h"
#include "ui/main_window/main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// The main window without the mouse: mnemonics on its buttons, Enter and Esc in
// its panels, and the add-athlete dialog that starts at the first name.
namespace {

void tast(MainWindowFixture &f, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QApplication::setActiveWindow(f.window.get());
    QWidget *fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : f.window.get(), k, mod);
}

} // namespace

class TstMainWindowKeys : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Alt+N opens the new-meet panel, also from a search field (which keeps its
    // text); Esc closes it again.
    void altNOpensTheNewMeetPanelAndEscClosesIt() {
        MainWindowFixture f;
        f.open();
        auto *panel = f.control<QWidget>("Panel_Nytt_stemne");
        auto *sok = f.control<QLineEdit>("Edit_Sok_Fornavn");
        sok->setFocus();
        tast(f, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(panel->isVisible()); // a mnemonic presses its button after a moment
        QCOMPARE(sok->text(), QString());
        f.control<QRadioButton>("RadioButton_Skriv_inn_stemne")->setFocus();
        tast(f, Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
    }

    // Enter in the new-folder panel presses OK: the folder is made.
    void enterMakesTheNewFolder() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        f.openOn("Vår");
        tast(f, Qt::Key_M, Qt::AltModifier);
        auto *namn = f.control<QLineEdit>("Edit_Ny_Startmappe");
        QTRY_VERIFY(namn->isVisible());
        QTest::keyClicks(namn, "Kule G-13");
        f.control<QRadioButton>("RadioButton_Lengde_Kast")->click();
        auto *ovelse = f.control<QComboBox>("ComboBox_Horisontale_hopp");
        ovelse->setCurrentIndex(ovelse->findText("Kule"));
        namn->setFocus();
        tast(f, Qt::Key_Return);
        QVERIFY(!f.control<QWidget>("Panel_Ny_Startmappe")->isVisible());
        QVERIFY(QFile::exists(f.path("2026/Vår/Kule G-13.txt")));
    }

    // Alt+L opens the add-athlete dialog at "Fornavn:"; Enter saves the athlete.
    void anAthleteTypedWithoutTheMouse() {
        MainWindowFixture f;
        f.makeMeet("Vår", "05.06.2026");
        f.openOn("Vår");
        QWidget *start = nullptr;
        naarVist("Form_LeggTilNyUtover", [&](QWidget *d) {
            start = d->focusWidget();
            QTest::keyClicks(start, "Åse");
            for (const char *felt : {"Edit_Etternavn", "Edit_Faar"})
                QTest::keyClicks(d->findChild<QLineEdit *>(felt),
                                 felt[5] == 'E' ? "Ørnes" : "2013");
            d->findChild<QComboBox *>("ComboBox_Klubb")->setEditText("Bærum IL");
            d->findChild<QRadioButton *>("RadioButton_Jente")->setChecked(true);
            QTest::keyClick(d->findChild<QLineEdit *>("Edit_Faar"), Qt::Key_Return);
        });
        tast(f, Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(start);
        QCOMPARE(start->objectName(), QString("Edit_Fornavn"));
        auto *register_ = f.control<QTreeWidget>("ListView_Deltaktar_arkiv");
        QCOMPARE(register_->topLevelItemCount(), 1);
        QCOMPARE(register_->topLevelItem(0)->text(1), QString("Åse"));
    }
};

QTEST_MAIN(TstMainWindowKeys)
#include "tst_main_window_keys.moc"
