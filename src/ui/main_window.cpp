/*
 * Builds the main window's widget tree in code and then starts it up. The window has three
 * side-by-side columns: a fixed-width column of season, meet and folder controls with the action
 * buttons, then the list of athletes in the chosen start-card folder, then the register column
 * with four search fields above the athlete archive list. Each widget is created without a parent
 * and handed to a layout, which reparents it to its column and so to the window. The member
 * pointers stay null until buildControls has run, and Oppstart is called only after that.
 */
#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in one expression.
template <class W> W *named(W *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Captions are read as UTF-8 because several contain letters such as å and ø.
QPushButton *button(const char *caption, const char *name) {
    return named(new QPushButton(QString::fromUtf8(caption)), name);
}

QLabel *label(const char *text, const char *name) {
    return named(new QLabel(QString::fromUtf8(text)), name);
}

// Both athlete lists are flat tables with no expand markers. They allow Shift and Ctrl selection
// of several rows, and the focus frame spans the whole row.
QTreeWidget *athleteList(const char *name) {
    auto *list = named(new QTreeWidget, name);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setAllColumnsShowFocus(true);
    return list;
}

} // namespace

TForm_Krimfeld::TForm_Krimfeld(const QString &progkat, const Clock &clock, UserDialogs &dialogs,
                               QWidget *parent)
    : QMainWindow(parent), clock_(clock), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form_Krimfeld"));
    setWindowTitle(QStringLiteral("Krimfeld"));
    // Progkat is put into the state before buildControls and Oppstart run, so both already see the
    // program directory.
    state_.Progkat = progkat;
    buildControls();
    Oppstart();
}

TForm_Krimfeld::~TForm_Krimfeld() = default;

void TForm_Krimfeld::buildControls() {
    auto *central = new QWidget;
    // The two athlete columns get stretch 1 each, so they split evenly whatever width the
    // 400-pixel meet column leaves.
    auto *columns = new QHBoxLayout(central);
    columns->addWidget(buildMeetColumn());
    ListView_Utover_i_Startmapper = athleteList("ListView_Utover_i_Startmapper");
    columns->addWidget(ListView_Utover_i_Startmapper, 1);
    columns->addWidget(buildRegisterColumn(), 1);
    setCentralWidget(central);
}

QWidget *TForm_Krimfeld::buildMeetColumn() {
    auto *column = new QWidget;
    column->setFixedWidth(400);
    auto *v = new QVBoxLayout(column);
    CheckBox_Tidlegare_aar =
        named(new QCheckBox(QString::fromUtf8("Velg tidlegare år")), "CheckBox_Tidlegare_aar");
    Label_Velg_aar = label("Velg år:", "Label_Velg_aar");
    ComboBox_velg_aar = named(new QComboBox, "ComboBox_velg_aar");
    Label_Velg_stevne = label("Velg stevne", "Label_Velg_stevne");
    ComboBox_Stemner = named(new QComboBox, "ComboBox_Stemner");
    Button_Nytt_Stemne = button("Nytt stevne", "Button_Nytt_Stemne");
    Sesong = label("", "Sesong");
    NySesong = named(new QCheckBox, "NySesong");
    Label_Velg_startkortmappe = label("Velg startkortmappe:", "Label_Velg_startkortmappe");
    ListBox_Dato = named(new QListWidget, "ListBox_Dato");
    ListBox_startmapper = named(new QListWidget, "ListBox_startmapper");
    Button_Ny_Startmappe =
        button("Lage nye startkortmapper/Slå sammen startmapper", "Button_Ny_Startmappe");
    Button_Hent_startmappe = button("Hent startmappe frå nett", "Button_Hent_startmappe");
    // Edit_ovelse and Edit_komentar are read-only labels that start empty.
    Edit_ovelse = label("", "Edit_ovelse");
    Edit_komentar = label("", "Edit_komentar");
    Label_Filnamn_StKMa = label("", "Label_Filnamn_StKMa");
    Label_Filnamn_StKMa->setWordWrap(true);
    Button_Vis_startkortmappe = button("Vis startkortmappe", "Button_Vis_startkortmappe");
    Button_Trekk_startrekkefolge = button("Trekk startrekkefølge", "Button_Trekk_startrekkefolge");
    Button_Lag_resultatliste = button("Lag resultatliste", "Button_Lag_resultatliste");
    Button_Skriv_ut_startliste = button("Skriv ut startliste", "Button_Skriv_ut_startliste");
    Button_Skriv_ut_deltakerliste =
        button("Skriv ut deltakerliste", "Button_Skriv_ut_deltakerliste");
    Button_Legg_til_utover =
        button("Legg til utevere/ Importer utøver/ Eksportere utøvere", "Button_Legg_til_utover");
    Button_Felles_klasse = button("Sett felles klasse til ", "Button_Felles_klasse");
    Button_Eigen_klasse = button("Tilbakestill alle til sin klasse", "Button_Eigen_klasse");
    Button_Koble_til_som_administrator =
        button("Logge på Krimfeld - nett", "Button_Koble_til_som_administrator");

    // The year checkbox, label and combo share one row. Below it, the meet combo takes the spare
    // width beside the "Nytt stevne" button.
    auto *year = new QHBoxLayout;
    year->addWidget(CheckBox_Tidlegare_aar);
    year->addWidget(Label_Velg_aar);
    year->addWidget(ComboBox_velg_aar);
    v->addLayout(year);
    v->addWidget(Label_Velg_stevne);
    auto *meet = new QHBoxLayout;
    meet->addWidget(ComboBox_Stemner, 1);
    meet->addWidget(Button_Nytt_Stemne);
    v->addLayout(meet);
    v->addWidget(Sesong);
    v->addWidget(NySesong);
    v->addWidget(Label_Velg_startkortmappe);
    // The day list and folder list sit side by side. The folder list takes the spare width, and
    // the pair takes the column's spare height.
    auto *lists = new QHBoxLayout;
    lists->addWidget(ListBox_Dato);
    lists->addWidget(ListBox_startmapper, 1);
    v->addLayout(lists, 1);
    // This order is the vertical order on screen, which differs from the creation order above: the
    // two class buttons come before "Lag resultatliste".
    for (QWidget *w : QList<QWidget *>{
             Button_Ny_Startmappe, Button_Hent_startmappe, Edit_ovelse, Edit_komentar,
             Label_Filnamn_StKMa, Button_Vis_startkortmappe, Button_Trekk_startrekkefolge,
             Button_Felles_klasse, Button_Eigen_klasse, Button_Lag_resultatliste,
             Button_Skriv_ut_startliste, Button_Skriv_ut_deltakerliste, Button_Legg_til_utover,
             Button_Koble_til_som_administrator})
        v->addWidget(w);
    return column;
}

QWidget *TForm_Krimfeld::buildRegisterColumn() {
    auto *column = new QWidget;
    auto *v = new QVBoxLayout(column);
    auto *filters = new QGridLayout;
    Edit_Sok_Fornavn = named(new QLineEdit, "Edit_Sok_Fornavn");
    Edit_Sok_Etternavn = named(new QLineEdit, "Edit_Sok_Etternavn");
    ComboBox_Sok_Klubb = named(new QComboBox, "ComboBox_Sok_Klubb");
    // The club search box is editable, so a club that is not in its list can still be typed.
    ComboBox_Sok_Klubb->setEditable(true);
    Edit_Sok_Faar = named(new QLineEdit, "Edit_Sok_Faar");
    Button_Viske = button("Viske", "Button_Viske");
    // captions and fields are parallel arrays read by the same index, so the loop bound of 4 must
    // match both. Row 0 holds the captions and row 1 the fields, and "Viske" sits in row 1, column
    // 4.
    const char *captions[] = {"Fornavn", "Etternavn", "Klubb", "F.år"};
    QWidget *fields[] = {Edit_Sok_Fornavn, Edit_Sok_Etternavn, ComboBox_Sok_Klubb, Edit_Sok_Faar};
    for (int i = 0; i < 4; ++i) {
        filters->addWidget(new QLabel(QString::fromUtf8(captions[i])), 0, i);
        filters->addWidget(fields[i], 1, i);
    }
    filters->addWidget(Button_Viske, 1, 4);
    v->addLayout(filters);
    ListView_Deltaktar_arkiv = athleteList("ListView_Deltaktar_arkiv");
    // The archive list takes all the height left under the search grid.
    v->addWidget(ListView_Deltaktar_arkiv, 1);
    return column;
}
