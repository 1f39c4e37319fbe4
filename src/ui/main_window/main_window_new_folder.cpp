/*
 * Runs the panel for a new start-card folder. Button_Ny_StartmappeClick resets and opens the panel
 * and disables the rest of the window. groupChosen and eventChosen show the chosen group's event
 * list and the free-text field. updateNewFolderOk enables OK only when newFolderOkEnabled accepts
 * the choice read from the widgets. Button_OK_Ny_StartmappeClick creates the folder, or merges
 * folders, through createStartFolder and selects the result. restoreAfterNewFolder shows and
 * enables again what the panel hid or disabled; closeNewFolderPanel calls it too.
 */
#include "admin/new_folder.h"
#include "admin/selection.h"
#include "store/meet_tree.h"
#include "store/name_check.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/main_window/main_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

// Group ids 0, 1 and 2 map to the vertical jumps, horizontal jumps and running lists. Any other
// id, such as the -1 checkedId gives when no group is checked, yields nullptr.
QComboBox *TForm_Krimfeld::eventList(int group) const {
    QComboBox *lists[] = {ComboBox_Vertikale_hopp, ComboBox_Horisontale_hopp, ComboBox_Lop};
    return group >= 0 && group < 3 ? lists[group] : nullptr;
}

int TForm_Krimfeld::chosenGroup() const {
    return RadioButton_Hoyde_Stav->group()->checkedId();
}

// The event text is empty when no group is checked or its list has no current entry (index -1).
// The folder name is trimmed.
NewFolderChoice TForm_Krimfeld::newFolderChoice() const {
    const int group = chosenGroup();
    const QComboBox *list = eventList(group);
    return {group, list && list->currentIndex() >= 0 ? list->currentText() : QString(),
            Edit_Anna_lop->text(), trimmedName(Edit_Ny_Startmappe->text())};
}

void TForm_Krimfeld::Button_Ny_StartmappeClick() {
    for (QWidget *w : std::initializer_list<QWidget *>{
             Button_Ny_Startmappe, Button_Trekk_startrekkefolge, Button_Felles_klasse,
             Button_Vis_startkortmappe, Button_Nytt_Stemne, ComboBox_Stemner,
             Button_Lag_resultatliste, Button_Skriv_ut_startliste, Button_Skriv_ut_deltakerliste,
             ListView_Utover_i_Startmapper})
        w->setEnabled(false);
    // Signals are blocked, so clearing the fields does not run their handlers while the panel is
    // still being reset.
    for (QLineEdit *edit : {Edit_Ny_Startmappe, Edit_Anna_lop}) {
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
    QButtonGroup *groups = RadioButton_Hoyde_Stav->group();
    // An exclusive group does not let its last checked button be unchecked, so exclusivity is
    // switched off while every choice is cleared and then switched back on.
    groups->setExclusive(false);
    for (QAbstractButton *choice : groups->buttons())
        choice->setChecked(false);
    groups->setExclusive(true);
    // Index -1 shows no event. The blocker keeps eventChosen from running for lists that are about
    // to be hidden.
    for (int g = 0; g < 3; ++g) {
        const QSignalBlocker blocker(eventList(g));
        eventList(g)->setCurrentIndex(-1);
        eventList(g)->hide();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             Label_Velg_ovelse, Label_Anna_lop, Edit_Anna_lop, CheckBox_Sla_sammen,
             Panel_Startmapper, Label_Velg_startkortmappe, Edit_ovelse, Edit_komentar})
        w->hide();
    Panel_Ny_Startmappe->show();
    // OK stays off until updateNewFolderOk finds a valid choice.
    Button_OK_Ny_Startmappe->setEnabled(false);
    Edit_Ny_Startmappe->setFocus();
}

// A new group makes the earlier event, the merge choice and the free text meaningless, so all
// three are reset, and only the new group's list is shown.
void TForm_Krimfeld::groupChosen(int group) {
    CheckBox_Sla_sammen->setChecked(false);
    CheckBox_Sla_sammen->hide();
    for (int g = 0; g < 3; ++g) {
        const QSignalBlocker blocker(eventList(g));
        eventList(g)->setCurrentIndex(-1);
        eventList(g)->setVisible(g == group);
    }
    Label_Velg_ovelse->show();
    Edit_Anna_lop->clear();
    Edit_Anna_lop->hide();
    Label_Anna_lop->hide();
    updateNewFolderOk();
}

// The free-text field is cleared each time it is offered. Merging is offered only for an event
// picked from a list, never for free text or while no event is chosen.
void TForm_Krimfeld::eventChosen() {
    const NewFolderChoice choice = newFolderChoice();
    const bool freeText = choice.isFreeTextRunning();
    if (freeText)
        Edit_Anna_lop->clear();
    Edit_Anna_lop->setVisible(freeText);
    Label_Anna_lop->setVisible(freeText);
    CheckBox_Sla_sammen->setChecked(false);
    CheckBox_Sla_sammen->setVisible(!freeText && !choice.event.isEmpty());
    updateNewFolderOk();
}

void TForm_Krimfeld::updateNewFolderOk() {
    Button_OK_Ny_Startmappe->setEnabled(newFolderOkEnabled(newFolderChoice()));
}

// The checklist is cleared on every toggle, so turning merge off and on again does not list
// folders twice. It lists only the folders that mergeableFolders finds for this event.
void TForm_Krimfeld::CheckBox_Sla_sammenClick() {
    const bool merge = CheckBox_Sla_sammen->isChecked();
    ListView_Utover_i_Startmapper->setVisible(!merge);
    CheckListBox_Sla_sammen_startmapper->setVisible(merge);
    CheckListBox_Sla_sammen_startmapper->clear();
    if (!merge)
        return;
    for (const QString &folder :
         mergeableFolders(state_.folderDirectory(), newFolderChoice().eventName())) {
        auto *item = new QListWidgetItem(folder, CheckListBox_Sla_sammen_startmapper);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TForm_Krimfeld::Button_OK_Ny_StartmappeClick() {
    const NewFolderChoice choice = newFolderChoice();
    const bool merge = CheckBox_Sla_sammen->isChecked();
    QStringList sources;
    // The checked folders are collected only while merge is on; otherwise sources stays empty.
    for (int i = 0; merge && i < CheckListBox_Sla_sammen_startmapper->count(); ++i)
        if (CheckListBox_Sla_sammen_startmapper->item(i)->checkState() == Qt::Checked)
            sources << CheckListBox_Sla_sammen_startmapper->item(i)->text();
    const NewFolderOutcome outcome = createStartFolder(state_.folderDirectory(), choice,
                                                       state_.meetInfo.outdoor, sources, dialogs_);
    // When the name is not valid, the panel stays open so the name can be corrected.
    if (outcome == NewFolderOutcome::InvalidName)
        return;
    // Only a created folder changes the list. After a merge the list is read again, because the
    // merged folders are gone; otherwise the new name is added. Signals stay blocked until the
    // block ends.
    if (outcome == NewFolderOutcome::Created) {
        const QSignalBlocker blocker(ListBox_startmapper);
        if (merge)
            showFolders(listFolderFiles(state_.folderDirectory())); // the merged ones are gone
        else
            ListBox_startmapper->addItem(choice.name);
        // The new folder is the one chosen, alone, in a list of several choices too, a
        // merged one as well: it can be opened at once.
        const QList<QListWidgetItem *> made =
            ListBox_startmapper->findItems(choice.name, Qt::MatchExactly);
        ListBox_startmapper->setCurrentItem(made.value(0), QItemSelectionModel::ClearAndSelect);
    }
    // ListBox_startmapperClick runs once, after the blocker has ended, so the view reads the
    // folder chosen here; with any other outcome it reads whatever was chosen before.
    restoreAfterNewFolder();
    ListBox_startmapperClick();
}

void TForm_Krimfeld::closeNewFolderPanel() {
    restoreAfterNewFolder();
    // The folder menu comes back only if a folder's event was showing before the panel opened.
    setFolderMenuOn(!Edit_ovelse->text().isEmpty());
    enableShowFolder();
    ListView_Utover_i_Startmapper->setEnabled(!state_.Aktiv_Startmappe.isEmpty());
}

// What closing the panel restores, after "OK" and "Avbryt" alike.
void TForm_Krimfeld::restoreAfterNewFolder() {
    CheckBox_Sla_sammen->setChecked(false);
    CheckBox_Sla_sammen->hide();
    Panel_Ny_Startmappe->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{Panel_Startmapper, Edit_ovelse,
                                                       Edit_komentar, Label_Velg_startkortmappe})
        w->show();
    // A new folder can be made only when there is a folder directory.
    Button_Ny_Startmappe->setEnabled(!state_.folderDirectory().isEmpty());
    enableListButtons();
    for (QWidget *w :
         std::initializer_list<QWidget *>{Button_Trekk_startrekkefolge, Button_Felles_klasse,
                                          Button_Nytt_Stemne, ComboBox_Stemner})
        w->setEnabled(true);
}
