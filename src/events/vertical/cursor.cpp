// The cursor over all recorded attempts: arrow keys, clicks and Esc.
#include "events/card/placing.h"
#include "events/vertical/derived.h"
#include "events/vertical/series.h"
#include "events/vertical/vertical_engine.h"
#include "store/folder_grid.h"

// Nothing moves once the competition is finished or while Alle_Opp_hoyder_satt() is false. In
// height-change mode, left and right lower or raise the start height of the row under the cursor,
// and up and down jump to the next row that has not jumped.
void VerticalEngine::piltast(Piltast pil, int antalFelt) {
    if (ferdig_ || !Alle_Opp_hoyder_satt())
        return;
    if (modus_ == Modus::Endre_hoyde_modus) {
        if (pil == Piltast::Venstre)
            senkStarthoyde();
        else if (pil == Piltast::Hogre)
            hevStarthoyde();
        else
            nesteIkkjeHoppa(pil == Piltast::Ned ? 1 : -1);
        return;
    }
    Hoppar &c = cursor_;
    // Right runs through attempts 0..2 and then to attempt 0 of the next group, but never past
    // group antalFelt. For example, group 2 attempt 2 goes to group 3 attempt 0. Left mirrors this
    // and stops at group 1 attempt 0.
    switch (pil) {
    case Piltast::Hogre:
        if (c.ForsokNr < 2)
            ++c.ForsokNr;
        else if (c.Omganger_hoppa < antalFelt)
            ++c.Omganger_hoppa, c.ForsokNr = 0;
        settModusEtterFlytt(false);
        break;
    case Piltast::Venstre:
        if (c.ForsokNr > 0)
            --c.ForsokNr;
        else if (c.Omganger_hoppa > 1)
            --c.Omganger_hoppa, c.ForsokNr = 2;
        settModusEtterFlytt(false);
        break;
    case Piltast::Ned:
        // Athlete rows run from 1 to rowCount() - 1, so the cursor never reaches row 0. A row
        // change passes true, so the mode is chosen for the whole row.
        if (c.Skalhoppenr < tabell_.rowCount() - 1) {
            ++c.Skalhoppenr;
            settModusEtterFlytt(true);
        }
        break;
    case Piltast::Opp:
        if (c.Skalhoppenr > 1) {
            --c.Skalhoppenr;
            settModusEtterFlytt(true);
        }
        break;
    }
}

void VerticalEngine::klikkForsok(int rad, int omgang, int forsok) {
    if (ferdig_ || !Alle_Opp_hoyder_satt() || modus_ == Modus::Endre_hoyde_modus || rad < 1 ||
        rad >= tabell_.rowCount())
        return;
    // Only attempts 0..2 in group 1 or higher are accepted. Clicking the cursor's own place
    // changes nothing.
    if (omgang < 1 || forsok < 0 || forsok > 2)
        return;
    if (rad == cursor_.Skalhoppenr && omgang == cursor_.Omganger_hoppa &&
        forsok == cursor_.ForsokNr)
        return;
    const bool fraInntasting = modus_ == Modus::Inntastingsmodus;
    cursor_.Skalhoppenr = rad;
    cursor_.Omganger_hoppa = omgang;
    cursor_.ForsokNr = forsok;
    // A click made in input mode always opens correction mode, even on the due attempt. From
    // correction mode the due attempt brings input mode back.
    if (fraInntasting)
        modus_ = Modus::Redigeringsmodus;
    else
        settModusEtterFlytt(false);
}

// Input mode when the cursor stands on the due attempt, else correction mode.
void VerticalEngine::settModusEtterFlytt(bool radByte) {
    const Hoppar due = forventa();
    // After a row change, any place in the due athlete's row counts as the due attempt.
    const bool paaDue = due.Skalhoppenr == cursor_.Skalhoppenr &&
                        (radByte || (due.Omganger_hoppa == cursor_.Omganger_hoppa &&
                                     due.ForsokNr == cursor_.ForsokNr));
    if (paaDue) {
        modus_ = Modus::Inntastingsmodus;
        finnHoppar();
        return;
    }
    modus_ = Modus::Redigeringsmodus;
    // On another athlete's row the cursor lands on that row's last mark, not on the column it came
    // from.
    if (radByte)
        cursorPaaSisteMerke();
}

// Counts the groups that hold marks and takes the last mark of the last such group. For example,
// groups with marks "o", "xo" and an empty one give group 2, attempt 1. A series with no mark
// gives group 1, attempt 0.
void VerticalEngine::cursorPaaSisteMerke() {
    int grupperMedMerke = 0;
    int sisteForsok = 0;
    for (const HoppGruppe &g : lesSerie(serieAv(tabell_, cursor_.Skalhoppenr)))
        if (!g.merke.isEmpty()) {
            ++grupperMedMerke;
            sisteForsok = int(g.merke.size()) - 1;
        }
    cursor_.Omganger_hoppa = qMax(grupperMedMerke, 1);
    cursor_.ForsokNr = qBound(0, sisteForsok, 2);
}

void VerticalEngine::escape() {
    modus_ = Modus::Inntastingsmodus;
    // After a finish, omhopp_ keeps its value; otherwise it is read again from the table.
    if (!ferdig_)
        omhopp_ = OmhoppPaagaar(tabell_);
    finnHoppar();
    endreHoydePaa_ = nyHoyde_;
}
