// Keys, mouse clicks and the wheel on the start-card sheet.
#include "events/card/card_hit.h"
#include "events/vertical/class_split.h"
#include "store/folder_grid.h"
#include "ui/card_windows/info_tekst_dialog.h"
#include "ui/card_windows/vertical/vertical_window.h"

#include <QKeyEvent>
#include <QMenu>

void TForm_StartkortMappe_Vertikale_hopp::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Delete:
        FormKeyDown(event->key());
        return;
    case Qt::Key_Menu:
        sprettoppMedTast();
        return;
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            sprettoppMedTast();
            return;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab and Ctrl+Shift+Tab: the next or previous open folder.
        if (event->modifiers() & Qt::ControlModifier) {
            const int nr = nesteFane(faner_, event->key() == Qt::Key_Tab &&
                                                 !(event->modifiers() & Qt::ShiftModifier));
            if (nr >= 0)
                byttFane(nr);
            return;
        }
        break;
    default:
        break;
    }
    const QString tekst = event->text();
    const bool tegn = tekst.size() == 1 && tekst[0].isPrint() &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (tegn)
        FormKeyPress(tekst[0]);
    else
        event->ignore();
}

// A character key: a mark in input, correction, secretariat or jump-off
// mode, or the key help; before the heights are set, "Sett hopphøyder".
void TForm_StartkortMappe_Vertikale_hopp::FormKeyPress(QChar tast) {
    if (utanHoyder()) {
        SetthopphoeyderClick();
        return;
    }
    const Modus modus = motor_.modus();
    const bool opna = !motor_.KonkuranseErFerdig();
    const Table foer = motor_.tabell();
    const Tastesvar svar = motor_.tastetrykk(tast);
    // A reopened competition that a key leaves as it was is finished again: say so.
    melding_ = opna && motor_.KonkuranseErFerdig() && motor_.tabell() == foer
                   ? QStringLiteral("Ingen endring: konkurransen er ferdig igjen. For å rette "
                                    "eit merke: vel \"Rediger startmappe\", trykk Delete på "
                                    "siste riv, og skriv så det nye merket.")
                   : QString();
    if (modus == Modus::Redigeringsmodus)
        teikn(Side::Behald);
    else
        teikn(motor_.sekretariatModus() ? Side::Markor : Side::Hoppar);
    if (svar == Tastesvar::Hjelp || svar == Tastesvar::OmhoppHjelp)
        visHjelp(svar);
}

void TForm_StartkortMappe_Vertikale_hopp::FormKeyDown(int tast) {
    const int felt = ark_->sheet().Startkort.FListe.AntalFelt;
    switch (tast) {
    case Qt::Key_Escape:
        motor_.escape();
        teikn(Side::Hoppar);
        break;
    case Qt::Key_Left:
        motor_.piltast(Piltast::Venstre, felt);
        teikn(Side::Markor);
        break;
    case Qt::Key_Right:
        motor_.piltast(Piltast::Hogre, felt);
        teikn(Side::Markor);
        break;
    case Qt::Key_Up:
        motor_.piltast(Piltast::Opp, felt);
        teikn(Side::Markor);
        break;
    case Qt::Key_Down:
        motor_.piltast(Piltast::Ned, felt);
        teikn(Side::Markor);
        break;
    case Qt::Key_Delete:
        motor_.slettSisteMerke();
        teikn(Side::Behald);
        break;
    default:
        break;
    }
}

// A click on a tab switches folders; before heights are set any click asks
// for them; on a card the right button opens the pop-up menu, the left one
// moves the cursor, changes the start height or opens the note.
void TForm_StartkortMappe_Vertikale_hopp::FormMouseDown(QPoint punkt, Qt::MouseButton knapp) {
    if (faneKlikk(punkt))
        return;
    if (!motor_.Alle_Opp_hoyder_satt()) {
        SetthopphoeyderClick();
        return;
    }
    if (motor_.KonkuranseErFerdig())
        return;
    const CardSheet &ark = ark_->sheet();
    const auto [k, rad] = ark_->cardAt(punkt.y());
    if (rad == 0)
        return;
    HogreklikkaPaa = rad;
    if (knapp == Qt::RightButton) {
        visSprettopp(rad, punkt);
        return;
    }
    if (knapp != Qt::LeftButton)
        return;
    if (firstHeightFieldAt(ark, punkt.x(), punkt.y()) == k) {
        if (motor_.startEndreStarthoyde(rad))
            teikn(Side::Behald);
    } else if (noteFieldAt(ark, punkt.x(), punkt.y()) == k) {
        visNotat(rad, punkt);
    } else if (const HeightAttemptHit treff = verticalAttemptAt(ark, punkt.x(), punkt.y());
               treff.card == k) {
        motor_.klikkForsok(rad, treff.Omgang, treff.Forsok);
        teikn(Side::Behald);
    }
}

// Where a key acts on the cursor's card as a click on its field `felt` would: the
// field's centre, or nothing while cards take no clicks or the card is off the page.
std::optional<QPoint> TForm_StartkortMappe_Vertikale_hopp::markorFelt(const TFelt &felt) const {
    if (!motor_.Alle_Opp_hoyder_satt() || motor_.KonkuranseErFerdig())
        return std::nullopt;
    return ark_->fieldCentreOnCard(motor_.SkalHoppeNr(), felt);
}

// The Menu key and Shift+F10: the pop-up menu of the cursor's card, on its name.
void TForm_StartkortMappe_Vertikale_hopp::sprettoppMedTast() {
    if (const auto punkt = markorFelt(ark_->sheet().Startkort.Navn)) {
        HogreklikkaPaa = motor_.SkalHoppeNr();
        visSprettopp(HogreklikkaPaa, *punkt);
    }
}

// "Info tekst ...": the note of the cursor's card, opened at its note field.
void TForm_StartkortMappe_Vertikale_hopp::notatMedTast() {
    if (const auto punkt = markorFelt(ark_->sheet().Startkort.Notat))
        visNotat(motor_.SkalHoppeNr(), *punkt);
}

// "Endre starthøyde": the start height of the cursor's athlete, as a click on his
// first height field.
void TForm_StartkortMappe_Vertikale_hopp::starthoydeMedTast() {
    if (motor_.Alle_Opp_hoyder_satt() && motor_.startEndreStarthoyde(motor_.SkalHoppeNr()))
        teikn(Side::Markor);
}

void TForm_StartkortMappe_Vertikale_hopp::chooseCardMenu(int rad, CardMenu choice) {
    if (choice == CardMenu::UndoDidNotStart)
        motor_.fjernDNS(rad);
    else
        motor_.avbrytKonkuransen(rad);
    teikn(Side::Hoppar);
}

void TForm_StartkortMappe_Vertikale_hopp::settNotat(int rad, const QString &tekst) {
    motor_.settNotat(rad, tekst);
    teikn(Side::Behald);
}

// The wheel moves the sheet by one card; the start-height spin button goes.
void TForm_StartkortMappe_Vertikale_hopp::FormMouseWheel(bool ned) {
    ark_->scrollByCard(ned, motor_.tabell().rowCount() - 1);
    skjulSpin();
}
