#pragma once

#include "events/card/card_menu.h"
#include "ui/card_windows/card_sheet_widget.h"
#include "ui/card_windows/card_window.h"

class QMenu;
class Table;
class TForm_Info_tekst;
class TForm_Sok_startnummer;
class UserDialogs;

// An event window that shows its folder as a sheet of start cards: the sheet
// takes clicks, the wheel and resizing; a right click opens the card's pop-up
// menu and a click in the note field its note. What each does to the
// competition is the window's own.
class CardSheetWindow : public CardWindow {
    Q_OBJECT

  public:
    CardSheetWindow(CardVariant variant, QWidget *parent);

    CardSheetWidget *ark() const { return ark_; }

  protected:
    virtual void FormMouseDown(QPoint punkt, Qt::MouseButton knapp) = 0;
    virtual void FormMouseWheel(bool ned) = 0;
    virtual void sheetResized() = 0;
    // The table the cards show.
    virtual const Table &cardTable() const = 0;

    // The pop-up menu of the card in `rad`, opened at `punkt` on the sheet.
    void visSprettopp(int rad, QPoint punkt);
    virtual CardMenu cardMenu(int rad) const = 0;
    virtual QString cardMenuText(int rad) const = 0;
    virtual void chooseCardMenu(int rad, CardMenu choice) = 0;
    // The menu opens with its item active (Enter chooses it).
    virtual bool cardMenuItemActive() const { return false; }
    // "Utøvermeny ..." (Ctrl+U) in `meny`: the pop-up menu of any athlete by
    // start number, so that "Opphev ikke møtt" is in reach of the keyboard too.
    void leggTilUtovermeny(QMenu *meny, UserDialogs &dialogs);

    // "Info tekst" of the card in `rad`, opened left of `punkt` on the sheet.
    void visNotat(int rad, QPoint punkt);
    virtual void settNotat(int rad, const QString &tekst) = 0;
    // A dialog of the window is shown and closed; typing goes on in the window.
    virtual int visDialog(QDialog *dialog) = 0;

    CardSheetWidget *ark_;
    TForm_Info_tekst *infoTekst_;
    TForm_Sok_startnummer *utovarNummer_;
    int HogreklikkaPaa = 0; // row of the card last clicked
};
