/*
 * Exercises the main window's athlete dialogs: adding, editing and importing athletes against a
 * register file, the value-choice and text dialogs, the start-number dialog, splitting a folder,
 * and the source filter on list drops. Most tests build a Meet, queue a whenModal callback that
 * fills in the dialog, then call the blocking entry point (leggTil, rediger or exec) and compare
 * the bytes written to disk. The callback must be queued before that call, because its zero-time
 * timer only fires inside the dialog's own event loop. ScriptedDialogs records the message boxes,
 * so texts() shows which warnings appeared.
 */
#include "tools/fakes.h"
#include "tools/files.h"
#include "ui/main_window/add_athlete_dialog.h"
#include "ui/main_window/list_drops.h"
#include "ui/main_window/split_dialog.h"
#include "ui/main_window/start_number_dialog.h"
#include "ui/main_window/text_dialog.h"
#include "ui/main_window/value_choice_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A register file in cp1252: the fixed header line followed by the given rows, each of which must
// already end in CRLF.
QByteArray registerBytes(const char *athletes) {
    return cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n") + cp1252(athletes);
}

// A program directory with a meet "Haust" of 2026 whose register is in use.
struct Meet {
    QTemporaryDir progkat;
    // Built from progkat, which is why progkat is declared above it: members are initialised in
    // declaration order.
    QString registerFile = progkat.filePath("2026/Haust/utoverliste.csv");
    AthleteRegister reg;
    ScriptedDialogs dialogs;
    FixedClock clock{QDate(2026, 9, 1)};
    // Takes reg, registerFile and dialogs, so all three must stay declared above it.
    RegisterWork work{reg, registerFile, dialogs};

    explicit Meet(const char *athletes) {
        QDir(progkat.path()).mkpath("2026/Haust");
        writeBytes(registerFile, registerBytes(athletes));
        // The file is written first, so reg holds the given rows; an empty string gives a register
        // with only the header.
        reg = loadRegister(registerFile).value;
    }
};

void type(QWidget *dialog, const char *field, const QString &text) {
    auto *edit = child<QLineEdit>(dialog, field);
    // Clearing first makes the typed text replace the field's value instead of adding to it.
    edit->clear();
    QTest::keyClicks(edit, text);
    // Leaves the field (Enter would save; the offscreen platform sends no focus-out).
    Q_EMIT edit->editingFinished();
}

} // namespace

class TstAthleteDialogs : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typingOneAthlete() {
        // With 3 and 12 taken, the dialog is expected to propose 13, one above the highest number.
        Meet m("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n");
        TForm_LeggTilNyUtover form(m.clock, m.dialogs);
        QList<TUtovernode> added;
        whenModal([&](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Legg til nye utøvere"));
            QVERIFY(child<QRadioButton>(d, "RadioButton_Skriv_inn")->isChecked());
            QCOMPARE(child<QLineEdit>(d, "Edit_Startnummer")->text(), QString("13"));
            auto *clubs = child<QComboBox>(d, "ComboBox_Klubb");
            QCOMPARE(clubs->count(), 2);
            auto *save = child<QPushButton>(d, "Button_Lagre");
            QVERIFY(!save->isEnabled());
            type(d, "Edit_Fornavn", "Per");
            type(d, "Edit_Etternavn", "Dal");
            clubs->setEditText("IL C");
            // A two-digit year is widened by the dialog: "05" becomes 2005.
            type(d, "Edit_Faar", "05");
            QCOMPARE(child<QLineEdit>(d, "Edit_Faar")->text(), QString("2005"));
            // Names, club and year are filled in, but Save stays disabled until a sex is chosen.
            QVERIFY(!save->isEnabled());
            child<QRadioButton>(d, "RadioButton_Gutt")->click();
            QVERIFY(save->isEnabled());
            // 12 is taken, so a message box appears, the field is emptied and Save is disabled
            // again.
            type(d, "Edit_Startnummer", "12");
            QCOMPARE(m.dialogs.texts(), QStringList{"Nummer 12 er opptatt."});
            QCOMPARE(child<QLineEdit>(d, "Edit_Startnummer")->text(), QString());
            QVERIFY(!save->isEnabled());
            auto *number = child<QLineEdit>(d, "Edit_Startnummer");
            number->setText("7");
            number->setFocus();
            QTRY_VERIFY(number->hasFocus());
            QTest::mouseClick(save, Qt::LeftButton); // leaving the field saves, then closes
        });
        // leggTil returns true once the athlete is saved, and the callback receives the new
        // athlete.
        QVERIFY(form.leggTil(m.work, m.progkat.path(), [&](const TUtovernode &a) { added << a; }));
        // The new athlete with number 7 is written between 3 and 12, so the file stays in
        // start-number order.
        QCOMPARE(readBytes(m.registerFile),
                 registerBytes("3;Ola;Lie;IL A;2012;G\r\n7;Per;Dal;IL C;2005;G\r\n"
                               "12;Kari;Berg;IL B;2011;J\r\n"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0].Stnr, QString("7"));
        QCOMPARE(m.dialogs.texts(), QStringList{"Nummer 12 er opptatt."});
        QCOMPARE(m.reg.StringGrid_Deltaktar_arkiv.rowCount(), 4);
    }

    void birthYearOutsideAHundredYearsIsCleared() {
        Meet m("");
        TForm_LeggTilNyUtover form(m.clock, m.dialogs);
        whenModal([&](QWidget *d) {
            // 1899 is 127 years before the clock's 2026, so the field is cleared.
            type(d, "Edit_Faar", "1899");
            QCOMPARE(child<QLineEdit>(d, "Edit_Faar")->text(), QString());
            // "30" becomes 1930, which is within a hundred years of 2026.
            type(d, "Edit_Faar", "30");
            QCOMPARE(child<QLineEdit>(d, "Edit_Faar")->text(), QString("1930"));
            child<QPushButton>(d, "Button_Avbryt")->click();
        });
        // Cancelling makes leggTil return false and leaves the file as it was.
        QVERIFY(!form.leggTil(m.work, m.progkat.path(), {}));
        QCOMPARE(readBytes(m.registerFile), registerBytes(""));
    }

    void editingOneAthlete() {
        Meet m("3;Ola;Lie;IL A;2012;G\r\n12;Kari;Berg;IL B;2011;J\r\n");
        TForm_LeggTilNyUtover form(m.clock, m.dialogs);
        whenModal([&](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Rediger utøver"));
            QVERIFY(!child<QRadioButton>(d, "RadioButton_Eksporter")->isVisible());
            QCOMPARE(child<QLineEdit>(d, "Edit_Fornavn")->text(), QString("Kari"));
            QCOMPARE(child<QComboBox>(d, "ComboBox_Klubb")->currentText(), QString("IL B"));
            QVERIFY(child<QRadioButton>(d, "RadioButton_Jente")->isChecked());
            type(d, "Edit_Startnummer", "12"); // its own number is not taken
            QVERIFY(m.dialogs.shown.isEmpty());
            // 3 belongs to the other athlete, so this number is refused with a message box.
            type(d, "Edit_Startnummer", "3");
            QCOMPARE(m.dialogs.texts(), QStringList{"Nummer 3 er opptatt."});
            type(d, "Edit_Startnummer", "1");
            type(d, "Edit_Etternavn", "Bergum");
            child<QPushButton>(d, "Button_Lagre")->click();
        });
        // The 2 picks the athlete with start number 12, the second row of the file.
        QVERIFY(form.rediger(m.work, 2));
        // With number 1 the edited athlete moves ahead of number 3 at the top of the file.
        QCOMPARE(readBytes(m.registerFile),
                 registerBytes("1;Kari;Bergum;IL B;2011;J\r\n3;Ola;Lie;IL A;2012;G\r\n"));
    }

    // The 2025 register holds the athlete already in use plus one more. Only the new one is added,
    // under the next free number 4, not her old 2. The second round finds both already present, so
    // the file is unchanged.
    void importingFromAnotherMeetTwiceAddsNobodyTheSecondTime() {
        Meet m("3;Ola;Lie;IL A;2012;G\r\n");
        QDir(m.progkat.path()).mkpath("2025/Vår");
        writeBytes(m.progkat.filePath("2025/Vår/utoverliste.csv"),
                   registerBytes("1;Ola;Lie;IL A;2012;G\r\n2;Siv;Dal;IL B;2013;J\r\n"));
        const QByteArray once = registerBytes("3;Ola;Lie;IL A;2012;G\r\n4;Siv;Dal;IL B;2013;J\r\n");
        TForm_LeggTilNyUtover form(m.clock, m.dialogs);
        for (int round = 0; round < 2; ++round) {
            whenModal([&](QWidget *d) {
                child<QRadioButton>(d, "RadioButton_Importer_stevne")->click();
                auto *finish = child<QPushButton>(d, "Button_Fullfor");
                QVERIFY(finish->isVisible());
                QVERIFY(!child<QPushButton>(d, "Button_Lagre")->isVisible());
                QCOMPARE(child<QComboBox>(d, "ComboBox_Velg_aar")->currentText(), QString("2026"));
                QCOMPARE(child<QComboBox>(d, "ComboBox_Stevne")->currentText(), QString("Haust"));
                QVERIFY(!finish->isEnabled()); // the register in use
                child<QComboBox>(d, "ComboBox_Velg_aar")->setCurrentText("2025");
                QCOMPARE(child<QComboBox>(d, "ComboBox_Stevne")->currentText(), QString("Vår"));
                QVERIFY(finish->isEnabled());
                finish->click();
            });
            // The result is not checked, because the second round adds nobody.
            form.leggTil(m.work, m.progkat.path(), {});
            QCOMPARE(readBytes(m.registerFile), once);
        }
        QCOMPARE(m.reg.Siste_startnr, 4);
        // Neither round showed a message box.
        QVERIFY(m.dialogs.shown.isEmpty());
    }

    // The database is the utoverliste.csv in the program directory. Export is not possible while
    // it is missing. Once it exists, export appends the meet's athlete under the database's next
    // number, 2. Import then adds the database's other athlete to the register under 4, after the
    // 3 already there.
    void databaseExportAndImport() {
        Meet m("3;Ola;Lie;IL B;2012;G\r\n");
        const QString database = m.progkat.filePath("utoverliste.csv");
        TForm_LeggTilNyUtover form(m.clock, m.dialogs);
        whenModal([&](QWidget *d) {
            child<QRadioButton>(d, "RadioButton_Eksporter")->click();
            QVERIFY(!child<QPushButton>(d, "Button_Fullfor")->isEnabled()); // no database yet
            child<QPushButton>(d, "Button_Avbryt")->click();
        });
        form.leggTil(m.work, m.progkat.path(), {});
        writeBytes(database, registerBytes("1;Siv;Dal;IL A;2013;J\r\n"));
        whenModal([&](QWidget *d) {
            child<QRadioButton>(d, "RadioButton_Eksporter")->click();
            child<QPushButton>(d, "Button_Fullfor")->click();
        });
        QVERIFY(form.leggTil(m.work, m.progkat.path(), {}));
        QCOMPARE(readBytes(database),
                 registerBytes("1;Siv;Dal;IL A;2013;J\r\n2;Ola;Lie;IL B;2012;G\r\n"));
        whenModal([&](QWidget *d) {
            child<QRadioButton>(d, "RadioButton_Importer_database")->click();
            child<QPushButton>(d, "Button_Fullfor")->click();
        });
        QVERIFY(form.leggTil(m.work, m.progkat.path(), {}));
        QCOMPARE(readBytes(m.registerFile),
                 registerBytes("3;Ola;Lie;IL B;2012;G\r\n4;Siv;Dal;IL A;2013;J\r\n"));
    }

    void classDialogOffersTheChoicesAndTakesTypedText() {
        TDeltakar kari;
        kari.Fornamn = "Kari";
        kari.Etternamn = "Berg";
        whenModal([](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Endre klasse på utøver"));
            QCOMPARE(child<QLabel>(d, "Label_Sporsmal")->text(),
                     QString("Ender klasse på \"Kari Berg\"?"));
            auto *box = child<QComboBox>(d, "ComboBox_Verdi");
            QCOMPARE(box->count(), 3);
            QCOMPARE(box->currentText(), QString("J-14"));
            box->setEditText("Gjest");
            child<QPushButton>(d, "Button_OK")->click();
        });
        // klasseVelgar returns a chooser that takes the athlete, the choices and the current
        // value. The combo box is editable, so text outside the choices, such as "Gjest", is
        // returned as typed.
        QCOMPARE(klasseVelgar(nullptr)(kari, {"J-13", "J-14", "J-15"}, "J-14"),
                 std::optional<QString>("Gjest"));
        whenModal([](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Endre hekkehøyde på utøver"));
            QCOMPARE(child<QLabel>(d, "Label_Sporsmal")->text(),
                     QString("Ender hekkehøyde på \"Kari Berg\"?"));
            child<QPushButton>(d, "Button_Avbryt")->click();
        });
        // Avbryt yields nullopt rather than the current value.
        QCOMPARE(hekkehoydeVelgar(nullptr)(kari, {"68,0cm"}, "68,0cm"), std::nullopt);
    }

    void textDialogs() {
        whenModal([](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Endre mappenavn"));
            auto *edit = child<QLineEdit>(d, "Edit_Tekst");
            QCOMPARE(edit->text(), QString("Kule G13"));
            auto *ok = child<QPushButton>(d, "Button_OK");
            edit->clear();
            // OK is disabled while the folder name is empty.
            QVERIFY(!ok->isEnabled());
            QTest::keyClicks(edit, "Kule G14");
            ok->click();
        });
        QCOMPARE(skrivMappenavn(nullptr, "Kule G13"), std::optional<QString>("Kule G14"));
        whenModal([](QWidget *d) {
            QCOMPARE(d->windowTitle(), QString("Kommentar"));
            QCOMPARE(child<QLabel>(d, "Label_Tekst")->text(),
                     QString("Legg inn kommenter til øvelsen:"));
            child<QLineEdit>(d, "Edit_Tekst")->clear();
            child<QPushButton>(d, "Button_OK")->click();
        });
        // The comment dialog accepts an empty text and returns "" rather than nullopt, so clearing
        // the comment is told apart from cancelling.
        QCOMPARE(skrivKommentar(nullptr, "Gammal"), std::optional<QString>(""));
    }

    void startNumberDialogStaysOpenWhileTheNumberIsTaken() {
        ScriptedDialogs dialogs;
        QStringList tried;
        // The dialog gets the athlete's fields and a check that is called with each number tried.
        // A failed check's text is shown through dialogs.
        TForm_Endre_startnummer form(
            {"3", "Ola", "Lie", "IL A", "2012", "G"},
            [&](const QString &number) {
                tried << number;
                return number == "12" ? Status::failure("Nummer 12 er opptatt.")
                                      : Status::success();
            },
            dialogs);
        QCOMPARE(form.windowTitle(), QString("Endere startnummer"));
        QVERIFY(child<QLineEdit>(&form, "Edit_Fornavn")->isReadOnly());
        QVERIFY(child<QRadioButton>(&form, "RadioButton_Gutt")->isChecked());
        whenModal([&](QWidget *d) {
            type(d, "Edit_Startnummer", "12");
            child<QPushButton>(d, "Button_Lagre")->click();
            // The check refused 12, so the dialog is still open and the number can be changed.
            QVERIFY(d->isVisible());
            type(d, "Edit_Startnummer", "14");
            child<QPushButton>(d, "Button_Lagre")->click();
        });
        // exec is called directly here, so the whenModal queued above runs inside its event loop.
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QCOMPARE(tried, QStringList({"12", "14"}));
        QCOMPARE(dialogs.texts(), QStringList{"Nummer 12 er opptatt."});
    }

    void splittingTenIntoFourThreeAndThree() {
        QTemporaryDir dir;
        const QString path = dir.filePath("60 meter G.txt");
        QByteArray bytes = cp1252("60 meter\r\n\r\nStartkorttype=3\r\n"
                                  "Heatoppsett=0;AntalBanar=8;Finaleuttak=0\r\n");
        // Each row holds the start number, first name F<n>, last name, club, year, class and four
        // empty fields.
        for (int n = 1; n <= 10; ++n)
            bytes += QStringLiteral("%1;F%1;E;IL;2013;G-13;;;;\r\n").arg(n).toLatin1();
        writeBytes(path, bytes);
        Folder folder;
        QVERIFY(Opne_mappe(folder, path).ok());
        ScriptedDialogs dialogs;
        TForm_Splitt_mappe form(folder, "60 meter G", dir.path(), path, dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QString("Krimfeld - Splitt mappe - 60 meter G"));
        auto *left = child<TAthleteListView>(&form, "ListView");
        auto *right = child<TAthleteListView>(&form, "ListView1");
        auto *save = child<QPushButton>(&form, "Button_Lagre");
        QCOMPARE(left->topLevelItemCount(), 10);
        QVERIFY(!right->isEnabled());
        QVERIFY(!save->isEnabled());

        auto makeFolder = [&](const QString &name) {
            child<QPushButton>(&form, "Button_Opprett")->click();
            QTest::keyClicks(child<QLineEdit>(&form, "Edit_Mappenavn"), name);
            child<QPushButton>(&form, "Button_Mappenavn_OK")->click();
        };
        makeFolder("60 meter G");
        // The folder's own name is refused with a message box.
        QCOMPARE(dialogs.texts(), QStringList{"Mappa \"60 meter G\" eksisterer alt!"});
        makeFolder("Heat 2");
        QVERIFY(right->isEnabled());
        // Rows 0–4 are athletes 1–5, which move to Heat 2.
        left->selectRows({0, 1, 2, 3, 4});
        QVERIFY(dropAthletes(right, "ListView", -1));
        QCOMPARE(right->topLevelItemCount(), 5);
        right->selectRows({4});
        // Row 0 gives the drop position, so athlete 5 returns to the top of the left list.
        QVERIFY(dropAthletes(left, "ListView1", 0)); // 5 goes back, to the top
        QCOMPARE(left->topLevelItem(0)->text(0), QString("5"));
        makeFolder("Heat 3");
        // After a new folder is made, the right list shows that new, empty folder.
        QCOMPARE(right->topLevelItemCount(), 0);
        // The left list now reads 5, 6, 7, 8, 9, 10, so rows 1–3 are athletes 6, 7 and 8.
        left->selectRows({1, 2, 3});
        QVERIFY(dropAthletes(right, "ListView", -1));
        QVERIFY(save->isEnabled());
        save->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));

        // Every byte before the first athlete row: the four header lines shared by all three
        // files.
        const QByteArray header = bytes.left(bytes.indexOf("1;F1"));
        QCOMPARE(readBytes(dir.filePath("Heat 2.txt")),
                 header + "1;F1;E;IL;2013;G-13;;;;\r\n2;F2;E;IL;2013;G-13;;;;\r\n"
                          "3;F3;E;IL;2013;G-13;;;;\r\n4;F4;E;IL;2013;G-13;;;;\r\n");
        QCOMPARE(readBytes(dir.filePath("Heat 3.txt")),
                 header + "6;F6;E;IL;2013;G-13;;;;\r\n7;F7;E;IL;2013;G-13;;;;\r\n"
                          "8;F8;E;IL;2013;G-13;;;;\r\n");
        QCOMPARE(readBytes(path), header + "5;F5;E;IL;2013;G-13;;;;\r\n"
                                           "9;F9;E;IL;2013;G-13;;;;\r\n"
                                           "10;F10;E;IL;2013;G-13;;;;\r\n");
    }

    void aDropFromAnUnknownListIsRefused() {
        TAthleteListView list("ListView");
        // Only drops from ListView1 are accepted.
        list.setAcceptedSources({"ListView1"});
        QSignalSpy dropped(&list, &TAthleteListView::athletesDropped);
        list.show();
        // An unlisted source is refused at drag-enter, so the drop is never sent and no signal is
        // emitted.
        QVERIFY(!dropAthletes(&list, "Annan", -1));
        QVERIFY(dropAthletes(&list, "ListView1", -1));
        QCOMPARE(dropped.size(), 1);
        // The second argument of athletesDropped is the target row, -1 for a drop below the last
        // row.
        QCOMPARE(dropped[0][1].toInt(), -1);
    }
};

QTEST_MAIN(TstAthleteDialogs)
#include "tst_athlete_dialogs.moc"
