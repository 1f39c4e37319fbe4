/*
 * Tests FinnOvelse(class, event). It returns the event name unchanged, or the name followed by " -
 * " and the implement or setting that the class's column holds for that event. everyCell checks
 * every column of both 24-column tables for every listed event. Each table row is written in a
 * compact run-length form that cells() expands. lookups checks single pairs: unknown events and
 * classes, empty cells, the junior, senior and oldest columns, and class names written with a
 * blank or underscore.
 */
#include "store/implements.h"

#include <QTest>

namespace {

// Boys' and men's classes in column order. A class's position here is its index into every
// expanded row, so G-Rekr. is cell 0, G-18/19 cell 9, MS cell 11 and M90+ cell 23.
const QStringList boysColumns{"G-Rekr.", "G-10",   "G-11",   "G-12",    "G-13",   "G-14",
                              "G-15",    "G-16",   "G-17",   "G-18/19", "MJ",     "MS",
                              "M35-39",  "M40-44", "M45-49", "M50-54",  "M55-59", "M60-64",
                              "M65-69",  "M70-74", "M75-79", "M80-84",  "M85-89", "M90+"};
// Girls' and women's classes in the same order. The last column is named "90+" with no letter, so
// "K90+" has no column of its own, yet the lookups rows still expect it to get 2kg for Kule.
const QStringList girlsColumns{"J-Rekr.", "J-10",   "J-11",   "J-12",    "J-13",   "J-14",
                               "J-15",    "J-16",   "J-17",   "J-18/19", "KJ",     "KS",
                               "K35-39",  "K40-44", "K45-49", "K50-54",  "K55-59", "K60-64",
                               "K65-69",  "K70-74", "K75-79", "K80-84",  "K85-89", "90+"};

// Each cell written out: "n*text" repeats a text over n columns, "n*" leaves n empty.
QStringList cells(const QString &compact) {
    // Expands parts separated by '|'. For example, "2*|3*68cm|100cm" gives two empty cells, three
    // "68cm" cells and one "100cm".
    QStringList out;
    for (const QString &part : compact.split(u'|')) {
        const int star = part.indexOf(u'*');
        // With no star, the part is added once: star is -1, so mid(star + 1) is mid(0), the whole
        // part. A count that does not parse gives toInt() 0 and adds no cells, which the size
        // check in everyCell then catches.
        const int times = star < 0 ? 1 : part.left(star).toInt();
        for (int i = 0; i < times; ++i)
            out << part.mid(star + 1);
    }
    return out;
}

} // namespace

class TstImplements : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every cell of both tables, reached through the column names themselves.
    void everyCell_data() {
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("expected");
        // The lambdas capture nothing, since both tables are namespace globals. Each adds one row
        // named after the table and the event group, carrying the column list, the events and the
        // 24 expanded cells.
        auto boys = [](const char *name, const QStringList &events, const char *compact) {
            QTest::addRow("boys %s", name) << boysColumns << events << cells(compact);
        };
        auto girls = [](const char *name, const QStringList &events, const char *compact) {
            QTest::addRow("girls %s", name) << girlsColumns << events << cells(compact);
        };
        // Every compact string must sum to 24 cells. Here that is 5 + 3 + 4 + 12.
        boys("steeple", {"1500 meter hinder", "2000 meter hinder", "3000 meter hinder"},
             "5*|3*76,2cm|4*91,4cm|12*");
        boys("short hurdles",
             {"60 meter hekk", "80 meter hekk", "100 meter hekk", "110 meter hekk"},
             "3*68cm|2*76,2cm|2*84cm|2*91,4cm|100cm|2*106,7cm|3*100cm|2*91,4cm|4*84cm|3*68cm");
        // The nine empty cells after G-18/19 cover MJ up to M55-59; for those classes only the
        // event name is printed.
        boys("200 hurdles", {"200 meter hekk"}, "2*|3*68cm|7*76,2cm|9*|3*68cm");
        boys("300 hurdles", {"300 meter hekk"}, "5*|2*76,2cm|2*84cm|91,4cm|7*|2*76,2cm|2*68cm|3*");
        boys("400 hurdles", {"400 meter hekk"}, "8*|84cm|6*91,4cm|2*84cm|7*");
        boys("jumps", {"Lengde", "Tresteg"}, "5*satsone 0,5 m|19*");
        // Traced for G-14 (cell 5): 3*2kg fills cells 0-2, 2*3kg cells 3-4, 2*4kg cells 5-6, so
        // the result is "Kule - 4kg", the same value the lookups row "boy shot" checks.
        boys("Kule", {"Kule"}, "3*2kg|2*3kg|2*4kg|2*5kg|6kg|5*7,26kg|2*6kg|2*5kg|2*4kg|3*2kg");
        boys("Diskos", {"Diskos"}, "3*0,6kg|2*0,75kg|2*1kg|2*1,5kg|1,75kg|5*2kg|2*1,5kg|7*1kg");
        boys("Slegge", {"Slegge"},
             "4*2kg/110cm|3kg/119,5cm|2*4kg/119,5cm|2*5kg/120cm|6kg/121,5cm|5*7,26kg/121,5cm|"
             "2*6kg/121,5cm|2*5kg/120cm|2*4kg/119,5cm|3*3kg/119,5cm");
        boys("Spyd", {"Spyd"}, "5*400g|2*600g|2*700g|6*800g|2*700g|2*600g|2*500g|3*400g");
        boys("Liten ball", {"Liten ball"}, "6*150g|18*");
        boys("Slengball", {"Slengball"}, "4*1kg (kort reim)|20*");
        // The first twelve classes, up to MS, have no Vektkast cell and get the plain event name.
        boys("Vektkast", {"Vektkast"}, "12*|3*15,88kg|2*11,34kg|2*9,08kg|2*7,26kg|3*5,45kg");
        // The girls' rows use the same grouping; cell k belongs to girlsColumns[k].
        girls("steeple", {"1500 meter hinder", "2000 meter hinder", "3000 meter hinder"},
              "5*|7*76,2cm|12*");
        girls("short hurdles", {"60 meter hekk", "80 meter hekk", "100 meter hekk"},
              "3*68cm|6*76,2cm|4*84cm|4*76,2cm|7*68cm");
        girls("200 hurdles", {"200 meter hekk"}, "2*|3*68cm|7*76,2cm|7*|5*68cm");
        girls("300 hurdles", {"300 meter hekk"}, "5*|5*76,2cm|5*|2*76,2cm|2*68cm|5*");
        girls("400 hurdles", {"400 meter hekk"}, "9*|6*76,2cm|9*");
        girls("jumps", {"Lengde", "Tresteg"}, "5*satsone 0,5 m|19*");
        girls("Kule", {"Kule"}, "5*2kg|4*3kg|6*4kg|5*3kg|4*2kg");
        girls("Diskos", {"Diskos"}, "5*0,6kg|2*0,75kg|13*1kg|4*0,75kg");
        girls("Slegge", {"Slegge"},
              "5*2kg/110cm|4*3kg/119,5cm|6*4kg/119,5cm|5*3kg/119,5cm|4*2kg/110cm");
        girls("Spyd", {"Spyd"}, "6*400g|3*500g|6*600g|5*500g|4*400g");
        girls("Liten ball", {"Liten ball"}, "6*150g|18*");
        girls("Slengball", {"Slengball"}, "4*1kg (kort reim)|20*");
        // "4,00kg" keeps its decimals, because FinnOvelse's output is compared as an exact string.
        girls("Vektkast", {"Vektkast"}, "12*|3*9,08kg|2*7,26kg|3*5,45kg|4*4,00kg");
    }

    void everyCell() {
        QFETCH(QStringList, columns);
        QFETCH(QStringList, events);
        QFETCH(QStringList, expected);
        // A miscounted compact string fails here, instead of shifting every later column against
        // the wrong class.
        QCOMPARE(expected.size(), 24);
        // All events of a group share one row, so "Lengde" and "Tresteg" both give "satsone 0,5 m"
        // for the first five classes.
        for (const QString &event : events)
            for (int c = 0; c < columns.size(); ++c) {
                // An empty cell means the event name alone, with no trailing " - ".
                const QString want =
                    expected[c].isEmpty() ? event : event + QStringLiteral(" - ") + expected[c];
                // The column name itself is passed as the class, so the table's own spellings are
                // what get looked up.
                QCOMPARE(FinnOvelse(columns[c], event), want);
            }
    }

    void lookups_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("printed");
        QTest::newRow("boy shot") << "G-14"
                                  << "Kule"
                                  << "Kule - 4kg";
        QTest::newRow("girl long jump") << "J-12"
                                        << "Lengde"
                                        << "Lengde - satsone 0,5 m";
        // An event that is in no row comes back unchanged.
        QTest::newRow("unknown event") << "G-14"
                                       << "Kappgang"
                                       << "Kappgang";
        // These names begin with a known event ("Lengde", "Tresteg") but must not get that event's
        // setting.
        QTest::newRow("standing long jump") << "G-12"
                                            << "Lengde uten tilløp"
                                            << "Lengde uten tilløp";
        QTest::newRow("standing triple jump") << "J-12"
                                              << "Tresteg uten tilløp"
                                              << "Tresteg uten tilløp";
        // The girls' short-hurdle rows list only 60, 80 and 100 m, so for KS (cell 11) the 110 m
        // stays a plain name.
        QTest::newRow("no 110 m for women") << "KS"
                                            << "110 meter hekk"
                                            << "110 meter hekk";
        QTest::newRow("unknown class") << "G-Veteran"
                                       << "Kule"
                                       << "Kule";
        QTest::newRow("empty class uses girls' table") << ""
                                                       << "Kule"
                                                       << "Kule";
        // G-Rekr. is cell 0, and the boys' 200 hurdles row starts with "2*", so its cell is empty.
        QTest::newRow("empty cell") << "G-Rekr."
                                    << "200 meter hekk"
                                    << "200 meter hekk";
        // G-18/19 is cell 9, and the boys' Spyd cells 9-14 are 800g.
        QTest::newRow("18/19 javelin") << "G-18/19"
                                       << "Spyd"
                                       << "Spyd - 800g";
        // Classes written with a blank or underscore after the letter.
        QTest::newRow("G 12") << "G 12"
                              << "Kule"
                              << "Kule - 3kg";
        // J-14 is cell 5, the last of the girls' "6*400g".
        QTest::newRow("J_14") << "J_14"
                              << "Spyd"
                              << "Spyd - 400g";
        // Unlike "G 12" and "J_14", the blank here gives no column and the event comes back plain.
        QTest::newRow("M 90+ has no column") << "M 90+"
                                             << "Kule"
                                             << "Kule";
        // Junior, senior and oldest classes reach their own columns.
        QTest::newRow("MJ") << "MJ"
                            << "Kule"
                            << "Kule - 7,26kg";
        // MS is cell 11, and the boys' "2*106,7cm" covers cells 10 and 11.
        QTest::newRow("MS") << "MS"
                            << "110 meter hekk"
                            << "110 meter hekk - 106,7cm";
        QTest::newRow("KJ") << "KJ"
                            << "Spyd"
                            << "Spyd - 600g";
        // KS is cell 11, inside the girls' "4*84cm", which spans cells 9-12.
        QTest::newRow("KS") << "KS"
                            << "100 meter hekk"
                            << "100 meter hekk - 84cm";
        QTest::newRow("M90+") << "M90+"
                              << "Diskos"
                              << "Diskos - 1kg";
        // The girls' Kule row ends with "4*2kg", so its last cell is 2kg.
        QTest::newRow("K90+ from the entry rule") << "K90+"
                                                  << "Kule"
                                                  << "Kule - 2kg";
        QTest::newRow("90+") << "90+"
                             << "Vektkast"
                             << "Vektkast - 4,00kg";
    }

    void lookups() {
        QFETCH(QString, klasse);
        QFETCH(QString, event);
        QFETCH(QString, printed);
        QCOMPARE(FinnOvelse(klasse, event), printed);
    }
};

// Runs the slots with a core application and no GUI.
QTEST_GUILESS_MAIN(TstImplements)
#include "tst_implements.moc"
