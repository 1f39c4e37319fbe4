/*
 * Builds the print records of a running event from its running table: check-in lists, lane lists
 * of the heats and the final, start cards, and the result lists of the first round and the final.
 * Each list walks the table from row 1 and turns a row or a lane into one Utskriftspost. Heading
 * keys are filled only on the record that opens a group. The round's columns come from runde, the
 * lanes from BanerIHeat and BanerIFinalen, and the points from a Lopspoeng callback such as the
 * one tyrvingpoeng returns.
 */
#include "reports/running_print_lists.h"

#include "events/card/placing.h"
#include "events/running/heat_lanes.h"
#include "events/running/qualification.h"
#include "events/running/running_settings.h"
#include "events/running/running_table.h"
#include "reports/tyrving_points.h"
#include "store/classes.h"
#include "store/folder_grid.h"
#include "store/word_list.h"

namespace {

QString namn(const Table &t, int r) {
    return t.cell(r, FieldColumn::Fornamn) + u' ' + t.cell(r, FieldColumn::Etternamn);
}

// The column headings of a result group.
void resultatkolonnar(Utskriftspost &p) {
    p[QStringLiteral("NamnOverskr")] = QStringLiteral("Navn");
    p[QStringLiteral("KlubbOverskr")] = QStringLiteral("Klubb");
    p[QStringLiteral("ResOverskr")] = QStringLiteral("Resultat");
    p[QStringLiteral("PoengOverskr")] = QStringLiteral("Poeng");
}

QString medInfo(const QString &ovelse, const QString &info) {
    return info.isEmpty() ? ovelse : ovelse + QStringLiteral(" - ") + info;
}

// An empty wind gives an empty heading rather than a bare "Vind: " label.
QString vind(const QString &v) {
    return v.isEmpty() ? QString() : QStringLiteral("Vind: ") + v;
}

// A line of a result list: place, name with year, club, result and points of
// row `r` of `t`.
Utskriftspost resultatpost(const Table &t, int r, const QString &plass, const QString &res,
                           const QString &poeng) {
    return {{"Plassering", plass},
            {"Namn_og_Fodaar", NamnMedAar(t, r)},
            {"Klubb", t.cell(r, FieldColumn::Klubb)},
            {"Res", res},
            {"Poent_tyrving", poeng}};
}

// Calls `post(r, heat, nyttHeat)` for each row run in round `k`, in table
// order; `nyttHeat` where the row's heat differs from the row before.
template <class Post> void heatrader(const Table &t, const Runde &k, Post post) {
    // forrige starts empty, so the first row with a heat always opens one. Rows with an empty heat
    // cell are skipped without resetting it, so the rows on either side stay one heat. The table
    // is not re-sorted here, so a heat that comes back after another heat opens a second time.
    QString forrige;
    for (int r = 1; r < t.rowCount(); ++r) {
        const QString heat = t.cell(r, k.heat);
        if (heat.isEmpty())
            continue;
        post(r, heat, heat != forrige);
        forrige = heat;
    }
}

// The lanes of a heat or the final as heat-list records; the first carries the heading.
void laneposter(Lopsutskrift &u, const Table &t, const QList<int> &baner, const QString &heat) {
    for (int k = 0; k < baner.size(); ++k) {
        Utskriftspost p;
        p[QStringLiteral("Bane")] = QStringLiteral("Bane ") + QString::number(k + 1);
        // A zero row is an empty lane: its record holds only the lane label, so the heat list
        // still shows every lane.
        if (const int r = baner[k]) {
            p[QStringLiteral("StartNr")] = t.cell(r, FieldColumn::Stnr);
            p[QStringLiteral("Namn")] = namn(t, r);
            p[QStringLiteral("Klubb")] = t.cell(r, FieldColumn::Klubb);
        }
        // Only the first lane record carries the heading, so the layout prints one heading per
        // heat.
        if (k == 0) {
            p[QStringLiteral("OHeat")] = heat;
            p[QStringLiteral("OStnr")] = QStringLiteral("StNr.");
            p[QStringLiteral("ONamn")] = QStringLiteral("Navn");
            p[QStringLiteral("OKlubb")] = QStringLiteral("Klubb");
            p[QStringLiteral("OTid")] = QStringLiteral("Tid");
            p[QStringLiteral("Ovind")] = QStringLiteral("Vind:");
        }
        u.poster << p;
    }
}

// Heat number, lane number, time, place and wind of round `nr` on a start card.
void seksjon(Utskriftspost &p, const QString &namn, const Table &t, int r, int nr) {
    const Runde k = runde(nr);
    p["Heat" + namn] = heatNummerTekst(t.cell(r, k.heat));
    // The second space-separated word of the lane cell, so "Bane 4" gives "4".
    p["Bane" + namn] = t.cell(r, k.bane).section(u' ', 1);
    p["Tid" + namn] = t.cell(r, k.tid);
    p["Plass" + namn] = t.cell(r, k.plass);
    p["Vind" + namn] = t.cell(r, k.vind);
}

// "60 meter hekk" is "60 HK", "3000 meter hinder" is "3000 H".
QString distanse(const QString &ovelse) {
    for (const auto &[tekst, kort] :
         {std::pair{QStringLiteral("meter hekk"), QStringLiteral("HK")},
          std::pair{QStringLiteral("meter hinder"), QStringLiteral("H")}}) {
        // The hurdle text is tried first, and everything after the matched words is dropped, so
        // "60 meter hekk - 84cm" also gives "60 HK".
        const qsizetype i = ovelse.indexOf(tekst);
        if (i >= 0)
            return ovelse.left(i) + kort;
    }
    return ovelse;
}

} // namespace

QString Utskriftstid(const QString &tid) {
    bool berreSiffer = !tid.isEmpty();
    for (QChar c : tid)
        berreSiffer = berreSiffer && c.isDigit();
    if (berreSiffer)
        return tid.left(tid.size() - 2) + u',' + tid.right(2);
    // ",45" prints "0,45".
    return tid.startsWith(u',') ? u'0' + tid : tid;
}

QString NamnMedAar(const Table &t, int r) {
    return namn(t, r) + QStringLiteral(" (") + t.cell(r, FieldColumn::FAar).mid(2) + u')';
}

Lopspoeng tyrvingpoeng(const QString &ovelse, const Clock &klokke) {
    // The lambda holds klokke by reference, so the Clock must outlive the returned function.
    return [ovelse, &klokke](const QString &resultat, const Table &t, int r) {
        const QString info = t.cell(r, RunColumn::Info);
        // The info is added only for hurdle events, because the Tyrving lookup tells the 110 metre
        // hurdle rows apart by a height such as "91,4cm" in the event text.
        const QString hending = ovelse.contains(QLatin1String("hekk")) && !info.isEmpty()
                                    ? ovelse + QStringLiteral(" - ") + info
                                    : ovelse;
        int poeng = 0;
        // The last argument marks the result as a running one, which lets a hand time get its
        // added hundredths.
        const bool vis = Poeng_i_tyrvingtabellen(
            poeng, resultat, FinnAlder(t.cell(r, FieldColumn::FAar), klokke),
            TyrvingKjonn(t.cell(r, FieldColumn::Klasse)), hending, true);
        // Poeng_i_tyrvingtabellen reports true only for more than 400 points, so lower sums print
        // empty.
        return vis ? QString::number(poeng) : QString();
    };
}

Lopsutskrift Avkryssingsliste(const Table &t, const QString &ovelse) {
    TOrdnode tre;
    for (int r = 1; r < t.rowCount(); ++r)
        if (!t.cell(r, FieldColumn::Klasse).isEmpty())
            tre.insert(t.cell(r, FieldColumn::Klasse));
    Lopsutskrift u;
    for (const QString &klasse : tre.words()) {
        bool forste = true;
        for (int r = 1; r < t.rowCount(); ++r) {
            if (t.cell(r, FieldColumn::Klasse).compare(klasse, Qt::CaseInsensitive) != 0)
                continue;
            Utskriftspost p{{"StartNr", t.cell(r, FieldColumn::Stnr)},
                            {"Namn", namn(t, r)},
                            {"Klubb", t.cell(r, FieldColumn::Klubb)}};
            // Only the first athlete of each class carries the class and event heading and the
            // column headings.
            if (forste)
                p.insert({{"OKlasse", klasse},
                          {"OOvelse", ovelse},
                          {"ONamn", "Navn"},
                          {"OKlubb", "Klubb"},
                          {"OArsbeste", "Årsbeste"},
                          {"OAvkrysning", "Avkryssning"}});
            forste = false;
            u.poster << p;
        }
    }
    return u;
}

Lopsutskrift Heatfordeling(const Table &t, const QStringList &heatliste, int antalBanar,
                           const QString &tittel) {
    Lopsutskrift u{tittel, {}};
    for (const QString &heat : heatliste) {
        const Result<QList<int>> baner = BanerIHeat(t, heat, antalBanar);
        // A heat whose lanes cannot be laid out is left out of the list without notice.
        if (baner.ok())
            laneposter(u, t, baner.value, heat);
    }
    return u;
}

Lopsutskrift Finaleheatliste(const Table &t, int antalBanar, const QString &ovelse,
                             const QString &fellesKlasse) {
    Lopsutskrift u{ovelse + QStringLiteral("   ") + fellesKlasse, {}};
    const Result<QList<int>> baner = BanerIFinalen(t, antalBanar);
    if (baner.ok())
        laneposter(u, t, baner.value, QStringLiteral("Finale"));
    return u;
}

Lopsutskrift Startkortliste(const Table &t, const QStringList &heatliste, int antalBanar,
                            int heatoppsett, const QString &ovelse) {
    Lopsutskrift u;
    const bool hekk = ovelse.contains(QLatin1String("meter hekk"));
    for (const QString &heat : heatliste) {
        for (int r : BanerIHeat(t, heat, antalBanar).value) {
            // Empty lanes get no card, unlike in the heat list.
            if (r == 0)
                continue;
            QString hekkehoegd = hekk ? t.cell(r, RunColumn::Info) : QString();
            // Every "c" and "m" is removed, so "84cm" prints "84"; for events other than hurdles
            // the text is empty.
            hekkehoegd.remove(u'c').remove(u'm');
            Utskriftspost p{
                {"Startnr", t.cell(r, FieldColumn::Stnr)},
                {"Namn", namn(t, r) + QStringLiteral("  -  ") + t.cell(r, FieldColumn::Klubb)},
                {"Klasse", t.cell(r, FieldColumn::Klasse)},
                {"Fodt", t.cell(r, FieldColumn::FAar)},
                {"Dist", distanse(ovelse)},
                {"HekkH", hekkehoegd},
                {"TidBest", t.cell(r, LopKolonne::Aarsbeste)}};
            // In a direct final the single round fills the "Fi" section; otherwise round 1 fills
            // "Fo" and round 2 fills "Fi".
            if (heatoppsett == DirekteFinale) {
                seksjon(p, QStringLiteral("Fi"), t, r, 1);
            } else {
                seksjon(p, QStringLiteral("Fo"), t, r, 1);
                seksjon(p, QStringLiteral("Fi"), t, r, 2);
            }
            u.poster << p;
        }
    }
    return u;
}

Lopsutskrift Resultat_forsok(const Table &t, int heatoppsett, const QString &ovelse, bool blanda,
                             const QString &felles, const Lopspoeng &poeng) {
    Lopsutskrift u;
    const Runde k = runde(1);
    heatrader(t, k, [&](int r, const QString &heat, bool nyttHeat) {
        const QString tid = t.cell(r, k.tid);
        // The place column shows the lane, so mid(5) of "Bane 4" gives "L 4". The result is the
        // printed time with the qualification mark, trimmed so that a missing mark leaves no
        // trailing space. An empty time gives an empty result, and the points get the raw time.
        Utskriftspost p = resultatpost(
            t, r, QStringLiteral("L ") + t.cell(r, k.bane).mid(5),
            tid.isEmpty() ? QString() : (Utskriftstid(tid) + u' ' + t.cell(r, k.kvalik)).trimmed(),
            poeng(tid, t, r));
        // The first record opens the list with class and event; for a mixed class the event stands
        // without the row's info.
        if (u.poster.isEmpty()) {
            p["KlasseOverskr"] = felles;
            p["OvelseOverskr"] = blanda ? ovelse : medInfo(ovelse, t.cell(r, RunColumn::Info));
            // The first heat's wind goes through vind and stays empty without a wind, while each
            // later heat gets the "Vind: " label whatever the cell holds.
            p["Vind_HeatOverskrift"] = vind(t.cell(r, k.vind));
        } else if (nyttHeat) {
            p["Vind_HeatOverskrift"] = QStringLiteral("Vind: ") + t.cell(r, k.vind);
        }
        if (nyttHeat) {
            p["HeatOverskrift"] = heat;
            resultatkolonnar(p);
        }
        u.poster << p;
    });
    // An unmixed list of a recruit or 10-year class gets no overall placing, in line with these
    // classes keeping the place read from the folder.
    const bool born = !blanda && (felles.contains(QLatin1String("-Rekr.")) ||
                                  felles.contains(QLatin1String("-10")));
    if (heatoppsett != DirekteFinale || born)
        return u;
    // Plassering_totalt ranks the round-1 rows into a separate table with its own columns, which
    // is read from row 1 on.
    const Table totalt = Plassering_totalt(t, 1);
    for (int i = 1; i < totalt.rowCount(); ++i) {
        const QString tid = totalt.cell(i, RangKolonne::Tid);
        const QString v = totalt.cell(i, RangKolonne::Vind);
        QString res = Utskriftstid(tid);
        // The wind is added, in parentheses after two spaces, only to results that ErTid accepts
        // as a time.
        if (ErTid(tid) && !v.isEmpty())
            res += QStringLiteral("  (") + v + u')';
        // The points of a runner are read from his row of the running table.
        const int r = radMedStartnr(t, totalt.cell(i, FieldColumn::Stnr));
        Utskriftspost p =
            resultatpost(totalt, i, totalt.cell(i, RangKolonne::Totalplass), res, poeng(tid, t, r));
        const QString klasse = totalt.cell(i, FieldColumn::Klasse);
        // A block heading is written at the first row and each time the class differs from the row
        // above, so a class that comes back after another class gets a second heading.
        if (i == 1 || klasse != totalt.cell(i - 1, FieldColumn::Klasse)) {
            p["OvelseOverskr"] = medInfo(ovelse, totalt.cell(i, RangKolonne::Info));
            p["HeatOverskrift"] = QStringLiteral("Plassering totalt");
            resultatkolonnar(p);
        }
        u.poster << p;
    }
    return u;
}

Lopsutskrift Resultat_finale(const Table &t, const QString &ovelse, const QString &felles,
                             const Lopspoeng &poeng) {
    Lopsutskrift u;
    // The final's columns: place, time and wind come from round 2.
    const Runde k = runde(2);
    heatrader(t, k, [&](int r, const QString &, bool nyttHeat) {
        const QString tid = t.cell(r, k.tid);
        Utskriftspost p =
            resultatpost(t, r, t.cell(r, k.plass), Utskriftstid(tid), poeng(tid, t, r));
        if (u.poster.isEmpty()) {
            p["KlasseOverskr"] = felles;
            p["OvelseOverskr"] = medInfo(ovelse, t.cell(r, RunColumn::Info));
        }
        // Each final heat opens with "Finaleheat" and its own wind, which is empty when the cell
        // is.
        if (nyttHeat) {
            p["HeatOverskrift"] = QStringLiteral("Finaleheat");
            p["Vind_HeatOverskrift"] = vind(t.cell(r, k.vind));
            resultatkolonnar(p);
        }
        u.poster << p;
    });
    return u;
}
