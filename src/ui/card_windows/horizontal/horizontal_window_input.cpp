// The entry fields, mouse clicks, the pop-up menu and the wheel.
#include "events/card/card_hit.h"
#include "events/field/entry_masks.h"
#include "store/folder_grid.h"
#include "ui/card_windows/horizontal/entry_mask.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/horizontal/startnummer_sok_dialog.h"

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

bool erSiffer(const QKeyEvent *tast) {
    return tast->text().size() == 1 && tast->text()[0].isDigit() &&
           !(tast->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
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

// Keys of the mark field: Enter stores, "x"/"D" a foul, "-" a pass, "S" the
// search; the first digit after loading starts a new value.
bool TForm_StartkortMappe_hopp_og_kast::merkeTast(QKeyEvent *tast) {
    if (fellesTast(tast))
        return true;
    if (erTast(tast, {'x', 'X', 'd', 'D'})) {
        motor_.UgyldigHopp();
        etterSteg();
    } else if (erTast(tast, {'-'})) {
        motor_.Sto_over();
        etterSteg();
    } else if (erTast(tast, {'s', 'S'})) {
        sokStartnummer();
    } else if (tast->key() == Qt::Key_Tab && Edit2->isVisible()) {
        Edit2->setFocus();
    } else if (erSiffer(tast) && !redig_modus) {
        tomMerkefelt();
        return false;
    } else {
        return false;
    }
    return true;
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
        byttVindforteikn(tast->text()[0]);
    } else if (tast->key() == Qt::Key_Tab || tast->key() == Qt::Key_Backtab) {
        Edit1->setFocus();
    } else {
        if (erSiffer(tast))
            redig_modus = true;
        return false;
    }
    return true;
}

// Keys that both fields share.
bool TForm_StartkortMappe_hopp_og_kast::fellesTast(QKeyEvent *tast) {
    switch (tast->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        lagre();
        return true;
    case Qt::Key_Escape:
        lastFelt();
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

// Enter: a meaningful mark is stored with its wind, anything else clears the
// attempt; then the next attempt is due.
void TForm_StartkortMappe_hopp_og_kast::lagre() {
    motor_.Register_hopp_Gaa_Til_Neste(Edit1->text(), Edit2->text());
    etterSteg();
}

// After a stored attempt the next one begins in the mark field.
void TForm_StartkortMappe_hopp_og_kast::etterSteg() {
    Edit1->setFocus();
    teikn();
}

// An empty mark field with the mask of a new mark: a new value begins.
void TForm_StartkortMappe_hopp_og_kast::tomMerkefelt() {
    Edit1->setInputMask(qtInputMask(merkeMaske(QString(), motor_.Over10meter())));
    Edit1->clear();
    Edit1->setCursorPosition(0);
    redig_modus = true;
}

void TForm_StartkortMappe_hopp_og_kast::byttVindforteikn(QChar forteikn) {
    const QString siffer = Edit2->text().mid(1);
    Edit2->setInputMask(
        qtInputMask(forteikn == u'-' ? QStringLiteral("\\-9,9;4") : QStringLiteral("\\+9,9;4")));
    Edit2->setText(forteikn + siffer);
    Edit2->setCursorPosition(1);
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
