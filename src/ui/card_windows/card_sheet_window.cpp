/*
 * Wires the card sheet's mouse, wheel and resize signals to the window's own handlers, and builds
 * the two per-card pop-ups: the one-item card menu and the note dialog. Both take a row of the
 * card table and a point on the sheet, and map that point to screen coordinates before anything
 * opens. The keyboard route searches the table for a typed start number and opens the same menu,
 * so keyboard and mouse both end in chooseCardMenu.
 */
#include "ui/card_windows/card_sheet_window.h"

#include "store/folder_grid.h"
#include "store/table.h"
#include "store/user_dialogs.h"
#include "ui/card_windows/info_tekst_dialog.h"
#include "ui/card_windows/startnummer_sok_dialog.h"
#include "ui/common/menu_items.h"

#include <QMenu>

CardSheetWindow::CardSheetWindow(CardVariant variant, QWidget *parent)
    : CardWindow(parent), ark_(new CardSheetWidget(variant)),
      infoTekst_(new TForm_Info_tekst(this)),
      utovarNummer_(new TForm_Sok_startnummer(this, QStringLiteral("Startnummeret på utøveren:"))) {
    // Each sheet signal is forwarded to a pure virtual, so the subclass decides what a click, a
    // wheel turn or a resize means.
    connect(ark_, &CardSheetWidget::mousePressed, this,
            [this](QPoint punkt, Qt::MouseButton knapp) { FormMouseDown(punkt, knapp); });
    connect(ark_, &CardSheetWidget::wheelTurned, this, [this](bool ned) { FormMouseWheel(ned); });
    connect(ark_, &CardSheetWidget::resized, this, [this] { sheetResized(); });
}

void CardSheetWindow::visSprettopp(int rad, QPoint punkt) {
    const CardMenu valg = cardMenu(rad);
    // A row with no action to offer opens no menu at all rather than an empty one.
    if (valg == CardMenu::None)
        return;
    QMenu meny(this);
    meny.setObjectName(QStringLiteral("PopupMenu_Startkort"));
    QAction *handling = meny.addAction(cardMenuText(rad));
    // Only UndoDidNotStart gets the first name; every other CardMenu value gets the second.
    handling->setObjectName(valg == CardMenu::UndoDidNotStart
                                ? QStringLiteral("Opphevavbrutt1")
                                : QStringLiteral("Avbrytkonkuransen1"));
    if (cardMenuItemActive())
        meny.setActiveAction(handling);
    // exec blocks until the menu closes; only choosing this item, not Esc or a click elsewhere,
    // calls chooseCardMenu, with the kind read before the menu opened.
    if (meny.exec(ark_->mapToGlobal(punkt)) == handling)
        chooseCardMenu(rad, valg);
}

void CardSheetWindow::visNotat(int rad, QPoint punkt) {
    // The dialog is filled with the row's Notering cell and placed from the click's screen point
    // before it is shown.
    infoTekst_->leggVed(cardTable().cell(rad, FieldColumn::Notering), ark_->mapToGlobal(punkt),
                        *this);
    // Only an accepted dialog writes the note back; a cancel leaves the row as it was.
    if (visDialog(infoTekst_) == QDialog::Accepted)
        settNotat(rad, infoTekst_->tekst());
}

void CardSheetWindow::leggTilUtovermeny(QMenu *meny, UserDialogs &dialogs) {
    QAction *punkt = menuItem(meny, QStringLiteral("Utøvermeny ..."), "Utovermeny1",
                              QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(punkt, &QAction::triggered, this, [this, &dialogs] {
        const std::optional<QString> nummer = utovarNummer_->sok();
        if (!nummer)
            return;
        const Table &t = cardTable();
        // Row 0 is skipped; the first row whose Stnr equals the typed number wins, and later
        // duplicates are never reached.
        for (int rad = 1; rad < t.rowCount(); ++rad)
            if (t.cell(rad, FieldColumn::Stnr) == *nummer) {
                // Set as if the card had been right-clicked, so code reading the last clicked row
                // sees this one.
                HogreklikkaPaa = rad;
                const auto paaKortet = ark_->fieldCentreOnCard(rad, ark_->sheet().Startkort.Navn);
                // When the name field has no centre on the sheet (an empty optional), the menu
                // opens at the sheet's centre.
                visSprettopp(rad, paaKortet.value_or(ark_->rect().center()));
                return;
            }
        // Reached only when no row matched.
        dialogs.information(QStringLiteral("Startnummer ") + *nummer +
                            QStringLiteral(" eksisterer ikkje."));
    });
}
