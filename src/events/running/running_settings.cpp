/*
 * Moves the three running settings between the folder header and the organiser, and pulls header
 * values back into their valid ranges.
 */
#include "events/running/running_settings.h"

#include "events/running/qualification.h"

Lopsinnstillingar Lopsinnstillingar::fraHeader(const FolderHeader &h) {
    Lopsinnstillingar s;
    s.Heatoppsett =
        h.Heatoppsett >= 0 && h.Heatoppsett < Heatoppsettval().size() ? h.Heatoppsett : 0;
    s.AntalBanar = qBound(4, h.AntalBanar, 8);
    // A header value of 0 gives -1, which is out of range, so the first rule is used; a header
    // value of 3 gives rule 2 when that rule exists.
    const int regel = h.Finaleuttak - 1;
    s.Finaleuttak = regel >= 0 && regel < Uttaksreglar().size() ? regel : 0;
    return s;
}

void Lopsinnstillingar::tilHeader(FolderHeader &h) const {
    h.StartKortType = LopsKort;
    h.Heatoppsett = Heatoppsett;
    h.AntalBanar = AntalBanar;
    h.Finaleuttak = Finaleuttak + 1;
}

QStringList Heatoppsettval() {
    return {QStringLiteral("Direkte finale"), QStringLiteral("Forsøksheat - Finale")};
}
