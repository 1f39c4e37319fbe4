/*
 * Turns the sorted and placed report table and the meet facts into the lines of the statistics
 * file. statistikklinjer drives one Skrivar in a fixed order. First, hovud writes the meet facts
 * and the first group heading and seeds the current class, event and heat from row 1. Then rad
 * writes each row from row 1 on, adding a group or heat heading only when the row's class, event
 * or heat differs from the one held. Last, hale writes the closing declaration.
 */
#include "reports/statistics_file.h"

#include "events/card/card_texts.h"
#include "events/field/field_series.h"
#include "reports/result_grid.h"
#include "store/implements.h"
#include "store/meet_info.h"
#include "store/text_file.h"

#include <algorithm>
#include <optional>

namespace K = RapportKolonne;

namespace {

// A value in quotes followed by ";".
QString Q(const QString &value) {
    return u'"' + QString(value).remove(u'"') + QStringLiteral("\";");
}

QString jaNei(bool value) {
    return Q(value ? QStringLiteral("J") : QStringLiteral("N"));
}

QString ovelsestittel(const QStringList &row) {
    return FinnOvelse(row[K::Klasse], row[K::Ovelse]);
}

struct Heatpar {
    QString a;
    QString b;
};

// The heading pair of a heat label; nothing for a label that names no heat.
std::optional<Heatpar> heatpar(const QString &label) {
    // "Direkte finale" heads a collected list and "Finale" is heat A. A label containing "heat"
    // gives its text before the first ".", so "2. heat" gives "2".
    if (label == u"Direkte finale")
        return Heatpar{QStringLiteral("Samleliste"), {}};
    if (label == u"Finale")
        return Heatpar{QStringLiteral("Finale:"), QStringLiteral("A")};
    if (label.contains(QLatin1String("heat")))
        return Heatpar{QStringLiteral("Heat:"), label.section(u'.', 0, 0)};
    return std::nullopt;
}

std::optional<double> tal(const QString &text) {
    bool ok = false;
    // Both "1,8" and "1.8" read as 1.8; an empty or non-numeric text gives nothing.
    const double value = QString(text).replace(u',', u'.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

struct Forsok {
    QString merke;
    QString vind;
};

QList<Forsok> forsok(const QString &serie) {
    QList<Forsok> list;
    // An attempt without a mark gets a single space, which forsokstekst and gruppetekst treat as
    // an empty attempt.
    for (const AttemptGroup &g : sixAttempts(serie))
        list << Forsok{g.before.isEmpty() ? QStringLiteral(" ") : g.before, g.inside};
    return list;
}

// The wind of the attempts with this mark: the lowest as a number, else the
// first; empty when no attempt has the mark.
QString vindVed(const QList<Forsok> &attempts, const QString &merke) {
    std::optional<QString> best;
    std::optional<double> lowest;
    for (const Forsok &f : attempts) {
        if (f.merke != merke)
            continue;
        const std::optional<double> value = tal(f.vind);
        // A numeric wind replaces a non-numeric one, and a lower number replaces a higher one:
        // winds "2.4" then "1.9" for the same mark give "1.9".
        if (!best || (value && (!lowest || *value < *lowest))) {
            best = f.vind;
            lowest = value;
        }
    }
    return best.value_or(QString());
}

bool harSiffer(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool lovligVind(const QString &vind) {
    const std::optional<double> value = tal(vind);
    return value && *value <= 2.0;
}

// The wind of the result and, when that wind was too strong, the best mark made
// in a legal wind with its wind. Marks are compared by their length, so that
// 10,05 beats 9,80.
QString vindfelt(const QList<Forsok> &attempts, const QString &resultat) {
    const QString W = vindVed(attempts, resultat);
    QString line = Q(W);
    const std::optional<double> w = tal(W);
    // A wind that is not a number, or is at most 2.0, ends the field there.
    if (!w || *w <= 2.0)
        return line;
    const Forsok *best = nullptr;
    // Only attempts in a numeric wind of at most 2.0 whose mark holds a digit count. Centimeter
    // decides between marks, and on equal marks the first one stays.
    for (const Forsok &f : attempts)
        if (lovligVind(f.vind) && harSiffer(f.merke) &&
            (!best || Centimeter(f.merke) > Centimeter(best->merke)))
            best = &f;
    // Without such an attempt, the mark and wind fields are left out.
    if (best)
        line += Q(best->merke) + Q(vindVed(attempts, best->merke));
    return line;
}

QString forsokstekst(const QList<Forsok> &attempts) {
    QString text;
    for (int k = 0; k < attempts.size(); ++k) {
        const Forsok &f = attempts[k];
        // A mark that starts with a space is an empty attempt: it gets no separator and adds only
        // its space.
        if (k > 0 && !f.merke.startsWith(u' '))
            text += QStringLiteral("  -  ");
        // Marks led by "-" or "x", and marks without wind, are written bare; the others are
        // written as "6,10(1.9)".
        const bool alone = f.merke.startsWith(u' ') || f.merke.startsWith(u'-') ||
                           f.merke.startsWith(u'x') || f.vind.isEmpty();
        text += alone ? f.merke : f.merke + u'(' + f.vind + u')';
    }
    return text;
}

QString gruppetekst(const QList<Forsok> &attempts) {
    QString text;
    for (int k = 0; k < attempts.size(); ++k) {
        const Forsok &f = attempts[k];
        // Attempts without wind are dropped. The five-space gap goes by position, so it is written
        // even when no earlier attempt was.
        if (f.vind.isEmpty())
            continue;
        if (k > 0 && !f.merke.startsWith(u' '))
            text += QString(5, u' ');
        text += f.merke + u'(' + f.vind + u')';
    }
    return text;
}

class Skrivar {
  public:
    explicit Skrivar(const TStemnefakta &fakta) : fakta_(fakta) {}
    void hovud(const Table &grid);
    void rad(const QStringList &row);
    void hale();
    QStringList lines;

  private:
    void heatOverskrift(const QStringList &row);

    // Held by reference, so the facts must outlive the Skrivar.
    const TStemnefakta &fakta_;
    QString klasse_, ovelse_, heat_;
    Heatpar par_;
};

void Skrivar::hovud(const Table &grid) {
    const QString dato = meetDateText(fakta_.Dato);
    lines << Q(QStringLiteral("Stevne:")) + Q(fakta_.StemneNamn)
          << Q(QStringLiteral("Stevnested:")) + Q(fakta_.Sted)
          << Q(QStringLiteral("Stevnedato:")) + Q(dato)
          << Q(QStringLiteral("Arrangør:")) + Q(fakta_.Arrangoer)
          << Q(QStringLiteral("Kontaktperson:")) + Q(fakta_.Kontaktperson)
          << Q(QStringLiteral("Erklæring*:")) + jaNei(fakta_.Erklaering)
          << Q(QStringLiteral("Telefon:")) + Q(fakta_.Telefon)
          << Q(QStringLiteral("Epost:")) + Q(fakta_.Epost)
          << Q(QStringLiteral("Utendørs:")) + jaNei(fakta_.Utendoers) << QStringLiteral(";;;;;")
          << Q(QStringLiteral("Resultatliste:")) + Q(dato) + QStringLiteral(";;;");
    // A table with only its heading row gives a row of K::Count empty texts, so the first group
    // line is written with empty fields.
    const QStringList first = grid.rowCount() > 1 ? grid.row(1) : QStringList(K::Count);
    lines << Q(first[K::Klasse]) + Q(ovelsestittel(first)) + Q(first[K::OvelseInfo]);
    // A running table (type 3) also gets its first heat line here.
    if (first[K::Type] == u'3')
        lines << Q(first[K::Heat]) + Q(QStringLiteral("1")) + Q(QStringLiteral("Vind:")) +
                     Q(ovelsestittel(first));
    // Seeding from row 1 stops rad from repeating the heading that hovud has just written.
    klasse_ = first[K::Klasse];
    ovelse_ = first[K::Ovelse];
    heat_ = first[K::Heat];
    par_ = heatpar(heat_).value_or(Heatpar{});
}

void Skrivar::heatOverskrift(const QStringList &row) {
    heat_ = row[K::Heat];
    // A label that names no heat keeps the previous heading pair.
    if (const std::optional<Heatpar> par = heatpar(heat_))
        par_ = *par;
    if (par_.a == u"Samleliste")
        lines << Q(par_.a) + Q(QString()) + Q(QStringLiteral("Vind:")) + Q(row[K::Vind]);
    else
        lines << Q(par_.a) + Q(par_.b) + Q(QString()) + Q(QString());
}

void Skrivar::rad(const QStringList &row) {
    const bool lop = row[K::Type] == u'3';
    // A change of class or event opens a new group after a blank line, and a running group also
    // opens its heat. Inside a group, a running row opens a heat only when its heat label changes.
    if (row[K::Ovelse] != ovelse_ || row[K::Klasse] != klasse_) {
        lines << QStringLiteral(";;;;;")
              << Q(row[K::Klasse]) + Q(ovelsestittel(row)) + Q(row[K::OvelseInfo]);
        klasse_ = row[K::Klasse];
        ovelse_ = row[K::Ovelse];
        if (lop)
            heatOverskrift(row);
    } else if (lop && row[K::Heat] != heat_) {
        heatOverskrift(row);
    }
    // An empty place is written unquoted as " ;".
    QString line = row[K::Plass].isEmpty() ? QStringLiteral(" ;") : Q(row[K::Plass]);
    line += Q(QStringLiteral(" ")) + Q(row[K::Fornamn] + u' ' + row[K::Etternamn]) +
            Q(row[K::FAar]) + Q(row[K::Klubb]) + Q(statistikkresultat(row[K::Tid]));
    const QString &type = row[K::Type];
    // Type 1 ends with an extra ";" and adds a line holding the FellesKlasse column; types 2 and 4
    // read their attempt series from that same column.
    if (type == u'1') {
        lines << line + u';' << Q(row[K::FellesKlasse]) + QStringLiteral(";;;");
    } else if (type == u'2') {
        const QList<Forsok> attempts = forsok(row[K::FellesKlasse]);
        lines << line + vindfelt(attempts, row[K::Tid])
              << Q(forsokstekst(attempts)) + QStringLiteral(";;;");
    } else if (type == u'3') {
        lines << line + Q(row[K::Vind]);
    } else if (type == u'4') {
        lines << line + Q(QStringLiteral(" "))
              << u';' + Q(gruppetekst(forsok(row[K::FellesKlasse]))) + QStringLiteral(";;;");
    } else {
        lines << line + Q(QStringLiteral(" "));
    }
}

void Skrivar::hale() {
    // The closing notes explain the asterisk on "Erklæring*:" in the header.
    lines << Q(QString()) + QStringLiteral(";;;")
          << Q(QStringLiteral("* Kontaktpersonen innestår for at alle konkurranseregler er fulgt "
                              "og at alle dommere har autorisasjon."))
          << Q(QStringLiteral(
                 "  Eventuelle avvik fra konkurransereglene er ført opp i resultatlisten."));
}

} // namespace

QString statistikkresultat(const QString &resultat) {
    QString text = resultat;
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (digits) {
        // "1234" gives "12,34", and "5" gives ",5" and then "0,5". An empty result counts as all
        // digits and becomes "0,", which the last line turns back into empty.
        text.insert(qMax(0, int(text.size()) - 2), u',');
        if (text.startsWith(u','))
            text.prepend(u'0');
    }
    // A time such as "1:02.34" becomes "1,02,34".
    text.replace(u'.', u',').replace(u':', u',');
    return text == u"0," ? QString() : text;
}

QStringList statistikklinjer(const Table &StringGrid_Rapport, const TStemnefakta &fakta) {
    Skrivar skrivar(fakta);
    skrivar.hovud(StringGrid_Rapport);
    for (int r = 1; r < StringGrid_Rapport.rowCount(); ++r)
        skrivar.rad(StringGrid_Rapport.row(r));
    skrivar.hale();
    return skrivar.lines;
}

Status skrivStatistikkfil(const QString &path, const Table &StringGrid_Rapport,
                          const TStemnefakta &fakta) {
    return writeTextLines(path, statistikklinjer(StringGrid_Rapport, fakta));
}
