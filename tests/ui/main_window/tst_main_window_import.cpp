/*
 * Drives the new-meet import of the main window from start to finish. Each test builds an entry
 * file (an XML fixture, CSV bytes, or an xlsx made with lagXlsx) and queues a naarVist handler for
 * every dialog the import will show. It then clicks Button_Sok_i_Xml once and reads back what was
 * written under the meet folder. The handlers must be queued before that click, because the
 * dialogs come up during it. MainWindowFixture supplies the window, the paths and the control
 * lookup, and records message boxes in dialogs.shown. A successful import must leave dialogs.shown
 * empty; a failing one must end with the expected text.
 */
#include "tools/spreadsheet.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// Meets and athletes imported from entry files through the main window, with the
// file dialog, the check dialogs and the unknown-event question answered as a user
// would; the meet is then read back from disk.
namespace {

// Answers the file dialog named by dialog with path. It types the path into the focused line edit
// when there is one, falls back to selectFile otherwise, and then accepts.
void velFil(const QString &dialog, const QString &path) {
    naarVist(dialog, [path](QWidget *w) {
        // QVERIFY inside the lambda returns only from the lambda, so a wrong widget type ends the
        // handler without accepting the dialog.
        auto *files = qobject_cast<QFileDialog *>(w);
        QVERIFY(files);
        // The open dialog has the focus in its name field, where a user types the path.
        if (auto *name = qobject_cast<QLineEdit *>(files->focusWidget()))
            name->setText(path);
        else
            files->selectFile(path);
        static_cast<QDialog *>(files)->accept();
    });
}

// The meet information is confirmed as shown.
void stadfestInfo() {
    // The close button must read "Fullfør" here; when an existing meet's information is edited,
    // the same form shows "Lukk".
    naarVist(QStringLiteral("Form_Info_Nytt_stemne"), [](QWidget *w) {
        auto *close = w->findChild<QPushButton *>(QStringLiteral("Button_Lukk"));
        QCOMPARE(close->text(), QStringLiteral("Fullfør"));
        close->click();
    });
}

// Answers the unknown-event question. The question text goes to *asked, so the caller's string
// must live until the dialog has run. OK must stay disabled until both a group and an event are
// chosen, and Escape must not close the dialog.
void svarUkjendt(const char *group, const QString &event, QString *asked) {
    naarVist(QStringLiteral("Form_ukjendt_ovelse"), [=](QWidget *w) {
        *asked = kontroll<QLabel>(w, "Label_Ukjendt")->text();
        auto *ok = kontroll<QPushButton>(w, "Button_OK_Ukjendt");
        QVERIFY(!ok->isEnabled());
        kontroll<QRadioButton>(w, group)->click();
        auto *list = kontroll<QListWidget>(w, "ListBox_Ovelse");
        // Picking the group alone is not enough to enable OK.
        QVERIFY(!ok->isEnabled());
        QTest::keyClick(w, Qt::Key_Escape); // must be answered
        QVERIFY(w->isVisible());
        // findItems returns an empty list when no item matches exactly. value(0) then gives null,
        // setCurrentItem clears the selection, and the next check fails.
        list->setCurrentItem(list->findItems(event, Qt::MatchExactly).value(0));
        QVERIFY(ok->isEnabled());
        ok->click();
    });
}

// Fills in "Sjekk Format": the meet's name and place, the date when typed.
void sjekkFormat(const QString &name, const QString &date, QString *raw,
                 std::function<void(QWidget *)> more = {}) {
    // more runs first, so it sees the values the form took from the file before anything is typed.
    // A date is typed only for files without a date column. OK stays off until both the name and
    // the place "Bø" are typed, and Return in the name field, not a click on OK, accepts the form.
    naarVist(QStringLiteral("Form_Sjekk_Format"), [=](QWidget *w) {
        *raw = kontroll<QLabel>(w, "Label_Linje")->text();
        auto *ok = kontroll<QPushButton>(w, "Button_OK_Format");
        if (more)
            more(w);
        if (!date.isEmpty())
            kontroll<QLineEdit>(w, "Edit_Format_Stevnedato")->setText(date);
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(kontroll<QLineEdit>(w, "Edit_Format_Stevnenavn"), name);
        QTest::keyClicks(kontroll<QLineEdit>(w, "Edit_Format_Stevnested"), QStringLiteral("Bø"));
        QVERIFY(ok->isEnabled());
        QTest::keyClick(kontroll<QLineEdit>(w, "Edit_Format_Stevnenavn"), Qt::Key_Return);
    });
}

// Switches the new-meet panel to import and checks its defaults: running numbering is selected,
// the typed-name field is hidden and the search button is enabled.
void openImport(MainWindowFixture &f) {
    f.control<QPushButton>("Button_Nytt_Stemne")->click();
    auto *importing = f.control<QRadioButton>("RadioButton_Improter_XML");
    QVERIFY(importing->isEnabled());
    importing->click();
    QVERIFY(f.control<QRadioButton>("RadioButton_Fortlopende")->isChecked());
    QVERIFY(!f.control<QLineEdit>("Edit_Nytt_stemne")->isVisible());
    QVERIFY(f.control<QPushButton>("Button_Sok_i_Xml")->isEnabled());
}

// Collects the folder list's texts in display order, for comparison with a whole expected list.
QStringList folderNames(const MainWindowFixture &f) {
    QStringList names;
    auto *list = f.control<QListWidget>("ListBox_startmapper");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class TstMainWindowImport : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void importsXmlWithUnknownEventAndSeries();
    void importsCommaSeparated_data();
    void importsCommaSeparated();
    void importsSpreadsheetOfTwoDays();
    void addsAthletesFromSpreadsheet();
    void progressCancelsLongFile();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
};

// The number series is handed out in order: the three athletes in normal.xml get 3, 4 and 5, the
// first three values of "3,4,5,1,2".
void TstMainWindowImport::importsXmlWithUnknownEventAndSeries() {
    MainWindowFixture f;
    f.open();
    openImport(f);
    auto *search = f.control<QPushButton>("Button_Sok_i_Xml");
    f.control<QRadioButton>("RadioButton_Nummerserie")->click();
    // Choosing a number series disables the search until a series is typed.
    QVERIFY(!search->isEnabled());
    QTest::keyClicks(f.control<QLineEdit>("Edit_Startnummerserie"), "3,4,5,1,2");
    QVERIFY(search->isEnabled());
    QString asked;
    velFil("OpenDialog_Pamelding", fixture("import/normal.xml"));
    // "Kappgang 3000 meter" is answered as the running event "3000 meter", so that folder file
    // starts with 3000 meter instead of the name in the file.
    svarUkjendt("RadioButton_Ukjendt_Lop", "3000 meter", &asked);
    stadfestInfo();
    // One click runs the queued handlers for the file dialog, the unknown-event question and the
    // information form.
    search->click();
    // asked is checked only after the click, because the question handler fills it.
    QCOMPARE(asked, QStringLiteral("\"Kappgang 3000 meter\" er ein ukjendt øvelse!!"));
    // If any message box appeared, the failure prints all their texts joined by '|'.
    QVERIFY2(f.dialogs.shown.isEmpty(), qPrintable(f.dialogs.texts().join(u'|')));
    QCOMPARE(f.control<QComboBox>("ComboBox_Stemner")->currentText(), QStringLiteral("Vårstevnet"));
    QCOMPARE(f.window->state().meet, QStringLiteral("Vårstevnet"));
    QCOMPARE(folderNames(f),
             (QStringList{"60 meter G14", "60 meter J15", "Høyde G14", "Kappgang 3000 meter G14",
                          "Kappgang 3000 meter J15", "Lengde J15"}));
    // The meet folder sits under the year of its date, 2026.
    const QString meet = f.path("2026/Vårstevnet");
    QCOMPARE(readBytes(meet + "/utoverliste.csv"),
             cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n3;Kari;Dal;Aske IF;2011;J\r\n"
                    "4;Ola;Berg;Tind IL;2012;G\r\n5;Siri;Sand;Tind IL;2011;J\r\n"));
    QVERIFY(readBytes(meet + "/Kappgang 3000 meter G14.txt")
                .startsWith(cp1252("3000 meter\r\n\r\nStartkorttype=3\r\n")));
    QVERIFY(
        readBytes(meet + "/Rapport.ini").startsWith(cp1252("Vårstevnet\r\nKrimfeld stadion\r\n")));
    // After the import the meet list is shown with the new meet chosen.
    QVERIFY(f.control<QComboBox>("ComboBox_Stemner")->isVisible());
}

// Two encodings of the same two entries. Both rows must produce identical meet files, so the
// quoted "Dal; Berg" and the doubled quotes around Ørn in the first row must come out as Dal Berg
// and IL Ørn. raw is the first data line exactly as the format form shows it.
void TstMainWindowImport::importsCommaSeparated_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("date"); // typed when the file has no date column
    QTest::addColumn<QString>("raw");
    QTest::newRow("semicolons and quotes")
        << cp1252("Fornavn;Etternavn;Fødselsdato;Kjønn;Klubb;Øvelse;Klasse\r\n"
                  "Kari;\"Dal; Berg\";01.05.2011;K;\"IL \"\"Ørn\"\"\";60 meter;Jenter 15\r\n"
                  "Pål;Ås;2012;M;Lyn;Kule;Gutter 14\r\n")
        << "14.06.2026"
        << QString::fromUtf8(
               "Kari;\"Dal; Berg\";01.05.2011;K;\"IL \"\"Ørn\"\"\";60 meter;Jenter 15");
    // UTF-8 bytes with LF endings and a Dato column, so no date is typed (the date column is
    // empty).
    QTest::newRow("commas with a date column")
        << QByteArray("Fornavn,Etternavn,F\xC3\xB8"
                      "dselsdato,Kj\xC3\xB8nn,Klubb,\xC3\x98velse,Klasse,Dato\n"
                      "Kari,Dal Berg,01.05.2011,K,IL \xC3\x98rn,60 meter,Jenter 15,14.06.2026\n"
                      "P\xC3\xA5l,\xC3\x85s,2012,M,Lyn,Kule,Gutter 14,14.06.2026\n")
        << ""
        << QString::fromUtf8("Kari,Dal Berg,01.05.2011,K,IL Ørn,60 meter,Jenter 15,14.06.2026");
}

// Running numbering starts at 1 in file order, and K and M in the file become J and G in the
// athlete list.
void TstMainWindowImport::importsCommaSeparated() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, date);
    MainWindowFixture f;
    f.open();
    const QString file = f.path("pameldingar.csv");
    writeBytes(file, bytes);
    openImport(f);
    QString raw;
    velFil("OpenDialog_Pamelding", file);
    sjekkFormat("Klubbstemne", date, &raw);
    stadfestInfo();
    f.control<QPushButton>("Button_Sok_i_Xml")->click();
    QVERIFY2(f.dialogs.shown.isEmpty(), qPrintable(f.dialogs.texts().join(u'|')));
    // QTEST compares raw with the current row's "raw" column.
    QTEST(raw, "raw");
    QCOMPARE(f.window->state().meet, QStringLiteral("Klubbstemne"));
    const QString meet = f.path("2026/Klubbstemne");
    // One folder file per event and class pair, next to Rapport.ini and the athlete list.
    QCOMPARE(filesBelow(meet), (QStringList{"60 meter Jenter 15.txt", "Kule Gutter 14.txt",
                                            "Rapport.ini", "utoverliste.csv"}));
    // The birth year comes from the full date: 01.05.2011 gives 2011.
    QCOMPARE(readBytes(meet + "/utoverliste.csv"),
             cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n1;Kari;Dal Berg;IL Ørn;2011;J\r\n"
                    "2;Pål;Ås;Lyn;2012;G\r\n"));
    // The class of a one-day meet is brought up to date from the birth year.
    QCOMPARE(
        readBytes(meet + "/60 meter Jenter 15.txt"),
        cp1252("60 meter\r\n\r\nStartkorttype=3\r\nHeatoppsett=0;Antalbanar=8;Finaleuttak=0\r\n"
               "1;Kari;Dal Berg;IL Ørn;2011;J-15;;;;\r\n"));
    // Rapport.ini begins with the name, the place typed in the form, and the date. The date is the
    // same in both rows whether it was typed or taken from the column.
    QVERIFY(readBytes(meet + "/Rapport.ini").startsWith(cp1252("Klubbstemne\r\nBø\r\n14.06.2026")));
}

// The rows carry two dates, 14.06 and 13.06, so the import makes a two-day meet with one folder
// per day named dd-MM. The trailing space in "Slegge " and the unknown "Tåkeløp" are both
// exercised.
void TstMainWindowImport::importsSpreadsheetOfTwoDays() {
    MainWindowFixture f;
    f.open();
    const QString file = f.path("to_dagar.xlsx");
    lagXlsx(file, QString::fromUtf8("ws.append(['Fornavn','Etternavn','Fødselsdato','Kjønn','Klubb'"
                                    ",'Øvelse','Klasse','Dato'])\n"
                                    "ws.append(['Åse','Ødegård',datetime.date(2011,5,1),'K','"
                                    "Ærfugl IL','Slegge ','Jenter 15',datetime.date(2026,6,14)])\n"
                                    "ws.append(['Pål','Li',2012,'M','Bø IF','Lengde','Gutter "
                                    "14',datetime.date(2026,6,13)])\n"
                                    "ws.append(['Pål','Li',2012,'M','Bø IF','Tåkeløp','Gutter "
                                    "14',datetime.date(2026,6,14)])\n"));
    openImport(f);
    QString raw;
    QString asked;
    velFil("OpenDialog_Pamelding", file);
    // The form finds the date in column 8 and takes the first row's date, 14.06.2026, even though
    // 13.06 is earlier. The event column's sample shows "Slegge" without its trailing space.
    sjekkFormat("Sommarstemne", "", &raw, [](QWidget *w) {
        // The date column was found; the meet date is the first row's and cannot be typed.
        QCOMPARE(kontroll<QSpinBox>(w, "SpinEdit_Dato")->value(), 8);
        QCOMPARE(kontroll<QLineEdit>(w, "Edit_Format_Stevnedato")->text(),
                 QStringLiteral("14.06.2026"));
        QVERIFY(kontroll<QLineEdit>(w, "Edit_Format_Stevnedato")->isReadOnly());
        QCOMPARE(kontroll<QLineEdit>(w, "Edit_Kolonne_Ovelse")->text(), QStringLiteral("Slegge"));
        auto *klubb = kontroll<QSpinBox>(w, "SpinEdit_Klubb");
        // The column spinners count from 1: 0 shows no value, and 5, the fifth column, shows the
        // first row's club.
        klubb->setValue(0);
        QCOMPARE(kontroll<QLineEdit>(w, "Edit_Kolonne_Klubb")->text(), QString());
        klubb->setValue(5);
        QCOMPARE(kontroll<QLineEdit>(w, "Edit_Kolonne_Klubb")->text(), QStringLiteral("Ærfugl IL"));
    });
    svarUkjendt("RadioButton_Ukjendt_Lop", "1500 meter", &asked);
    stadfestInfo();
    f.control<QPushButton>("Button_Sok_i_Xml")->click();
    QVERIFY2(f.dialogs.shown.isEmpty(), qPrintable(f.dialogs.texts().join(u'|')));
    // The shown line joins the cells with commas, keeps the trailing space in "Slegge " and writes
    // the cell dates as dd.MM.yyyy.
    QCOMPARE(raw,
             QStringLiteral("Åse,Ødegård,01.05.2011,K,Ærfugl IL,Slegge ,Jenter 15,14.06.2026"));
    QCOMPARE(asked, QStringLiteral("\"Tåkeløp\" er ein ukjendt øvelse!!"));
    const QString meet = f.path("2026/Sommarstemne");
    // Lengde's only row is dated 13.06, so it lands in 13-06; the other two events land in 14-06.
    QCOMPARE(filesBelow(meet),
             (QStringList{"13-06/Lengde Gutter 14.txt", "14-06/Slegge Jenter 15.txt",
                          "14-06/Tåkeløp Gutter 14.txt", "Rapport.ini", "utoverliste.csv"}));
    // The date line runs from the earliest date to the latest, 13.06.2026/14.06.2026, although the
    // first row is dated 14.06.
    QVERIFY(readBytes(meet + "/Rapport.ini")
                .startsWith(cp1252("Sommarstemne\r\nBø\r\n13.06.2026/14.06.2026\r\n")));
    // In this two-day meet the class is written as "G 14", not in the "J-15" form the one-day
    // import produced.
    QCOMPARE(
        readBytes(meet + "/14-06/Tåkeløp Gutter 14.txt"),
        cp1252("1500 meter\r\n\r\nStartkorttype=3\r\nHeatoppsett=0;Antalbanar=8;Finaleuttak=0\r\n"
               "1;Pål;Li;Bø IF;2012;G 14;;;;\r\n"));
    // Pål gets number 1 and Åse number 2, although Åse's row comes first in the file.
    QCOMPARE(readBytes(meet + "/utoverliste.csv"),
             cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n1;Pål;Li;Bø IF;2012;G\r\n"
                    "2;Åse;Ødegård;Ærfugl IL;2011;J\r\n"));
    QCOMPARE(f.control<QListWidget>("ListBox_Dato")->count(), 2);
}

// Kari Dal already has number 12, so only the two new athletes are added, as 13 and 14. The
// spreadsheet uses a different column order, and a datetime cell or a '01.02.2013' string both
// reduce to a birth year.
void TstMainWindowImport::addsAthletesFromSpreadsheet() {
    MainWindowFixture f;
    f.makeMeet("Stevne", "14.06.2026");
    writeBytes(f.path("2026/Stevne/utoverliste.csv"),
               cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n12;Kari;Dal;Aske;2011;J\r\n"));
    f.openOn("Stevne");
    const QString file = f.path("utovarar.xlsx");
    lagXlsx(file,
            QString::fromUtf8("ws.append(['Klubb','Kjønn','Fornavn','Etternavn','Fødselsdato'])\n"
                              "ws.append(['Aske','K','Kari','Dal',2011])\n"
                              "ws.append(['Bø IF','M','Ørjan','Ås',datetime.date(2012,3,4)])\n"
                              "ws.append(['Lyn','K','Siv','Li','01.02.2013'])\n"));
    QString raw;
    // Queues the add-athlete form before the main button opens it. Inside that form, the file
    // dialog and column form handlers are queued before search is clicked, for the same reason.
    const auto importOnce = [&] {
        naarVist(QStringLiteral("Form_LeggTilNyUtover"), [&](QWidget *w) {
            kontroll<QRadioButton>(w, "RadioButton_Importer_xlsx")->click();
            auto *search = kontroll<QPushButton>(w, "Button_Sok_fil");
            QVERIFY(search->isVisible() && search->isEnabled());
            velFil("OpenDialog_Utovarar", file);
            naarVist(QStringLiteral("Form_Legg_til_utover_fra_fil"), [&](QWidget *d) {
                raw = kontroll<QLabel>(d, "Label_Linje")->text();
                // Kjønn is the second column in this sheet, and the birth-date sample is the first
                // row's 2011.
                QCOMPARE(kontroll<QSpinBox>(d, "SpinEdit_Kjonn")->value(), 2);
                QCOMPARE(kontroll<QLineEdit>(d, "Edit_Kolonne_Fdato")->text(),
                         QStringLiteral("2011"));
                kontroll<QPushButton>(d, "Button_OK_Format")->click();
            });
            search->click();
        });
        f.control<QPushButton>("Button_Legg_til_utover")->click();
    };
    importOnce();
    QVERIFY2(f.dialogs.shown.isEmpty(), qPrintable(f.dialogs.texts().join(u'|')));
    QCOMPARE(raw, QStringLiteral("Aske,K,Kari,Dal,2011"));
    const QByteArray expected =
        cp1252("St.nr;Fornavn;Etternavn;Klubb;Får;Kjønn\r\n12;Kari;Dal;Aske;2011;J\r\n"
               "13;Ørjan;Ås;Bø IF;2012;G\r\n14;Siv;Li;Lyn;2013;J\r\n");
    QCOMPARE(readBytes(f.path("2026/Stevne/utoverliste.csv")), expected);
    // Siste_startnr holds the last number handed out, 14.
    QCOMPARE(f.window->state().register_.Siste_startnr, 14);
    importOnce(); // the same file again adds nobody
    // The second import leaves the athlete list byte for byte as it was.
    QCOMPARE(readBytes(f.path("2026/Stevne/utoverliste.csv")), expected);
}

// A file of many rows shows its progress; "Avbryt" there stops before anything
// is written.
void TstMainWindowImport::progressCancelsLongFile() {
    // 20000 rows make the import long enough to show the progress form. The snapshot of 2026 taken
    // before the import is compared after the cancel.
    MainWindowFixture f;
    f.open();
    const QString file = f.path("mange.csv");
    QByteArray bytes = cp1252("Fornavn;Etternavn;Fødselsdato;Kjønn;Klubb;Øvelse;Klasse;Dato\r\n");
    for (int i = 0; i < 20000; ++i)
        bytes += "Per;Li" + QByteArray::number(i) + ";2012;M;Lyn;Kule;G 14;14.06.2026\r\n";
    writeBytes(file, bytes);
    const QStringList before = filesBelow(f.path("2026"));
    openImport(f);
    QString raw;
    bool cancelled = false;
    velFil("OpenDialog_Pamelding", file);
    sjekkFormat("Langt", "", &raw);
    naarVist(QStringLiteral("Form_Framdrift"), [&](QWidget *w) {
        // findChild without a name returns the first push button found, which must be the cancel
        // button.
        auto *cancel = w->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Avbryt"));
        cancel->click();
        cancelled = true;
    });
    stadfestInfo(); // answered only if the cancel were missed
    f.control<QPushButton>("Button_Sok_i_Xml")->click();
    QVERIFY(cancelled);
    // Nothing under 2026 changed and no Langt folder was made.
    QCOMPARE(filesBelow(f.path("2026")), before);
    QVERIFY(!QDir(f.path("2026/Langt")).exists());
}

// message is a part that the last message box's text must contain.
void TstMainWindowImport::badFilesChangeNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated zip") << "cut.xlsx"
                                   << "er ikke ei gyldig xlsx-fil";
    QTest::newRow("xlsx without worksheet") << "nosheet.xlsx"
                                            << "har ikke noe arbeidsark";
    QTest::newRow("XML not well formed") << "broken.xml"
                                         << "ugyldig XML";
    QTest::newRow("XML cut off") << "cut.xml"
                                 << "fila er avkorta";
    QTest::newRow("CSV without titles") << "notitle.csv"
                                        << "har ingen av namna";
    QTest::newRow("unknown format") << "pameldingar.txt"
                                    << "Ukjendt filformat. Oppretting av stevnet ble avbrutt.";
    // The scripted No answers the question the import asks when the meet already exists, and the
    // import then stops with this text.
    QTest::newRow("existing meet, No") << "existing.xml"
                                       << "Oppretting av stevnet ble avbrutt.";
}

// Every row starts from an existing Vårstevnet with a Kule G14.txt, so any partial write would
// show up as a changed listing or changed bytes.
void TstMainWindowImport::badFilesChangeNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    MainWindowFixture f;
    f.makeMeet("Vårstevnet", "06.06.2026");
    writeBytes(f.path("2026/Vårstevnet/Kule G14.txt"), cp1252("Kule\r\n"));
    const QString file = f.path(kind);
    if (kind == QLatin1String("cut.xlsx") || kind == QLatin1String("nosheet.xlsx")) {
        // 299 rows give an archive that the next step cuts to its first 4000 bytes.
        lagXlsx(file, QStringLiteral("for r in range(1, 300):\n"
                                     "    ws.append(['Navn %d' % r, r, 'Klubb'])\n"));
        if (kind == QLatin1String("cut.xlsx")) {
            writeBytes(file, readBytes(file).left(4000));
        } else {
            // Rewrites the archive in place, without any entry whose path contains worksheets/.
            kjorPython(
                QStringLiteral("import sys, zipfile, shutil\n"
                               "src = zipfile.ZipFile(sys.argv[1])\n"
                               "items = [(i, src.read(i.filename)) for i in src.infolist()]\n"
                               "src.close()\n"
                               "dst = zipfile.ZipFile(sys.argv[1], 'w')\n"
                               "for i, data in items:\n"
                               "    if 'worksheets/' not in i.filename:\n"
                               "        dst.writestr(i, data)\n"
                               "dst.close()\n"),
                {file});
        }
    } else if (kind == QLatin1String("broken.xml")) {
        QFile::copy(fixture("import/broken.xml"), file);
    } else if (kind == QLatin1String("cut.xml")) {
        // The first 900 bytes of a valid file give an XML document that ends early.
        writeBytes(file, readBytes(fixture("import/normal.xml")).left(900));
    } else if (kind == QLatin1String("notitle.csv")) {
        // A data line with no header row.
        writeBytes(file, cp1252("Kari;Dal;2011;K;Aske;Kule;J 15\r\n"));
    } else if (kind == QLatin1String("pameldingar.txt")) {
        writeBytes(file, "Fornavn\r\n");
    } else {
        // normal.xml imports as Vårstevnet, the meet already made above.
        QFile::copy(fixture("import/normal.xml"), file);
        f.dialogs.answers << false;
    }
    f.open();
    const QStringList before = filesBelow(f.path("2026"));
    const QByteArray kule = readBytes(f.path("2026/Vårstevnet/Kule G14.txt"));
    openImport(f);
    velFil("OpenDialog_Pamelding", file);
    QString asked; // lives until the dialog, shown during the click, is answered
    // normal.xml also holds the unknown Kappgang event, so that question is answered before the
    // scripted No.
    if (kind == QLatin1String("existing.xml"))
        svarUkjendt("RadioButton_Ukjendt_Lop", "3000 meter", &asked);
    f.control<QPushButton>("Button_Sok_i_Xml")->click();
    QVERIFY2(!f.dialogs.shown.isEmpty() && f.dialogs.texts().last().contains(message),
             qPrintable(f.dialogs.texts().join(u'|')));
    QCOMPARE(filesBelow(f.path("2026")), before);
    QCOMPARE(readBytes(f.path("2026/Vårstevnet/Kule G14.txt")), kule);
    // Only these two folders exist under 2026, hidden ones included.
    QCOMPARE(QDir(f.path("2026")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"Resultatliste", "Vårstevnet"}));
    if (kind == QLatin1String("existing.xml"))
        QVERIFY(f.control<QComboBox>("ComboBox_Stemner")->isVisible());
}

QTEST_MAIN(TstMainWindowImport)
#include "tst_main_window_import.moc"
