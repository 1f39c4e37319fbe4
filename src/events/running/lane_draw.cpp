#include "events/running/lane_draw.h"

void stokk(QList<int> &baner, Random &random) {
    for (int k = 0; k + 1 < baner.size(); ++k)
        baner.swapItemsAt(k, k + random.bounded(int(baner.size()) - k));
}

namespace {

QList<int> stokka(QList<int> baner, Random &random) {
    stokk(baner, random);
    return baner;
}

// Any other lane count as the patterns above: the better half of the seeds on
// the middle lanes, the rest on the outer lanes, each group drawn.
QList<int> midtOgYtre(Random &random, int antalBanar) {
    const QList<int> midt = midtbaner(antalBanar, (antalBanar + 1) / 2);
    QList<int> ytre;
    for (int bane = 1; bane <= antalBanar; ++bane)
        if (!midt.contains(bane))
            ytre << bane;
    return stokka(midt, random) + stokka(ytre, random);
}

} // namespace

QList<int> Trekk_banar(Random &random, int antalBanar) {
    switch (antalBanar) {
    case 8:
        return stokka({3, 4, 5, 6}, random) + stokka({7, 8}, random) + stokka({1, 2}, random);
    case 6:
        return stokka({3, 4, 5}, random) + stokka({1, 2, 6}, random);
    case 4:
        return {3, 4, 2, 1};
    default:
        return midtOgYtre(random, antalBanar);
    }
}

QList<int> midtbaner(int antalBanar, int antal) {
    // ceil((lanes - athletes) / 2) + 1 for a non-negative difference.
    const int forste = (qMax(antalBanar - antal, 0) + 1) / 2 + 1;
    QList<int> baner;
    for (int k = 0; k < antal; ++k)
        baner << forste + k;
    return baner;
}
