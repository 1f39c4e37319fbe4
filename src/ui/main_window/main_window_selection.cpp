/*
 * Keeps the main window in step with the chosen season, meet, day and folder. The handler for each
 * level asks a selection helper (chooseMeet, chooseDay, chooseFolder, leaveMeet) to update state_.
 * It then refills its own list and clears the views below it. showYear and showNoMeet leave the
 * window with no meet chosen. eventFilter gives folderListEvent the first look at filtered events,
 * and treats Delete in the meet box as deleting the meet.
 */
#include "admin/last_meet.h"
#include "admin/selection.h"
#include "store/clock.h"
#include "store/meet_tree.h"
#include "store/user_dialogs.h"
#include "ui/common/elided_label.h"
#include "ui/main_window/athlete_items.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/main_window/main_window.h"
#include "ui/net/sharing_panel.h"
#include "ui/net/stadium_server_window.h"
#include "ui/net/usb_transfer.h"
#include "ui/net/web_display_link.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

void TForm_Krimfeld::CheckBox_Tidlegare_aarClick() {
    const bool earlier = CheckBox_Tidlegare_aar->isChecked();
    Button_Nytt_Stemne->setVisible(!earlier);
    Button_Koble_til_som_administrator->setVisible(!earlier);
    Label_Velg_aar->setVisible(earlier);
    ComboBox_velg_aar->setVisible(earlier);
    if (earlier) {
        ComboBox_velg_aar->clear();
        // The season list starts with none chosen, and the meet is left, so nothing is shown until
        // a season is picked. Unchecking goes back to the clock's current year.
        ComboBox_velg_aar->addItems(listSeasons(state_.Progkat));
        ComboBox_velg_aar->setCurrentIndex(-1);
        showMeets({});
        showProblems(leaveMeet(state_));
        showRegister();
        showNoMeet();
    } else {
        showYear(quint16(clock_.today().year()));
    }
}

// The meet worked on last time, chosen again at start-up when it is still there.
void TForm_Krimfeld::velSisteStevne() {
    const QStringList meets = listMeets(state_.Progkat, state_.Year);
    // lastMeetOf gets the season's meets, so a meet that no longer exists gives an empty name and
    // nothing is chosen.
    const QString last = lastMeetOf(state_, meets);
    if (last.isEmpty())
        return;
    ComboBox_Stemner->setCurrentIndex(ComboBox_Stemner->findText(last, Qt::MatchExactly));
    velgStemne(last);
}

void TForm_Krimfeld::ComboBox_velg_aarChange() {
    // Text that is not a number becomes year 0.
    showYear(quint16(ComboBox_velg_aar->currentText().toUInt()));
}

// The meets of `year`, none of them chosen.
void TForm_Krimfeld::showYear(quint16 year) {
    state_.Year = year;
    // The result-list path follows the season.
    state_.Resultatliste = resultListPath(state_.Progkat, state_.Year);
    showMeets(listMeets(state_.Progkat, state_.Year));
    showProblems(leaveMeet(state_));
    showRegister();
    showNoMeet();
}

void TForm_Krimfeld::ComboBox_StemnerChange() {
    // Index -1 means the box holds no choice.
    if (ComboBox_Stemner->currentIndex() < 0)
        return;
    // When Panel_Deling refuses to leave the meet, the box goes back to the meet already chosen
    // and nothing is read.
    if (!Panel_Deling->forlatStemne(ComboBox_Stemner->currentText())) {
        ComboBox_Stemner->setCurrentText(state_.meet);
        return;
    }
    velgStemne(ComboBox_Stemner->currentText());
}

void TForm_Krimfeld::velgStemne(const QString &meet) {
    // chooseMeet has to update state_ first, because severalDays reads the new meet's information.
    // The list is placed before it is filled.
    const MeetChoice choice = chooseMeet(state_, meet, clock_);
    rememberMeet(state_);
    const bool several = severalDays();
    placeFolderList(several);
    showFolders(choice.folders);
    {
        // The days are filled with signals blocked, so no day is chosen as a side effect.
        const QSignalBlocker blocker(ListBox_Dato);
        ListBox_Dato->clear();
        ListBox_Dato->addItems(choice.days);
    }
    ListBox_Dato->setVisible(several);
    // On a meet of several days, a new folder waits until a day is picked; ListBox_DatoClick then
    // enables it.
    Button_Ny_Startmappe->setEnabled(!several);
    enableListButtons();
    Button_Legg_til_utover->setEnabled(true);
    Button_Trekk_startrekkefolge->hide();
    ListBox_startmapper->show();
    Button_Ny_Startmappe->show();
    Label_Velg_startkortmappe->show();
    setMeetMenuOn(true);
    clearFolderView();
    showRegister();
    Button_Felles_klasse->hide();
    Button_Eigen_klasse->hide();
    showProblems(choice.problems);
    Usb_overforing->oppdater();
    Panel_WEB_visning->oppdater();
    Panel_Deling->oppdater();
}

void TForm_Krimfeld::ListBox_DatoClick() {
    const QList<QListWidgetItem *> days = ListBox_Dato->selectedItems();
    if (days.isEmpty())
        return;
    // chooseDay moves state_ to the day and gives back its folders; the folder view below is
    // cleared.
    const QStringList folders = chooseDay(state_, days.first()->text());
    Button_Ny_Startmappe->setEnabled(true);
    showFolders(folders);
    enableListButtons();
    clearFolderView();
    Button_Trekk_startrekkefolge->hide();
    Button_Felles_klasse->hide();
    Button_Eigen_klasse->hide();
    Panel_Deling->oppdater();
}

void TForm_Krimfeld::ListBox_startmapperClick() {
    const QList<QListWidgetItem *> selected = ListBox_startmapper->selectedItems();
    // With one folder selected, that folder is read. With several selected, the current item is
    // read, single is false and the event field is disabled. With none selected, the folder choice
    // is cleared.
    QListWidgetItem *item =
        selected.size() == 1 ? selected.first() : ListBox_startmapper->currentItem();
    if (selected.isEmpty() || !item) {
        clearFolderChoice(state_);
        clearFolderView();
        return;
    }
    const bool single = selected.size() == 1;
    Edit_ovelse->setEnabled(single);
    const Result<FolderChoiceView> view = chooseFolder(state_, item->text(), single, clock_);
    // When reading fails, the view is left empty and the error is shown.
    if (!view.ok()) {
        clearFolderView();
        dialogs_.error(view.status.message);
        return;
    }
    Panel_Deling->sjekkSkrivetilgang();
    Label_Filnamn_StKMa->setFullText(QDir::toNativeSeparators(state_.Aktiv_Startmappe));
    setFolderMenuOn(true);
    showFolderAthletes();
    Edit_ovelse->setText(state_.folder.header.oevelse);
    Edit_komentar->setText(state_.folder.header.oevelseinfo);
    applyFolderView(view.value);
    enableShowFolder();
}

void TForm_Krimfeld::enableShowFolder() {
    // canShowFolder is told whether exactly one folder is selected.
    Button_Vis_startkortmappe->setEnabled(
        canShowFolder(state_, ListBox_startmapper->selectedItems().size() == 1));
}

void TForm_Krimfeld::applyFolderView(const FolderChoiceView &view) {
    Button_Trekk_startrekkefolge->setEnabled(view.trekkEnabled);
    Button_Trekk_startrekkefolge->setVisible(view.trekkButtonVisible);
    // A finished folder's athletes stay readable; the list takes no changes and says why.
    ListView_Utover_i_Startmapper->setEnabled(true);
    // The label appears when the athlete list takes no changes.
    Label_Ovelse_ferdig->setVisible(!view.athleteListEnabled);
    Button_Eigen_klasse->setVisible(view.tilbakestillVisible);
    Button_Felles_klasse->setText(QStringLiteral("Sett felles klasse til ") + state_.FellesKlasse);
    Button_Felles_klasse->setVisible(view.fellesVisible);
    Ender_hekkehoyde->setVisible(view.hekkehoyde);
}

void TForm_Krimfeld::lesMapperPaaNytt() {
    // On a meet of several days, the chosen day is read again. On a one-day meet, the folder
    // directory is read again and the folder choice is dropped.
    if (severalDays()) {
        ListBox_DatoClick();
        return;
    }
    clearFolderChoice(state_);
    showFolders(listFolderFiles(state_.folderDirectory()));
    clearFolderView();
    enableListButtons();
}

void TForm_Krimfeld::showFolderAthletes() {
    ::showFolderAthletes(ListView_Utover_i_Startmapper, state_.folder.athletes);
}

void TForm_Krimfeld::showNoMeet() {
    for (QListWidget *list : {ListBox_Dato, ListBox_startmapper}) {
        const QSignalBlocker blocker(list);
        list->clear();
        list->hide();
    }
    Label_Velg_startkortmappe->hide();
    for (QWidget *w : {Button_Ny_Startmappe, Button_Hent_startmappe, Button_Trekk_startrekkefolge,
                       Button_Felles_klasse, Button_Eigen_klasse})
        w->hide();
    clearFolderView();
    for (QPushButton *b : {Button_Lag_resultatliste, Button_Skriv_ut_startliste,
                           Button_Skriv_ut_deltakerliste, Button_Legg_til_utover})
        b->setEnabled(false);
    setMeetMenuOn(false);
    Usb_overforing->oppdater();
    Panel_WEB_visning->oppdater();
}

void TForm_Krimfeld::showFolders(const QStringList &folders) {
    // Signals are blocked so that refilling the list does not select or read a folder.
    const QSignalBlocker blocker(ListBox_startmapper);
    ListBox_startmapper->clear();
    ListBox_startmapper->addItems(folders);
    if (stadiumServer_) // the state is settled once the list has been refilled
        QTimer::singleShot(0, stadiumServer_, &StadiumServerWindow::oppdaterDag);
}

void TForm_Krimfeld::clearFolderView() {
    ListView_Utover_i_Startmapper->clear();
    ListView_Utover_i_Startmapper->setEnabled(false);
    Label_Ovelse_ferdig->hide();
    Edit_ovelse->clear();
    Edit_komentar->clear();
    Label_Filnamn_StKMa->setFullText({});
    Button_Vis_startkortmappe->setEnabled(false);
    // With no folder shown, the folder list offers no pop-up menu.
    setFolderMenuOn(false);
}

void TForm_Krimfeld::setMeetMenuOn(bool on) {
    // The meet box shows its own actions as a context menu only while a meet is chosen.
    ComboBox_Stemner->setContextMenuPolicy(on ? Qt::ActionsContextMenu : Qt::NoContextMenu);
}

// The folder list's pop-up menu is shown on request while one folder is chosen.
void TForm_Krimfeld::setFolderMenuOn(bool on) {
    ListBox_startmapper->setContextMenuPolicy(on ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

// The result and start lists are of the folders listed; the participant list of a
// meet of several days takes every day, whatever the chosen day holds.
void TForm_Krimfeld::enableListButtons() {
    const bool folders = ListBox_startmapper->count() > 0;
    for (QPushButton *b : {Button_Lag_resultatliste, Button_Skriv_ut_startliste})
        b->setEnabled(folders);
    // For example, on a meet of several days where the chosen day has no folders, the participant
    // list stays enabled while the result and start lists are disabled.
    Button_Skriv_ut_deltakerliste->setEnabled(severalDays() ? ListBox_Dato->count() > 0 : folders);
}

// One-day meets show a wide folder list; meets of several days the day list to its
// left and a narrower folder list in which several folders can be chosen.
void TForm_Krimfeld::placeFolderList(bool several) {
    const int height = Panel_Startmapper->height();
    // Both layouts end at the same right edge: 140 + 213 and 40 + 313 are both 353.
    ListBox_startmapper->setGeometry(several ? 140 : 40, 0, several ? 213 : 313, height);
    ListBox_startmapper->setSelectionMode(several ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
}

bool TForm_Krimfeld::severalDays() const {
    // False while no meet is chosen.
    return !state_.meet.isEmpty() && !state_.meetInfo.Eindagstemne();
}

void TForm_Krimfeld::showProblems(const QStringList &problems) {
    for (const QString &problem : problems)
        dialogs_.warning(problem);
}

bool TForm_Krimfeld::eventFilter(QObject *watched, QEvent *event) {
    if (folderListEvent(watched, event))
        return true;
    // Delete in the meet box deletes the meet, but only while one is chosen.
    if (watched == ComboBox_Stemner && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && !state_.meet.isEmpty()) {
        Slette_stevneClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
