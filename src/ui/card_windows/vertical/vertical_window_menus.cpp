// The menus of the vertical-jump window and the dialogs they open.
#include "events/vertical/class_split.h"
#include "ui/card_windows/key_help_dialogs.h"
#include "ui/card_windows/vertical/endre_hopphoyde_dialog.h"
#include "ui/card_windows/vertical/sett_hopphoyder_dialog.h"
#include "ui/card_windows/vertical/vertical_window.h"
#include "ui/card_windows/vertical/vis_hopphoyder_dialog.h"
#include "ui/common/menu_items.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>

// Needs the window's layout to hold a QMenuBar as its menu bar, or linje is null. Each menu and
// item gets an object name so it can be found by name; HelpKey, for example, looks for the action
// "Hjelp1" in a window.
void TForm_StartkortMappe_Vertikale_hopp::byggMenyar() {
    auto *linje = qobject_cast<QMenuBar *>(layout()->menuBar());
    QMenu *fil = linje->addMenu(QStringLiteral("&Fil"));
    fil->setObjectName(QStringLiteral("Fil1"));
    // The two File items both close the window with accept(); they differ only in the value they
    // leave in opne_fleire_mapper_, which is set before accept() so it already holds when the
    // result is handled.
    connect(menuItem(fil, QStringLiteral("Åpne fleire mapper ..."), "pnefleiremapper1"),
            &QAction::triggered, this, [this] {
                opne_fleire_mapper_ = true;
                accept();
            });
    connect(menuItem(fil, QStringLiteral("Lukk"), "Avslutt1"), &QAction::triggered, this, [this] {
        opne_fleire_mapper_ = false;
        accept();
    });

    Startmappe1 = linje->addMenu(QStringLiteral("&Startmappe"));
    Startmappe1->setObjectName(QStringLiteral("Startmappe1"));
    Setthopphoeyder = menuItem(Startmappe1, QStringLiteral("Sett hopphøyder"), "Setthopphoeyder");
    connect(Setthopphoeyder, &QAction::triggered, this,
            &TForm_StartkortMappe_Vertikale_hopp::SetthopphoeyderClick);
    Endrehopphyder1 = menuItem(Startmappe1, QStringLiteral("Endre hopphøyde"), "Endrehopphyder1",
                               QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(Endrehopphyder1, &QAction::triggered, this,
            &TForm_StartkortMappe_Vertikale_hopp::Endrehopphyder1Click);
    Omhopp2 = menuItem(Startmappe1, QStringLiteral("Klargjør for omhopping"), "Omhopp2");
    // After the engine prepares the re-jump, the card is redrawn with Side::Hoppar and true.
    // Editing the folder below redraws with Side::Behald instead.
    connect(Omhopp2, &QAction::triggered, this, [this] {
        motor_.Omhopp2Click();
        teikn(Side::Hoppar, true);
    });
    Redigerstartmappe1 =
        menuItem(Startmappe1, QStringLiteral("Rediger startmappe"), "Redigerstartmappe1");
    connect(Redigerstartmappe1, &QAction::triggered, this, [this] {
        motor_.Redigerstartmappe1Click();
        teikn(Side::Behald);
    });
    // The card's own clicks by the keyboard, for the cursor's athlete.
    Endrestarthoyde1 =
        menuItem(Startmappe1, QStringLiteral("Endre starthøyde"), "Endrestarthoyde1");
    connect(Endrestarthoyde1, &QAction::triggered, this,
            &TForm_StartkortMappe_Vertikale_hopp::starthoydeMedTast);
    Infotekst1 = menuItem(Startmappe1, QStringLiteral("Info tekst ..."), "Infotekst1");
    connect(Infotekst1, &QAction::triggered, this,
            &TForm_StartkortMappe_Vertikale_hopp::notatMedTast);
    leggTilUtovermeny(Startmappe1, dialogs_);
    // The separator after the athlete items is kept in klasseSkilje_ because byggKlassemeny
    // inserts the class items in front of it, so this must run before byggKlassemeny.
    klasseSkilje_ = Startmappe1->addSeparator();
    Angre1 = menuItem(Startmappe1, QStringLiteral("Angre"), "Angre1",
                      QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(Angre1, &QAction::triggered, this, [this] {
        motor_.Angre();
        teikn(Side::Hoppar, true);
    });

    QMenu *innstillingar = linje->addMenu(QStringLiteral("&Innstillinger "));
    innstillingar->setObjectName(QStringLiteral("Innstillinger1"));
    VarsleNyHoyde1 = menuItem(innstillingar, QStringLiteral("Varsle ny høyde"), "VarsleNyHoyde1",
                              QKeySequence(Qt::CTRL | Qt::Key_V));
    VarsleNyHoyde1->setCheckable(true);
    // toggled also fires when setChecked changes the check mark from code, so motor_.VarsleNyHoyde
    // follows the mark however it is set.
    connect(VarsleNyHoyde1, &QAction::toggled, this,
            [this](bool paa) { motor_.VarsleNyHoyde = paa; });
    Sekretariat1 = menuItem(innstillingar, QStringLiteral("Registrere en og en utøver"),
                            "Registrereenogenutver1", QKeySequence(Qt::CTRL | Qt::Key_S));
    Sekretariat1->setCheckable(true);
    connect(Sekretariat1, &QAction::toggled, this, [this](bool paa) {
        // A toggle that matches the engine's current mode, such as one from setChecked, neither
        // sets the mode again nor redraws the card.
        if (paa == motor_.sekretariatModus())
            return;
        motor_.settSekretariatModus(paa);
        teikn(Side::Hoppar, true);
    });

    QMenu *vis = linje->addMenu(QStringLiteral("&Vis"));
    vis->setObjectName(QStringLiteral("Vis1"));
    connect(menuItem(vis, QStringLiteral("Hopphøyder"), "Hopphyder1",
                     QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, this, &TForm_StartkortMappe_Vertikale_hopp::Hopphyder1Click);

    // Help is an action on the bar itself, not a menu. In re-jump mode it shows the re-jump help
    // instead of the ordinary help.
    QAction *hjelp = linje->addAction(QStringLiteral("&Hjelp"));
    hjelp->setObjectName(QStringLiteral("Hjelp1"));
    connect(hjelp, &QAction::triggered, this,
            [this] { visHjelp(motor_.OmhoppMode() ? Tastesvar::OmhoppHjelp : Tastesvar::Hjelp); });
    keysBackAfterMenus(linje);
}

// "Sett hopphøyder": the plan dialog, prepared from the plan or the defaults.
void TForm_StartkortMappe_Vertikale_hopp::SetthopphoeyderClick() {
    // When the engine refuses, the click does nothing and no dialog opens.
    if (!motor_.settHopphoyderPaa())
        return;
    // The dialog gets its model from opneHoydeplan before it is shown. The edited model goes to
    // brukHoydeplan only when the dialog is accepted, so cancelling never calls it.
    settHopphoyder_->settModell(motor_.opneHoydeplan());
    if (visDialog(settHopphoyder_) != QDialog::Accepted)
        return;
    motor_.brukHoydeplan(settHopphoyder_->modell());
    teikn(Side::Hoppar, true);
}

// Before the heights are set there is no bar to change: the heights are asked for.
void TForm_StartkortMappe_Vertikale_hopp::Endrehopphyder1Click() {
    // Until every height is set, Ctrl+E opens the plan dialog instead of the change dialog.
    if (!motor_.Alle_Opp_hoyder_satt())
        return SetthopphoeyderClick();
    if (!motor_.endreHopphoydePaa())
        return;
    // The limits are set on each open, so the dialog always checks against the engine's current
    // state.
    endreHopphoyde_->settGrenser(motor_.endreHoydeGrenser());
    if (visDialog(endreHopphoyde_) != QDialog::Accepted)
        return;
    motor_.endreHopphoyde(endreHopphoyde_->hoyde());
    teikn(Side::Hoppar);
}

void TForm_StartkortMappe_Vertikale_hopp::Hopphyder1Click() {
    // Both fields are filled just before showing. The result is ignored because the dialog's only
    // button is Lukk.
    visHopphoyder_->vis(motor_.Edit_Flytte_Opp(), motor_.hoyderDetErHoppaPaa());
    visDialog(visHopphoyder_);
}

void TForm_StartkortMappe_Vertikale_hopp::visHjelp(Tastesvar svar) {
    // Re-jump mode gets its own help dialog; every other value of svar shows the ordinary help.
    if (svar == Tastesvar::OmhoppHjelp)
        visDialog(omhoppHjelp_);
    else
        visDialog(hjelp_);
}

// One item per class while the folder holds more than one, between
// "Rediger startmappe" and the separator before "Angre".
void TForm_StartkortMappe_Vertikale_hopp::byggKlassemeny() {
    // Deleting a QAction also removes it from the menu, so a rebuild replaces the old class items
    // instead of adding to them.
    qDeleteAll(klasseHandlingar_);
    klasseHandlingar_.clear();
    for (const QString &klasse : klasserForEigaMappe(motor_.tabell())) {
        auto *a = new QAction(eigaMappeMenytekst(klasse), Startmappe1);
        a->setObjectName(QStringLiteral("Klasse_") + klasse);
        // klasse is captured by value, so each item calls MyShow with its own class name long
        // after the loop has ended.
        connect(a, &QAction::triggered, this, [this, klasse] { MyShow(klasse); });
        // Inserting each item before the separator keeps the items in the order the loop visits
        // them.
        Startmappe1->insertAction(klasseSkilje_, a);
        klasseHandlingar_ << a;
    }
    // An empty class list also hides the separator, so no bare line is left above "Angre".
    klasseSkilje_->setVisible(!klasseHandlingar_.isEmpty());
}
