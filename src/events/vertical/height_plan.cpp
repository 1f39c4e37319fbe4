/*
 * Parses the bar-height plan text into listed heights and the final raise, and works out the step
 * at a height: up or down by the plan, or up by the heights actually jumped. Any part that does
 * not read as a number gives an empty plan, which gyldig() rejects, so every step function then
 * returns no value.
 */
#include "events/vertical/height_plan.h"

#include <QStringList>

Hoydeplan lesHoydeplan(const QString &tekst) {
    Hoydeplan plan;
    const QString utanBlank = QString(tekst).remove(QLatin1Char(' '));
    const qsizetype pluss = utanBlank.indexOf(QLatin1Char('+'));
    if (pluss < 0)
        return {};
    bool ok = false;
    plan.sluttSteg = utanBlank.mid(pluss + 1).toInt(&ok);
    if (!ok)
        return {};
    for (const QString &del : utanBlank.left(pluss).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int h = del.toInt(&ok);
        if (!ok)
            return {};
        plan.hoyder << h;
    }
    return plan;
}

std::optional<int> planStegEtter(const Hoydeplan &plan, int h) {
    if (!plan.gyldig())
        return std::nullopt;
    const qsizetype i = plan.hoyder.indexOf(h);
    // With "120,125,130 +3": 125 gives 5, 130 gives the final 3, and an unlisted 127 also gives 3.
    if (i >= 0)
        return i + 1 < plan.hoyder.size() ? plan.hoyder[i + 1] - h : plan.sluttSteg;
    if (h < plan.hoyder.first() && plan.hoyder.size() > 1)
        return plan.hoyder[1] - plan.hoyder[0];
    return plan.sluttSteg;
}

std::optional<int> planStegUnder(const Hoydeplan &plan, int t) {
    if (!plan.gyldig())
        return std::nullopt;
    const qsizetype i = plan.hoyder.indexOf(t);
    if (i > 0)
        return t - plan.hoyder[i - 1];
    // At or below the first height the first step is used; a plan with one height falls back on
    // the final raise.
    if (i == 0 || t < plan.hoyder.first())
        return plan.hoyder.size() > 1 ? plan.hoyder[1] - plan.hoyder[0] : plan.sluttSteg;
    return plan.sluttSteg;
}

std::optional<int> stegFraHoppaHoyder(const QList<int> &hoppa, int h) {
    const qsizetype i = hoppa.indexOf(h);
    if (i < 0)
        return std::nullopt;
    if (i + 1 < hoppa.size())
        return hoppa[i + 1] - h;
    // The last jumped height repeats the step before it: for 120, 125, 130, the height 130 gives
    // 5. A single height gives no step.
    if (i > 0)
        return h - hoppa[i - 1];
    return std::nullopt;
}
