// The menus of the horizontal-jump and throw window and the dialogs they open.
#include "ui/card_windows/card_window_parts.h"
#include "ui/card_windows/horizontal/finaleomganger_dialog.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/key_help_dialogs.h"
#include "ui/common/menu_items.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>

#include <tuple>

namespace {

// Adds a checkable menu item, so that its triggered signal carries the new checked state; the
// lambdas below receive that state as `paa`.
QAction *avkryssing(QMenu *meny, const QString &tekst, const char *namn,
                    const QKeySequence &snarveg = {}) {
    QAction *a = menuItem(meny, tekst, namn, snarveg);
    a->setCheckable(true);
    return a;
}

} // namespace

void TForm_StartkortMappe_hopp_og_kast::byggMenyar() {
    // The window's layout must already hold the menu bar when this runs, since all the menus below
    // are added to that bar.
    auto *linje = qobject_cast<QMenuBar *>(layout()->menuBar());
    QMenu *fil = linje->addMenu(QStringLiteral("&Fil"));
    fil->setObjectName(QStringLiteral("Fil1"));
    Publiser1 =
        menuItem(fil, QStringLiteral("Publiser"), "Publiser1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Skrivut1 = fil->addMenu(QStringLiteral("Skriv ut ..."));
    Skrivut1->setObjectName(QStringLiteral("Skrivut1"));
    // Each row gives the item's text, its object name and the print it asks for; the loop turns
    // every row into an item under "Skriv ut ...".
    const std::tuple<const char *, const char *, Utskrift> utskrifter[] = {
        {"Startkort...", "SkrivutStartkort", Utskrift::Startkort},
        {"Startmappe ...", "Startliste1", Utskrift::Startmappe},
        {"Resultatliste ...", "Resultatliste1", Utskrift::Resultatliste}};
    for (const auto &[tekst, namn, kva] : utskrifter)
        connect(menuItem(Skrivut1, QString::fromUtf8(tekst), namn), &QAction::triggered, this,
                [this, kva = kva] {
                    // With no print handler set, a click on these items does nothing.
                    if (skrivUt_)
                        skrivUt_(kva);
                });
    fil->addSeparator();
    // "Lukk" accepts the dialog, which closes the window.
    connect(menuItem(fil, QStringLiteral("Lukk"), "Lukk1"), &QAction::triggered, this,
            &QDialog::accept);

    QMenu *startmappe = linje->addMenu(QStringLiteral("&Startmappe"));
    startmappe->setObjectName(QStringLiteral("Startmappe1"));
    Klargjerforfinaleomganger1 = menuItem(startmappe, QStringLiteral("Klargjer for finaleomganger"),
                                          "Klargjerforfinaleomganger1");
    connect(Klargjerforfinaleomganger1, &QAction::triggered, this,
            &TForm_StartkortMappe_hopp_og_kast::Klargjerforfinaleomganger1Click);
    Finnplassering1 = menuItem(startmappe, QStringLiteral("Lag resultatliste"), "Finnplassering1");
    connect(Finnplassering1, &QAction::triggered, this,
            &TForm_StartkortMappe_hopp_og_kast::Finnplassering1Click);
    Redigerresultatliste1 =
        menuItem(startmappe, QStringLiteral("Rediger resultatliste"), "Redigerresultatliste1");
    connect(Redigerresultatliste1, &QAction::triggered, this,
            &TForm_StartkortMappe_hopp_og_kast::Redigerresultatliste1Click);
    // The note field's click by the keyboard, for the due athlete.
    Infotekst1 = menuItem(startmappe, QStringLiteral("Info tekst ..."), "Infotekst1");
    connect(Infotekst1, &QAction::triggered, this, [this] {
        // The due athlete's row picks the card whose note is opened.
        const int rad = motor_.SkalHoppeNummer();
        // When no centre of the note field is found for that card, the dialog is not opened.
        if (const auto punkt = ark_->fieldCentreOnCard(rad, ark_->sheet().Startkort.Notat))
            visNotat(rad, *punkt);
    });
    // The athlete items are added to the same "Startmappe" menu and use the window's message
    // dialogs.
    leggTilUtovermeny(startmappe, dialogs_);

    QMenu *innstillingar = linje->addMenu(QStringLiteral("&Innstillinger"));
    innstillingar->setObjectName(QStringLiteral("Innstillinger1"));
    Noterevind1 = avkryssing(innstillingar, QStringLiteral("Notere vind"), "Noterevind1",
                             QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(Noterevind1, &QAction::triggered, this, [this](bool paa) {
        // What is stored changes: asked, with "Nei" for a stray Enter.
        const QString sporsmal =
            paa ? QStringLiteral("Vil du notere vind for forsøkene som kommer?")
                : QStringLiteral("Vil du slutte å notere vind? Vinden blir da ikke lagret for "
                                 "forsøkene som kommer.");
        // Only a confirmed answer changes the engine's setting; with "Nei" the stored setting
        // stays as it was.
        if (dialogs_.confirmNo(sporsmal))
            motor_.settNoterevind(paa);
        // The due athlete's side is redrawn whatever the answer was.
        teikn(Side::DenSomSkalHoppe);
    });
    Medvind1 = avkryssing(innstillingar, QStringLiteral("Medvind default (+) "), "Medvind1");
    connect(Medvind1, &QAction::triggered, this, [this](bool paa) {
        // The default wind sign is written straight into the engine, and the whole window is
        // redrawn with no side given.
        motor_.MedvindDefault = paa;
        teikn();
    });
    Sekretariat1 = avkryssing(innstillingar, QStringLiteral("Registrere en og en utøver"),
                              "Registrereenogenutver1", QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Sekretariat1, &QAction::triggered, this,
            [this](bool paa) { motor_.settSekretariatModus(paa); });
    Over10meter1 = avkryssing(innstillingar, QStringLiteral("Legge inn resultat  over 10 meter"),
                              "Over10meter1", QKeySequence(Qt::Key_Insert));
    connect(Over10meter1, &QAction::triggered, this, [this](bool paa) {
        // Insert toggles whether two digits mean whole metres, as in 12 becoming 12,00 rather than
        // 1,20.
        motor_.settOver10meter(paa);
        // After the switch, the menus are refreshed and the mark fields emptied, and focus returns
        // to the result field so typing can go on.
        oppdaterMenyar();
        tomMerkefelt();
        Edit1->setFocus();
    });
    AutoPubliser1 = avkryssing(innstillingar, QStringLiteral("Auto publiser"), "AutoPubliser1");

    // The help menu is added last, so it sits at the right end of the bar.
    hjelpPaaLinja(linje, this, hjelp_, Edit1);
    keysBackAfterMenus(linje);
}

// "Klargjer for finaleomganger": the dialog chooses who goes on and whether
// they get a new order; the due athlete is the first finalist.
void TForm_StartkortMappe_hopp_og_kast::Klargjerforfinaleomganger1Click() {
    // When the engine does not allow preparing for the finals, the method returns before the
    // dialog is shown.
    if (!motor_.klargjerFinalePaa())
        return;
    // The dialog's choice is handed to the engine, and the window is redrawn only when the engine
    // reports a change.
    if (motor_.Klargjerforfinaleomganger1Click(finaleomganger_->velg()))
        teikn(Side::DenSomSkalHoppe);
}

void TForm_StartkortMappe_hopp_og_kast::Finnplassering1Click() {
    // The window is redrawn only when the engine reports that the placings were made.
    if (motor_.Finnplassering1Click())
        teikn(Side::DenSomSkalHoppe);
}

void TForm_StartkortMappe_hopp_og_kast::Redigerresultatliste1Click() {
    // The window is redrawn only when the engine reports that the result list was changed.
    if (motor_.Redigerresultatliste1Click())
        teikn(Side::DenSomSkalHoppe);
}
