// Opening the chosen start-card folder in its event window and taking it back.
#include "store/meet_tree.h"
#include "ui/card_windows/event_windows.h"
#include "ui/main_window/main_window.h"
#include "ui/net/program_publisher.h"
#include "ui/net/sharing_panel.h"
#include "ui/net/stadium_server_window.h"

#include <QAction>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

// The event windows are made once; the folder list's pop-up menu gets
// "Vis startkortmappe ..." after its first separator, in a group of its own.
void TForm_Krimfeld::connectEventWindows() {
    eventWindows_ = std::make_unique<EventWindows>(
        dialogs_, clock_, random_,
        [this] {
            WebSite site = publisering_->nettstad();
            site.live = stadiumServer_->feed();
            return site;
        },
        this);
    connect(Button_Vis_startkortmappe, &QPushButton::clicked, this,
            &TForm_Krimfeld::Vis_startkortmappeClick);
    auto *vis = new QAction(QStringLiteral("Vis startkortmappe ..."), PopupMenu_Startmapper);
    vis->setObjectName(QStringLiteral("Vis_startkortmappe"));
    QAction *etter = PopupMenu_Startmapper->actions().value(2);
    PopupMenu_Startmapper->insertAction(etter, vis);
    auto *skrivUt = new QMenu(QStringLiteral("Skriv ut"), PopupMenu_Startmapper);
    skrivUt->setObjectName(QStringLiteral("Skriv_ut"));
    QAction *startkort = skrivUt->addAction(QStringLiteral("Startkort ..."));
    startkort->setObjectName(QStringLiteral("Skriv_ut_startkort"));
    connect(startkort, &QAction::triggered, this,
            [this] { eventWindows_->skrivUtStartkort(state_); });
    PopupMenu_Startmapper->insertMenu(etter, skrivUt);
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
    if (eventWindows_->vis(state_))
        takeFolderBack();
}

// The event window saves every change itself; when it closes, the folder it
// showed last goes back into the athlete list and is saved, and the folder
// list is read again, since the window may have made new folders.
void TForm_Krimfeld::takeFolderBack() {
    Panel_Deling->mappeLukka();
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
