/*
 * Runs the new-meet panel. Button_Nytt_StemneClick hides the meet and folder widgets and shows an
 * empty name field. Button_OK_Nytt_stemneClick creates the meet and opens its information window;
 * it then either drops the meet or chooses it, possibly under the name the window ends with.
 * closeNewMeetPanel shows the hidden widgets again.
 */
#include "store/meet_info.h"
#include "store/meet_ops.h"
#include "store/meet_tree.h"
#include "store/name_check.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/meet_info_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

void TForm_Krimfeld::Button_Nytt_StemneClick() {
    CheckBox_Tidlegare_aar->hide();
    RadioButton_Skriv_inn_stemne->setChecked(true);
    Panel_Nytt_stemne->show();
    for (QWidget *w : std::initializer_list<QWidget *>{
             Button_Lag_resultatliste, Button_Skriv_ut_startliste, Button_Skriv_ut_deltakerliste,
             Button_Trekk_startrekkefolge, Button_Felles_klasse, Button_Nytt_Stemne})
        w->setEnabled(false);
    Button_Eigen_klasse->hide();
    ComboBox_Stemner->hide();
    Label_Velg_stevne->hide();
    {
        const QSignalBlocker blocker(Edit_Nytt_stemne);
        // The field is cleared with signals blocked, so its handlers do not react to the reset.
        Edit_Nytt_stemne->clear();
    }
    Edit_Nytt_stemne->show();
    Edit_Nytt_stemne->setFocus();
    Button_OK_Nytt_stemne->setEnabled(false);
    Panel_Startmapper->hide();
    Label_Velg_startkortmappe->hide();
    Button_Ny_Startmappe->hide();
}

// A refused name stays in the field for correcting. The meet is made when its
// information window is closed with its button, under the name it then shows; closed
// with the window's close button, the meet is not made.
void TForm_Krimfeld::Button_OK_Nytt_stemneClick() {
    QString name = trimmedName(Edit_Nytt_stemne->text());
    // A blank name does nothing: no message is shown, and the panel stays open.
    if (isBlankName(name))
        return;
    if (!createMeet(state_.Progkat, state_.Year, name, dialogs_)) {
        Edit_Nytt_stemne->setFocus();
        return;
    }
    showMeets(listMeets(state_.Progkat, state_.Year));
    ComboBox_Stemner->setCurrentIndex(ComboBox_Stemner->findText(name, Qt::MatchExactly));
    state_.meet = name;
    state_.day.clear();
    showFolders({});
    closeNewMeetPanel();
    clearFolderView();
    // The defaults are the typed name, the installation's club and today's date.
    const TMeetInfo defaults = defaultMeetInfo(name, state_.installation.KlubbNamn, clock_.today());
    if (!Form_Info_Nytt_stemne->visNyttStemne(state_.meetFolder(), defaults, state_.installation,
                                              QStringLiteral("Lukk"), true)) {
        // Closing the window without its button removes the meet again, and showYear leaves the
        // season with no meet chosen.
        dropNewMeet(state_.Progkat, state_.Year, name);
        showYear(state_.Year);
        return;
    }
    const QString shown = trimmedName(Form_Info_Nytt_stemne->info().meetName);
    // The meet is renamed only when the window shows a different name that is not blank and
    // renameMeet succeeds. For example, if "Vårstemne" was typed and the window shows "Vårstemne
    // ute", the meet gets the new name; if renameMeet fails, it keeps the typed one.
    if (!isBlankName(shown) && shown != name &&
        renameMeet(state_.Progkat, state_.Year, name, shown, dialogs_))
        name = shown;
    showMeets(listMeets(state_.Progkat, state_.Year));
    ComboBox_Stemner->setCurrentIndex(ComboBox_Stemner->findText(name, Qt::MatchExactly));
    state_.meet = name;
    velgStemne(name);
}

void TForm_Krimfeld::closeNewMeetPanel() {
    CheckBox_Tidlegare_aar->show();
    Panel_Nytt_stemne->hide();
    Edit_Nytt_stemne->hide();
    Button_Nytt_Stemne->setEnabled(true);
    Button_Trekk_startrekkefolge->setEnabled(true);
    Button_Felles_klasse->setEnabled(true);
    ComboBox_Stemner->show();
    Label_Velg_stevne->show();
    enableListButtons();
    Panel_Startmapper->show();
    // With no meet chosen, the folder label and the new-folder button stay hidden.
    if (!state_.meet.isEmpty()) {
        Label_Velg_startkortmappe->show();
        Button_Ny_Startmappe->show();
    }
}
