/*
 * Parses attempt series and rebuilds them, and derives from their text the group count, best
 * height, failure tie-break figures and the result an athlete gets when out. Most readers walk the
 * text with forEachGruppe, which slices each height and its marks straight from the string without
 * building a list. Edits go through lesSerie and skrivSerie: leggTilMerke appends to the last
 * group, while leggTilGruppe appends a new empty group to the text as it is.
 */
#include "events/vertical/series.h"

#include "store/text_file.h"

#include <algorithm>

namespace {

// Calls `visit(hoyde, merke)` for each group of the series in order; a group
// without its ")" runs to the end. The views point into `serie`.
template <class Visit> void forEachGruppe(QStringView serie, Visit visit) {
    qsizetype pos = 0;
    while (pos < serie.size()) {
        // Text from pos up to "(" is the height, so "150(xo)155()" gives ("150", "xo") at pos 0,
        // then ("155", "") at pos 7, and pos ends at 12, the size.
        const qsizetype open = findChar(serie, u'(', pos);
        if (open < 0)
            break;
        const qsizetype close = findChar(serie, u')', open);
        // A missing ")" takes the marks to the end of the text; pos then passes the size and the
        // loop ends.
        const qsizetype end = close < 0 ? serie.size() : close;
        visit(serie.sliced(pos, open - pos), serie.sliced(open + 1, end - open - 1));
        pos = end + 1;
    }
}

} // namespace

QList<HoppGruppe> lesSerie(const QString &serie) {
    QList<HoppGruppe> grupper;
    forEachGruppe(serie, [&](QStringView hoyde, QStringView merke) {
        grupper << HoppGruppe{hoyde.toString(), merke.toString()};
    });
    return grupper;
}

QString skrivSerie(const QList<HoppGruppe> &grupper) {
    QString serie;
    for (const HoppGruppe &g : grupper)
        serie += g.hoyde + QLatin1Char('(') + g.merke + QLatin1Char(')');
    return serie;
}

SisteGruppeVerdi SisteGruppe(const QString &serie) {
    SisteGruppeVerdi siste;
    forEachGruppe(serie, [&](QStringView hoyde, QStringView merke) {
        // Each group overwrites the one before, so the last one is kept; toInt gives 0 for a
        // height that is not a number.
        siste = {hoyde.toInt(), int(merke.size())};
    });
    return siste;
}

int AntalGrupper(const QString &serie) {
    int grupper = 0;
    forEachGruppe(serie, [&](QStringView, QStringView) { ++grupper; });
    return grupper;
}

int AntalHoyder(const QString &serie) {
    return qMax(1, AntalGrupper(serie));
}

namespace {

// The "o" and "x" marks of the series in order.
QString forsoksrekke(const QString &serie) {
    QString rekke;
    for (const HoppGruppe &g : lesSerie(serie))
        for (QChar c : g.merke)
            if (c == QLatin1Char('o') || c == QLatin1Char('x'))
                rekke += c;
    return rekke;
}

} // namespace

// The series ends in three failures once digits, brackets and passes are left out.
bool TreRivPaaRad(const QString &serie) {
    int riv = 0;
    // The scan runs backwards and stops at three failures; for "150(o)155(xx-)160(x)" it counts x,
    // skips the brackets, digits and "-", counts x and x, and returns true before it reaches the
    // "o".
    for (qsizetype i = serie.size() - 1; i >= 0 && riv < 3; --i) {
        const QChar c = serie[i];
        if ((c >= u'0' && c <= u'9') || c == u'(' || c == u')' || c == u'-')
            continue;
        if (c != u'x')
            return false;
        ++riv;
    }
    return riv == 3;
}

int BesteHoyde(const QString &serie) {
    int beste = 0;
    forEachGruppe(serie, [&](QStringView hoyde, QStringView merke) {
        if (findChar(merke, u'o') >= 0)
            beste = qMax(beste, hoyde.toInt());
    });
    return beste;
}

bool HarMerke(const QString &serie) {
    bool merke = false;
    forEachGruppe(serie, [&](QStringView, QStringView m) { merke = merke || !m.isEmpty(); });
    return merke;
}

Rivingar RivingarVedBeste(const QString &serie) {
    Rivingar riv;
    int totalt = 0;
    forEachGruppe(serie, [&](QStringView, QStringView merke) {
        const int x = int(std::count(merke.begin(), merke.end(), u'x'));
        totalt += x;
        // Only a group with an "o" records its own failures with the running total, so the last
        // cleared group wins: "150(xo)155(o)160(xxx)" gives vedBeste 0 and totalt 1.
        if (findChar(merke, u'o') >= 0)
            riv = {x, totalt};
    });
    return riv;
}

int RivVedBeste(const QString &serie) {
    return RivingarVedBeste(serie).vedBeste;
}

int RivTotalt(const QString &serie) {
    return RivingarVedBeste(serie).totalt;
}

bool MerkeEtterTreRiv(const QString &serie) {
    const QString rekke = forsoksrekke(serie);
    // Only the first "xxx" run is tested: "xxxo" finds it at 0, and 0 + 3 < 4 gives true.
    const qsizetype tre = rekke.indexOf(QLatin1String("xxx"));
    return tre >= 0 && tre + 3 < rekke.size();
}

int omhoppStart(const QList<HoppGruppe> &grupper) {
    for (int i = 1; i < grupper.size(); ++i) {
        const QString &foer = grupper[i - 1].merke;
        // A previous group with no marks also ends neither way, so it counts;
        // "150(o)160(xxx)160(o)" gives 2, and group 0 is never returned.
        if (!foer.endsWith(QLatin1Char('o')) && !foer.endsWith(QLatin1Char('-')))
            return i;
    }
    return -1;
}

QString resultatVedUte(const QString &serie) {
    const int beste = BesteHoyde(serie);
    return beste > 0 ? QString::number(beste) : QStringLiteral("NM");
}

QString leggTilMerke(const QString &serie, QChar merke) {
    QList<HoppGruppe> grupper = lesSerie(serie);
    // A series with no "(" has no group to mark, so it comes back unchanged and the mark is lost.
    if (grupper.isEmpty())
        return serie;
    grupper.last().merke += merke;
    return skrivSerie(grupper);
}

QString leggTilGruppe(const QString &serie, int hoyde) {
    return serie + QString::number(hoyde) + QStringLiteral("()");
}
