/*
 * Builds the folder list's pop-up menu and sends its actions, the Delete key and drops on the day
 * list to handlers that each check that exactly one folder is chosen, change the files through the
 * admin and store helpers, and then refresh the widgets. The chosen folder is named by
 * state_.Aktiv_Startmappe (its path) and state_.Aktiv_filnamn (its name). connectFolderMaintenance
 * creates PopupMenu_Startmapper, so it has to run before connectEventWindows. That method inserts
 * before the menu's third action, which is "Legg inn kommentar", so its entries land after the
 * first separator.
 */
#include "admin/folder_maintenance.h"
#include "admin/selection.h"
#include "store/day_names.h"
#include "store/name_check.h"
#include "store/user_dialogs.h"
#include "ui/common/elided_label.h"
#include "ui/common/menu_items.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/main_window/folder_list_widget.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/split_dialog.h"
#include "ui/main_window/text_dialog.h"

#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

// Keeping the start-card folders in order: the folder list's pop-up menu (new
// name, comment, split, delete, draw), the Delete key in the folder list, and
// folders dragged onto another day of a meet of several days.

namespace {

// True when TFolderListWidget::folderNames finds at least one folder name in the drag data;
// anything else dragged over the day list is refused.
bool carriesFolders(const QMimeData *data) {
    return !TFolderListWidget::folderNames(data).isEmpty();
}

} // namespace

// The separators split the menu into groups: rename, comment, split and delete, and draw.
// connectEventWindows later inserts its own group into this menu.
void TForm_Krimfeld::connectFolderMaintenance() {
    PopupMenu_Startmapper = new QMenu(this);
    PopupMenu_Startmapper->setObjectName(QStringLiteral("PopupMenu_Startmapper"));
    Endre_navn_paa_startkortmappe = menuItem(
        PopupMenu_Startmapper, "Endre navn på startkortmappe ...", "Endre_navn_paa_startkortmappe");
    connect(Endre_navn_paa_startkortmappe, &QAction::triggered, this,
            &TForm_Krimfeld::Endre_mappenavnClick);
    PopupMenu_Startmapper->addSeparator();
    connect(menuItem(PopupMenu_Startmapper, "Legg inn kommentar...", "Legg_inn_kommentar"),
            &QAction::triggered, this, &TForm_Krimfeld::Legg_inn_kommentarClick);
    PopupMenu_Startmapper->addSeparator();
    Splitte_opp_startkortmappen = menuItem(PopupMenu_Startmapper, "Splitte opp startkortmappen ...",
                                           "Splitte_opp_startkortmappen");
    connect(Splitte_opp_startkortmappen, &QAction::triggered, this,
            &TForm_Krimfeld::Splitte_oppClick);
    connect(menuItem(PopupMenu_Startmapper, "Slette startkortmappe", "Slette_startkortmappe"),
            &QAction::triggered, this, &TForm_Krimfeld::Slette_startkortmappeClick);
    PopupMenu_Startmapper->addSeparator();
    Trekk_startrekkefolge =
        menuItem(PopupMenu_Startmapper, "Trekk startrekkefølge", "Trekk_startrekkefolge");
    connect(Trekk_startrekkefolge, &QAction::triggered, this,
            &TForm_Krimfeld::Trekk_startrekkefolgeClick);
    connect(ListBox_startmapper, &QWidget::customContextMenuRequested, this,
            &TForm_Krimfeld::ListBox_startmapperContextPopup);
    connect(Button_Trekk_startrekkefolge, &QPushButton::clicked, this,
            &TForm_Krimfeld::Trekk_startrekkefolgeClick);

    // The folder list is filtered so that its Delete key reaches folderListEvent. An item view
    // takes drops on its viewport, which is why the day list's viewport both accepts drops and is
    // filtered.
    ListBox_startmapper->installEventFilter(this);
    ListBox_Dato->setAcceptDrops(true);
    ListBox_Dato->viewport()->setAcceptDrops(true);
    ListBox_Dato->viewport()->installEventFilter(this);
}

// Returns true when the event has been handled here. eventFilter asks this method first, and hands
// on only what this method leaves.
bool TForm_Krimfeld::folderListEvent(QObject *watched, QEvent *event) {
    // Delete deletes the chosen folder; Slette_startkortmappeClick itself checks that exactly one
    // folder is chosen.
    if (watched == ListBox_startmapper && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        Slette_startkortmappeClick();
        return true;
    }
    // Beyond this point only events on the day list's viewport are handled.
    if (watched != ListBox_Dato->viewport())
        return false;
    switch (event->type()) {
    // Enter and move are both answered so that the cursor shows a copy while the drag is over the
    // list. On a one-day meet there is no other day, so the drag is refused. True is returned in
    // both cases, which keeps the list's own drag handling out.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (carriesFolders(drag->mimeData()) && severalDays()) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    // The drop checks the same conditions again, because whatever reaches this point is accepted
    // and acted on.
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!carriesFolders(drop->mimeData()) || !severalDays()) {
            drop->ignore();
            return true;
        }
        // The drop is reported as a copy; ListBox_DatoDragDrop moves the files itself.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Moved once the drag has ended, since moving may tell the user something.
        QTimer::singleShot(0, this,
                           [this, at = drop->position().toPoint(),
                            names = TFolderListWidget::folderNames(drop->mimeData())] {
                               // The point and the names are copied into the lambda, because the
                               // drop event no longer exists when the timer fires.
                               ListBox_DatoDragDrop(at, names);
                           });
        return true;
    }
    default:
        return false;
    }
}

// False when no folder path is active or when several folders are selected, as can happen on a
// meet of several days. In those cases the menu and its actions do nothing.
bool TForm_Krimfeld::oneFolderChosen() const {
    return !state_.Aktiv_Startmappe.isEmpty() && ListBox_startmapper->selectedItems().size() == 1;
}

// The menu opens only when one folder is chosen. Renaming is off in web mode, and splitting and
// drawing are off once the event has started (OvelseStarta). The position comes in viewport
// coordinates, so it is mapped from the viewport to global coordinates.
void TForm_Krimfeld::ListBox_startmapperContextPopup(const QPoint &pos) {
    if (!oneFolderChosen())
        return;
    Endre_navn_paa_startkortmappe->setEnabled(!state_.meetInfo.webMode);
    Splitte_opp_startkortmappen->setEnabled(!state_.OvelseStarta());
    Trekk_startrekkefolge->setEnabled(!state_.OvelseStarta());
    PopupMenu_Startmapper->popup(ListBox_startmapper->viewport()->mapToGlobal(pos));
}

// skrivMappenavn gives no value when the user cancels, and renameFolder gives the new path only on
// success, so state_ is changed only after the rename has worked. The list item and the path label
// then show the trimmed name and the new path.
void TForm_Krimfeld::Endre_mappenavnClick() {
    if (!oneFolderChosen() || state_.meetInfo.webMode)
        return;
    const std::optional<QString> typed = skrivMappenavn(this, state_.Aktiv_filnamn);
    if (!typed)
        return;
    const std::optional<QString> path = renameFolder(state_.Aktiv_Startmappe, *typed, dialogs_);
    if (!path)
        return;
    const QString name = trimmedName(*typed);
    state_.Aktiv_Startmappe = *path;
    state_.Aktiv_filnamn = name;
    ListBox_startmapper->selectedItems().first()->setText(name);
    Label_Filnamn_StKMa->setFullText(QDir::toNativeSeparators(*path));
}

// When deleteFolder returns false, nothing in the window changes.
void TForm_Krimfeld::Slette_startkortmappeClick() {
    if (!oneFolderChosen() ||
        !deleteFolder(state_.Aktiv_Startmappe, state_.Aktiv_filnamn, dialogs_))
        return;
    {
        // Signals are blocked while the item is deleted, so that the selection change does not
        // make the list read the deleted folder again. The blocker ends with this block, before
        // the view is cleared.
        const QSignalBlocker blocker(ListBox_startmapper);
        delete ListBox_startmapper->selectedItems().first();
    }
    clearFolderChoice(state_);
    clearFolderView();
    for (QWidget *w : {Button_Trekk_startrekkefolge, Button_Felles_klasse, Button_Eigen_klasse})
        w->hide();
    enableListButtons();
}

void TForm_Krimfeld::Legg_inn_kommentarClick() {
    if (!oneFolderChosen())
        return;
    // The dialog starts with the current comment. After setComment, the field shows whatever
    // state_.folder holds, even when saving failed.
    const std::optional<QString> comment = skrivKommentar(this, state_.folder.header.oevelseinfo);
    if (!comment)
        return;
    const Status saved = setComment(state_.folder, *comment, state_.Aktiv_Startmappe);
    if (!saved.ok())
        dialogs_.error(saved.message);
    Edit_komentar->setText(state_.folder.header.oevelseinfo);
}

// Splitting is refused once the event has started, the same rule the pop-up menu uses.
void TForm_Krimfeld::Splitte_oppClick() {
    if (!oneFolderChosen() || state_.OvelseStarta())
        return;
    TForm_Splitt_mappe dialog(state_.folder, state_.Aktiv_filnamn, state_.folderDirectory(),
                              state_.Aktiv_Startmappe, dialogs_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The meet is chosen again, and with it the day the folders were split on.
    const QList<QListWidgetItem *> days = ListBox_Dato->selectedItems();
    // velgStemne clears and refills the day list, so the chosen day's text is kept beforehand. On
    // a one-day meet no day is selected, the text stays empty, and nothing is selected again.
    const QString day = days.isEmpty() ? QString() : days.first()->text();
    velgStemne(state_.meet);
    const QList<QListWidgetItem *> again = ListBox_Dato->findItems(day, Qt::MatchExactly);
    if (!day.isEmpty() && !again.isEmpty())
        again.first()->setSelected(true);
}

void TForm_Krimfeld::Trekk_startrekkefolgeClick() {
    if (!oneFolderChosen() || state_.OvelseStarta())
        return;
    // A key pressed by mistake must not throw away an order that is already in use.
    if (!dialogs_.confirm(QStringLiteral("Vil du trekke startrekkefølgen for \"") +
                          state_.Aktiv_filnamn +
                          QStringLiteral("\"? Rekkefølgen som står der nå, blir erstattet.")))
        return;
    // The order is drawn with random_ and written into the folder's file. The athlete list is
    // shown again even after an error, so it shows what state_.folder holds.
    const Status saved = drawStartOrder(state_.folder, random_, state_.Aktiv_Startmappe);
    if (!saved.ok())
        dialogs_.error(saved.message);
    showFolderAthletes();
}

// A drop that misses an item, falls on the day already chosen, or comes while no day is chosen
// does nothing. dayFolderOfLine turns the list line into the day's folder name under meetFolder().
// Afterwards ListBox_DatoClick reads the chosen day again, so the moved folders leave the list.
void TForm_Krimfeld::ListBox_DatoDragDrop(const QPoint &pos, const QStringList &names) {
    const QListWidgetItem *day = ListBox_Dato->itemAt(pos);
    if (!day || dayFolderOfLine(day->text()) == state_.day || state_.day.isEmpty())
        return;
    moveFoldersToDay(names, state_.folderDirectory(),
                     QDir(state_.meetFolder()).filePath(dayFolderOfLine(day->text())), dialogs_);
    ListBox_DatoClick();
}
