/*
 * Adds the class's implement, hurdle height or take-off zone to an event name by looking both up
 * in one of two fixed tables: classes beginning with "G" or "M" use the first, and every other
 * class uses the second. Each table lists its class columns from youngest to oldest and holds rows
 * of events that share spans of columns. A span's ends are column names, and a class falls inside
 * a span when its column index lies between the indexes of the span's two ends. A missing row, a
 * missing column or no covering span leaves the name unchanged.
 */
#include "store/implements.h"

#include <QList>
#include <QStringList>

namespace {

// Cells from column `first` to column `last` (inclusive) hold `text`.
struct Span {
    // Column names rather than indexes: cell() turns them into indexes on each lookup, so a span
    // covers every column that lies between them in the table's order.
    const char *first;
    const char *last;
    const char *text;
};

// Every event of a row shares the same spans; an event matches only if its whole name is equal,
// case included.
struct Row {
    QStringList events;
    QList<Span> spans;
};

// The order of columns is the age order that spans depend on.
struct ImplementTable {
    QStringList columns;
    QList<Row> rows;
};

const ImplementTable &boysTable() {
    // Built on the first call and kept for the rest of the run.
    static const ImplementTable table{
        {"G-Rekr.", "G-10",    "G-11",   "G-12",   "G-13",   "G-14",   "G-15",   "G-16",
         "G-17",    "G-18/19", "MJ",     "MS",     "M35-39", "M40-44", "M45-49", "M50-54",
         "M55-59",  "M60-64",  "M65-69", "M70-74", "M75-79", "M80-84", "M85-89", "M90+"},
        {
            {{"1500 meter hinder", "2000 meter hinder", "3000 meter hinder"},
             {{"G-14", "G-16", "76,2cm"}, {"G-17", "MS", "91,4cm"}}},
            {{"60 meter hekk", "80 meter hekk", "100 meter hekk", "110 meter hekk"},
             {{"G-Rekr.", "G-11", "68cm"},
              {"G-12", "G-13", "76,2cm"},
              {"G-14", "G-15", "84cm"},
              {"G-16", "G-17", "91,4cm"},
              {"G-18/19", "G-18/19", "100cm"},
              {"MJ", "MS", "106,7cm"},
              {"M35-39", "M45-49", "100cm"},
              {"M50-54", "M55-59", "91,4cm"},
              {"M60-64", "M75-79", "84cm"},
              {"M80-84", "M90+", "68cm"}}},
            {{"200 meter hekk"},
             {{"G-11", "G-13", "68cm"}, {"G-14", "MS", "76,2cm"}, {"M80-84", "M90+", "68cm"}}},
            {{"300 meter hekk"},
             {{"G-14", "G-15", "76,2cm"},
              {"G-16", "G-17", "84cm"},
              {"G-18/19", "G-18/19", "91,4cm"},
              {"M60-64", "M65-69", "76,2cm"},
              {"M70-74", "M75-79", "68cm"}}},
            {{"400 meter hekk"},
             {{"G-17", "G-17", "84cm"},
              {"G-18/19", "M45-49", "91,4cm"},
              {"M50-54", "M55-59", "84cm"}}},
            {{"Lengde", "Tresteg"}, {{"G-Rekr.", "G-13", "satsone 0,5 m"}}},
            {{"Kule"},
             {{"G-Rekr.", "G-11", "2kg"},
              {"G-12", "G-13", "3kg"},
              {"G-14", "G-15", "4kg"},
              {"G-16", "G-17", "5kg"},
              {"G-18/19", "G-18/19", "6kg"},
              {"MJ", "M45-49", "7,26kg"},
              {"M50-54", "M55-59", "6kg"},
              {"M60-64", "M65-69", "5kg"},
              {"M70-74", "M75-79", "4kg"},
              {"M80-84", "M90+", "2kg"}}},
            {{"Diskos"},
             {{"G-Rekr.", "G-11", "0,6kg"},
              {"G-12", "G-13", "0,75kg"},
              {"G-14", "G-15", "1kg"},
              {"G-16", "G-17", "1,5kg"},
              {"G-18/19", "G-18/19", "1,75kg"},
              {"MJ", "M45-49", "2kg"},
              {"M50-54", "M55-59", "1,5kg"},
              {"M60-64", "M90+", "1kg"}}},
            {{"Slegge"},
             {{"G-Rekr.", "G-12", "2kg/110cm"},
              {"G-13", "G-13", "3kg/119,5cm"},
              {"G-14", "G-15", "4kg/119,5cm"},
              {"G-16", "G-17", "5kg/120cm"},
              {"G-18/19", "G-18/19", "6kg/121,5cm"},
              {"MJ", "M45-49", "7,26kg/121,5cm"},
              {"M50-54", "M55-59", "6kg/121,5cm"},
              {"M60-64", "M65-69", "5kg/120cm"},
              {"M70-74", "M75-79", "4kg/119,5cm"},
              {"M80-84", "M90+", "3kg/119,5cm"}}},
            {{"Spyd"},
             {{"G-Rekr.", "G-13", "400g"},
              {"G-14", "G-15", "600g"},
              {"G-16", "G-17", "700g"},
              {"G-18/19", "M45-49", "800g"},
              {"M50-54", "M55-59", "700g"},
              {"M60-64", "M65-69", "600g"},
              {"M70-74", "M75-79", "500g"},
              {"M80-84", "M90+", "400g"}}},
            {{"Liten ball"}, {{"G-Rekr.", "G-14", "150g"}}},
            {{"Slengball"}, {{"G-Rekr.", "G-12", "1kg (kort reim)"}}},
            {{"Vektkast"},
             {{"M35-39", "M45-49", "15,88kg"},
              {"M50-54", "M55-59", "11,34kg"},
              {"M60-64", "M65-69", "9,08kg"},
              {"M70-74", "M75-79", "7,26kg"},
              {"M80-84", "M90+", "5,45kg"}}},
        }};
    return table;
}

const ImplementTable &girlsTable() {
    // The oldest column is named "90+" without a "K"; columnOf maps "K90+" to it.
    static const ImplementTable table{
        {"J-Rekr.", "J-10",    "J-11",   "J-12",   "J-13",   "J-14",   "J-15",   "J-16",
         "J-17",    "J-18/19", "KJ",     "KS",     "K35-39", "K40-44", "K45-49", "K50-54",
         "K55-59",  "K60-64",  "K65-69", "K70-74", "K75-79", "K80-84", "K85-89", "90+"},
        {
            {{"1500 meter hinder", "2000 meter hinder", "3000 meter hinder"},
             {{"J-14", "KS", "76,2cm"}}},
            {{"60 meter hekk", "80 meter hekk", "100 meter hekk"},
             {{"J-Rekr.", "J-11", "68cm"},
              {"J-12", "J-17", "76,2cm"},
              {"J-18/19", "K35-39", "84cm"},
              {"K40-44", "K55-59", "76,2cm"},
              {"K60-64", "90+", "68cm"}}},
            {{"200 meter hekk"},
             {{"J-11", "J-13", "68cm"}, {"J-14", "KS", "76,2cm"}, {"K70-74", "90+", "68cm"}}},
            {{"300 meter hekk"},
             {{"J-14", "J-18/19", "76,2cm"},
              {"K50-54", "K55-59", "76,2cm"},
              {"K60-64", "K65-69", "68cm"}}},
            {{"400 meter hekk"}, {{"J-18/19", "K45-49", "76,2cm"}}},
            {{"Lengde", "Tresteg"}, {{"J-Rekr.", "J-13", "satsone 0,5 m"}}},
            {{"Kule"},
             {{"J-Rekr.", "J-13", "2kg"},
              {"J-14", "J-17", "3kg"},
              {"J-18/19", "K45-49", "4kg"},
              {"K50-54", "K70-74", "3kg"},
              {"K75-79", "90+", "2kg"}}},
            {{"Diskos"},
             {{"J-Rekr.", "J-13", "0,6kg"},
              {"J-14", "J-15", "0,75kg"},
              {"J-16", "K70-74", "1kg"},
              {"K75-79", "90+", "0,75kg"}}},
            {{"Slegge"},
             {{"J-Rekr.", "J-13", "2kg/110cm"},
              {"J-14", "J-17", "3kg/119,5cm"},
              {"J-18/19", "K45-49", "4kg/119,5cm"},
              {"K50-54", "K70-74", "3kg/119,5cm"},
              {"K75-79", "90+", "2kg/110cm"}}},
            {{"Spyd"},
             {{"J-Rekr.", "J-14", "400g"},
              {"J-15", "J-17", "500g"},
              {"J-18/19", "K45-49", "600g"},
              {"K50-54", "K70-74", "500g"},
              {"K75-79", "90+", "400g"}}},
            {{"Liten ball"}, {{"J-Rekr.", "J-14", "150g"}}},
            {{"Slengball"}, {{"J-Rekr.", "J-12", "1kg (kort reim)"}}},
            {{"Vektkast"},
             {{"K35-39", "K45-49", "9,08kg"},
              {"K50-54", "K55-59", "7,26kg"},
              {"K60-64", "K70-74", "5,45kg"},
              {"K75-79", "90+", "4,00kg"}}},
        }};
    return table;
}

// The column of a class: the exact name first; then a class written without a
// hyphen ("G 12", "G_12") with a hyphen as its second character; then the oldest
// women's class ("K90+"), whose column is named "90+".
int columnOf(const QStringList &columns, const QString &klasse) {
    int column = columns.lastIndexOf(klasse);
    // Only a name of two or more characters with no hyphen is tried: its second character is
    // overwritten, so "G 12" becomes "G-12".
    if (column < 0 && klasse.size() >= 2 && !klasse.contains(u'-')) {
        QString hyphenated = klasse;
        hyphenated[1] = u'-';
        column = columns.lastIndexOf(hyphenated);
    }
    // "K90+" fails both earlier steps, because "K-0+" is not a column either, and ends up here;
    // "M90+" already matches exactly.
    if (column < 0 && klasse.endsWith(QLatin1String("90+")))
        column = columns.lastIndexOf(QStringLiteral("90+"));
    return column;
}

const Row *rowOf(const ImplementTable &table, const QString &event) {
    // Every row is scanned and the last one listing the event wins; in both tables each event name
    // appears in one row only.
    const Row *found = nullptr;
    for (const Row &row : table.rows)
        if (row.events.contains(event))
            found = &row;
    return found;
}

QString cell(const ImplementTable &table, const Row &row, int column) {
    // Spans are tried in row order, and the first one covering the column gives the text. Boys'
    // "Kule" with "G-15" is column 6, which falls inside "G-14".."G-15" (5..6), so the result is
    // "4kg". Boys' "200 meter hekk" with "M35-39" (column 12) misses both 5..11 and 21..23, so the
    // result is empty.
    for (const Span &span : row.spans)
        if (column >= table.columns.indexOf(QLatin1String(span.first)) &&
            column <= table.columns.indexOf(QLatin1String(span.last)))
            return QString::fromUtf8(span.text);
    return {};
}

} // namespace

QString FinnOvelse(const QString &klasse, const QString &event) {
    // Only the first letter chooses the table, so an empty class goes to the girls' table, finds
    // no column and comes back unchanged.
    const bool boys = klasse.startsWith(u'G') || klasse.startsWith(u'M');
    const ImplementTable &table = boys ? boysTable() : girlsTable();
    const Row *row = rowOf(table, event);
    const int column = columnOf(table.columns, klasse);
    if (!row || column < 0)
        return event;
    const QString text = cell(table, *row, column);
    // "110 meter hekk" has no girls' row, so for a girls' class it is returned as given.
    return text.isEmpty() ? event : event + QStringLiteral(" - ") + text;
}
