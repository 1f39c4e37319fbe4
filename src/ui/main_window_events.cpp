// Opening the chosen start-card folder in its event window and taking it back.
#include "store/meet_tree.h"
#include "ui/main_window.h"
#include "ui/running_opener.h"
#include "ui/vertical_window.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

// The event windows are made once; the folder list's pop-up menu gets
// "Vis startkortmappe ..." after its first separator, in a group of its own.
void TForm_Krimfeld::connectEventWindows() {
    Form_StartkortMappe_Vertikale_hopp =
        new TForm_StartkortMappe_Vertikale_hopp(dialogs_, clock_, this);
    new LopsmappeOpnar(dialogs_, random_, this);
    connect(Button_Vis_startkortmappe, &QPushButton::clicked, this,
            &TForm_Krimfeld::Vis_startkortmappeClick);
    auto *vis = new QAction(QStringLiteral("Vis startkortmappe ..."), PopupMenu_Startmapper);
    vis->setObjectName(QStringLiteral("Vis_startkortmappe"));
    QAction *etter = PopupMenu_Startmapper->actions().value(2);
    PopupMenu_Startmapper->insertAction(etter, vis);
    PopupMenu_Startmapper->insertSeparator(etter);
    connect(vis, &QAction::triggered, this, &TForm_Krimfeld::Vis_startkortmappeClick);
    connect(ListBox_startmapper, &QListWidget::itemDoubleClicked, this, [this] {
        if (Button_Vis_startkortmappe->isEnabled())
            Vis_startkortmappeClick();
    });
}

void TForm_Krimfeld::Vis_startkortmappeClick() {
    if (state_.Aktiv_Startmappe.isEmpty())
        return;
    if (!state_.SkrivetilgangOK)
        dialogs_.warning(
            QStringLiteral("Startmappa er i bruk av ein annan, og er av den grunn skrivebeskytta"));
    if (state_.folder.header.StartKortType == HoydeKort)
        opneHoydemappe();
    else if (findChild<LopsmappeOpnar *>()->opne(state_))
        ListBox_startmapperClick();
}

// The vertical-jump window shows the folder (as a tab beside those held open)
// and saves every change itself; when it closes, the folder it showed last
// goes back into the athlete list and is saved, and the folder list is read
// again, since the window may have made new folders.
void TForm_Krimfeld::opneHoydemappe() {
    TForm_StartkortMappe_Vertikale_hopp *vindauge = Form_StartkortMappe_Vertikale_hopp;
    state_.VindaugaVertikaleHoppOpna = true;
    vindauge->settOpneFleireMapper(state_.opne_fleire_mapper);
    vindauge->visMappe(state_.folder, state_.Aktiv_Startmappe, state_.Aktiv_filnamn);
    vindauge->exec();
    state_.opne_fleire_mapper = vindauge->opneFleireMapper();
    state_.folder = vindauge->mappe();
    state_.Aktiv_Startmappe = vindauge->filnamn();
    const Status lagra = Lagre_mappe(state_.folder, state_.Aktiv_Startmappe);
    if (!lagra.ok())
        dialogs_.error(lagra.message);
    showFolders(listFolderFiles(state_.folderDirectory()));
    const QList<QListWidgetItem *> mappe = ListBox_startmapper->findItems(
        QFileInfo(state_.Aktiv_Startmappe).completeBaseName(), Qt::MatchExactly);
    if (!mappe.isEmpty()) {
        const QSignalBlocker blokk(ListBox_startmapper);
        ListBox_startmapper->setCurrentItem(mappe.first());
    }
    ListBox_startmapperClick();
}
