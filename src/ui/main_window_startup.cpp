/*
 * Sets up the main window once at start: it sizes the window on the primary screen, gives both
 * tree views their column headers, runs the free startup routine on the shared state, and fills
 * the athlete register and meet list from what it leaves behind. It then hides the controls that
 * belong to later steps and shows each problem the startup reported as a warning. showRegister and
 * showMeets refill their lists, and showSeasonOption shows or hides the new-season box as the
 * season object for today decides.
 */
#include "admin/startup.h"
#include "store/clock.h"
#include "store/season_option.h"
#include "store/user_dialogs.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

const QStringList folderColumns{"St.nr.", "Fornavn",    "Etternavn", "Klubb", "Fødd",
                                "Klasse", "Plassering", "Resultat",  "",      "Notat"};
// Pixel widths matched to folderColumns by position, so both lists must keep the same count (ten);
// the ninth, unnamed column gets width 0.
const int folderColumnWidths[] = {50, 80, 80, 80, 40, 50, 40, 40, 0, 40};

} // namespace

void TForm_Krimfeld::Oppstart() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The width is capped at 1280 and the window is centred: on a 1920-wide screen the left edge
    // sits (1920 − 1280) / 2 = 320 pixels in, and the height leaves 30 pixels free at the bottom.
    const int width = qMin(screen.width(), 1280);
    setGeometry(screen.left() + (screen.width() - width) / 2, screen.top(), width,
                screen.height() - 30);

    ListView_Utover_i_Startmapper->setHeaderLabels(folderColumns);
    for (int c = 0; c < folderColumns.size(); ++c)
        ListView_Utover_i_Startmapper->setColumnWidth(c, folderColumnWidths[c]);
    ListView_Deltaktar_arkiv->setHeaderLabels(registerHeaderLine().split(QLatin1Char(';')));

    // The :: calls the free Oppstart rather than this member; its outcome carries the meet list
    // used below and the problems shown at the end.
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

    // Warnings come last, once the lists are filled and the later-step controls are hidden.
    for (const QString &problem : outcome.problems)
        dialogs_.warning(problem);
}

void TForm_Krimfeld::showRegister() {
    const Table &grid = state_.register_.StringGrid_Deltaktar_arkiv;
    ListView_Deltaktar_arkiv->clear();
    // The loop starts at 1, so grid row 0 is not shown; each later row becomes one tree item.
    for (int row = 1; row < grid.rowCount(); ++row)
        new QTreeWidgetItem(ListView_Deltaktar_arkiv, grid.row(row));
    ComboBox_Sok_Klubb->clear();
    ComboBox_Sok_Klubb->addItems(clubList(grid));
    ComboBox_Sok_Klubb->clearEditText();
}

void TForm_Krimfeld::showMeets(const QStringList &meets) {
    ComboBox_Stemner->clear();
    ComboBox_Stemner->addItems(meets);
    // No meet is current after a refill, so nothing counts as chosen until the user picks one.
    ComboBox_Stemner->setCurrentIndex(-1);
}

void TForm_Krimfeld::showSeasonOption() {
    const ::NySesong season(clock_.today());
    Sesong->setText(season.labelText());
    NySesong->setText(season.caption());
    NySesong->setChecked(false);
    Sesong->setVisible(season.visible());
    NySesong->setVisible(season.visible());
    // Ticking the box only records the choice in state_.nySesong.
    connect(NySesong, &QCheckBox::toggled, this, [this](bool on) { state_.nySesong = on; });
}
