/*
 * Parses and normalises the six-attempt series: marks are read from the groups of a series, turned
 * into centimetres for ranking, and typed text is brought to its stored form. Validity means only
 * that a mark holds a digit, so x, - and empty marks are skipped by every ranking helper.
 * Centimetres take a one-pass ASCII path and fall back to toInt for other digits.
 */
#include "events/field/field_series.h"

#include "events/card/card_texts.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

bool harSiffer(QStringView tekst) {
    return std::any_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isDigit(); });
}

QString berreSiffer(const QString &tekst) {
    QString siffer;
    for (QChar c : tekst)
        if (c.isDigit())
            siffer += c;
    return siffer;
}

// Digits and the first comma; everything else (blanks, mask gaps) is dropped.
// Without a comma the digits are placed as the entry mask would place them.
QPair<QString, QString> heiltalOgDesimalar(const QString &tekst, int sifferFoerKomma) {
    // Examples: with a comma, "12,07" gives "12" and "07"; without one, "523" with one digit
    // before the comma gives "5" and "23".
    const qsizetype komma = tekst.indexOf(u',');
    if (komma >= 0)
        return {berreSiffer(tekst.left(komma)), berreSiffer(tekst.mid(komma + 1))};
    const QString siffer = berreSiffer(tekst);
    return {siffer.left(sifferFoerKomma), siffer.mid(sifferFoerKomma)};
}

QString utanLeiandeNullar(QString heiltal) {
    while (heiltal.size() > 1 && heiltal.startsWith(u'0'))
        heiltal.remove(0, 1);
    // "05" gives "5", "00" keeps one "0", and an empty part becomes "0", so a bare comma reads as
    // zero.
    return heiltal.isEmpty() ? QStringLiteral("0") : heiltal;
}

QString desimaltal(const QString &tekst, int sifferFoerKomma, int desimalar) {
    const auto [heil, des] = heiltalOgDesimalar(tekst, sifferFoerKomma);
    // Extra decimals are cut and missing ones padded with zeros: "5,2" with two decimals gives
    // "5,20".
    return utanLeiandeNullar(heil) + u',' + des.left(desimalar).leftJustified(desimalar, u'0');
}

bool erAsciiSiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The centimetres of a mark whose digits are all ASCII, read in one pass: the
// whole metres as one number (0 when too large for one), then two decimals at most.
int asciiCentimeter(QStringView merke) {
    constexpr qint64 storst = std::numeric_limits<int>::max();
    qint64 heil = 0;
    int desimalar = 0, desimalSiffer = 0;
    bool etterKomma = false;
    // Only the first comma switches to decimals; later commas and other characters are skipped.
    // Once heil passes the int maximum it stops growing, and the mark then reads as 0 metres.
    for (QChar c : merke) {
        if (c == u',' && !etterKomma)
            etterKomma = true;
        else if (!erAsciiSiffer(c))
            continue;
        else if (!etterKomma && heil <= storst)
            heil = heil * 10 + (c.unicode() - u'0');
        else if (etterKomma && desimalSiffer < 2) {
            desimalar = desimalar * 10 + (c.unicode() - u'0');
            ++desimalSiffer;
        }
    }
    const qint64 meter = heil > storst ? 0 : heil;
    // A single decimal counts as tenths: "5,2" gives 520, "5,23" gives 523.
    return int(meter * 100 + (desimalSiffer == 1 ? desimalar * 10 : desimalar));
}

// Calls `f` with the mark of each of the six attempts that holds a valid mark.
template <class F> void forGyldigeMerker(QStringView serie, F f) {
    int nr = 0;
    // The callback returns false once six groups have been seen, so nothing past the sixth group
    // is read.
    forEachAttemptGroup(serie, [&](QStringView merke, QStringView) {
        if (harSiffer(merke))
            f(merke);
        return ++nr < AntalForsok;
    });
}

QString serieAvGrupper(const QList<AttemptGroup> &grupper) {
    QString serie;
    for (const AttemptGroup &g : grupper)
        serie += g.before + u'(' + g.inside + u')';
    return serie;
}

} // namespace

bool ErGyldigMerke(const QString &merke) {
    return harSiffer(merke);
}

QString medForsok(const QString &serie, int nr, const QString &merke, const QString &vind) {
    QList<AttemptGroup> grupper = sixAttempts(serie);
    // An out-of-range nr leaves every attempt as it was, though the series is still rebuilt in
    // six-group form.
    if (nr >= 1 && nr <= AntalForsok)
        grupper[nr - 1] = AttemptGroup{merke, vind};
    return serieAvGrupper(grupper);
}

QString merkeAv(const QString &serie, int nr) {
    return nr >= 1 && nr <= AntalForsok ? sixAttempts(serie)[nr - 1].before : QString();
}

QString vindAv(const QString &serie, int nr) {
    return nr >= 1 && nr <= AntalForsok ? sixAttempts(serie)[nr - 1].inside : QString();
}

int ForsokTeke(const QString &serie) {
    const QList<AttemptGroup> grupper = sixAttempts(serie);
    // Scanning down from the sixth attempt finds the last filled one even with gaps before it; an
    // x or - counts as filled.
    for (int nr = AntalForsok; nr >= 1; --nr)
        if (!grupper[nr - 1].before.isEmpty())
            return nr;
    return 0;
}

bool HarMerkeFraForsok(const QString &serie, int fraNr) {
    return ForsokTeke(serie) >= fraNr;
}

int Centimeter(QStringView merke) {
    const bool annaSiffer = std::any_of(merke.begin(), merke.end(),
                                        [](QChar c) { return c.isDigit() && !erAsciiSiffer(c); });
    if (!annaSiffer)
        return asciiCentimeter(merke);
    // Digits of other scripts are no number to toInt(): they count as 0.
    const QString tekst = merke.toString();
    // Passing the whole length puts every digit before the comma when there is none, so the
    // entry-mask split is not applied here.
    const auto [heil, des] = heiltalOgDesimalar(tekst, tekst.size());
    return heil.toInt() * 100 + des.left(2).leftJustified(2, u'0').toInt();
}

QStringList GyldigeMerker(const QString &serie) {
    QList<QPair<int, QString>> merker;
    forGyldigeMerker(serie, [&](QStringView merke) {
        merker.append({Centimeter(merke), merke.toString()});
    });
    // Stable, so equal centimetres keep their series order; the stored text is returned, not a
    // normalised one.
    std::stable_sort(merker.begin(), merker.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList tekstar;
    for (const auto &merke : merker)
        tekstar << merke.second;
    return tekstar;
}

QList<int> GyldigeCentimeter(const QString &serie) {
    QList<int> cm;
    forGyldigeMerker(serie, [&](QStringView merke) { cm << Centimeter(merke); });
    std::sort(cm.begin(), cm.end(), std::greater<>());
    return cm;
}

QString BesteMerke(const QString &serie) {
    const QStringList merker = GyldigeMerker(serie);
    return merker.isEmpty() ? QStringLiteral("NM") : merker.first();
}

QString NormaliserMerke(const QString &tekst, bool over10) {
    if (harSiffer(tekst))
        return desimaltal(tekst, over10 ? 2 : 1, 2);
    if (tekst.contains(u'x', Qt::CaseInsensitive))
        return QStringLiteral("x");
    if (tekst.contains(u'-'))
        return QStringLiteral("-");
    return {};
}

QString NormaliserVind(const QString &tekst) {
    const QString utanBlank = tekst.trimmed();
    // Only the text after the sign is normalised, to one decimal: "+,5" gives "+0,5".
    if (!harSiffer(utanBlank) || !(utanBlank.startsWith(u'+') || utanBlank.startsWith(u'-')))
        return {};
    return utanBlank.left(1) + desimaltal(utanBlank.mid(1), 1, 1);
}
