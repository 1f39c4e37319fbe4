/*
 * Turns the rows of a sorted and placed report table into printable result lines, one per row
 * after the title row. Each line gets its body fields from the row, an attempts line chosen by the
 * card-type column and Tyrving points from the row's result, age and class. LagResultatlinjer
 * carries the class, event and heat of the row before in a Previous, so headings fill only the
 * lines that open a new class/event group or a new running heat.
 */
#include "reports/result_lines.h"

#include "events/card/card_texts.h"
#include "reports/result_grid.h"
#include "reports/tyrving_points.h"
#include "store/attempt_groups.h"
#include "store/classes.h"
#include "store/implements.h"

#include <algorithm>

namespace K = RapportKolonne;

namespace {

const QString direkteFinale = QStringLiteral("Direkte finale");

QString nameAndBirthYear(const QStringList &row) {
    // mid(2) keeps the year after its first two characters: "2009" prints as "09".
    const QStringView year = QStringView(row[K::FAar]).mid(2);
    QString text;
    text.reserve(row[K::Fornamn].size() + row[K::Etternamn].size() + year.size() + 4);
    text.append(row[K::Fornamn]).append(u' ').append(row[K::Etternamn]).append(u" (");
    return text.append(year).append(u')');
}

QString shownResult(const QStringList &row) {
    const QString &result = row[K::Tid];
    if (result.isEmpty())
        return {};
    // A direct-final row shows its wind in parentheses after two blanks; every other row, a DNS in
    // a direct final included, shows the qualification column after one blank.
    if (row[K::Heat] == direkteFinale && result != QLatin1String("DNS"))
        return metres(result) + QStringLiteral("  (") + row[K::Vind] + u')';
    return metres(result) + u' ' + row[K::Kval];
}

QString tyrvingPoints(const QStringList &row, const Clock &clock) {
    QString event = row[K::Ovelse];
    // Hurdle events are looked up with the hurdle height from Notering appended, as "event -
    // height".
    if (event.contains(QLatin1String("hekk")))
        event += QStringLiteral(" - ") + row[K::Notering];
    int sum = 0;
    // The last argument marks a running card (type "3"); a row the table cannot score gets no
    // points text.
    if (!Poeng_i_tyrvingtabellen(sum, row[K::Tid], FinnAlder(row[K::FAar], clock),
                                 TyrvingKjonn(row[K::Klasse]), event, row[K::Type] == u'3'))
        return {};
    return QString::number(sum);
}

// Visits the first six groups of an attempt field in place, a missing group as empty:
// `visit(k, before, inside)` with k from 1.
template <class Visit> void forSixGroups(const QString &serie, Visit visit) {
    int k = 0;
    forEachAttemptGroup(serie, [&](QStringView before, QStringView inside) {
        visit(++k, before, inside);
        // Returning false after the sixth group stops the walk, so groups past six are never
        // visited.
        return k < 6;
    });
    while (k < 6)
        visit(++k, QStringView(), QStringView());
}

QStringView shownMark(QStringView before) {
    return before.isEmpty() ? QStringView(u" ") : before;
}

bool onlyBlanks(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString horizontalLine(const QString &serie) {
    QString line;
    line.reserve(96);
    forSixGroups(serie, [&](int k, QStringView before, QStringView inside) {
        const QStringView mark = shownMark(before);
        // No separating blanks before the first group or before a mark that already starts with a
        // blank.
        const bool separated = k > 1 && !mark.startsWith(u' ');
        // A blank, "-" or "x" mark, or one with no value inside, prints alone after seven blanks;
        // other marks print after five blanks with their value in parentheses.
        if (mark.startsWith(u' ') || mark.startsWith(u'-') || mark.startsWith(u'x') ||
            inside.isEmpty()) {
            line.append(separated ? QStringView(u"       ") : QStringView()).append(mark);
            return;
        }
        line.append(separated ? QStringView(u"     ") : QStringView()).append(mark);
        line.append(u" (").append(inside).append(u')');
    });
    // An empty series gives six single blanks, which this turns into an empty line.
    return onlyBlanks(line) ? QString() : line;
}

QString simpleRunningLine(const QString &serie) {
    QString line;
    forSixGroups(serie, [&](int k, QStringView before, QStringView inside) {
        // Groups with no value inside are left out entirely, separator included.
        if (inside.isEmpty())
            return;
        const QStringView mark = shownMark(before);
        const bool separated = k > 1 && !mark.startsWith(u' ');
        line.append(separated ? QStringView(u"     ") : QStringView()).append(mark);
        line.append(u'(').append(inside).append(u')');
    });
    return line;
}

void groupHeadings(TResultatlinje &line, const QStringList &row) {
    line.KlasseOverskr = row[K::Klasse];
    line.OvelseOverskr = FinnOvelse(row[K::Klasse], row[K::Ovelse]);
    if (!row[K::OvelseInfo].isEmpty())
        line.OvelseInfo = u'(' + row[K::OvelseInfo] + u')';
}

void columnHeadings(TResultatlinje &line) {
    line.ResOverskr = QStringLiteral("Resultat");
    line.PoengOverskr = QStringLiteral("Poeng");
    line.NamnOverskr = QStringLiteral("Navn");
    line.KlubbOverskr = QStringLiteral("Klubb");
}

void heatHeading(TResultatlinje &line, const QStringList &row) {
    // A combined list of all heats gets a "Samleliste" heading with class and event and no wind
    // line.
    if (row[K::Heat] == direkteFinale) {
        line.HeatOverskrift =
            QStringLiteral("Samleliste ") + row[K::Klasse] + u' ' + row[K::Ovelse];
        return;
    }
    line.HeatOverskrift = row[K::Heat];
    line.Vind_HeatOverskrift = QStringLiteral("Vind: ") + row[K::Vind];
}

// The class, event and heat label of the line before, a single blank before the first.
struct Previous {
    // A single blank never matches a real class, event or heat, so the first row always opens a
    // group.
    QString klasse = QStringLiteral(" ");
    QString ovelse = QStringLiteral(" ");
    QString heat = QStringLiteral(" ");
};

void headings(TResultatlinje &line, const QStringList &row, const Previous &previous) {
    const bool newGroup = row[K::Klasse] != previous.klasse || row[K::Ovelse] != previous.ovelse;
    const bool running = row[K::Type] == u'3';
    if (newGroup) {
        groupHeadings(line, row);
        columnHeadings(line);
    }
    // A running row opens a heat heading, with its column headings repeated, on a new heat label
    // or a new class/event group.
    if (running && (newGroup || row[K::Heat] != previous.heat)) {
        columnHeadings(line);
        heatHeading(line, row);
    }
}

} // namespace

QString forsoksline(const QString &type, const QString &serie) {
    if (type == u'1')
        return QString(serie).replace(u')', QStringLiteral(") "));
    if (type == u'2')
        return horizontalLine(serie);
    if (type == u'4')
        return simpleRunningLine(serie);
    return {};
}

QList<TResultatlinje> LagResultatlinjer(const Table &StringGrid_Rapport, const Clock &clock) {
    QList<TResultatlinje> lines;
    lines.reserve(StringGrid_Rapport.rowCount());
    Previous previous;
    // Row 0 holds the titles and is skipped.
    for (int r = 1; r < StringGrid_Rapport.rowCount(); ++r) {
        const QStringList row = StringGrid_Rapport.row(r);
        TResultatlinje line;
        line.Plassering = row[K::Plass];
        line.Namn_og_Fodaar = nameAndBirthYear(row);
        line.Klubb = row[K::Klubb];
        line.Res = shownResult(row);
        line.Poent_tyrving = tyrvingPoints(row, clock);
        line.Reslutatliste = forsoksline(row[K::Type], row[K::FellesKlasse]);
        headings(line, row, previous);
        lines << std::move(line);
        // Taken after the headings so that the next row compares against this one.
        previous = {row[K::Klasse], row[K::Ovelse], row[K::Heat]};
    }
    return lines;
}
