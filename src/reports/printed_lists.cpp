/*
 * Builds the start and participant lists from folder files. listetabell reads each file into a
 * Table whose row 0 holds column names, adding one row per athlete tagged with that file's event.
 * The sort functions reorder rows 1 to n. startlistelinjer and deltakarlinjer walk the sorted rows
 * and put heading text on a line only where a group changes. deltakarfil writes the same grouping
 * as semicolon-separated lines.
 */
#include "reports/printed_lists.h"

#include "store/folder_file.h"
#include "store/implements.h"

#include <algorithm>

namespace L = ListeKolonne;

namespace {

// A start number as a sort key: numbers first by value, then other texts.
struct Startnummer {
    bool tal = false;
    int verdi = 0;
    QString tekst;

    // Numbers come before texts, and numbers compare by value: "7" < "12" < "A3". Texts compare as
    // strings.
    bool operator<(const Startnummer &o) const {
        if (tal != o.tal)
            return tal;
        return tal ? verdi < o.verdi : tekst < o.tekst;
    }
};

Startnummer startnummer(const QString &text) {
    Startnummer s;
    // toInt sets tal to false for non-numeric text; verdi is then 0 and only tekst decides the
    // order.
    s.verdi = text.toInt(&s.tal);
    s.tekst = text;
    return s;
}

struct Nokkel {
    QString a, b;
    Startnummer nr;
};

// Sorts the rows by column `forste`, then by event and start number (start number
// before event where `nrFoerB`); stable.
void sorter(Table &grid, int forste, bool nrFoerB) {
    // n counts the data rows below the heading row; with fewer than two there is nothing to
    // reorder.
    const int n = grid.rowCount() - 1;
    if (n < 2)
        return;
    QList<Nokkel> keys;
    QList<int> order;
    for (int r = 1; r <= n; ++r) {
        const QStringList row = grid.row(r);
        keys << Nokkel{row[forste], row[L::Ovelse], startnummer(row[L::Startnr])};
        order << r;
    }
    // Row indices are sorted rather than rows. keys[x - 1] holds row x, because data starts at row
    // 1.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const Nokkel &p = keys[x - 1], &q = keys[y - 1];
        if (p.a != q.a)
            return p.a < q.a;
        // With nrFoerB, the start number decides before the event whenever the numbers differ,
        // keeping an athlete's events together. When neither number is less than the other, they
        // are equal and the event decides.
        if (nrFoerB && (p.nr < q.nr || q.nr < p.nr))
            return p.nr < q.nr;
        if (p.b != q.b)
            return p.b < q.b;
        // Without nrFoerB, the start number is the last key. Fully equal keys give false, so
        // stable_sort keeps the input order.
        return !nrFoerB && p.nr < q.nr;
    });
    // The rows are copied first because setRow would overwrite source rows that are still to be
    // moved.
    const Table before = grid;
    for (int r = 1; r <= n; ++r)
        grid.setRow(r, before.row(order[r - 1]));
}

QString namnOgFodaar(const QStringList &row) {
    // The year keeps the characters from the third on, so a year of "2008" gives "A B (08)".
    return row[L::Fornamn] + u' ' + row[L::Etternamn] + QStringLiteral(" (") + row[L::FAar].mid(2) +
           u')';
}

} // namespace

Table nyListeTabell() {
    Table grid(L::Count);
    grid.setRow(0, {QStringLiteral("Startnr"), QStringLiteral("Fornamn"),
                    QStringLiteral("Etternamn"), QStringLiteral("Klubb"), QStringLiteral("FAar"),
                    QStringLiteral("Klasse"), QStringLiteral("Øvelse")});
    return grid;
}

// The event is taken from the folder's header and applies to every athlete in it. A failed read
// returns its status and adds no rows.
Status Les_inn_raport(Table &StringGrid, const QString &Filnamn) {
    const Result<Folder> read = Les_inn_mappe(Filnamn);
    if (!read.ok())
        return read.status;
    for (const TDeltakar &a : read.value.athletes) {
        QStringList row(L::Count);
        row[L::Startnr] = a.Starnr;
        row[L::Fornamn] = a.Fornamn;
        row[L::Etternamn] = a.Etternamn;
        row[L::Klubb] = a.Klubb;
        row[L::FAar] = a.FAar;
        row[L::Klasse] = a.Klasse;
        row[L::Ovelse] = read.value.header.oevelse;
        StringGrid.insertRow(StringGrid.rowCount(), row);
    }
    return Status::success();
}

// A file that fails to read is skipped. Its message is collected only when feil is not null.
Table listetabell(const QStringList &mappefiler, QStringList *feil) {
    Table grid = nyListeTabell();
    for (const QString &path : mappefiler) {
        const Status read = Les_inn_raport(grid, path);
        if (!read.ok() && feil)
            *feil << read.message;
    }
    return grid;
}

void sorterStartliste(Table &StringGrid) {
    sorter(StringGrid, L::Klasse, false);
}

void sorterDeltakarliste(Table &StringGrid) {
    sorter(StringGrid, L::Klubb, true);
}

// Keeps the text before the first " - ": "60m - hall" gives "60m"; without that separator the full
// text is returned.
QString listeovelse(const QString &klasse, const QString &ovelse) {
    const QString full = FinnOvelse(klasse, ovelse);
    const qsizetype cut = full.indexOf(QLatin1String(" - "));
    return cut < 0 ? full : full.left(cut);
}

QList<TStartlistelinje> startlistelinjer(const Table &StringGrid) {
    QList<TStartlistelinje> lines;
    // Both start as a single space, so the first row opens a group unless its class and event are
    // both a single space.
    QString klasse = QStringLiteral(" "), ovelse = QStringLiteral(" ");
    for (int r = 1; r < StringGrid.rowCount(); ++r) {
        const QStringList row = StringGrid.row(r);
        TStartlistelinje l;
        if (row[L::Klasse] != klasse || row[L::Ovelse] != ovelse) {
            l.KlasseOverskr = row[L::Klasse];
            l.OvelseOverskr = listeovelse(row[L::Klasse], row[L::Ovelse]);
            l.StartnrOverskr = QStringLiteral("Startnr");
            l.NamnOverskr = QStringLiteral("Navn");
            l.KlubbOverskr = QStringLiteral("Klubb");
        }
        l.Startnr = row[L::Startnr];
        l.Namn_og_Fodaar = namnOgFodaar(row);
        l.Klubb = row[L::Klubb];
        lines << l;
        klasse = row[L::Klasse];
        ovelse = row[L::Ovelse];
    }
    return lines;
}

QList<TDeltakarlinje> deltakarlinjer(const Table &StringGrid) {
    QList<TDeltakarlinje> lines;
    QString klubb = QStringLiteral(" "), startnr = QStringLiteral(" ");
    for (int r = 1; r < StringGrid.rowCount(); ++r) {
        const QStringList row = StringGrid.row(r);
        TDeltakarlinje l;
        // Club heading texts are set only when the club changes, giving one heading per club.
        if (row[L::Klubb] != klubb) {
            l.Klubb = row[L::Klubb];
            l.StartnrOverskr = QStringLiteral("Startnr");
            l.NamnOverskr = QStringLiteral("Navn");
            l.ovelse = QStringLiteral("Øvelser");
            l.klasse = QStringLiteral("Klasse");
        }
        // The start number and name appear only on the first of consecutive rows with the same
        // start number; later rows carry just class and event.
        if (row[L::Startnr] != startnr) {
            l.Startnr = row[L::Startnr];
            l.Namn_og_Fodaar = namnOgFodaar(row);
        }
        l.KlasseOverskr = row[L::Klasse];
        l.OvelseOverskr = listeovelse(row[L::Klasse], row[L::Ovelse]);
        lines << l;
        klubb = row[L::Klubb];
        startnr = row[L::Startnr];
    }
    return lines;
}

QStringList deltakarfil(const Table &StringGrid, const QString &stemne, const QString &sted,
                        const QString &dato) {
    // Strips double quotes and wraps the value in quotes followed by a semicolon: "Stevne:"
    // becomes "Stevne:"; in quotes.
    const auto Q = [](const QString &v) {
        return u'"' + QString(v).remove(u'"') + QStringLiteral("\";");
    };
    QStringList lines{Q(QStringLiteral("Stevne:")) + Q(stemne),
                      Q(QStringLiteral("Stevnested:")) + Q(sted),
                      Q(QStringLiteral("Stevnedato:")) + Q(dato)};
    bool forsteKlubb = true;
    QString klubb, startnr;
    for (int r = 1; r < StringGrid.rowCount(); ++r) {
        const QStringList row = StringGrid.row(r);
        const QString ovelse = listeovelse(row[L::Klasse], row[L::Ovelse]);
        bool klubblinje = false;
        // forsteKlubb makes the first row open a club even when its club text is empty, which
        // would equal the empty initial klubb.
        if (forsteKlubb || row[L::Klubb] != klubb) {
            // Spacing: two blank lines before each club after the first, one blank line between
            // athletes, none right after a club heading.
            if (!forsteKlubb)
                lines << QString() << QString();
            lines << row[L::Klubb] << QStringLiteral("Startnr;Navn;Klasse;Øvelser");
            klubblinje = true;
            forsteKlubb = false;
            klubb = row[L::Klubb];
        }
        if (klubblinje || row[L::Startnr] != startnr) {
            if (!klubblinje)
                lines << QString();
            lines << row[L::Startnr] + u';' + namnOgFodaar(row) + u';' + row[L::Klasse] + u';' +
                         ovelse;
            startnr = row[L::Startnr];
        } else {
            // Further events of the same athlete leave the number and name fields empty.
            lines << QStringLiteral(";;") + row[L::Klasse] + u';' + ovelse;
        }
    }
    return lines;
}

QString deltakardato(const TMeetInfo &info) {
    const QString first = meetDateText(info.firstDate);
    // When Eindagstemne() is true only the first date is shown; otherwise the first and last dates
    // are joined by " - ".
    return info.Eindagstemne() ? first
                               : first + QStringLiteral(" - ") + meetDateText(info.lastDate);
}
