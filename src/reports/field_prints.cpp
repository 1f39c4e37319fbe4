/*
 * Turns a field-event table into the data behind printed field cards and result lists. Every loop
 * starts at row 1, so row 0 never becomes a card or a line; the columns are read through
 * FieldColumn indices. The card builders add attempt groups parsed from the Lister column, and the
 * tick-box helpers mark the event on the card. Both result lists share resultatliste and differ in
 * type code, group heading and how Tyrving points are chosen.
 */
#include "reports/field_prints.h"

#include "events/card/card_texts.h"
#include "reports/tyrving_points.h"
#include "store/classes.h"
#include "store/folder_grid.h"
#include "store/implements.h"

namespace F = FieldColumn;

namespace {

QString kortnamn(const QStringList &row, Kortliste slag) {
    QString namn = row[F::Fornamn] + u' ' + row[F::Etternamn];
    // Start lists add the last two digits of the birth year, so "2011" gives " (11)".
    if (slag == Kortliste::Startliste)
        namn += QStringLiteral(" (") + row[F::FAar].mid(2) + u')';
    return namn + QStringLiteral("  -  ") + row[F::Klubb];
}

TFeltkort kort(const Table &tabell, int r, Kortliste slag) {
    const QStringList row = tabell.row(r);
    TFeltkort k;
    k.Startnr = row[F::Stnr];
    k.Namn = kortnamn(row, slag);
    k.Klasse = row[F::Klasse];
    // Only start cards carry the birth year in a field of its own; start lists hold it inside the
    // name.
    if (slag == Kortliste::Startkort)
        k.Fodt = row[F::FAar];
    k.Hoppnr = hoppnr(tabell, r);
    k.Plassering = row[F::Plassering];
    return k;
}

QString namnOgFodaar(const QStringList &row) {
    return row[F::Fornamn] + u' ' + row[F::Etternamn] + QStringLiteral(" (") + row[F::FAar].mid(2) +
           u')';
}

QString poeng(const QStringList &row, const QString &ovelse, const Clock &klokke) {
    int sum = 0;
    // Age comes from the birth year and the clock, and sex from the class. A failed lookup gives
    // empty text, not "0".
    if (!Poeng_i_tyrvingtabellen(sum, row[F::Resultat], FinnAlder(row[F::FAar], klokke),
                                 TyrvingKjonn(row[F::Klasse]), ovelse, false))
        return {};
    return QString::number(sum);
}

void overskrifter(TResultatlinje &l) {
    l.ResOverskr = QStringLiteral("Resultat");
    l.PoengOverskr = QStringLiteral("Poeng");
    l.NamnOverskr = QStringLiteral("Navn");
    l.KlubbOverskr = QStringLiteral("Klubb");
}

// The lines in table order; a new class opens a group headed by `ovelsestekst`.
template <class Ovelsestekst, class Poeng>
QList<TResultatlinje> resultatliste(const Table &tabell, const QString &type,
                                    Ovelsestekst ovelsestekst, Poeng poengAv) {
    QList<TResultatlinje> linjer;
    // Starting from a single space makes the first row open a group unless its class is exactly "
    // ".
    QString forrige = QStringLiteral(" ");
    for (int r = 1; r < tabell.rowCount(); ++r) {
        const QStringList row = tabell.row(r);
        TResultatlinje l;
        // Only the first line of each run of equal classes carries the headings. A class that
        // appears in two separate runs opens two groups.
        if (row[F::Klasse] != forrige) {
            l.KlasseOverskr = row[F::Klasse];
            l.OvelseOverskr = ovelsestekst(row);
            overskrifter(l);
        }
        l.Plassering = row[F::Plassering];
        l.Namn_og_Fodaar = namnOgFodaar(row);
        l.Klubb = row[F::Klubb];
        l.Res = metres(row[F::Resultat]);
        l.Poent_tyrving = poengAv(row);
        // The type code, "1" or "2", is passed to forsoksline with the row's attempt text.
        l.Reslutatliste = forsoksline(type, row[F::Lister]);
        linjer << l;
        forrige = row[F::Klasse];
    }
    return linjer;
}

} // namespace

QString hoppnr(const Table &tabell, int rad) {
    // The jump number is the row index and is given only while the result is empty. Row 3 with no
    // result gives "3"; a row with a result gives nothing.
    return tabell.cell(rad, F::Resultat).isEmpty() ? QString::number(rad) : QString();
}

QList<TFeltkort> vertikaleKort(const Table &tabell, Kortliste slag) {
    QList<TFeltkort> list;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        TFeltkort k = kort(tabell, r, slag);
        k.Resultat = metres(tabell.cell(r, F::Resultat));
        // At most 14 attempt groups are used. resize pads with empty strings up to 14 or cuts down
        // to it, so every card has exactly 14 heights and 14 marks.
        for (const AttemptGroup &g : attemptGroups(tabell.cell(r, F::Lister)).mid(0, 14)) {
            k.hoyder << g.before;
            k.merker << g.inside;
        }
        k.hoyder.resize(14);
        k.merker.resize(14);
        list << k;
    }
    return list;
}

QList<TFeltkort> horisontaleKort(const Table &tabell, Kortliste slag) {
    QList<TFeltkort> list;
    for (int r = 1; r < tabell.rowCount(); ++r) {
        TFeltkort k = kort(tabell, r, slag);
        // Horizontal cards keep the result as written in the table, without metres(). Each group's
        // `before` is the mark and its `inside` the wind.
        k.Resultat = tabell.cell(r, F::Resultat);
        for (const AttemptGroup &g : sixAttempts(tabell.cell(r, F::Lister))) {
            k.merker << g.before;
            k.vindar << g.inside;
        }
        list << k;
    }
    return list;
}

QStringList vertikaleKryss(VertikalOvelse ovelse) {
    // Three boxes are indexed by the enum's value, so that value must lie from 0 to 2.
    QStringList kryss(3);
    kryss[int(ovelse)] = QStringLiteral("X");
    return kryss;
}

QStringList horisontaleKryss(const QString &ovelse) {
    static const QStringList ovelsar{"Lengde", "Tresteg",    "Lengde uten tilløp",
                                     "Kule",   "Diskos",     "Slegge",
                                     "Spyd",   "Liten ball", "Slengball"};
    // The boxes follow the fixed list's order, and an event not in the list gives nine empty
    // boxes.
    QStringList kryss(ovelsar.size());
    const qsizetype i = ovelsar.indexOf(ovelse);
    if (i >= 0)
        kryss[i] = QStringLiteral("X");
    return kryss;
}

QList<TResultatlinje> vertikalResultatliste(const Table &tabell, const QString &ovelse,
                                            const QString &kommentar, const Clock &klokke) {
    // For example, event "Høyde" with comment "inne" gives the heading "Høyde (inne)".
    const QString tittel =
        kommentar.isEmpty() ? ovelse : ovelse + QStringLiteral(" (") + kommentar + u')';
    return resultatliste(
        tabell, QStringLiteral("1"), [&](const QStringList &) { return tittel; },
        [&](const QStringList &row) { return poeng(row, ovelse, klokke); });
}

QList<TResultatlinje> horisontalResultatliste(const Table &tabell, const QString &ovelse,
                                              bool nySesong, const Clock &klokke) {
    // Points are given only when the class's event equals that of the class the athlete's season
    // age and the class's first letter give. A missing age counts as 0.
    const auto eigenReiskap = [&](const QStringList &row) {
        const std::optional<int> alder = sesongAlder(row[F::FAar], klokke, nySesong);
        const QString aldersklasse = FinnKlasse(alder.value_or(0), row[F::Klasse].left(1));
        return FinnOvelse(row[F::Klasse], ovelse) == FinnOvelse(aldersklasse, ovelse);
    };
    return resultatliste(
        tabell, QStringLiteral("2"),
        [&](const QStringList &row) { return FinnOvelse(row[F::Klasse], ovelse); },
        [&](const QStringList &row) {
            return eigenReiskap(row) ? poeng(row, ovelse, klokke) : QString();
        });
}
