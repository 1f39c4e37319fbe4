#include "admin/startup.h"
#include "store/clock.h"
#include "store/season_option.h"
#include "store/user_dialogs.h"
#include "ui/common/screen_fit.h"
#include "ui/main_window/athlete_items.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/main_window/column_squeeze.h"
#include "ui/main_window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

void TForm_Krimfeld::Oppstart() {
    // Wide enough for the two athlete lists with every column; maximised on a smaller screen.
    plasserPaaSkjerm(this, {1600, 900});

    setFolderColumns(ListView_Utover_i_Startmapper);
    setRegisterColumns(ListView_Deltaktar_arkiv, registerHeaderLine().split(QLatin1Char(';')));
    // The class beside the number; on a narrow screen the names and the club give up
    // room, so that club and class show without scrolling sideways.
    ListView_Utover_i_Startmapper->header()->moveSection(5, 1);
    new ColumnSqueeze(ListView_Utover_i_Startmapper, {1, 2, 3}, 3);
    new ColumnSqueeze(ListView_Deltaktar_arkiv, {1, 2, 3}, 3);

    const StartupOutcome outcome = ::Oppstart(state_, state_.Progkat, clock_);
    for (QLineEdit *filter : {Edit_Sok_Fornavn, Edit_Sok_Etternavn, Edit_Sok_Faar})
        filter->clear();
    ComboBox_Sok_Klubb->clearEditText();
    showRegister();
    showMeets(outcome.meets);

    Label_Velg_aar->hide();
    ComboBox_velg_aar->hide();
    Edit_Nytt_stemne->hide();
    Panel_Nytt_stemne->hide();
    Panel_Ny_Startmappe->hide();
    CheckListBox_Sla_sammen_startmapper->hide();
    showNoMeet();
    showSeasonOption();

    for (const QString &problem : outcome.problems)
        dialogs_.warning(problem);
}

// The register in use as loaded: its clubs in the club filter (the typed filter
// text stays) and its athletes through the filter.
void TForm_Krimfeld::showRegister() {
    {
        const QSignalBlocker blocker(ComboBox_Sok_Klubb);
        const QString typed = ComboBox_Sok_Klubb->currentText();
        ComboBox_Sok_Klubb->clear();
        ComboBox_Sok_Klubb->addItems(clubList(state_.register_.StringGrid_Deltaktar_arkiv));
        ComboBox_Sok_Klubb->setEditText(typed);
    }
    showRegisterList();
}

void TForm_Krimfeld::showMeets(const QStringList &meets) {
    ComboBox_Stemner->clear();
    ComboBox_Stemner->addItems(meets);
    ComboBox_Stemner->setCurrentIndex(-1);
}

void TForm_Krimfeld::showSeasonOption() {
    const ::NySesong season(clock_.today());
    Sesong->setText(season.labelText());
    NySesong->setText(season.caption());
    NySesong->setChecked(false);
    Sesong->setVisible(season.visible());
    NySesong->setVisible(season.visible());
    connect(NySesong, &QCheckBox::toggled, this, [this](bool on) { state_.newSeason = on; });
}
