// The main window's side of sharing a meet with other stations: the controls that a
// client or an administrator sees differently, and the answers to the sharing panel.
#include "admin/selection.h"
#include "store/meet_tree.h"
#include "ui/main_window/main_window.h"
#include "ui/net/sharing_panel.h"
#include "ui/net/usb_transfer.h"
#include "ui/net/web_display_link.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

void TForm_Krimfeld::connectSharing() {
    QAction *slette =
        PopupMenu_Startmapper->findChild<QAction *>(QStringLiteral("Slette_startkortmappe"));
    PopupMenu_Startmapper->insertAction(PopupMenu_Startmapper->actions().value(
                                            PopupMenu_Startmapper->actions().indexOf(slette) + 1),
                                        Panel_Deling->Avsluttstartkortmappe1);
    connect(Button_Hent_startmappe, &QPushButton::clicked, Panel_Deling,
            &TSharingPanel::Button_Hent_startmappeClick);
    connect(Panel_Deling, &TSharingPanel::changed, this, &TForm_Krimfeld::visDeling);
    connect(Panel_Deling, &TSharingPanel::klientStemne, this, &TForm_Krimfeld::delingKlientStemne);
    connect(Panel_Deling, &TSharingPanel::stasjonAttende, this, &TForm_Krimfeld::delingAttende);
    connect(Panel_Deling, &TSharingPanel::mapperEndra, this, &TForm_Krimfeld::delingMapperEndra);
    Panel_Deling->oppdater();
}

// A client works only on the folders it takes from the shared meet; an administrator
// keeps every control but the choice of an earlier year.
void TForm_Krimfeld::visDeling() {
    const SharingState &d = state_.sharing;
    const bool client = d.Klient_Krimfeld, on = client || d.LoggetPaaOK;
    const bool meet = !state_.meet.isEmpty();
    CheckBox_Tidlegare_aar->setVisible(!on);
    Button_Koble_til_som_administrator->setVisible(!on && !CheckBox_Tidlegare_aar->isChecked());
    Button_Nytt_Stemne->setEnabled(!client);
    Button_Ny_Startmappe->setVisible(meet && !client);
    Button_Hent_startmappe->setVisible(meet && client);
    Button_Legg_til_utover->setVisible(!client);
    for (const char *name : {"Slette_startkortmappe", "Endre_navn_paa_startkortmappe",
                             "Trekk_startrekkefolge", "Splitte_opp_startkortmappen"})
        PopupMenu_Startmapper->findChild<QAction *>(QString::fromLatin1(name))->setVisible(!client);
    Usb_overforing->oppdater();
    Panel_WEB_visning->visPaalogging();
    if (client) {
        Button_Trekk_startrekkefolge->hide();
        Button_Felles_klasse->hide();
        Button_Lag_resultatliste->setEnabled(false);
        Button_Skriv_ut_startliste->setEnabled(false);
    }
}

void TForm_Krimfeld::delingKlientStemne(const QString &kopi) {
    showMeets({kopi});
    ComboBox_Stemner->setCurrentIndex(0);
    velgStemne(kopi);
}

void TForm_Krimfeld::delingAttende() {
    showMeets(listMeets(state_.Progkat, state_.Year));
    showProblems(leaveMeet(state_));
    showRegister();
    showNoMeet();
    visDeling();
}

// Folders came or went: the meet is read again and the day and folder chosen again.
void TForm_Krimfeld::delingMapperEndra() {
    if (state_.meet.isEmpty())
        return;
    const QListWidgetItem *dag = ListBox_Dato->currentItem();
    const QString day = dag ? dag->text() : QString(), folder = state_.Aktiv_filnamn;
    velgStemne(state_.meet);
    for (QListWidget *list : {ListBox_Dato, ListBox_startmapper}) {
        const QList<QListWidgetItem *> found =
            list->findItems(list == ListBox_Dato ? day : folder, Qt::MatchExactly);
        if ((list == ListBox_Dato ? day : folder).isEmpty() || found.isEmpty())
            return;
        list->setCurrentItem(found.first()); // runs the choice of the day or folder
    }
}
