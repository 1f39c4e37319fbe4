/*
 * Handles the athlete lists in the main window. connectAthleteLists wires the drops, the Delete
 * key, the filters, the header sorting and the buttons, and buildAthleteMenus adds the pop-up
 * menus and the Insert shortcut. Folder handlers first check folderTakesAthletes, then pass
 * folderWork() with the selected rows to a work function, and hand its Status to folderChanged.
 * Register handlers do the same with registerWork() and registerChanged. The register view is
 * rebuilt from the table each time: filtered first, then sorted only after a header click.
 */
#include "store/meet_tree.h"
#include "store/user_dialogs.h"
#include "ui/common/menu_items.h"
#include "ui/main_window/add_athlete_dialog.h"
#include "ui/main_window/athlete_items.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/start_number_dialog.h"
#include "ui/main_window/value_choice_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

// The two athlete lists of the window: the register in use (right) and the chosen
// folder's athletes (left), dragging between them, their pop-up menus and the
// class buttons. Every change is written to its file at once.

void TForm_Krimfeld::connectAthleteLists() {
    // The register list accepts drops only from the folder list, where they mean removal. The
    // folder list accepts drops from both lists: from the register to enter athletes, and from
    // itself to reorder.
    const QString registerList = ListView_Deltaktar_arkiv->objectName();
    const QString folderList = ListView_Utover_i_Startmapper->objectName();
    ListView_Deltaktar_arkiv->setAcceptedSources({folderList});
    ListView_Utover_i_Startmapper->setAcceptedSources({registerList, folderList});
    // Drops are handled once the drag has ended, since they may ask questions.
    connect(ListView_Utover_i_Startmapper, &TAthleteListView::athletesDropped, this,
            &TForm_Krimfeld::ListView_Utover_i_StartmapperDragDrop, Qt::QueuedConnection);
    // Dropping folder athletes on the register list removes the selected folder rows. The slot
    // takes no arguments, so the signal's source and row are ignored.
    connect(ListView_Deltaktar_arkiv, &TAthleteListView::athletesDropped, this,
            &TForm_Krimfeld::Slette_utover_fra_mappeClick, Qt::QueuedConnection);
    // The Delete key does the same removal, but as a direct call because no drag is in progress.
    connect(ListView_Utover_i_Startmapper, &TAthleteListView::deletePressed, this,
            &TForm_Krimfeld::Slette_utover_fra_mappeClick);

    // Every keystroke in any filter field rebuilds the whole register view.
    for (QLineEdit *filter : {Edit_Sok_Fornavn, Edit_Sok_Etternavn, Edit_Sok_Faar})
        connect(filter, &QLineEdit::textChanged, this, &TForm_Krimfeld::showRegisterList);
    connect(ComboBox_Sok_Klubb, &QComboBox::editTextChanged, this,
            &TForm_Krimfeld::showRegisterList);
    connect(Button_Viske, &QPushButton::clicked, this, &TForm_Krimfeld::Button_ViskeClick);
    // Header clicks drive the sorting through ListView_Deltaktar_arkivColumnClick.
    ListView_Deltaktar_arkiv->header()->setSectionsClickable(true);
    connect(ListView_Deltaktar_arkiv->header(), &QHeaderView::sectionClicked, this,
            &TForm_Krimfeld::ListView_Deltaktar_arkivColumnClick);

    buildAthleteMenus();
    connect(Button_Felles_klasse, &QPushButton::clicked, this,
            &TForm_Krimfeld::Button_Felles_klasseClick);
    connect(Button_Eigen_klasse, &QPushButton::clicked, this,
            &TForm_Krimfeld::Button_Eigen_klasseClick);
    connect(Button_Legg_til_utover, &QPushButton::clicked, this,
            &TForm_Krimfeld::Button_Legg_til_utoverClick);
}

void TForm_Krimfeld::buildAthleteMenus() {
    PopupMenu_Deltaktar_arkiv = new QMenu(this);
    PopupMenu_Deltaktar_arkiv->setObjectName(QStringLiteral("PopupMenu_Deltaktar_arkiv"));
    connect(menuItem(PopupMenu_Deltaktar_arkiv, "Rediger utøver", "Rediger_utover"),
            &QAction::triggered, this, &TForm_Krimfeld::Rediger_utoverClick);
    connect(menuItem(PopupMenu_Deltaktar_arkiv, "Slette utøver(e)", "Slette_utover_fra_register"),
            &QAction::triggered, this, &TForm_Krimfeld::Slette_utover_fra_registerClick);
    connect(menuItem(PopupMenu_Deltaktar_arkiv, "Endre startnummer...", "Endre_startnummer"),
            &QAction::triggered, this, &TForm_Krimfeld::Endre_startnummerClick);
    // The keyboard's way into the chosen folder, as dragging there: Insert.
    QAction *intoFolder =
        menuItem(PopupMenu_Deltaktar_arkiv, "Legg i startkortmappa", "Legg_i_startkortmappe");
    // A widget shortcut only fires while the register list has focus, and only because the action
    // is also added to that list below.
    intoFolder->setShortcut(QKeySequence(Qt::Key_Insert));
    intoFolder->setShortcutContext(Qt::WidgetShortcut);
    ListView_Deltaktar_arkiv->addAction(intoFolder);
    connect(intoFolder, &QAction::triggered, this, [this] {
        // Follows the same path as a drop from the register, passing the register's object name
        // and row -1.
        if (!ListView_Deltaktar_arkiv->selectedItems().isEmpty())
            ListView_Utover_i_StartmapperDragDrop(ListView_Deltaktar_arkiv->objectName(), -1);
    });
    ListView_Deltaktar_arkiv->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_Deltaktar_arkiv, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                // The pop-up menu opens only over a selection, although the handlers still check
                // for an empty selection themselves.
                if (!ListView_Deltaktar_arkiv->selectedItems().isEmpty())
                    PopupMenu_Deltaktar_arkiv->popup(
                        ListView_Deltaktar_arkiv->viewport()->mapToGlobal(pos));
            });

    PopupMenu_Utover_i_Startmapper = new QMenu(this);
    PopupMenu_Utover_i_Startmapper->setObjectName(QStringLiteral("PopupMenu_Utover_i_Startmapper"));
    connect(menuItem(PopupMenu_Utover_i_Startmapper, "Endre klasse", "Endre_klasse"),
            &QAction::triggered, this, &TForm_Krimfeld::Endre_klasseClick);
    Ender_hekkehoyde =
        menuItem(PopupMenu_Utover_i_Startmapper, "Ender hekkehøyde", "Ender_hekkehoyde");
    connect(Ender_hekkehoyde, &QAction::triggered, this, &TForm_Krimfeld::Ender_hekkehoydeClick);
    connect(menuItem(PopupMenu_Utover_i_Startmapper, "Slette utøver(e)", "Slette_utover_fra_mappe"),
            &QAction::triggered, this, &TForm_Krimfeld::Slette_utover_fra_mappeClick);
    ListView_Utover_i_Startmapper->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView_Utover_i_Startmapper, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                // The folder menu stays closed when the folder cannot take changes or no row is
                // selected.
                if (!folderTakesAthletes() ||
                    ListView_Utover_i_Startmapper->selectedRows().isEmpty())
                    return;
                PopupMenu_Utover_i_Startmapper->popup(
                    ListView_Utover_i_Startmapper->viewport()->mapToGlobal(pos));
            });
}

void TForm_Krimfeld::showRegisterList() {
    const Table &athletes = state_.register_.StringGrid_Deltaktar_arkiv;
    // filterRegister returns indices into the register table, not view rows. Those indices are
    // what sorting and display work on.
    QList<int> rows =
        filterRegister(athletes, {Edit_Sok_Fornavn->text(), Edit_Sok_Etternavn->text(),
                                  ComboBox_Sok_Klubb->currentText(), Edit_Sok_Faar->text()});
    if (registerSorted_)
        sortRegisterRows(rows, athletes, state_.Sortert_Etter, state_.RetningNummer);
    showRegisterAthletes(ListView_Deltaktar_arkiv, athletes, rows);
}

void TForm_Krimfeld::ListView_Deltaktar_arkivColumnClick(int column) {
    // sortHeadingClicked updates Sortert_Etter and RetningNummer in state_. When it returns false,
    // neither the sort flag nor the view changes.
    if (!sortHeadingClicked(column, state_.register_.StringGrid_Deltaktar_arkiv,
                            state_.Sortert_Etter, state_.RetningNummer))
        return;
    registerSorted_ = true;
    showRegisterList();
}

void TForm_Krimfeld::Button_ViskeClick() {
    // Clearing a field that held text fires its change signal, so the view redraws through
    // showRegisterList without a call here.
    for (QLineEdit *filter : {Edit_Sok_Fornavn, Edit_Sok_Etternavn, Edit_Sok_Faar})
        filter->clear();
    ComboBox_Sok_Klubb->clearEditText();
}

FolderWork TForm_Krimfeld::folderWork() {
    return {state_.folder, state_.Aktiv_Startmappe, dialogs_,
            clock_,        state_.newSeason,        state_.OmhoppMode};
}

RegisterWork TForm_Krimfeld::registerWork() {
    return {state_.register_, state_.utoverliste_sti, dialogs_};
}

// A folder is chosen and its event is not finished.
bool TForm_Krimfeld::folderTakesAthletes() const {
    // Requires a chosen folder, an enabled folder list and an event that OvelseFerdig does not
    // report as finished.
    return !state_.Aktiv_Startmappe.isEmpty() && ListView_Utover_i_Startmapper->isEnabled() &&
           !state_.OvelseFerdig();
}

void TForm_Krimfeld::folderChanged(const Status &saved, ButtonMoment moment) {
    // The error is shown, but the redraw still happens, so the view always matches state_.folder
    // after a failed save.
    if (!saved.ok())
        dialogs_.error(saved.message);
    showFolderAthletes();
    const ClassButtons buttons =
        classButtons(state_.folder.athletes, clock_, state_.newSeason, moment);
    state_.FellesKlasse = buttons.FellesKlasse;
    Button_Eigen_klasse->setVisible(buttons.eigenKlasse);
    Button_Felles_klasse->setText(buttons.fellesCaption);
    const bool client = state_.sharing.klient();
    // On a sharing client, Button_Felles_klasse and the draw button are hidden whatever the
    // buttons' rules say.
    Button_Felles_klasse->setVisible(buttons.fellesKlasse && !client);
    const bool notStarted = !state_.OvelseStarta();
    Button_Trekk_startrekkefolge->setEnabled(notStarted);
    // The draw is enabled only before the event has started, and is shown only when exactly one
    // folder is selected.
    Button_Trekk_startrekkefolge->setVisible(notStarted && !client &&
                                             ListBox_startmapper->selectedItems().size() == 1);
    enableShowFolder();
}

void TForm_Krimfeld::registerChanged(const Status &status) {
    if (!status.ok())
        dialogs_.error(status.message);
    showRegister();
}

void TForm_Krimfeld::ListView_Utover_i_StartmapperDragDrop(const QString &source, int row) {
    if (!folderTakesAthletes())
        return;
    FolderWork work = folderWork();
    // Any other source counts as a move within the folder list, using that list's selected rows.
    if (source != ListView_Deltaktar_arkiv->objectName()) {
        folderChanged(reorderAthletes(work, ListView_Utover_i_Startmapper->selectedRows(), row),
                      ButtonMoment::ListChanged);
        return;
    }
    const Table &register_ = state_.register_.StringGrid_Deltaktar_arkiv;
    QList<TUtovernode> athletes;
    // selectedTableRows yields register table rows, so each selection maps straight to its table
    // row for TUtovernode::fromRow.
    for (int r : selectedTableRows(ListView_Deltaktar_arkiv))
        athletes << TUtovernode::fromRow(register_.row(r));
    folderChanged(enterAthletes(work, athletes, row), ButtonMoment::ListChanged);
}

void TForm_Krimfeld::Slette_utover_fra_mappeClick() {
    const QList<int> rows = ListView_Utover_i_Startmapper->selectedRows();
    if (!folderTakesAthletes() || rows.isEmpty())
        return;
    FolderWork work = folderWork();
    folderChanged(removeAthletes(work, rows), ButtonMoment::ListChanged);
}

void TForm_Krimfeld::Endre_klasseClick() {
    const QList<int> rows = ListView_Utover_i_Startmapper->selectedRows();
    if (!folderTakesAthletes() || rows.isEmpty())
        return;
    FolderWork work = folderWork();
    folderChanged(changeClasses(work, rows, klasseVelgar(this)), ButtonMoment::ListChanged);
}

void TForm_Krimfeld::Ender_hekkehoydeClick() {
    const QList<int> rows = ListView_Utover_i_Startmapper->selectedRows();
    // Also does nothing while the Ender_hekkehoyde action is hidden. It redraws the list only and
    // does not recompute the class buttons.
    if (!folderTakesAthletes() || rows.isEmpty() || !Ender_hekkehoyde->isVisible())
        return;
    FolderWork work = folderWork();
    const Status saved = changeHurdleHeights(work, rows, hekkehoydeVelgar(this));
    if (!saved.ok())
        dialogs_.error(saved.message);
    showFolderAthletes();
}

void TForm_Krimfeld::Button_Felles_klasseClick() {
    if (state_.Aktiv_Startmappe.isEmpty() || state_.FellesKlasse.isEmpty())
        return;
    // This snapshot shows whether setCommonClass changed anything. folderChanged runs only on a
    // change or a failure, so a click that changes nothing leaves the buttons as they are.
    const QList<TDeltakar> before = state_.folder.athletes;
    FolderWork work = folderWork();
    const Status saved = setCommonClass(work, state_.FellesKlasse);
    if (state_.folder.athletes != before || !saved.ok())
        folderChanged(saved, ButtonMoment::FolderChosen);
}

void TForm_Krimfeld::Button_Eigen_klasseClick() {
    if (state_.Aktiv_Startmappe.isEmpty())
        return;
    FolderWork work = folderWork();
    const Result<bool> reset = resetOwnClasses(work, state_.Year);
    // Redraws only when the reset returns true or fails, using ButtonMoment::OwnClassesSet instead
    // of ListChanged.
    if (reset.value || !reset.ok())
        folderChanged(reset.status, ButtonMoment::OwnClassesSet);
}

void TForm_Krimfeld::Rediger_utoverClick() {
    const QList<int> rows = selectedTableRows(ListView_Deltaktar_arkiv);
    if (rows.isEmpty())
        return;
    // Taken before the dialog runs, because followEditInFolders needs both the athlete as it was
    // and the edited athlete.
    const TUtovernode before =
        TUtovernode::fromRow(state_.register_.StringGrid_Deltaktar_arkiv.row(rows.first()));
    RegisterWork work = registerWork();
    placeBesideRegister(Form_LeggTilNyUtover);
    if (!Form_LeggTilNyUtover->rediger(work, rows.first()))
        return;
    // The athlete's lines in the meet's folders follow when the user wants it.
    const QStringList folders = state_.meet.isEmpty()
                                    ? QStringList()
                                    : allFolderFilePaths(state_.meetFolder(), state_.meetInfo);
    const Result<bool> followed =
        followEditInFolders(before, Form_LeggTilNyUtover->redigert(), folders, dialogs_);
    registerChanged(followed.status);
    // Reloads the chosen folder by repeating its click when the edit was carried into the folders.
    if (followed.value && !state_.Aktiv_Startmappe.isEmpty())
        ListBox_startmapperClick();
}

void TForm_Krimfeld::Slette_utover_fra_registerClick() {
    const QList<int> rows = selectedTableRows(ListView_Deltaktar_arkiv);
    if (rows.isEmpty())
        return;
    RegisterWork work = registerWork();
    registerChanged(deleteRegisterAthletes(work, rows));
}

void TForm_Krimfeld::Endre_startnummerClick() {
    const QList<int> rows = selectedTableRows(ListView_Deltaktar_arkiv);
    if (rows.isEmpty())
        return;
    const int row = rows.first();
    const QStringList folders = state_.meet.isEmpty()
                                    ? QStringList()
                                    : allFolderFilePaths(state_.meetFolder(), state_.meetInfo);
    RegisterWork work = registerWork();
    bool changed = false;
    // The callback runs for each number the user confirms. It returns its status to the dialog,
    // and on success it updates the open folder's rows in memory and sets `changed`.
    TForm_Endre_startnummer dialog(
        TUtovernode::fromRow(state_.register_.StringGrid_Deltaktar_arkiv.row(row)),
        [&](const QString &number) {
            const Result<StartNumberChange> change =
                changeRegisterStartNumber(work, row, number, folders);
            if (change.ok()) {
                changed = true;
                updateOpenFolderRows(state_.folder.athletes, change.value);
            }
            return change.status;
        },
        dialogs_, this);
    // Modal, so the locals captured by reference in the callback stay valid for as long as it can
    // run.
    dialog.exec();
    // Redraws once, after the dialog closes, and only if at least one change succeeded.
    if (!changed)
        return;
    registerChanged(Status::success());
    showFolderAthletes();
}

// The athlete dialog opens to the left of the register list, over the folder's list,
// the first time; later it opens where and as big as the user left it.
void TForm_Krimfeld::placeBesideRegister(QWidget *dialog) {
    // move() below sets WA_Moved, so the placement happens only on the first showing.
    if (dialog->testAttribute(Qt::WA_Moved))
        return;
    dialog->adjustSize();
    // The dialog's right edge meets the register list's left edge at the same top. For example,
    // with the list at global x 900 and a dialog 400 wide, the dialog lands at x 500.
    dialog->move(ListView_Deltaktar_arkiv->mapToGlobal(QPoint(-dialog->width(), 0)));
}

void TForm_Krimfeld::Button_Legg_til_utoverClick() {
    RegisterWork work = registerWork();
    placeBesideRegister(Form_LeggTilNyUtover);
    const bool changed =
        Form_LeggTilNyUtover->leggTil(work, state_.Progkat, [this](const TUtovernode &athlete) {
            if (!folderTakesAthletes() || state_.OmhoppMode)
                return;
            FolderWork folder = folderWork();
            folderChanged(enterAthletes(folder, {athlete}, -1), ButtonMoment::ListChanged);
        });
    // The register is redrawn only when leggTil reports a change.
    if (changed)
        registerChanged(Status::success());
}
