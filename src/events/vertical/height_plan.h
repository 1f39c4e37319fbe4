#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

// A bar-height plan as stored in a folder header: the listed heights in
// ascending order separated by ",", then " +" and the final raise step, for
// example "120,125,130,133,136 +2". Blanks are ignored when it is read.
struct Hoydeplan {
    QList<int> hoyder;
    int sluttSteg = 0; // N: the raise after the last listed height

    // A plan as the dialog makes it: heights above 0 that rise at every step, and a
    // final raise. A plan read from a file is held to the same.
    bool gyldig() const {
        return !hoyder.isEmpty() && hoyder.first() > 0 && sluttSteg > 0 &&
               std::adjacent_find(hoyder.cbegin(), hoyder.cend(), std::greater_equal<int>()) ==
                   hoyder.cend();
    }
};

Hoydeplan lesHoydeplan(const QString &tekst);

// The raise after the height h by the plan.
std::optional<int> planStegEtter(const Hoydeplan &plan, int h);
// The step down from the height t by the plan (one athlete's start height).
std::optional<int> planStegUnder(const Hoydeplan &plan, int t);
// The raise after h from the heights jumped so far (ascending, distinct).
std::optional<int> stegFraHoppaHoyder(const QList<int> &hoppa, int h);
