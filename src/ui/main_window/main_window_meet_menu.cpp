/*
 * Handles the meet menu's actions: rename, meet information, start numbers, deleting, and updating
 * the class in every folder. Each returns at once when no meet is chosen, then calls a store or
 * admin helper. velgStemne reads the meet again after its name or information has changed.
 * ListBox_startmapperClick reads the open folder again after changes that reach into the folder
 * files.
 */
#include "admin/class_update_all.h"
#include "admin/selection.h"
#include "store/meet_ops.h"
#include "store/meet_tree.h"
#include "store/start_numbers.h"
#include "store/user_dialogs.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/meet_info_dialog.h"
#include "ui/main_window/meet_name_dialog.h"
#include "ui/main_window/renumber_dialog.h"

#include <QComboBox>
#include <QListWidget>

void TForm_Krimfeld::Endre_stevnenavnClick() {
    if (state_.meet.isEmpty())
        return;
    const std::optional<QString> name = Form_Endre_stevnenavn->sporNyttNamn(state_.meet);
    // Nothing is refreshed when the dialog is cancelled or renameMeet fails.
    if (!name || !renameMeet(state_.Progkat, state_.Year, state_.meet, *name, dialogs_))
        return;
    showMeets(listMeets(state_.Progkat, state_.Year));
    ComboBox_Stemner->setCurrentIndex(ComboBox_Stemner->findText(*name, Qt::MatchExactly));
    // Every path of the chosen meet changed with its name.
    velgStemne(*name);
}

void TForm_Krimfeld::Endre_stevneinfoClick() {
    if (state_.meet.isEmpty())
        return;
    Form_Info_Nytt_stemne->visStemne(state_.meetFolder(), state_.installation);
    velgStemne(state_.meet);
}

void TForm_Krimfeld::Tildele_startnummerClick() {
    if (state_.meet.isEmpty())
        return;
    const std::optional<QString> range = Form_Tildele_startnummer->sporNummerserie();
    if (!range)
        return;
    // The new numbers cover the register and every folder file of the meet. state_.register_ is
    // replaced only when the whole renumbering succeeded.
    const Result<AthleteRegister> renumbered = renumberMeet(
        state_.utoverliste_sti, *range, allFolderFilePaths(state_.meetFolder(), state_.meetInfo));
    if (!renumbered.ok()) {
        dialogs_.error(renumbered.status.message);
        return;
    }
    state_.register_ = renumbered.value;
    showRegister();
    // The open folder is read again so that it shows the new start numbers.
    if (!state_.Aktiv_Startmappe.isEmpty())
        ListBox_startmapperClick();
}

void TForm_Krimfeld::Slette_stevneClick() {
    if (state_.meet.isEmpty())
        return;
    if (!deleteMeet(state_.Progkat, state_.Year, state_.meet, state_.meetInfo, dialogs_))
        return;
    // leaveMeet clears the choice in state_ before the register and the lists are shown again;
    // whatever problems it returns become warnings.
    showProblems(leaveMeet(state_));
    showRegister();
    showMeets(listMeets(state_.Progkat, state_.Year));
    showNoMeet();
}

void TForm_Krimfeld::Oppdater_klasse_i_alle_mapper() {
    if (state_.meet.isEmpty())
        return;
    // Each problem is shown on its own, and the open folder is read again afterwards either way.
    for (const QString &problem : ::Oppdater_klasse_i_alle_mapper(state_, clock_))
        dialogs_.error(problem);
    if (!state_.Aktiv_Startmappe.isEmpty())
        ListBox_startmapperClick();
}
