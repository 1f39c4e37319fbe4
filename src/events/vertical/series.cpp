#include "events/vertical/series.h"

#include <QRegularExpression>

QList<HoppGruppe> lesSerie(const QString &serie) {
    QList<HoppGruppe> grupper;
    qsizetype pos = 0;
    while (pos < serie.size()) {
        const qsizetype open = serie.indexOf(QLatin1Char('('), pos);
        if (open < 0)
            break;
        const qsizetype close = serie.indexOf(QLatin1Char(')'), open);
        const qsizetype end = close < 0 ? serie.size() : close;
        grupper << HoppGruppe{serie.mid(pos, open - pos), serie.mid(open + 1, end - open - 1)};
        pos = end + 1;
    }
    return grupper;
}

QString skrivSerie(const QList<HoppGruppe> &grupper) {
    QString serie;
    for (const HoppGruppe &g : grupper)
        serie += g.hoyde + QLatin1Char('(') + g.merke + QLatin1Char(')');
    return serie;
}

SisteGruppeVerdi SisteGruppe(const QString &serie) {
    const QList<HoppGruppe> grupper = lesSerie(serie);
    if (grupper.isEmpty())
        return {};
    return {grupper.last().hoydeTal(), int(grupper.last().merke.size())};
}

int AntalHoyder(const QString &serie) {
    return qMax(1, int(lesSerie(serie).size()));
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

int sisteKlarteGruppe(const QList<HoppGruppe> &grupper) {
    for (qsizetype i = grupper.size() - 1; i >= 0; --i)
        if (grupper[i].merke.contains(QLatin1Char('o')))
            return int(i);
    return -1;
}

} // namespace

bool TreRivPaaRad(const QString &serie) {
    static const QRegularExpression bort(QStringLiteral("[0-9()\\-]"));
    const QString rest = QString(serie).remove(bort);
    return rest.endsWith(QLatin1String("xxx"));
}

int BesteHoyde(const QString &serie) {
    int beste = 0;
    for (const HoppGruppe &g : lesSerie(serie))
        if (g.merke.contains(QLatin1Char('o')))
            beste = qMax(beste, g.hoydeTal());
    return beste;
}

bool HarMerke(const QString &serie) {
    for (const HoppGruppe &g : lesSerie(serie))
        if (!g.merke.isEmpty())
            return true;
    return false;
}

int RivVedBeste(const QString &serie) {
    const QList<HoppGruppe> grupper = lesSerie(serie);
    const int i = sisteKlarteGruppe(grupper);
    return i < 0 ? 0 : int(grupper[i].merke.count(QLatin1Char('x')));
}

int RivTotalt(const QString &serie) {
    const QList<HoppGruppe> grupper = lesSerie(serie);
    int riv = 0;
    for (int i = 0; i <= sisteKlarteGruppe(grupper); ++i)
        riv += int(grupper[i].merke.count(QLatin1Char('x')));
    return riv;
}

bool MerkeEtterTreRiv(const QString &serie) {
    const QString rekke = forsoksrekke(serie);
    const qsizetype tre = rekke.indexOf(QLatin1String("xxx"));
    return tre >= 0 && tre + 3 < rekke.size();
}

int omhoppStart(const QList<HoppGruppe> &grupper) {
    for (int i = 1; i < grupper.size(); ++i) {
        const QString &foer = grupper[i - 1].merke;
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
    if (grupper.isEmpty())
        return serie;
    grupper.last().merke += merke;
    return skrivSerie(grupper);
}

QString leggTilGruppe(const QString &serie, int hoyde) {
    return serie + QString::number(hoyde) + QStringLiteral("()");
}
