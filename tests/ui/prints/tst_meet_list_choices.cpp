#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/prints/lag_raport_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>

#include "tools/pdf.h"

// The meet's lists as a volunteer makes them from the keyboard: of a day or of the
// whole meet, in drawn order or by start number, saved under names of their own.
namespace {

// Rapport.ini of the meet "Lang" on 5 and 6 June, with a contact person.
const char *rapport = "Lang\r\nÅs\r\n05.06.2026/06.06.2026\r\nÅs IL\r\nKari Moe\r\nJ\r\n"
                      "12345678\r\npost@asil.no\r\nJ\r\nN\r\nN\r\n\r\n\r\nN\r\n";

QByteArray kule(const char *rows) {
    return cp1252("Kule\r\n\r\nStartkorttype=2\r\nNoterevind=0\r\n") + cp1252(rows);
}

// The meet "Lang" with one shot put folder each day, the first day chosen.
struct TwoDays : MainWindowFixture {
    TwoDays() {
        QDir().mkpath(path("2026/Lang/05-06"));
        QDir().mkpath(path("2026/Lang/06-06"));
        writeBytes(path("2026/Lang/Rapport.ini"), cp1252(rapport));
        writeBytes(path("2026/Lang/05-06/Kule G14.txt"),
                   kule("8;Hege;Holm;IL Ask;2012;G-14;1;10,50;10,50()9,00();\r\n"));
        writeBytes(path("2026/Lang/06-06/Kule G15.txt"),
                   kule("9;Siv;Dal;IL Ask;2011;G-15;1;11,20;11,20();\r\n"
                        "4;Per;Lie;IL Ask;2011;G-15;2;10,10;10,10();\r\n"));
        openOn("Lang");
        click("ListBox_Dato", "Fredag 05/06");
    }
};

// Saves the document of the print preview as PDF under the name the save dialog
// suggests, and gives that name.
QString saveShownAsPdf(QWidget *preview) {
    QString path;
    naarVist(QStringLiteral("SaveDialog_Lagre"), [&path](QWidget *w) {
        auto *dialog = static_cast<QFileDialog *>(w);
        path = dialog->selectedFiles().value(0);
        static_cast<QDialog *>(dialog)->accept();
    });
    kontroll<QAction>(preview, "Action_LagreSomPdf")->trigger();
    return path;
}

} // namespace

class TstMeetListChoices : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // On a day of a meet of several days the result list is the day's or the whole
    // meet's, and the file offered for it says which.
    void theResultListOfTheDayOrOfTheWholeMeet() {
        TwoDays f;
        QStringList offered;
        QList<int> rows;
        naarVist(QStringLiteral("Form_LagRaport"), [&](QWidget *w) {
            auto *vindauge = static_cast<TForm_LagRaport *>(w);
            vindauge->velLagringsfil = [&](const QString &forslag) {
                offered << QFileInfo(forslag).fileName();
                return QString(); // given up: nothing written
            };
            auto *dagen = kontroll<QRadioButton>(w, "RadioButton_Dagen");
            auto *heile = kontroll<QRadioButton>(w, "RadioButton_Heile_stevnet");
            QVERIFY(dagen->isVisible() && dagen->isChecked());
            QCOMPARE(dagen->text(), QString("Dagen 05.06.2026"));
            rows << vindauge->StringGrid_Rapport().rowCount() - 1;
            kontroll<QPushButton>(w, "Button_elektronisk_statistikk")->click();
            heile->click();
            rows << vindauge->StringGrid_Rapport().rowCount() - 1;
            kontroll<QPushButton>(w, "Button_elektronisk_statistikk")->click();
        });
        f.control<QPushButton>("Button_Lag_resultatliste")->click();
        QCOMPARE(rows, QList<int>({1, 3}));
        QCOMPARE(offered, QStringList({"Lang 05-06.csv", "Lang.csv"}));
    }

    // The start list of a day in the drawn order of its folder, saved under a name
    // with the day; the preview's tool buttons are reached by Tab, and the PDF button
    // says its key.
    void theStartListInDrawnOrderFromTheKeyboard() {
        TwoDays f;
        f.click("ListBox_Dato", QString::fromUtf8("Lørdag 06/06"));
        QString pdf;
        QStringList reached;
        naarVist(QStringLiteral("Form_Skriv_ut_startliste"), [&](QWidget *w) {
            kontroll<QCheckBox>(w, "CheckBox_Trekt_rekkefolge")->setChecked(true);
            naarVist(QStringLiteral("Forhandsvisning"), [&](QWidget *p) {
                for (int i = 0; i < 30; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    auto *b = qobject_cast<QToolButton *>(QApplication::focusWidget());
                    if (b && b->defaultAction())
                        reached << b->defaultAction()->objectName();
                }
                QVERIFY(kontroll<QAction>(p, "Action_LagreSomPdf")->text().contains("Ctrl+S"));
                pdf = saveShownAsPdf(p);
            });
            kontroll<QPushButton>(w, "Skriv_ut")->click();
        });
        f.control<QPushButton>("Button_Skriv_ut_startliste")->click();
        QVERIFY2(reached.contains("Action_LagreSomPdf"), qPrintable(reached.join(u',')));
        QCOMPARE(QFileInfo(pdf).fileName(), QString("Lang startliste 06-06.pdf"));
        const QString text = pdfText(pdf);
        QVERIFY2(text.indexOf("Siv Dal") >= 0 && text.indexOf("Siv Dal") < text.indexOf("Per Lie"),
                 qPrintable(text));
    }

    // The save dialog shows its dates the Norwegian way, and every column whole.
    void theSaveDialogSpeaksNorwegian() {
        TwoDays f;
        QDir().mkpath(f.path("2026/Resultatliste"));
        writeBytes(f.path("2026/Resultatliste/Lang 05-06.csv"), "x");
        QString dato;
        QStringList cut;
        naarVist(QStringLiteral("Form_LagRaport"), [&](QWidget *w) {
            naarVist(QStringLiteral("SaveDialog_Lagre"), [&](QWidget *d) {
                auto *files = kontroll<QTreeView>(d, "treeView");
                QTRY_VERIFY(files->model()->rowCount(files->rootIndex()) > 0);
                const QModelIndex first = files->model()->index(0, 0, files->rootIndex());
                dato = first.siblingAtColumn(3).data().toString();
                for (int c = 0; c < 4; ++c)
                    if (!files->header()->isSectionHidden(c) &&
                        files->columnWidth(c) <
                            static_cast<QAbstractItemView *>(files)->sizeHintForColumn(c))
                        cut << files->model()->headerData(c, Qt::Horizontal).toString();
                static_cast<QDialog *>(d)->reject();
            });
            kontroll<QPushButton>(w, "Button_elektronisk_statistikk")->click();
        });
        f.control<QPushButton>("Button_Lag_resultatliste")->click();
        QVERIFY2(
            QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$").match(dato).hasMatch(),
            qPrintable(dato));
        QCOMPARE(cut, QStringList());
    }

    // Tab and Space on the way through "Lag resultatliste" leave the e-mail as it was,
    // in the window and in Rapport.ini; no button text touches its edge.
    void aKeyOnTheWayLeavesTheContactAlone() {
        TwoDays f;
        QStringList tight;
        naarVist(QStringLiteral("Form_LagRaport"), [&](QWidget *w) {
            for (QPushButton *b : w->findChildren<QPushButton *>())
                if (b->isVisible() &&
                    b->width() - b->fontMetrics().horizontalAdvance(b->text()) < 24)
                    tight << b->text();
            auto *telefon = kontroll<QLineEdit>(w, "Edit_Telefon");
            telefon->setFocus();
            QTRY_VERIFY(telefon->hasFocus());
            QTest::keyClick(telefon, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit_Epost"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(kontroll<QLineEdit>(w, "Edit_Epost")->text().trimmed(),
                     QString("post@asil.no"));
            kontroll<QPushButton>(w, "Button_Lukk")->click();
        });
        f.control<QPushButton>("Button_Lag_resultatliste")->click();
        QCOMPARE(tight, QStringList());
        QVERIFY(readBytes(f.path("2026/Lang/Rapport.ini")).contains("\r\npost@asil.no\r\n"));
    }

    // F1 opens the help of the main window.
    void f1OpensTheHelp() {
        TwoDays f;
        bool shown = false;
        naarVist(QStringLiteral("Form_Hjelp_Krimfeld"), [&](QWidget *) { shown = true; });
        QTest::keyClick(f.control<QWidget>("ListBox_startmapper"), Qt::Key_F1);
        QVERIFY(shown);
    }
};

QTEST_MAIN(TstMeetListChoices)
#include "tst_meet_list_choices.moc"
