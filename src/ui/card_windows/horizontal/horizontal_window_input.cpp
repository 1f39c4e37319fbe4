// The entry fields, mouse clicks, the pop-up menu and the wheel.
#include "events/card/card_hit.h"
#include "events/field/entry_masks.h"
#include "store/folder_grid.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/startnummer_sok_dialog.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

bool erTast(const QKeyEvent *tast, std::initializer_list<char> teikn) {
    const QString t = tast->text();
    if (t.size() != 1 || (tast->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    for (char c : teikn)
        if (t[0] == QLatin1Char(c))
            return true;
    return false;
}

// A printable key without Ctrl or Alt.
bool erTekst(const QKeyEvent *tast) {
    return tast->text().size() == 1 && tast->text()[0].isPrint() &&
           !(tast->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Keys the line edit would take for itself: those that move the cursor, and a
// printable key with Alt that no menu took (the letter would land in the
// field). The fields hold only what was typed, so these are taken and do nothing.
bool erFlytting(const QKeyEvent *tast) {
    if (tast->text().size() == 1 && tast->text()[0].isPrint())
        return true;
    switch (tast->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Window shortcuts that a line edit would otherwise take for itself (paste on
// Ctrl+V, for one).
bool erSnarveg(const QKeyEvent *tast) {
    return (tast->modifiers() & Qt::ControlModifier) || tast->key() == Qt::Key_Insert;
}

} // namespace

bool TForm_StartkortMappe_hopp_og_kast::eventFilter(QObject *objekt, QEvent *hending) {
    if (objekt != Edit1 && objekt != Edit2)
        return QDialog::eventFilter(objekt, hending);
    if (hending->type() == QEvent::ShortcutOverride)
        return erSnarveg(static_cast<QKeyEvent *>(hending));
    if (hending->type() != QEvent::KeyPress)
        return false;
    auto *tast = static_cast<QKeyEvent *>(hending);
    return objekt == Edit1 ? merkeTast(tast) : vindTast(tast);
}

// Keys of the mark field: Enter stores, "x"/"D" a foul, "-" a pass (after
// digits the wind's sign), "S" the search; digits and the comma go through
// the mark entry, which never drops or moves one.
bool TForm_StartkortMappe_hopp_og_kast::merkeTast(QKeyEvent *tast) {
    if (fellesTast(tast))
        return true;
    if (erTast(tast, {'x', 'X', 'd', 'D'})) {
        motor_.UgyldigHopp();
        etterSteg();
    } else if (erTast(tast, {'-', '+'})) {
        forteiknIMerkefelt(tast->text()[0]);
    } else if (erTast(tast, {'s', 'S'})) {
        sokStartnummer();
    } else if (tast->key() == Qt::Key_Tab) {
        if (Edit2->isVisible())
            Edit2->setFocus();
    } else if (tast->key() == Qt::Key_Backspace) {
        if (!redig_modus)
            tomMerkefelt();
        merke_.backspace();
        Edit1->setText(merke_.shown());
    } else if (erTekst(tast)) {
        skrivMerke(tast->text()[0]);
    } else {
        return erFlytting(tast);
    }
    return true;
}

// A digit or a comma in the mark field: the first after loading begins a new
// mark; a mark that takes no more digits goes on to the wind.
void TForm_StartkortMappe_hopp_og_kast::skrivMerke(QChar c) {
    const bool tal = c.isDigit() || c == u',' || c == u'.';
    if (tal && !redig_modus)
        tomMerkefelt();
    if (const QString nei = merke_.type(c); !nei.isEmpty())
        return melding(nei);
    Edit1->setText(merke_.shown());
    if (merke_.isFull() && Edit2->isVisible())
        Edit2->setFocus();
}

// "-" or "+" in the mark field: after typed digits the sign of the wind (or
// refused without a wind field); on its own "-" is a pass.
void TForm_StartkortMappe_hopp_og_kast::forteiknIMerkefelt(QChar forteikn) {
    if (redig_modus && merke_.hasDigits()) {
        if (!Edit2->isVisible())
            return melding(QStringLiteral("\"") + forteikn +
                           QStringLiteral("\" etter et resultat blir ikke lagret. Trykk Enter for "
                                          "å lagre resultatet, eller Delete og så \"-\" når "
                                          "utøveren står over."));
        settVindforteikn(forteikn);
        Edit2->setFocus();
    } else if (forteikn == u'-') {
        motor_.Sto_over();
        etterSteg();
    } else if (Edit2->isVisible()) {
        settVindforteikn(forteikn);
    }
}

// Keys of the wind field: Enter stores and goes back to the mark field, "x"
// or "D" a foul, "+" and "-" the sign of the wind.
bool TForm_StartkortMappe_hopp_og_kast::vindTast(QKeyEvent *tast) {
    if (fellesTast(tast))
        return true;
    if (erTast(tast, {'x', 'X', 'd', 'D'})) {
        motor_.UgyldigHopp();
        etterSteg();
    } else if (erTast(tast, {'+', '-'})) {
        settVindforteikn(tast->text()[0]);
    } else if (tast->key() == Qt::Key_Tab || tast->key() == Qt::Key_Backtab) {
        Edit1->setFocus();
    } else if (tast->key() == Qt::Key_Backspace) {
        vind_.backspace();
        Edit2->setText(vind_.shown());
    } else if (erTekst(tast)) {
        skrivVind(tast->text()[0]);
    } else {
        return erFlytting(tast);
    }
    return true;
}

// A digit or a comma in the wind field.
void TForm_StartkortMappe_hopp_og_kast::skrivVind(QChar c) {
    if (const QString nei = vind_.type(c); !nei.isEmpty())
        return melding(nei);
    Edit2->setText(vind_.shown());
}

void TForm_StartkortMappe_hopp_og_kast::settVindforteikn(QChar forteikn) {
    vind_.setSign(forteikn);
    Edit2->setText(vind_.shown());
}

// A refused key: the reason, and typing goes on where it was.
void TForm_StartkortMappe_hopp_og_kast::melding(const QString &tekst) {
    QWidget *felt = Edit2->hasFocus() ? Edit2 : Edit1;
    dialogs_.warning(tekst);
    felt->setFocus();
}

// Keys that both fields share.
bool TForm_StartkortMappe_hopp_og_kast::fellesTast(QKeyEvent *tast) {
    switch (tast->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        lagre();
        return true;
    case Qt::Key_Escape:
        // Back from a correction to the athlete due, with what is stored.
        motor_.tilbakeTilTilgode();
        teikn();
        return true;
    case Qt::Key_Delete:
        tomMerkefelt();
        Edit1->setFocus();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!redig_modus) {
            if (tast->key() == Qt::Key_Up)
                motor_.GaaTilForjeHopper();
            else
                motor_.GaaTilNesteHopper();
            teikn();
        }
        return true;
    case Qt::Key_Menu:
        visSprettopp(motor_.SkalHoppeNummer(), Edit1->geometry().center());
        return true;
    case Qt::Key_F10:
        if (!(tast->modifiers() & Qt::ShiftModifier))
            return false;
        visSprettopp(motor_.SkalHoppeNummer(), Edit1->geometry().center());
        return true;
    default:
        return false;
    }
}

// The sheet itself (the entry fields hidden): the pop-up of the card last
// clicked by keyboard, the wheel's keys for paging.
void TForm_StartkortMappe_hopp_og_kast::keyPressEvent(QKeyEvent *event) {
    const bool sprettopp =
        event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier));
    if (sprettopp && HogreklikkaPaa > 0) {
        visSprettopp(HogreklikkaPaa, ark_->mapFromGlobal(QCursor::pos()));
        return;
    }
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        FormMouseWheel(event->key() == Qt::Key_PageDown);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Enter: the typed mark (or the stored one, when nothing was typed) is stored
// with its wind, after a question when it is implausible; then the next
// attempt is due. An empty field stores nothing and says why, unless it was
// emptied (by Delete) to clear a stored attempt; a lone comma is not empty.
void TForm_StartkortMappe_hopp_og_kast::lagre() {
    const QString merke = redig_modus ? merke_.mark() : motor_.lagraMerke();
    const bool tomtFelt = redig_modus && merke_.shown().isEmpty();
    if (merke.isEmpty() && !(tomtFelt && !motor_.lagraMerke().isEmpty()))
        return melding(QStringLiteral("Ingen resultat er skrevet inn. Skriv resultatet, \"x\" "
                                      "for ugyldig forsøk eller \"-\" når utøveren står over."));
    const QString sporsmal =
        redig_modus || vind_.begun()
            ? motor_.plausibilitetsSporsmal(merke, vind_.wind(), vind_.tenths())
            : QString();
    if (!sporsmal.isEmpty() && !dialogs_.confirmNo(sporsmal)) {
        Edit1->setFocus();
        return;
    }
    motor_.Register_hopp_Gaa_Til_Neste(merke, vind_.wind());
    etterSteg();
}

// After a stored attempt the next one begins in the mark field.
void TForm_StartkortMappe_hopp_og_kast::etterSteg() {
    Edit1->setFocus();
    teikn();
}

// An empty mark field: a new value begins.
void TForm_StartkortMappe_hopp_og_kast::tomMerkefelt() {
    merke_.reset(motor_.over10Synleg(), motor_.Over10meter());
    Edit1->clear();
    redig_modus = true;
}

// "S": the athlete with the start number typed becomes due.
void TForm_StartkortMappe_hopp_og_kast::sokStartnummer() {
    const std::optional<QString> nummer = sok_->sok();
    if (nummer && motor_.sokStartnummer(*nummer))
        teikn(Side::DenSomSkalHoppe);
    else
        lastFelt();
    Edit1->setFocus();
}

// A click records the card under the pointer; the right button opens its
// pop-up menu; the left one makes an attempt due or opens the note.
void TForm_StartkortMappe_hopp_og_kast::FormMouseDown(QPoint punkt, Qt::MouseButton knapp) {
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
    if (noteFieldAt(ark, punkt.x(), punkt.y()) == k) {
        visNotat(rad, punkt);
        return;
    }
    const AttemptHit treff = horizontalAttemptAt(ark, punkt.x(), punkt.y());
    if (treff.card == k && !redig_modus && motor_.klikkForsok(rad, treff.attempt)) {
        teikn(Side::Behald);
        Edit1->setFocus();
    }
}

// "… ikke møtt." for an athlete who has not begun, "Opphev ikke møtt" for one
// marked so.
void TForm_StartkortMappe_hopp_og_kast::chooseCardMenu(int rad, CardMenu choice) {
    if (choice == CardMenu::DidNotStart)
        motor_.avbrytKonkuransen(rad);
    else
        motor_.opphevAvbruttKonkuranse(rad);
    teikn();
}

void TForm_StartkortMappe_hopp_og_kast::settNotat(int rad, const QString &tekst) {
    motor_.settNotat(rad, tekst);
    teikn(Side::Behald);
}

// Typing goes on in the mark field after a dialog.
int TForm_StartkortMappe_hopp_og_kast::visDialog(QDialog *dialog) {
    const int svar = dialog->exec();
    Edit1->setFocus();
    return svar;
}

// The wheel moves the sheet by one card; the entry fields go along, hidden
// while the due card is off the page.
void TForm_StartkortMappe_hopp_og_kast::FormMouseWheel(bool ned) {
    ark_->scrollByCard(ned, motor_.tabell().rowCount() - 1);
    plasserFelt();
}
