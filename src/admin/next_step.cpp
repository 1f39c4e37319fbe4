/*
 * Picks one hint for the main window from a NextStepSituation. Steps are checked in the order a
 * meet is set up: choosing a day, making a first folder, then filling the chosen folder. The first
 * missing step wins.
 */
#include "admin/next_step.h"

QString nextStep(const NextStepSituation &s) {
    // No hint is shown without a meet, or while an open panel explains itself.
    if (!s.meetChosen || s.panelOpen)
        return {};
    if (s.dayToChoose)
        return QStringLiteral(
            "Vel ein dag i lista til venstre for å sjå startkortmappene den dagen.");
    if (s.folders == 0)
        return QStringLiteral("Lag ei startkortmappe for kvar øvelse og klasse med «Lage nye "
                              "startkortmapper» (Alt+M).");
    // With folders listed but none chosen, or a chosen folder that has athletes, nothing is
    // missing and the result is empty.
    if (s.folderChosen && s.athletes == 0)
        return QStringLiteral("Dra utøvarar frå utøvarlista til høgre inn i denne lista, eller "
                              "legg til nye med «Legg til utevere» (Alt+L). Så opnar «Vis "
                              "startkortmappe» (Alt+V) startkorta.");
    return {};
}
