/*
 * Builds and drives the heat organiser of a running folder. The constructor lays out the set-up
 * row, the first-round lists, the final panel and a hidden diagnostic panel. Each control change
 * calls one engine method and then oppdater, which reactivates the engine and redraws the choices,
 * lists, final, enabling and status from the engine's state. Showing a folder turns its athletes
 * into the engine's table and gives the engine a saver for that folder. Closing first saves again
 * while a change is still unsaved.
 */
#include "ui/running/running_window.h"
#include "ui/card_windows/save_notice.h"
#include "ui/common/named.h"

#include "events/running/running_saver.h"
#include "events/running/running_table.h"
#include "store/folder_grid.h"
#include "ui/common/focus_ring.h"
#include "ui/common/screen_fit.h"
#include "ui/common/scroll_page.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/running/running_entry_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The button is made without a parent; the layout it is later added to gives it one.
QPushButton *knapp(const QString &tekst, const char *namn) {
    auto *b = new QPushButton(tekst);
    b->setObjectName(QString::fromLatin1(namn));
    return b;
}

// The column count follows the titles; widths are set only for as many columns as breidder holds.
void kolonnar(QTreeWidget *liste, const QStringList &titlar, const QList<int> &breidder) {
    liste->setColumnCount(int(titlar.size()));
    liste->setHeaderLabels(titlar);
    for (int k = 0; k < breidder.size(); ++k)
        liste->setColumnWidth(k, breidder[k]);
}

// A flat, read-only list: no tree decoration, several rows selectable, the whole row drawn with
// focus, no in-place editing.
QTreeWidget *lesListe(const char *namn) {
    auto *l = new QTreeWidget;
    l->setObjectName(QString::fromLatin1(namn));
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setAllColumnsShowFocus(true);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return l;
}

} // namespace

// Every widget is made in the initialiser list, so the build methods below only name, arrange and
// connect them. The engine gets its table and saver only when a folder is shown. Both entry
// windows are children of this window.
TForm_StartkortMappe_Lop::TForm_StartkortMappe_Lop(UserDialogs &dialogs, Random &random,
                                                   const Clock &klokke, QWidget *parent)
    : CardWindow(parent), dialogs_(dialogs), klokke_(klokke), motor_(dialogs, random, {}),
      Label_ovelse(plain(new QLabel)), ComboBox_Heatoppsett(new QComboBox),
      Label_oppsett(plain(new QLabel)), SpinEdit_antal_i_heatet(new QSpinBox),
      Button_Seeding_av_heat(knapp(QStringLiteral("Seeding av heat"), "Button_Seeding_av_heat")),
      Button_Opprett_nytt_heat(knapp(QStringLiteral("Opprett heat"), "Button_Opprett_nytt_heat")),
      Button1(knapp(QStringLiteral("Skriv inn &årsbeste"), "Button1")),
      ListBox_heat_runde1(new QListWidget),
      ListView(new TAthleteListView(QStringLiteral("ListView"))),
      ListView1(new TAthleteListView(QStringLiteral("ListView1"))),
      Button_Registrere_Runde_1(knapp(QString(), "Button_Registrere_Runde_1")),
      Button_Publiser_Runde_1(knapp(QStringLiteral("WEB - Publiser"), "Button_Publiser_Runde_1")),
      Panel2(new QWidget), Label_Regler(new QLabel), ComboBox_Regler_Uttak2(new QComboBox),
      Button_Opprett_Andre_runde(
          knapp(QStringLiteral("Opprett finaleheat"), "Button_Opprett_Andre_runde")),
      ListView2(lesListe("ListView2")),
      Button_Registrere_Runde_2(
          knapp(QStringLiteral("Registrer resultat &finaleheat"), "Button_Registrere_Runde_2")),
      Button_Publiser_Runde_2(knapp(QStringLiteral("WEB - Publiser"), "Button_Publiser_Runde_2")),
      Button_Skriv_ut_avkryssningsliste(
          knapp(QStringLiteral("Skriv ut avkryssningsliste"), "Button_Skriv_ut_avkryssningsliste")),
      Button_Skriv_ut_heatfordeling_runde_1(
          knapp(QStringLiteral("Skriv ut heatfordeling"), "Button_Skriv_ut_heatfordeling_runde_1")),
      Button_Skriv_ut_startkortlister(
          knapp(QStringLiteral("Skriv ut startkort"), "Button_Skriv_ut_startkortlister")),
      Button_Skriv_ut_forsksheat(
          knapp(QStringLiteral("Skriv ut resultat"), "Button_Skriv_ut_forsksheat")),
      Button_Skriv_ut_heatfordeling_runde_2(
          knapp(QStringLiteral("Skriv ut finaleheat"), "Button_Skriv_ut_heatfordeling_runde_2")),
      Button_Skriv_ut_finaleheat(
          knapp(QStringLiteral("Skriv ut resultat"), "Button_Skriv_ut_finaleheat")),
      CheckBox1(new QCheckBox(QStringLiteral("Vis status"))), Ferdig(new QGroupBox),
      Label_status(plain(new QLabel)), lagring_(new SaveNotice), StringGrid1(new QTableWidget),
      tidsinntasting_(new TForm_Registrere_resultat_Lop(dialogs, this)),
      aarsbeste_(new TForm_Registrere_arsbeste_Lop(dialogs, this)) {
    setObjectName(QStringLiteral("Form_StartkortMappe_Lop"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    Label_ovelse->setObjectName(QStringLiteral("Label_ovelse"));
    QFont stor = Label_ovelse->font();
    stor.setPointSize(14);
    stor.setBold(true);
    Label_ovelse->setFont(stor);
    QVBoxLayout *layout = scrollingPage(this);
    layout->addWidget(Label_ovelse);
    layout->addWidget(byggOppsett());
    // Stretch factors 3, 2 and 5 share spare height among heats, final and status. A hidden widget
    // takes no space, so until the status panel is ticked on, heats and final split it 3 to 2.
    layout->addWidget(byggHeat(), 3);
    layout->addWidget(byggFinale(), 2);
    layout->addWidget(byggStatus(), 5);
    layout->addWidget(lagring_);
    koplaLister();
    koplaRunder();
    koplaUtskrifter();
    new FocusRing(this);
}

TForm_StartkortMappe_Lop::~TForm_StartkortMappe_Lop() = default;

QWidget *TForm_StartkortMappe_Lop::byggOppsett() {
    auto *rad = new QWidget;
    auto *l = new QHBoxLayout(rad);
    l->setContentsMargins(0, 0, 0, 0);
    ComboBox_Heatoppsett->setObjectName(QStringLiteral("ComboBox_Heatoppsett"));
    SpinEdit_antal_i_heatet->setObjectName(QStringLiteral("SpinEdit_antal_i_heatet"));
    // The arrows step through 4, 6 and 8, starting at 8.
    SpinEdit_antal_i_heatet->setRange(4, 8);
    SpinEdit_antal_i_heatet->setSingleStep(2);
    SpinEdit_antal_i_heatet->setValue(8);
    auto *banar = new QLabel(QStringLiteral("Antal banar:"));
    banar->setBuddy(SpinEdit_antal_i_heatet);
    l->addWidget(ComboBox_Heatoppsett);
    l->addWidget(banar);
    l->addWidget(SpinEdit_antal_i_heatet);
    l->addWidget(Button_Seeding_av_heat);
    l->addWidget(Button_Opprett_nytt_heat);
    l->addWidget(Button1);
    l->addStretch();
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    l->addWidget(CheckBox1);
    // The set-up choice shows its whole text; a choice not offered says why.
    ComboBox_Heatoppsett->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The final's rule box is sized to its text here as well, although it sits in the final panel.
    ComboBox_Regler_Uttak2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label_oppsett->setObjectName(QStringLiteral("Label_oppsett"));
    // Wrapping lets a long reason sit under the row rather than widen the window.
    Label_oppsett->setWordWrap(true);
    auto *side = new QWidget;
    auto *under = new QVBoxLayout(side);
    under->setContentsMargins(0, 0, 0, 0);
    under->addWidget(rad);
    under->addWidget(Label_oppsett);
    // activated fires only on a user's choice, not on setCurrentIndex, so visVal refilling the box
    // does not call settHeatoppsett again.
    connect(ComboBox_Heatoppsett, &QComboBox::activated, this, [this](int i) {
        motor_.settHeatoppsett(i);
        oppdater();
    });
    // valueChanged also fires on a programmatic setValue; visVal blocks this box's signals while
    // it sets the value, so oppdater does not re-enter itself.
    connect(SpinEdit_antal_i_heatet, &QSpinBox::valueChanged, this, [this](int v) {
        motor_.settAntalBanar(v);
        oppdater();
    });
    // Each button makes one engine step and then redraws everything through oppdater.
    connect(Button_Seeding_av_heat, &QPushButton::clicked, this, [this] {
        motor_.Seeding_av_heat();
        oppdater();
    });
    connect(Button_Opprett_nytt_heat, &QPushButton::clicked, this, [this] {
        motor_.Opprett_nytt_heat();
        oppdater();
    });
    return side;
}

// The lists of the first round over the whole width, its buttons below them.
QWidget *TForm_StartkortMappe_Lop::byggHeat() {
    auto *heat = new QWidget;
    auto *under = new QVBoxLayout(heat);
    under->setContentsMargins(0, 0, 0, 0);
    auto *l = new QHBoxLayout;
    kolonnar(ListView, {"St.nr.", "Fornavn", "Etternavn", "Klubb", "Fødd", "Klasse"},
             {50, 80, 80, 80, 40, 40});
    kolonnar(ListView1,
             {"", "St.nr.", "Fornavn", "Etternavn", "Klubb", "Fødd", "Årsbeste", "Tid", "Plass"},
             {20, 40, 70, 70, 70, 40, 60, 60, 40});
    ListBox_heat_runde1->setObjectName(QStringLiteral("ListBox_heat_runde1"));
    ListBox_heat_runde1->setMaximumWidth(110);
    // Stretch 4, 1 and 6 share the width among ListView, the heat names (never wider than 110
    // pixels) and ListView1.
    l->addWidget(ListView, 4);
    l->addWidget(ListBox_heat_runde1, 1);
    l->addWidget(ListView1, 6);
    auto *knappar = new QHBoxLayout;
    knappar->addWidget(Button_Registrere_Runde_1);
    knappar->addWidget(Button_Skriv_ut_avkryssningsliste);
    knappar->addWidget(Button_Skriv_ut_heatfordeling_runde_1);
    knappar->addWidget(Button_Skriv_ut_startkortlister);
    knappar->addWidget(Button_Skriv_ut_forsksheat);
    knappar->addWidget(Button_Publiser_Runde_1);
    knappar->addStretch();
    // The lists take all spare height; the buttons keep their natural height.
    under->addLayout(l, 1);
    under->addLayout(knappar);
    return heat;
}

QWidget *TForm_StartkortMappe_Lop::byggFinale() {
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *l = new QVBoxLayout(Panel2);
    l->setContentsMargins(0, 0, 0, 0);
    auto *val = new QHBoxLayout;
    Label_Regler->setObjectName(QStringLiteral("Label_Regler"));
    ComboBox_Regler_Uttak2->setObjectName(QStringLiteral("ComboBox_Regler_Uttak2"));
    Label_Regler->setBuddy(ComboBox_Regler_Uttak2);
    val->addWidget(Label_Regler);
    val->addWidget(ComboBox_Regler_Uttak2);
    val->addWidget(Button_Opprett_Andre_runde);
    val->addStretch();
    l->addLayout(val);
    // Column 0 gets the lane number from visBaner. The next ten follow visFinale's column list, so
    // column 7 holds the heat time, which visFinale then rewrites with its mark.
    kolonnar(ListView2,
             {"", "St.nr.", "Fornavn", "Etternavn", "Klubb", "Fødd", "Årsbeste", "Tid forsøk",
              "Plass", "Tid finale", "Plass"},
             {20, 40, 70, 70, 70, 40, 60, 60, 40, 60, 40});
    l->addWidget(ListView2, 1);
    auto *knappar = new QHBoxLayout;
    knappar->addWidget(Button_Registrere_Runde_2);
    knappar->addWidget(Button_Skriv_ut_heatfordeling_runde_2);
    knappar->addWidget(Button_Skriv_ut_finaleheat);
    knappar->addWidget(Button_Publiser_Runde_2);
    knappar->addStretch();
    l->addLayout(knappar);
    // As with the set-up box, only a user's choice reaches settFinaleuttak, not visVal's refill.
    connect(ComboBox_Regler_Uttak2, &QComboBox::activated, this, [this](int i) {
        motor_.settFinaleuttak(i);
        oppdater();
    });
    return Panel2;
}

// The diagnostic view: the state flags and the running table.
QWidget *TForm_StartkortMappe_Lop::byggStatus() {
    Ferdig->setObjectName(QStringLiteral("Ferdig"));
    auto *l = new QVBoxLayout(Ferdig);
    Label_status->setObjectName(QStringLiteral("Label_status"));
    Label_status->setWordWrap(true);
    StringGrid1->setMinimumHeight(120);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(Label_status);
    l->addWidget(StringGrid1, 1);
    // Hidden until CheckBox1 is ticked. visStatus returns at once while the panel is not visible,
    // so the table copy is skipped in normal use.
    Ferdig->hide();
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool paa) {
        // The panel is shown before visStatus runs, because visStatus checks visibility and would
        // do nothing otherwise.
        Ferdig->setVisible(paa);
        visStatus();
    });
    return Ferdig;
}

void TForm_StartkortMappe_Lop::showFolder(const FolderOpening &o) {
    const Folder &mappe = o.folder;
    // The header and meet are kept for mappe, the titles and the publishing buttons.
    header_ = mappe.header;
    stemne_ = o.meet;
    Label_ovelse->setText(header_.oevelse);
    Table tabell;
    Overfor_Deltakarliste_til_Startmappeliste_lop(tabell, mappe.athletes);
    // The saver is bound to this folder's header and file name and wrapped by the save notice. It
    // is set before lastInn, so the engine has the right saver from its first change.
    motor_.settLagrar(lagring_->vakta(lagreLopsmappe(header_, filnamn_)));
    motor_.lastInn(tabell, Lopsinnstillingar::fraHeader(header_));
    oppdater();
}

// Rebuilt on each call from the stored header and the engine's current table and settings, so it
// reflects every change made since showFolder.
Folder TForm_StartkortMappe_Lop::mappe() const {
    return lopsmappe(header_, motor_.tabell(), motor_.oppsett());
}

void TForm_StartkortMappe_Lop::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The window asks for 1180 by 760. Focus goes to the heat names when there is at least one
    // heat, otherwise to ListView.
    plasserPaaSkjerm(this, QSize(1180, 760), true);
    if (ListBox_heat_runde1->count() > 0)
        ListBox_heat_runde1->setFocus();
    else
        ListView->setFocus();
}

void TForm_StartkortMappe_Lop::done(int r) {
    // A visible save notice marks a change not yet on disk; the engine then saves once more, and
    // mayClose decides whether closing goes on. If it does not, done returns and the dialog stays
    // open.
    if (lagring_->isVisible() && !mayClose(motor_.LagreTilDisk(), dialogs_))
        return;
    QDialog::done(r);
}

// Activation: the choices, the lists, the final and the enabling follow the table.
void TForm_StartkortMappe_Lop::oppdater() {
    // aktiver runs first, so every view below reads state the engine has just worked out from the
    // table.
    motor_.aktiver();
    visVal();
    visLister();
    visFinale();
    aktiverKontrollar();
    visStatus();
}

void TForm_StartkortMappe_Lop::visVal() {
    const Lopsinnstillingar &o = motor_.oppsett();
    {
        // Signals are blocked while clearing, refilling and setting, so these calls cannot feed
        // back into settHeatoppsett, settFinaleuttak or settAntalBanar.
        const QSignalBlocker b1(ComboBox_Heatoppsett), b2(ComboBox_Regler_Uttak2),
            b3(SpinEdit_antal_i_heatet);
        // The lists are refilled each time because the engine supplies the entries it offers; the
        // stored index then picks one of them.
        ComboBox_Heatoppsett->clear();
        ComboBox_Heatoppsett->addItems(motor_.oppsettval());
        ComboBox_Heatoppsett->setCurrentIndex(o.Heatoppsett);
        ComboBox_Regler_Uttak2->clear();
        ComboBox_Regler_Uttak2->addItems(motor_.regelval());
        ComboBox_Regler_Uttak2->setCurrentIndex(o.Finaleuttak);
        SpinEdit_antal_i_heatet->setValue(o.AntalBanar);
    }
    // The final panel is shown only for the heats-and-final set-up.
    const bool finale = o.Heatoppsett == ForsoksheatFinale;
    Label_oppsett->setText(motor_.utanForsoksheatGrunn());
    // The reason is shown only when there is one and the set-up can still be changed.
    Label_oppsett->setVisible(!Label_oppsett->text().isEmpty() && motor_.oppsettPaa());
    Panel2->setVisible(finale);
    Label_Regler->setText(QStringLiteral("Regler for uttak til finaleheat"));
    // The leading ampersand makes the first letter of the engine's text the button's shortcut.
    Button_Registrere_Runde_1->setText(u'&' + motor_.registrerHeatTekst());
    // Publishing buttons appear only when the meet publishes automatically to the web; the final's
    // button also needs the heats-and-final set-up.
    Button_Publiser_Runde_1->setVisible(stemne_.autoWebPublishing);
    Button_Publiser_Runde_2->setVisible(stemne_.autoWebPublishing && finale);
}

void TForm_StartkortMappe_Lop::visFinale() {
    // The list is cleared and hidden first, so it stays empty and hidden until the final round
    // exists. If finalebaner fails, the lanes are still filled, but the list stays hidden.
    ListView2->clear();
    ListView2->hide();
    if (!motor_.Finalerunde_Oppretta())
        return;
    // One table row number per lane; 0 marks an empty lane.
    const Result<QList<int>> baner = motor_.finalebaner();
    ListView2->setVisible(baner.ok());
    visBaner(ListView2, baner.value,
             {FieldColumn::Stnr, FieldColumn::Fornamn, FieldColumn::Etternamn, FieldColumn::Klubb,
              FieldColumn::FAar, LopKolonne::Aarsbeste, runde(1).tid, runde(1).plass, runde(2).tid,
              runde(2).plass});
    // The heat time with its mark, as the results print it: "8.05 Q".
    for (int k = 0; k < baner.value.size(); ++k)
        if (const int r = baner.value[k])
            ListView2->topLevelItem(k)->setText(7, motor_.tabell().cell(r, runde(1).tid) + u' ' +
                                                       motor_.tabell().cell(r, runde(1).kvalik));
}

// One row per lane captioned with its number; a lane's athlete shows the
// table's columns `kolonnar` from the second column on.
void TForm_StartkortMappe_Lop::visBaner(QTreeWidget *liste, const QList<int> &baner,
                                        const QList<int> &kolonnar) const {
    const Table &t = motor_.tabell();
    // Lane numbers count from 1: item k shows k + 1. A lane holding 0 keeps only that number,
    // because the inner loop's condition fails at once.
    for (int k = 0; k < baner.size(); ++k) {
        auto *item = new QTreeWidgetItem(liste, {QString::number(k + 1)});
        // Entry i of kolonnar lands in tree column i + 1. For example, the first entry goes to
        // column 1, right after the lane number.
        for (int i = 0; baner[k] != 0 && i < kolonnar.size(); ++i)
            item->setText(i + 1, t.cell(baner[k], kolonnar[i]));
    }
}

void TForm_StartkortMappe_Lop::aktiverKontrollar() {
    Button_Seeding_av_heat->setEnabled(motor_.seedingPaa());
    Button_Opprett_nytt_heat->setEnabled(motor_.opprettHeatPaa());
    ComboBox_Heatoppsett->setEnabled(motor_.oppsettPaa());
    SpinEdit_antal_i_heatet->setEnabled(motor_.oppsettPaa());
    // Entry for a heat also needs a heat chosen in the list. An empty valtHeat disables the button
    // even when the engine allows entry.
    Button_Registrere_Runde_1->setEnabled(motor_.registrerHeatPaa() &&
                                          !motor_.valtHeat().isEmpty());
    ComboBox_Regler_Uttak2->setEnabled(motor_.regelPaa());
    // Creating the final follows the same engine flag as choosing its rule.
    Button_Opprett_Andre_runde->setEnabled(motor_.regelPaa());
    Button_Registrere_Runde_2->setEnabled(motor_.registrerFinalePaa());
    Button_Skriv_ut_heatfordeling_runde_1->setEnabled(motor_.skrivUtHeatfordelingPaa());
    Button_Skriv_ut_startkortlister->setEnabled(motor_.skrivUtHeatfordelingPaa());
    Button_Skriv_ut_forsksheat->setEnabled(motor_.skrivUtResultatForsokPaa());
    // Printing the final's heat follows the final-entry flag.
    Button_Skriv_ut_heatfordeling_runde_2->setEnabled(motor_.registrerFinalePaa());
    Button_Skriv_ut_finaleheat->setEnabled(motor_.skrivUtResultatFinalePaa());
    // Drag and drop stays on only until the first round is finished. After that, neither list
    // starts drags, and both refuse every drop.
    const bool dra = !motor_.Forsoksrunde_Ferdig();
    ListView->setDragEnabled(dra);
    ListView1->setDragEnabled(dra);
    // ListView takes drops only from ListView1, while ListView1 also takes drops from itself.
    ListView->setAcceptedSources(dra ? QStringList{"ListView1"} : QStringList());
    ListView1->setAcceptedSources(dra ? QStringList{"ListView", "ListView1"} : QStringList());
}

void TForm_StartkortMappe_Lop::visStatus() {
    if (!Ferdig->isVisible())
        return;
    // Each flag reads as its name followed by Ja or Nei; the flags are joined by three spaces.
    const auto flagg = [](const char *namn, bool verdi) {
        return QString::fromLatin1(namn) + (verdi ? ": Ja" : ": Nei");
    };
    Label_status->setText(
        QStringList{flagg("Blanda_klasse", motor_.Blanda_klasse()),
                    flagg("Aarsbeste_registrert", motor_.Aarsbeste_registrert()),
                    flagg("Forsoksrunde_Oppretta", motor_.Forsoksrunde_Oppretta()),
                    flagg("Forsoksrunde_Starta", motor_.Forsoksrunde_Starta()),
                    flagg("Forsoksrunde_Ferdig", motor_.Forsoksrunde_Ferdig()),
                    flagg("Finalerunde_Oppretta", motor_.Finalerunde_Oppretta()),
                    flagg("Finalerunde_Starta", motor_.Finalerunde_Starta()),
                    flagg("Finalerunde_Ferdig", motor_.Finalerunde_Ferdig()),
                    flagg("Alle_er_seeda", motor_.Alle_er_seeda()),
                    flagg("OvelseErFerdig", motor_.OvelseErFerdig())}
            .join(QStringLiteral("   ")));
    const Table &t = motor_.tabell();
    // Table row 0 holds the column titles and becomes the grid header. Rows 1 onward fill grid
    // rows 0 onward, so a 9-row table gives 8 grid rows, and an empty table gives none.
    StringGrid1->setColumnCount(t.columnCount());
    StringGrid1->setRowCount(qMax(t.rowCount() - 1, 0));
    StringGrid1->setHorizontalHeaderLabels(t.row(0));
    for (int r = 1; r < t.rowCount(); ++r)
        for (int k = 0; k < t.columnCount(); ++k)
            StringGrid1->setItem(r - 1, k, new QTableWidgetItem(t.cell(r, k)));
}
