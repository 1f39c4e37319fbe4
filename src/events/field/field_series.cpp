#include "events/field/field_series.h"

#include "events/vertical/card_texts.h"

#include <algorithm>

namespace {

bool harSiffer(const QString &tekst) {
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
    const qsizetype komma = tekst.indexOf(u',');
    if (komma >= 0)
        return {berreSiffer(tekst.left(komma)), berreSiffer(tekst.mid(komma + 1))};
    const QString siffer = berreSiffer(tekst);
    return {siffer.left(sifferFoerKomma), siffer.mid(sifferFoerKomma)};
}

QString utanLeiandeNullar(QString heiltal) {
    while (heiltal.size() > 1 && heiltal.startsWith(u'0'))
        heiltal.remove(0, 1);
    return heiltal.isEmpty() ? QStringLiteral("0") : heiltal;
}

QString desimaltal(const QString &tekst, int sifferFoerKomma, int desimalar) {
    const auto [heil, des] = heiltalOgDesimalar(tekst, sifferFoerKomma);
    return utanLeiandeNullar(heil) + u',' + des.left(desimalar).leftJustified(desimalar, u'0');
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
    for (int nr = AntalForsok; nr >= 1; --nr)
        if (!grupper[nr - 1].before.isEmpty())
            return nr;
    return 0;
}

bool HarMerkeFraForsok(const QString &serie, int fraNr) {
    return ForsokTeke(serie) >= fraNr;
}

int Centimeter(const QString &merke) {
    const auto [heil, des] = heiltalOgDesimalar(merke, merke.size());
    return heil.toInt() * 100 + des.left(2).leftJustified(2, u'0').toInt();
}

QStringList GyldigeMerker(const QString &serie) {
    QStringList merker;
    for (const AttemptGroup &g : sixAttempts(serie))
        if (ErGyldigMerke(g.before))
            merker << g.before;
    std::stable_sort(merker.begin(), merker.end(), [](const QString &a, const QString &b) {
        return Centimeter(a) > Centimeter(b);
    });
    return merker;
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
    if (!harSiffer(utanBlank) || !(utanBlank.startsWith(u'+') || utanBlank.startsWith(u'-')))
        return {};
    return utanBlank.left(1) + desimaltal(utanBlank.mid(1), 1, 1);
}
