/*
 * Computes in window pixels where each start card and its fields lie. Fields are laid out relative
 * to a card; kort places a card by its row, and paaKort moves a field onto it.
 */
#include "events/running/running_cards.h"

namespace {

// A field at `venstre` and `breidd` parts of the card width, 5% from the top
// and 85% of the card height high.
TFelt felt(int kortbreidd, int korthoegd, double venstre, double breidd) {
    // Example: a 45-pixel card gives top 2 and height 38; on a 1000-pixel card, 0.795 and 0.1 give
    // left 795 and width 100.
    return {korthoegd * 5 / 100, int(kortbreidd * venstre), int(kortbreidd * breidd),
            korthoegd * 85 / 100};
}

} // namespace

TFelt TStartkortLop::kort(int rad, int fra) const {
    const int steg = Startkort.hight + Avstand;
    // Cards are 48 pixels apart (45 high plus a gap of 3), so with fra 1, row 3 starts at 80 + 2 ×
    // 48 = 176.
    return {TMarg + (rad - fra) * steg, VMarg, Startkort.width, Startkort.hight};
}

TFelt TStartkortLop::paaKort(const TFelt &f, int rad, int fra) const {
    const TFelt k = kort(rad, fra);
    return f.moved(k.left, k.top);
}

TStartkortLop LopskortOppsett(Lopskortslag slag, int klientbreidd, bool blanda, bool vind) {
    TStartkortLop s;
    const int h = 45;
    if (slag == Lopskortslag::Heat) {
        // Clamped to 200 through 1000: a 700-pixel client gives 680, a 150-pixel one 200.
        const int b = qMax(qMin(klientbreidd - 20, 1000), 200);
        s.VMarg = 10;
        s.Startkort = {0, 0, b, h};
        s.Bane = felt(b, h, 0.01, 0.085);
        s.Startnr = felt(b, h, 0.1, 0.1);
        s.Navn_og_lag = felt(b, h, 0.205, blanda ? 0.48 : 0.585);
        if (blanda)
            s.Konkurranseklasse = felt(b, h, 0.69, 0.1);
        s.Tid = felt(b, h, 0.795, 0.1);
        s.Plass = felt(b, h, 0.9, 0.09);
        if (vind)
            s.Vind = {10, int(b * 0.795), 90, h * 85 / 100};
    } else {
        const int b = qMax(qMin(klientbreidd - 60, 800), 200);
        s.VMarg = 50;
        s.Startkort = {0, 0, b, h};
        s.Startnr = felt(b, h, 0.01, 0.1);
        s.Navn_og_lag = felt(b, h, 0.115, blanda ? 0.56 : 0.71);
        if (blanda)
            s.Konkurranseklasse = felt(b, h, 0.68, 0.145);
        s.Tid = felt(b, h, 0.83, 0.16);
    }
    return s;
}

QString NamnOgLag(const QString &fornamn, const QString &etternamn, const QString &faar,
                  const QString &klubb) {
    return fornamn + u' ' + etternamn + QStringLiteral(" (") + faar.right(2) +
           QStringLiteral(") - ") + klubb;
}
