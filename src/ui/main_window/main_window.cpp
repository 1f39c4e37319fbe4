/*
 * Builds the main window: a fixed-width, scrolling column of meet choices and buttons on the left,
 * and a splitter holding the folder's athlete list and the athlete register on the right. The
 * constructor first builds every widget and then the meet menu and dialogs. Next it connects the
 * controls, and only after that adds the helpers that find controls by object name (grey tips,
 * help), so every name they look up must be set while building. Oppstart runs before the program
 * publisher is made, and the last meet is chosen only once the publisher is wired to the sharing
 * panel and the new-meet info dialog.
 */
#include "ui/main_window/main_window.h"
#include "ui/net/program_publisher.h"

#include "store/catalogue.h"
#include "store/name_check.h"
#include "ui/card_windows/event_windows.h"
#include "ui/common/elided_label.h"
#include "ui/common/help_key.h"
#include "ui/common/named.h"
#include "ui/common/one_place.h"
#include "ui/main_window/add_athlete_dialog.h"
#include "ui/main_window/athlete_list_view.h"
#include "ui/main_window/first_step_hint.h"
#include "ui/main_window/folder_list_widget.h"
#include "ui/main_window/grey_tips.h"
#include "ui/main_window/main_window_help.h"
#include "ui/main_window/meet_info_dialog.h"
#include "ui/main_window/meet_name_dialog.h"
#include "ui/main_window/next_step_hint.h"
#include "ui/main_window/panel_keys.h"
#include "ui/main_window/renumber_dialog.h"
#include "ui/net/club_row.h"
#include "ui/net/sharing_panel.h"
#include "ui/net/stadium_server_window.h"
#include "ui/net/usb_transfer.h"
#include "ui/net/web_display_link.h"
#include "ui/prints/meet_prints.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton *button(const char *caption, const char *name) {
    // The caption is read as UTF-8 for the Norwegian letters, and the object name is set so the
    // lookups by name find the button.
    return named(new QPushButton(QString::fromUtf8(caption)), name);
}

QLabel *label(const char *text, const char *name) {
    return plain(named(new QLabel(QString::fromUtf8(text)), name));
}

TAthleteListView *athleteList(const char *name) {
    // The object name is given to the view, which puts it into every drag it starts. This lets the
    // lists tell each other apart on a drop.
    return new TAthleteListView(QString::fromLatin1(name));
}

// Rows of the meet column are indented; the folder lists are placed by pixel.
QVBoxLayout *indented(QVBoxLayout *layout) {
    // 8 pixels on the left and right, none at the top or bottom.
    layout->setContentsMargins(8, 0, 8, 0);
    return layout;
}

// Holds the day list and the folder list at fixed left edges and widths, and
// stretches them to its own height.
class FixedColumns : public QWidget {
  protected:
    void resizeEvent(QResizeEvent *event) override {
        // Only the height follows the panel, so each list keeps the left edge and width from its
        // setGeometry. The day list, for example, stays 124 pixels wide at x = 8.
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->resize(child->width(), event->size().height());
    }
};

} // namespace

TForm_Krimfeld::TForm_Krimfeld(const QString &progkat, const Clock &clock, UserDialogs &dialogs,
                               Random &random, QWidget *parent)
    : QMainWindow(parent), clock_(clock), dialogs_(dialogs), random_(random) {
    setObjectName(QStringLiteral("Form_Krimfeld"));
    setWindowTitle(QStringLiteral("Krimfeld"));
    state_.Progkat = progkat;
    // buildMeetMenu adds its actions to ComboBox_Stemner, which buildControls makes, so this order
    // is needed.
    buildControls();
    buildMeetMenu();
    Form_Info_Nytt_stemne = new TForm_Info_Nytt_stemne(clock_, dialogs_, this);
    Form_Endre_stevnenavn = new TForm_Endre_stevnenavn(this);
    Form_Tildele_startnummer = new TForm_Tildele_startnummer(dialogs_, this);
    Form_LeggTilNyUtover = new TForm_LeggTilNyUtover(clock_, dialogs_, this);
    connectControls();
    connectAthleteLists();
    connectFolderMaintenance();
    connectEventWindows();
    // After a USB transfer the callback reads the folders again, so the folder list shows what
    // arrived.
    Usb_overforing = new TUsbOverforing(this, state_, dialogs_, [this] { lesMapperPaaNytt(); });
    // The login is handed over as a function, so it is read each time it is used rather than fixed
    // at this point.
    Usb_overforing->brukPaalogging([this] {
        return Paalogging{state_.sharing.LoggetPaaOK, state_.sharing.Klient_Krimfeld};
    });
    Usb_overforing->kople(PopupMenu_Startmapper, Button_USB_auto_oppdatering);
    connectSharing();
    stadiumServer_ = new StadiumServerWindow(state_, dialogs_, this);
    // raise and activateWindow bring an already open server window to the front instead of leaving
    // it behind the main window.
    connect(stadiumServerButton_, &QPushButton::clicked, stadiumServer_, [this] {
        stadiumServer_->show();
        stadiumServer_->raise();
        stadiumServer_->activateWindow();
    });
    // This comes after the controls and the folder menu exist, because it looks them up by name
    // and asserts that each one is found.
    new TGraaForklaring(this, state_);
    new TForm_Hjelp_Krimfeld(this);
    new HelpKey(this); // F1 opens the help of the window it is pressed in
    (new TMeetPrints(this, state_, dialogs_, clock_, [this] {
        return publisering_->nettstad();
    }))->kople(Button_Lag_resultatliste, Button_Skriv_ut_startliste, Button_Skriv_ut_deltakerliste);
    Oppstart();
    publisering_ = new ProgramPublisher(state_, dialogs_, this);
    // The info dialog's hooks get the login status as it stands at this moment.
    Form_Info_Nytt_stemne->settWebHooks(publisering_->infoHooks(state_.sharing.LoggetPaaOK, this));
    connect(publisering_, &ProgramPublisher::paalogga, Panel_Deling, &TSharingPanel::oppdater);
    // The last meet is chosen only after all wiring is in place, so its loading reaches every
    // connected part.
    velSisteStevne();
}

void TForm_Krimfeld::closeEvent(QCloseEvent *event) {
    // The sharing panel and the publisher are closed down before the window itself closes.
    Panel_Deling->FormClose();
    publisering_->avslutt();
    QMainWindow::closeEvent(event);
}

TForm_Krimfeld::~TForm_Krimfeld() = default;

void TForm_Krimfeld::buildControls() {
    auto *central = new QWidget;
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 8, 8, 8);
    // On a small or scaled screen the meet column scrolls rather than makes the
    // window taller than the screen.
    auto *meet = named(new QScrollArea, "ScrollArea_Stevne");
    meet->setFrameShape(QFrame::NoFrame);
    meet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meet->setWidgetResizable(true);
    meet->setWidget(buildMeetColumn());
    // The fixed width is the column's 400 pixels plus a scroll bar's width, so a vertical bar
    // never covers part of the column.
    meet->setFixedWidth(meet->widget()->width() +
                        meet->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    columns->addWidget(meet);
    // The user widens either athlete list by the handle between them.
    auto *lists = named(new QSplitter, "Splitter_Utoverlister");
    lists->addWidget(buildFolderColumn());
    lists->addWidget(buildRegisterColumn());
    // Neither list can be dragged shut by the handle.
    lists->setChildrenCollapsible(false);
    lists->setStretchFactor(0, 1);
    lists->setStretchFactor(1, 1);
    // Only the ratio of the sizes matters at first, so equal numbers give the two lists equal
    // halves of the room.
    lists->setSizes({1000, 1000}); // halves to begin with
    columns->addWidget(lists, 1);
    setCentralWidget(central);
}

QWidget *TForm_Krimfeld::buildMeetColumn() {
    auto *column = new QWidget;
    column->setFixedWidth(400);
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    CheckBox_Tidlegare_aar =
        named(new QCheckBox(QString::fromUtf8("Velg tidlegare år")), "CheckBox_Tidlegare_aar");
    Label_Velg_aar = label("Velg år:", "Label_Velg_aar");
    ComboBox_velg_aar = named(new QComboBox, "ComboBox_velg_aar");
    Label_Velg_stevne = label("Velg stevne", "Label_Velg_stevne");
    ComboBox_Stemner = named(new QComboBox, "ComboBox_Stemner");
    Edit_Nytt_stemne = named(new QLineEdit, "Edit_Nytt_stemne");
    Button_Nytt_Stemne = button("&Nytt stevne", "Button_Nytt_Stemne");
    Sesong = label("", "Sesong");
    NySesong = named(new QCheckBox, "NySesong");
    Label_Velg_startkortmappe = label("Velg startkortmappe:", "Label_Velg_startkortmappe");
    Button_Ny_Startmappe =
        button("Lage nye startkort&mapper/Slå sammen startmapper", "Button_Ny_Startmappe");
    Button_Hent_startmappe = button("&Hent startmappe frå nett", "Button_Hent_startmappe");
    Edit_ovelse = label("", "Edit_ovelse");
    Edit_komentar = label("", "Edit_komentar");
    // One line for the path, so that the buttons below keep their places.
    Label_Filnamn_StKMa = named(new ElidedLabel(Qt::ElideMiddle), "Label_Filnamn_StKMa");
    Button_Vis_startkortmappe = button("&Vis startkortmappe", "Button_Vis_startkortmappe");
    Button_Trekk_startrekkefolge = button("&Trekk startrekkefølge", "Button_Trekk_startrekkefolge");
    Button_Lag_resultatliste = button("Lag &resultatliste", "Button_Lag_resultatliste");
    Button_Skriv_ut_startliste = button("&Skriv ut startliste", "Button_Skriv_ut_startliste");
    Button_Skriv_ut_deltakerliste =
        button("Skriv ut &deltakerliste", "Button_Skriv_ut_deltakerliste");
    Button_Legg_til_utover =
        button("&Legg til utevere/ Importer utøver/ Eksportere utøvere", "Button_Legg_til_utover");
    stadiumServerButton_ = button("Resultat på stadionnettet ...", "StadiumServerButton");
    Button_Felles_klasse = button("Sett felles klasse til ", "Button_Felles_klasse");
    Button_Eigen_klasse = button("Tilbakestill alle til sin klasse", "Button_Eigen_klasse");
    // The sharing panel is made here because its admin button is taken at once and the USB button
    // is placed in its row.
    Panel_Deling = new TSharingPanel(state_, dialogs_, clock_, random_, this);
    Button_Koble_til_som_administrator = Panel_Deling->Button_Koble_til_som_administrator;
    Button_USB_auto_oppdatering =
        button("Last ned startmapper frå USB", "Button_USB_auto_oppdatering");
    Panel_Deling->leggFremstIStemnerada(Button_USB_auto_oppdatering);
    Panel_WEB_visning = new WebDisplayLink(state_, dialogs_, this);
    connect(Panel_WEB_visning, &WebDisplayLink::statusText, this, [this](const QString &text) {
        // the line is made when there is first something to say
        if (!text.isEmpty() || findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly))
            statusBar()->showMessage(text);
    });

    auto *upper = indented(new QVBoxLayout);
    auto *year = new QHBoxLayout;
    year->addWidget(CheckBox_Tidlegare_aar);
    year->addWidget(Label_Velg_aar);
    year->addWidget(ComboBox_velg_aar, 1);
    auto *klubb = new TKlubbRad(state_, dialogs_, Panel_Deling); // no row of its own
    year->addWidget(klubb, 1);
    upper->addLayout(year);
    auto *meetHeading = new QHBoxLayout; // the web link beside it takes no room of its own
    meetHeading->addWidget(Label_Velg_stevne);
    meetHeading->addWidget(Panel_WEB_visning, 0, Qt::AlignRight);
    upper->addLayout(meetHeading);
    auto *meet = new QHBoxLayout;
    meet->addWidget(ComboBox_Stemner, 1);
    meet->addWidget(Edit_Nytt_stemne, 1);
    meet->addWidget(Button_Nytt_Stemne);
    upper->addLayout(meet);
    upper->addWidget(buildNewMeetRows());
    upper->addWidget(Sesong);
    upper->addWidget(NySesong);
    upper->addWidget(Label_Velg_startkortmappe);
    v->addLayout(upper);
    v->addWidget(buildFolderArea(), 1);
    // The hint needs Panel_Nytt_stemne and Panel_Startmapper, made just above by buildNewMeetRows
    // and buildFolderArea, so it is created only after them. The club row's change signal runs its
    // oppdater, since the hint does not watch the club itself.
    connect(klubb, &TKlubbRad::klubbEndra,
            new TForsteSteg(state_, ComboBox_Stemner, CheckBox_Tidlegare_aar, ComboBox_velg_aar,
                            Panel_Nytt_stemne, Panel_Startmapper),
            &TForsteSteg::oppdater);
    // The new-folder panel takes the same stretch as the folder area, so they share the spare
    // height of the column.
    v->addWidget(buildNewFolderPanel(), 1);

    auto *lower = indented(new QVBoxLayout);
    for (QWidget *w : QList<QWidget *>{
             onePlace({Button_Ny_Startmappe, Button_Hent_startmappe}), Edit_ovelse, Edit_komentar,
             Label_Filnamn_StKMa, Button_Vis_startkortmappe, Button_Trekk_startrekkefolge,
             Button_Felles_klasse, Button_Eigen_klasse, Button_Lag_resultatliste,
             Button_Skriv_ut_startliste, Button_Skriv_ut_deltakerliste, Button_Legg_til_utover,
             stadiumServerButton_, Panel_Deling})
        lower->addWidget(w);
    // Shown and hidden buttons keep their room, and the labels one line each, empty or
    // not: a click lands where the user aimed.
    for (QLabel *line : {Edit_ovelse, Edit_komentar, static_cast<QLabel *>(Label_Filnamn_StKMa)})
        line->setFixedHeight(line->fontMetrics().height() + 4);
    // Every entry in lower was added as a widget, so widget() never gives null here.
    for (int i = 0; i < lower->count(); ++i) {
        QWidget *w = lower->itemAt(i)->widget();
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    v->addLayout(lower);
    return column;
}

QWidget *TForm_Krimfeld::buildNewMeetRows() {
    Panel_Nytt_stemne = named(new QWidget, "Panel_Nytt_stemne");
    auto *grid = new QGridLayout(Panel_Nytt_stemne);
    grid->setContentsMargins(0, 0, 0, 0);
    RadioButton_Skriv_inn_stemne = radio("Skriv inn stevnenavn", "RadioButton_Skriv_inn_stemne");
    RadioButton_Improter_XML = radio("Importer stevne fra fil", "RadioButton_Improter_XML");
    Button_OK_Nytt_stemne = button("OK", "Button_OK_Nytt_stemne");
    Button_Avbryt_Nytt_stemne = button("Avbryt", "Button_Avbryt_Nytt_stemne");
    grid->addWidget(RadioButton_Skriv_inn_stemne, 0, 0);
    grid->addWidget(RadioButton_Improter_XML, 0, 1);
    grid->addWidget(Button_OK_Nytt_stemne, 1, 0);
    grid->addWidget(Button_Avbryt_Nytt_stemne, 1, 1);
    return Panel_Nytt_stemne;
}

QWidget *TForm_Krimfeld::buildFolderArea() {
    Panel_Startmapper = named(new FixedColumns, "Panel_Startmapper");
    // The minimum matches the lists' starting height of 120. FixedColumns sets their heights on
    // each resize.
    Panel_Startmapper->setMinimumHeight(120);
    ListBox_Dato = named(new QListWidget(Panel_Startmapper), "ListBox_Dato");
    ListBox_Dato->setGeometry(8, 0, 124, 120);
    ListBox_startmapper = named(new TFolderListWidget(Panel_Startmapper), "ListBox_startmapper");
    ListBox_startmapper->setGeometry(40, 0, 313, 120);
    return Panel_Startmapper;
}

QWidget *TForm_Krimfeld::buildNewFolderPanel() {
    Panel_Ny_Startmappe = named(new QWidget, "Panel_Ny_Startmappe");
    auto *v = indented(new QVBoxLayout(Panel_Ny_Startmappe));
    Edit_Ny_Startmappe = named(new QLineEdit, "Edit_Ny_Startmappe");
    RadioButton_Hoyde_Stav = radio("", "RadioButton_Hoyde_Stav");
    RadioButton_Lengde_Kast = radio("", "RadioButton_Lengde_Kast");
    RadioButton_Lop = radio("", "RadioButton_Lop");
    Label_Velg_ovelse = label("Velg øvelse", "Label_Velg_ovelse");
    ComboBox_Vertikale_hopp = named(new QComboBox, "ComboBox_Vertikale_hopp");
    ComboBox_Horisontale_hopp = named(new QComboBox, "ComboBox_Horisontale_hopp");
    ComboBox_Lop = named(new QComboBox, "ComboBox_Lop");
    Label_Anna_lop = plain(named(new QLabel(OppgiLopsovelse), "Label_Anna_lop"));
    Edit_Anna_lop = named(new QLineEdit, "Edit_Anna_lop");
    CheckBox_Sla_sammen = named(new QCheckBox(QString::fromUtf8("Slå sammen eksisterende mapper")),
                                "CheckBox_Sla_sammen");
    Button_OK_Ny_Startmappe = button("OK", "Button_OK_Ny_Startmappe");
    Button_Avbryt_Ny_Startmappe = button("Avbryt", "Button_Avbryt_Ny_Startmappe");

    // Two controls or more to a row, so that the panel needs no more room than the
    // folder list it stands in for, and the window stays within a laptop's screen.
    auto *groups = new QButtonGroup(Panel_Ny_Startmappe);
    // The button ids 0 to 2 follow the order of eventLists, so groupChosen receives the same index
    // g that chose the caption and the events.
    QRadioButton *choices[] = {RadioButton_Hoyde_Stav, RadioButton_Lengde_Kast, RadioButton_Lop};
    auto *name = new QHBoxLayout;
    name->addWidget(label("Skriv navn på startmappe", "Label_Ny_Startmappe"));
    name->addWidget(Edit_Ny_Startmappe, 1);
    v->addLayout(name);
    auto *groupRow = new QHBoxLayout;
    for (int g = 0; g < 3; ++g) {
        choices[g]->setText(eventLists().at(g).panelChoice);
        groups->addButton(choices[g], g);
        // Each event list is filled here, before connectControls connects currentIndexChanged, so
        // the filling does not run eventChosen.
        eventList(g)->addItems(eventLists().at(g).events);
        groupRow->addWidget(choices[g]);
    }
    groupRow->addStretch(1);
    v->addLayout(groupRow);
    auto *eventRow = new QHBoxLayout;
    eventRow->addWidget(Label_Velg_ovelse);
    for (int g = 0; g < 3; ++g)
        eventRow->addWidget(eventList(g), 1);
    v->addLayout(eventRow);
    // The free-text event and the merge choice never show together.
    QHBoxLayout *byTurns = nullptr;
    // onePlace hands back through byTurns the layout that holds the label, and the free-text field
    // is added beside the label in it. byTurns must therefore be set by onePlace before this use.
    v->addWidget(onePlace({CheckBox_Sla_sammen, Label_Anna_lop}, &byTurns));
    byTurns->addWidget(Edit_Anna_lop, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button_OK_Ny_Startmappe);
    buttons->addWidget(Button_Avbryt_Ny_Startmappe);
    v->addLayout(buttons);
    v->addStretch(1);
    // idClicked is sent only for clicks, not for setChecked in code.
    connect(groups, &QButtonGroup::idClicked, this, &TForm_Krimfeld::groupChosen);
    return Panel_Ny_Startmappe;
}

QWidget *TForm_Krimfeld::buildFolderColumn() {
    auto *column = new QWidget;
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    ListView_Utover_i_Startmapper = athleteList("ListView_Utover_i_Startmapper");
    CheckListBox_Sla_sammen_startmapper =
        named(new QListWidget, "CheckListBox_Sla_sammen_startmapper");
    Label_Ovelse_ferdig =
        label("Øvelsen er ferdig: alle har resultat, så utøverlista kan ikkje endrast her.",
              "Label_Ovelse_ferdig");
    Label_Ovelse_ferdig->setWordWrap(true);
    // The label is hidden to begin with and takes no room in the column.
    Label_Ovelse_ferdig->hide();
    v->addWidget(Label_Ovelse_ferdig);
    // The next-step hint stands between the finished-event label and the folder's athlete list.
    v->addWidget(new TNesteSteg(state_, ComboBox_Stemner, ListBox_Dato, ListBox_startmapper,
                                ListView_Utover_i_Startmapper,
                                {Panel_Nytt_stemne, Panel_Ny_Startmappe}));
    v->addWidget(ListView_Utover_i_Startmapper, 1);
    v->addWidget(CheckListBox_Sla_sammen_startmapper, 1);
    return column;
}

QWidget *TForm_Krimfeld::buildRegisterColumn() {
    auto *column = new QWidget;
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    auto *filters = new QGridLayout;
    Edit_Sok_Fornavn = named(new QLineEdit, "Edit_Sok_Fornavn");
    Edit_Sok_Etternavn = named(new QLineEdit, "Edit_Sok_Etternavn");
    ComboBox_Sok_Klubb = named(new QComboBox, "ComboBox_Sok_Klubb");
    ComboBox_Sok_Klubb->setEditable(true);
    Edit_Sok_Faar = named(new QLineEdit, "Edit_Sok_Faar");
    Button_Viske = button("Viske", "Button_Viske");
    // The captions stand in the empty fields, so that the filters take no more width
    // than the list needs on a narrow screen.
    const char *captions[] = {"Fornavn", "Etternavn", "Klubb", "F.år"};
    // The combo's lineEdit exists only because the combo was made editable above. Without that it
    // would be null.
    QLineEdit *fields[] = {Edit_Sok_Fornavn, Edit_Sok_Etternavn, ComboBox_Sok_Klubb->lineEdit(),
                           Edit_Sok_Faar};
    for (int i = 0; i < 4; ++i) {
        fields[i]->setPlaceholderText(QString::fromUtf8(captions[i]));
        fields[i]->setToolTip(QString::fromUtf8("Søk på ") + QString::fromUtf8(captions[i]));
        // In column 2 the combo itself goes into the grid, not its line edit, so the drop-down
        // button shows as well.
        filters->addWidget(i == 2 ? static_cast<QWidget *>(ComboBox_Sok_Klubb) : fields[i], 0, i);
        // Stretches 2, 2, 2 and 1 give the year field half the share of each other filter.
        filters->setColumnStretch(i, i == 3 ? 1 : 2);
    }
    filters->addWidget(Button_Viske, 0, 4);
    v->addLayout(filters);
    ListView_Deltaktar_arkiv = athleteList("ListView_Deltaktar_arkiv");
    v->addWidget(ListView_Deltaktar_arkiv, 1);
    return column;
}

void TForm_Krimfeld::buildMeetMenu() {
    auto action = [this](const char *caption, const char *name) {
        auto *a = named(new QAction(QString::fromUtf8(caption), this), name);
        ComboBox_Stemner->addAction(a);
        return a;
    };
    Endre_stevnenavn = action("Endre stevnenavn...", "Endre_stevnenavn");
    Endre_stevneinfo = action("Endre stevneinfo...", "Endre_stevneinfo");
    Tildele_startnummer = action("Tildele startnummer på ny...", "Tildele_startnummer");
    Slette_stevne = action("Slette stevne", "Slette_stevne");
    // The action is made like the others but hidden; it shows only when something else makes it
    // visible.
    Oppdater_klasse_i_alle_mapper_ =
        action("Oppdater klasse i alle mapper", "Oppdater_klasse_i_alle_mapper");
    Oppdater_klasse_i_alle_mapper_->setVisible(false);
}

void TForm_Krimfeld::connectControls() {
    connect(CheckBox_Tidlegare_aar, &QCheckBox::clicked, this,
            &TForm_Krimfeld::CheckBox_Tidlegare_aarClick);
    // activated is sent only for choices made by the user, so refilling or setting the index in
    // code does not run these handlers.
    connect(ComboBox_velg_aar, &QComboBox::activated, this,
            &TForm_Krimfeld::ComboBox_velg_aarChange);
    connect(ComboBox_Stemner, &QComboBox::activated, this, &TForm_Krimfeld::ComboBox_StemnerChange);
    // itemSelectionChanged is also sent when the selection is changed in code, not only by the
    // user.
    connect(ListBox_Dato, &QListWidget::itemSelectionChanged, this,
            &TForm_Krimfeld::ListBox_DatoClick);
    connect(ListBox_startmapper, &QListWidget::itemSelectionChanged, this,
            &TForm_Krimfeld::ListBox_startmapperClick);
    ComboBox_Stemner->installEventFilter(this);

    connect(Button_Nytt_Stemne, &QPushButton::clicked, this,
            &TForm_Krimfeld::Button_Nytt_StemneClick);
    connect(Edit_Nytt_stemne, &QLineEdit::textChanged, this,
            [this](const QString &name) { Button_OK_Nytt_stemne->setEnabled(!isBlankName(name)); });
    connect(Edit_Nytt_stemne, &QLineEdit::returnPressed, this,
            &TForm_Krimfeld::Button_OK_Nytt_stemneClick);
    connect(Button_OK_Nytt_stemne, &QPushButton::clicked, this,
            &TForm_Krimfeld::Button_OK_Nytt_stemneClick);
    connect(Button_Avbryt_Nytt_stemne, &QPushButton::clicked, this,
            &TForm_Krimfeld::closeNewMeetPanel);
    panelTastar({Panel_Nytt_stemne}, Button_OK_Nytt_stemne, Button_Avbryt_Nytt_stemne);
    escTrykker(Edit_Nytt_stemne, Button_Avbryt_Nytt_stemne);
    panelTastar({Panel_Ny_Startmappe}, Button_OK_Ny_Startmappe, Button_Avbryt_Ny_Startmappe);
    connectImport();

    connect(Button_Ny_Startmappe, &QPushButton::clicked, this,
            &TForm_Krimfeld::Button_Ny_StartmappeClick);
    // The same handler serves all three event lists. Only one list is set to show for the chosen
    // group at a time.
    for (int g = 0; g < 3; ++g)
        connect(eventList(g), &QComboBox::currentIndexChanged, this, &TForm_Krimfeld::eventChosen);
    connect(Edit_Ny_Startmappe, &QLineEdit::textChanged, this, &TForm_Krimfeld::updateNewFolderOk);
    connect(Edit_Anna_lop, &QLineEdit::textChanged, this, &TForm_Krimfeld::updateNewFolderOk);
    connect(CheckBox_Sla_sammen, &QCheckBox::toggled, this,
            &TForm_Krimfeld::CheckBox_Sla_sammenClick);
    connect(Button_OK_Ny_Startmappe, &QPushButton::clicked, this,
            &TForm_Krimfeld::Button_OK_Ny_StartmappeClick);
    connect(Button_Avbryt_Ny_Startmappe, &QPushButton::clicked, this,
            &TForm_Krimfeld::closeNewFolderPanel);

    connect(Endre_stevnenavn, &QAction::triggered, this, &TForm_Krimfeld::Endre_stevnenavnClick);
    connect(Endre_stevneinfo, &QAction::triggered, this, &TForm_Krimfeld::Endre_stevneinfoClick);
    connect(Tildele_startnummer, &QAction::triggered, this,
            &TForm_Krimfeld::Tildele_startnummerClick);
    connect(Slette_stevne, &QAction::triggered, this, &TForm_Krimfeld::Slette_stevneClick);
    connect(Oppdater_klasse_i_alle_mapper_, &QAction::triggered, this,
            &TForm_Krimfeld::Oppdater_klasse_i_alle_mapper);
}
