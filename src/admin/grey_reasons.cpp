/*
 * Works out, for a main-window choice, the tool-tip text saying why it is greyed, or empty when
 * nothing holds it back. kviforGraa tries the reasons in a fixed order: an open panel, the client
 * role in a shared meet, no meet, no day chosen, no folders, and then checks on the chosen folder.
 * The first non-empty reason wins. Each helper returns empty for the choices it does not concern,
 * so that the next check can run.
 */
#include "admin/grey_reasons.h"

#include "admin/main_state.h"

namespace {

using V = HovudVal;

// An open panel greys every choice, NyttStevne and Stevneliste included, until the panel is
// finished.
QString panelOpe(const HovudVisning &v) {
    if (v.nyttStevneOpe)
        return QStringLiteral("Gjer ferdig det nye stevnet først: «OK» (Enter) eller «Avbryt» "
                              "(Esc).");
    if (v.nyMappeOpe)
        return QStringLiteral("Gjer ferdig den nye startkortmappa først: «OK» (Enter) eller "
                              "«Avbryt» (Esc).");
    return {};
}

// Only NyttStevne and the two meet-wide lists are held back on a client; every other choice
// returns empty here.
QString klient(V val) {
    if (val == V::NyttStevne)
        return QStringLiteral("Denne PC-en er klient i eit delt stevne og arbeider berre med "
                              "mappene han hentar derifrå.");
    if (val == V::Resultatliste || val == V::Startliste)
        return QStringLiteral("Denne PC-en er klient i eit delt stevne: lister over heile "
                              "stevnet lagar administratoren.");
    return {};
}

// Never empty: every choice that reaches this point is greyed without a meet. NyttStevne and
// Stevneliste return earlier.
QString utanStevne(V val) {
    if (val == V::LeggTilUtovarar)
        return QStringLiteral("Vel eit stevne først: utøvarane blir lagde i registeret til "
                              "stevnet.");
    return QStringLiteral("Vel eit stevne først i lista «Velg stevne», eller lag eit nytt med "
                          "«Nytt stevne».");
}

// The choices that work on one chosen folder.
bool iMappa(V val) {
    return val == V::VisStartkortmappe || val == V::TrekkStartrekkefolge ||
           val == V::UtovararIMappa || val == V::EndreMappenavn || val == V::SplitteOpp;
}

QString utanDag(V val) {
    if (val == V::NyStartmappe || val == V::Resultatliste || val == V::Startliste || iMappa(val))
        return QStringLiteral("Vel ein dag i dagslista først: startkortmappene til eit stevne "
                              "over fleire dagar høyrer til kvar sin dag.");
    return {};
}

QString utanMapper(V val, const MainState &state) {
    if (val != V::Resultatliste && val != V::Startliste && val != V::Deltakerliste)
        return {};
    // "Stevnet" is used when no day is chosen and "Dagen" when one is.
    return (state.day.isEmpty() ? QStringLiteral("Stevnet") : QStringLiteral("Dagen")) +
           QStringLiteral(" har ingen startkortmapper enno: lag ei med «Lage nye "
                          "startkortmapper» (Alt+M).");
}

// Reached only when OvelseStarta holds. That is also true for fewer than two athletes, so that
// case gets its own wording.
QString startaOvelse(V val, const MainState &state) {
    const QString kva = val == V::SplitteOpp ? QStringLiteral("dele")
                                             : QStringLiteral("trekke startrekkefølgje for");
    if (state.folder.athletes.size() < 2)
        return QStringLiteral("Mappa har færre enn to utøvarar: det er ingenting å %1.").arg(kva);
    return QStringLiteral("Øvelsen er i gang: nokon har alt forsøk eller resultat, så mappa "
                          "er ikkje til å %1 no.")
        .arg(kva);
}

// Checked in order: several folders chosen, no folder chosen, an empty folder to view, a started
// event for drawing or splitting, then web mode for renaming.
QString mappa(V val, const MainState &state, const HovudVisning &v) {
    if (v.valdeMapper > 1)
        return QStringLiteral("Fleire startkortmapper er valde: vel berre éi.");
    if (state.Aktiv_Startmappe.isEmpty())
        return QStringLiteral("Vel ei startkortmappe i lista først.");
    // Only viewing needs athletes. Drawing or splitting an empty folder is caught below as having
    // fewer than two athletes.
    if (val == V::VisStartkortmappe && state.folder.athletes.isEmpty())
        return QStringLiteral("Startkortmappa har ingen utøvarar enno: legg dei inn frå "
                              "utøvarregisteret (dra dei over, eller vel dei og trykk Insert).");
    if ((val == V::TrekkStartrekkefolge || val == V::SplitteOpp) && state.OvelseStarta())
        return startaOvelse(val, state);
    if (val == V::EndreMappenavn && state.meetInfo.webMode)
        return QStringLiteral("Stevnet er i WEB-modus: namnet på mappa er ein del av adressene "
                              "til dei publiserte sidene og kan ikkje endrast.");
    return {};
}

} // namespace

QString kviforGraa(HovudVal val, const MainState &state, const HovudVisning &visning) {
    if (const QString panel = panelOpe(visning); !panel.isEmpty())
        return panel;
    if (state.sharing.Klient_Krimfeld && !klient(val).isEmpty())
        return klient(val);
    // These two choices stay available without a meet.
    if (val == V::NyttStevne || val == V::Stevneliste)
        return {};
    if (state.meet.isEmpty())
        return utanStevne(val);
    // Applies only when Eindagstemne() is false and no day has been chosen.
    if (!state.meetInfo.Eindagstemne() && state.day.isEmpty() && !utanDag(val).isEmpty())
        return utanDag(val);
    // Uses the folder count the window shows, not the files on disk.
    if (visning.mapper == 0 && !utanMapper(val, state).isEmpty())
        return utanMapper(val, state);
    if (iMappa(val))
        return mappa(val, state, visning);
    return {};
}
