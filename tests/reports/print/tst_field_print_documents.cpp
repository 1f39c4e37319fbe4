/*
 * Tests the layer that turns a field-event table into high-jump and horizontal cards, event
 * crosses and result lines, and then prints them to PDF. `table` builds rows from semicolon
 * strings in the column order shown above it, and `highJump` gives six athletes covering placed,
 * still jumping, NM and empty cases. Each test feeds such a table to a builder and compares the
 * card or line fields. `pdfOf` writes a document and returns its extracted text, so
 * `printedDocuments` can search it with regexes that allow for any run of spaces between columns.
 */
#include "reports/field_prints.h"
#include "reports/print/field_print_documents.h"
#include "reports/print/pdf_output.h"
#include "reports/print/result_list_document.h"
#include "store/folder_grid.h"
#include "tools/fakes.h"
#include "tools/pdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace F = FieldColumn;

namespace {

// Every builder here takes the same fixed date, so ages and points do not move with the real
// clock.
const FixedClock testClock(QDate(2026, 6, 5));

// Rows "start;class;first;last;born;club;place;result;series".
Table table(const QStringList &rows) {
    // Each row is split on ';' into `F::Count` columns; a trailing ';' still yields an empty last
    // field, so a row with no series gets an empty series column.
    Table t(F::Count);
    for (const QString &row : rows)
        t.insertRow(t.rowCount(), row.split(u';'));
    return t;
}

Table highJump() {
    // Rows 1 and 2 are placed, row 3 has a series but no place, row 4 has "NM", and rows 5 and 6
    // have neither. The classes run J-13, J-13, J-13, G-14, J-14, G-14, which
    // `verticalResultGroups` relies on.
    return table({"1;J-13;Åse;Ørnes;2013;Bærum IL;1;145;130(o)135(o)140(xo)145(xxo)150(xxx)",
                  "2;J-13;Bea;Berg;2013;IL Bjørk;2;95;90(o)95(o)100(xxx)",
                  "3;J-13;Dina;Dal;2013;Ås IL;;;130(o)135(x)",
                  "4;G-14;Håkon;Holm;2012;IL Ask;;NM;130(xxx)", "5;J-14;Kari;Moe;2012;IL Ask;;;",
                  "6;G-14;Ola;Ås;2012;IL Ask;;;"});
}

QString pdfOf(const Utskrift::Document &d, const QTemporaryDir &dir, const QString &name) {
    const QString path = dir.filePath(name);
    const Status s = Utskrift::skrivPdf(d, path);
    // A failed write returns the error message in place of text, so the following `contains`
    // checks fail and the message shows what went wrong.
    return s.ok() ? pdfText(path) : s.message;
}

} // namespace

class TestFieldPrintDocuments : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void verticalCards();
    void fourteenHeightsAtMost();
    void horizontalCards();
    void crosses();
    void verticalResultGroups();
    void horizontalPointsOnlyWithOwnImplement_data();
    void horizontalPointsOnlyWithOwnImplement();
    void printedDocuments();

  private:
    QTemporaryDir dir_;
};

void TestFieldPrintDocuments::verticalCards() {
    // Start cards join first name, last name and club with "  -  ". Centimetre results become
    // metres with a comma, so 145 gives "1,45" and 95 gives "0,95", while "NM" passes through
    // unchanged.
    const QList<TFeltkort> cards = vertikaleKort(highJump(), Kortliste::Startkort);
    QCOMPARE(cards.size(), 6);
    QCOMPARE(cards[0].Namn, QStringLiteral("Åse Ørnes  -  Bærum IL"));
    QCOMPARE(cards[0].Fodt, QStringLiteral("2013"));
    QCOMPARE(cards[0].Resultat, QStringLiteral("1,45"));
    QCOMPARE(cards[1].Resultat, QStringLiteral("0,95"));
    QCOMPARE(cards[3].Resultat, QStringLiteral("NM"));
    QCOMPARE(cards[0].Hoppnr, QString());           // placed: no jump number
    QCOMPARE(cards[2].Hoppnr, QStringLiteral("3")); // still jumping in row 3
    // The series "130(o)…150(xxx)" is split into heights and marks, and the heights are padded
    // with empty strings up to 14 slots.
    QCOMPARE(cards[0].hoyder.mid(0, 6), QStringList({"130", "135", "140", "145", "150", ""}));
    QCOMPARE(cards[0].merker.mid(0, 5), QStringList({"o", "o", "xo", "xxo", "xxx"}));
    QCOMPARE(cards[0].hoyder.size(), 14);
    // On a start list the birth year goes into the name in parentheses and `Fodt` is left empty.
    const QList<TFeltkort> list = vertikaleKort(highJump(), Kortliste::Startliste);
    QCOMPARE(list[0].Namn, QStringLiteral("Åse Ørnes (13)  -  Bærum IL"));
    QCOMPARE(list[0].Fodt, QString());
}

void TestFieldPrintDocuments::fourteenHeightsAtMost() {
    QString series;
    // Builds 16 heights, 100 to 175 in steps of 5. Only the first 14 are kept, so the last one is
    // 100 + 13 × 5 = 165.
    for (int h = 100; h < 100 + 16 * 5; h += 5)
        series += QString::number(h) + QStringLiteral("(o)");
    const QList<TFeltkort> cards =
        vertikaleKort(table({"1;G-15;A;B;2011;C;;;" + series}), Kortliste::Startkort);
    QCOMPARE(cards[0].hoyder.size(), 14);
    QCOMPARE(cards[0].hoyder.last(), QStringLiteral("165"));
}

void TestFieldPrintDocuments::horizontalCards() {
    const QList<TFeltkort> cards =
        horisontaleKort(table({"7;G-15;Pål;Sæther;2011;Tønsberg FIK;1;5,23;5,23(+1,2)x(0,3)-()"}),
                        Kortliste::Startkort);
    QCOMPARE(cards[0].merker, QStringList({"5,23", "x", "-", "", "", ""}));
    QCOMPARE(cards[0].vindar, QStringList({"+1,2", "0,3", "", "", "", ""}));
    QCOMPARE(cards[0].Resultat, QStringLiteral("5,23"));
    QCOMPARE(cards[0].Plassering, QStringLiteral("1"));
}

void TestFieldPrintDocuments::crosses() {
    // Each cross list puts "X" at the event's own position: the Stav list has three slots with X
    // in the middle. Spyd and standing long jump land at indexes 6 and 2, and Vektkast gets no X
    // at all.
    QCOMPARE(vertikaleKryss(VertikalOvelse::Stav), QStringList({"", "X", ""}));
    QCOMPARE(horisontaleKryss(QStringLiteral("Spyd")).indexOf(QStringLiteral("X")), 6);
    QCOMPARE(horisontaleKryss(QStringLiteral("Lengde uten tilløp")).indexOf("X"), 2);
    QCOMPARE(horisontaleKryss(QStringLiteral("Vektkast")).count(QStringLiteral("X")), 0);
}

void TestFieldPrintDocuments::verticalResultGroups() {
    // The event heading "Høyde (Finale)" appears only on the first line, and the attempts are
    // joined with a space after each one.
    const QList<TResultatlinje> lines = vertikalResultatliste(highJump(), QStringLiteral("Høyde"),
                                                              QStringLiteral("Finale"), testClock);
    QStringList groups;
    for (const TResultatlinje &l : lines)
        if (!l.KlasseOverskr.isEmpty())
            groups << l.KlasseOverskr;
    // G-14 comes again after J-14 and opens a group of its own.
    QCOMPARE(groups, QStringList({"J-13", "G-14", "J-14", "G-14"}));
    QCOMPARE(lines[0].OvelseOverskr, QStringLiteral("Høyde (Finale)"));
    QCOMPARE(lines[0].Res, QStringLiteral("1,45"));
    QCOMPARE(lines[0].Reslutatliste, QStringLiteral("130(o) 135(o) 140(xo) 145(xxo) 150(xxx) "));
    QVERIFY(lines[0].Poent_tyrving.toInt() > 400);
    QCOMPARE(lines[4].Res, QString());
    QCOMPARE(lines[1].OvelseOverskr, QString());
}

void TestFieldPrintDocuments::horizontalPointsOnlyWithOwnImplement_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("born");
    QTest::addColumn<bool>("points");
    // A 13-year-old in G-14 throws the G-14 shot, heavier than his own: no points.
    QTest::newRow("shot, younger in an older class") << "Kule"
                                                     << "2013" << false;
    QTest::newRow("shot, own age") << "Kule"
                                   << "2012" << true;
    QTest::newRow("standing long jump has no implement") << "Lengde uten tilløp"
                                                         << "2013" << true;
}

void TestFieldPrintDocuments::horizontalPointsOnlyWithOwnImplement() {
    QFETCH(QString, event);
    QFETCH(QString, born);
    QFETCH(bool, points);
    // Shot is given a mark in metres in the shot range, and other events get 2,40. The series
    // repeats the mark with empty wind "()".
    const QString mark = event == u"Kule" ? QStringLiteral("11,50") : QStringLiteral("2,40");
    const QList<TResultatlinje> lines = horisontalResultatliste(
        table({"1;G-14;Geir;Gran;" + born + ";IL Ask;1;" + mark + ";" + mark + "()"}), event, false,
        testClock);
    QCOMPARE(!lines[0].Poent_tyrving.isEmpty(), points);
}

void TestFieldPrintDocuments::printedDocuments() {
    Table t = highJump();
    // A seventh athlete makes seven cards, which at five a page gives the two pages checked below.
    t.insertRow(t.rowCount(), QString("7;J-13;Ærle;Øvrebø;2013;Ås IL;;;").split(u';'));
    const QString cards = pdfOf(Utskrift::vertikaleStartkort(vertikaleKort(t, Kortliste::Startkort),
                                                             vertikaleKryss(VertikalOvelse::Hoyde)),
                                dir_, QStringLiteral("kort.pdf"));
    QCOMPARE(pdfPages(dir_.filePath(QStringLiteral("kort.pdf"))), 2); // five cards a page
    for (const char *text :
         {"Hoppnr.", "Startnr.", "Navn og lag", "HOPPHØYDER", "KLART HØYDEN", "Konkurr.klasse"})
        QVERIFY2(cards.contains(QString::fromUtf8(text)), text);
    // The regex allows any spacing between the cross label and its X, because spaces in the
    // extracted text depend on the layout.
    QVERIFY(cards.contains(QRegularExpression(QStringLiteral("HØYDE +X"))));
    QVERIFY(cards.contains(QRegularExpression(QStringLiteral("Åse Ørnes +- +Bærum IL"))));
    QVERIFY(cards.contains(QRegularExpression(QStringLiteral("Ærle Øvrebø +- +Ås IL"))));

    const QString list = pdfOf(Utskrift::vertikalStartliste(vertikaleKort(t, Kortliste::Startliste),
                                                            QStringLiteral("Høyde J-13")),
                               dir_, QStringLiteral("liste.pdf"));
    QVERIFY2(list.contains(QStringLiteral("ØVELSE: Høyde J-13")), qPrintable(list));
    QVERIFY(list.contains(QRegularExpression(QStringLiteral("Åse Ørnes \\(13\\) +- +Bærum IL"))));

    // The title has four parts: meet name, document name, place and date.
    const QString result =
        pdfOf(Utskrift::resultatlisteDokument(
                  vertikalResultatliste(t, QStringLiteral("Høyde"), QString(), testClock),
                  {QStringLiteral("Vårstemne"), QStringLiteral("Resultatliste"),
                   QStringLiteral("Ås"), QStringLiteral("05.06.2026")}),
              dir_, QStringLiteral("resultat.pdf"));
    // The result line carries place, name with the value in parentheses, club, the result in
    // metres and a numeric points column.
    QVERIFY(result.contains(
        QRegularExpression(QStringLiteral("1 +Åse Ørnes \\(13\\) +Bærum IL +1,45 +\\d+"))));
    QVERIFY(result.contains(
        QRegularExpression(QStringLiteral("2 +Bea Berg \\(13\\) +IL Bjørk +0,95"))));

    const QString horizontal =
        pdfOf(Utskrift::horisontaleStartkort(
                  horisontaleKort(table({"7;G-15;Pål;Sæther;2011;Tønsberg FIK;;;5,23(+1,2)x(0,3)"}),
                                  Kortliste::Startkort),
                  horisontaleKryss(QStringLiteral("Lengde"))),
              dir_, QStringLiteral("lengde.pdf"));
    QVERIFY(horizontal.contains(QRegularExpression(QStringLiteral("LENGDE +X"))));
    QVERIFY(horizontal.contains(QStringLiteral("5,23")));
    QVERIFY(horizontal.contains(QStringLiteral("+1,2")));
}

QTEST_MAIN(TestFieldPrintDocuments)
#include "tst_field_print_documents.moc"
