/*
 * Declares the main window class, whose member functions are spread over several source files. The
 * group comments name the file for each group. They all share one MainState in state_ and the
 * widget pointers declared below. Handlers read state_ and the widgets, call out to work
 * functions, and then redraw through the show and enable functions. Athlete changes in
 * main_window_athletes.cpp go through folderWork or registerWork and end in folderChanged or
 * registerChanged. Only state() is offered to outside callers for reading, besides
 * Oppdater_klasse_i_alle_mapper.
 */
#pragma once

#include "admin/folder_athletes.h"
#include "admin/main_state.h"
#include "admin/register_edit.h"

#include <QMainWindow>

#include <memory>

// Forward declarations are enough here because the header only holds pointers and references to
// these types, so their headers are needed only by the source files.
class QAction;
class QMenu;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;
class Clock;
class ElidedLabel;
class Random;
class UserDialogs;
class TAthleteListView;
class TForm_LeggTilNyUtover;
class TForm_Info_Nytt_stemne;
class TForm_Endre_stevnenavn;
class TForm_Tildele_startnummer;
class EventWindows;
class ProgramPublisher;
class TImportPanel;
class TSharingPanel;
class TUsbOverforing;
class StadiumServerWindow;
class WebDisplayLink;
struct FolderChoiceView;
struct NewFolderChoice;

// The main window: chooses season, meet, day and start-card folder, creates meets
// and folders, and holds the register in use and the chosen folder's athletes.
// Its dialogs are created once with it and found by their object names.
class TForm_Krimfeld : public QMainWindow {
    Q_OBJECT

  public:
    // `progkat` is the program directory; `clock`, `dialogs` and `random` (the draws
    // of start orders) outlive the window.
    TForm_Krimfeld(const QString &progkat, const Clock &clock, UserDialogs &dialogs, Random &random,
                   QWidget *parent = nullptr);
    // Declared out of line because eventWindows_ is a std::unique_ptr to a type that is only
    // forward-declared here; the destructor must be compiled where EventWindows is complete.
    ~TForm_Krimfeld() override;

    // Gives read-only access to the shared state; every change to it goes through the window's own
    // handlers.
    const MainState &state() const { return state_; }

    // Updates the classes in every folder of the chosen meet (also after an import).
    void Oppdater_klasse_i_alle_mapper();

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Controls (main_window.cpp)
    void buildControls();
    QWidget *buildMeetColumn();
    QWidget *buildNewMeetRows();
    QWidget *buildFolderArea();
    QWidget *buildNewFolderPanel();
    QWidget *buildFolderColumn();
    QWidget *buildRegisterColumn();
    void buildMeetMenu();
    void connectControls();

    // Start-up (main_window_startup.cpp)
    void Oppstart();
    void showRegister();
    void showMeets(const QStringList &meets);
    void showSeasonOption();

    // Season, meet, day and folder (main_window_selection.cpp)
    void CheckBox_Tidlegare_aarClick();
    void ComboBox_velg_aarChange();
    void showYear(quint16 year);
    void ComboBox_StemnerChange();
    void ListBox_DatoClick();
    void ListBox_startmapperClick();
    void velgStemne(const QString &meet);
    void velSisteStevne();
    void showNoMeet();
    void showFolders(const QStringList &folders);
    void showFolderAthletes();
    void clearFolderView();
    void applyFolderView(const FolderChoiceView &view);
    void enableShowFolder();
    void setMeetMenuOn(bool on);
    void setFolderMenuOn(bool on);
    void enableListButtons();
    void placeFolderList(bool severalDays);
    void showProblems(const QStringList &problems);
    bool severalDays() const;

    // New meet (main_window_new_meet.cpp)
    void Button_Nytt_StemneClick();
    void Button_OK_Nytt_stemneClick();
    void closeNewMeetPanel();

    // Import of a meet from an entry file (main_window_import.cpp)
    void connectImport();
    void visImportertStemne(int year, const QString &meet);

    // New folder (main_window_new_folder.cpp)
    void Button_Ny_StartmappeClick();
    void groupChosen(int group);
    void eventChosen();
    void updateNewFolderOk();
    void CheckBox_Sla_sammenClick();
    void Button_OK_Ny_StartmappeClick();
    void closeNewFolderPanel();
    void restoreAfterNewFolder();
    int chosenGroup() const;
    NewFolderChoice newFolderChoice() const;
    QComboBox *eventList(int group) const;

    // Event windows of the chosen folder (main_window_events.cpp)
    void connectEventWindows();
    void Vis_startkortmappeClick();
    void takeFolderBack();

    // Sharing a meet with other stations (main_window_sharing.cpp)
    void connectSharing();
    void visDeling();
    void delingKlientStemne(const QString &kopi);
    void delingAttende();
    void delingMapperEndra();
    // Folders fetched from the USB backup area are listed (main_window_selection.cpp).
    void lesMapperPaaNytt();

    // The meet list's pop-up menu (main_window_meet_menu.cpp)
    void Endre_stevnenavnClick();
    void Endre_stevneinfoClick();
    void Tildele_startnummerClick();
    void Slette_stevneClick();

    // Athletes of the register and of the chosen folder (main_window_athletes.cpp)
    void connectAthleteLists();
    void buildAthleteMenus();
    void showRegisterList();
    // Receives the clicked header section index; sorting only takes effect when sortHeadingClicked
    // accepts the column.
    void ListView_Deltaktar_arkivColumnClick(int column);
    void Button_ViskeClick();
    // `source` is the object name of the list the athletes were dragged from, and `row` is the
    // drop row. The Insert shortcut calls it with the register list's name and -1.
    void ListView_Utover_i_StartmapperDragDrop(const QString &source, int row);
    void Slette_utover_fra_mappeClick();
    void Endre_klasseClick();
    void Ender_hekkehoydeClick();
    void Button_Felles_klasseClick();
    void Button_Eigen_klasseClick();
    void Rediger_utoverClick();
    void Slette_utover_fra_registerClick();
    void Endre_startnummerClick();
    void Button_Legg_til_utoverClick();
    void placeBesideRegister(QWidget *dialog);
    // Bundles the chosen folder's data from state_ with the dialogs and clock, for the folder work
    // functions. It is built anew for each change.
    FolderWork folderWork();
    RegisterWork registerWork();
    // Also false while the folder list is disabled, so drops, the Insert key and the folder pop-up
    // menu all do nothing then.
    bool folderTakesAthletes() const;
    // Common end of every folder edit. It reports a failed save and redraws the list. It then
    // recomputes the class and draw buttons for the given moment.
    void folderChanged(const Status &saved, ButtonMoment moment);
    void registerChanged(const Status &status);

    // Keeping the folders in order (main_window_folders.cpp)
    void connectFolderMaintenance();
    bool folderListEvent(QObject *watched, QEvent *event);
    bool oneFolderChosen() const;
    void ListBox_startmapperContextPopup(const QPoint &pos);
    void Endre_mappenavnClick();
    void Slette_startkortmappeClick();
    void Legg_inn_kommentarClick();
    void Splitte_oppClick();
    void Trekk_startrekkefolgeClick();
    void ListBox_DatoDragDrop(const QPoint &pos, const QStringList &names);

    const Clock &clock_;
    UserDialogs &dialogs_;
    Random &random_;
    // Shared by every handler. Handlers that change a folder or the register update it first and
    // redraw from it afterwards.
    MainState state_;
    // While false, showRegisterList keeps the rows in the order filterRegister returns them.
    bool registerSorted_ = false; // a heading of the register list has been clicked

    // All widget pointers start as nullptr. The athlete handlers dereference them without checks,
    // so the controls must be built before any of those handlers can run.
    QCheckBox *CheckBox_Tidlegare_aar = nullptr;
    QLabel *Label_Velg_aar = nullptr;
    QComboBox *ComboBox_velg_aar = nullptr;
    QLabel *Label_Velg_stevne = nullptr;
    QComboBox *ComboBox_Stemner = nullptr;
    QLineEdit *Edit_Nytt_stemne = nullptr;
    QPushButton *Button_Nytt_Stemne = nullptr;
    QWidget *Panel_Nytt_stemne = nullptr;
    QRadioButton *RadioButton_Skriv_inn_stemne = nullptr;
    QRadioButton *RadioButton_Improter_XML = nullptr;
    QPushButton *Button_OK_Nytt_stemne = nullptr;
    QPushButton *Button_Avbryt_Nytt_stemne = nullptr;
    TImportPanel *Panel_Importer = nullptr;
    QLabel *Sesong = nullptr;
    QCheckBox *NySesong = nullptr;
    QWidget *Panel_Startmapper = nullptr;
    QListWidget *ListBox_Dato = nullptr;
    QLabel *Label_Velg_startkortmappe = nullptr;
    QListWidget *ListBox_startmapper = nullptr;
    QWidget *Panel_Ny_Startmappe = nullptr;
    QLineEdit *Edit_Ny_Startmappe = nullptr;
    QRadioButton *RadioButton_Hoyde_Stav = nullptr;
    QRadioButton *RadioButton_Lengde_Kast = nullptr;
    QRadioButton *RadioButton_Lop = nullptr;
    QLabel *Label_Velg_ovelse = nullptr;
    QComboBox *ComboBox_Vertikale_hopp = nullptr;
    QComboBox *ComboBox_Horisontale_hopp = nullptr;
    QComboBox *ComboBox_Lop = nullptr;
    QLabel *Label_Anna_lop = nullptr;
    QLineEdit *Edit_Anna_lop = nullptr;
    QCheckBox *CheckBox_Sla_sammen = nullptr;
    QPushButton *Button_OK_Ny_Startmappe = nullptr;
    QPushButton *Button_Avbryt_Ny_Startmappe = nullptr;
    QListWidget *CheckListBox_Sla_sammen_startmapper = nullptr;
    QPushButton *Button_Ny_Startmappe = nullptr;
    QPushButton *Button_Hent_startmappe = nullptr;
    QLabel *Edit_ovelse = nullptr;
    QLabel *Edit_komentar = nullptr;
    QLabel *Label_Ovelse_ferdig = nullptr;
    ElidedLabel *Label_Filnamn_StKMa = nullptr;
    QPushButton *Button_Vis_startkortmappe = nullptr;
    QPushButton *Button_Trekk_startrekkefolge = nullptr;
    QPushButton *Button_Lag_resultatliste = nullptr;
    QPushButton *Button_Skriv_ut_startliste = nullptr;
    QPushButton *Button_Skriv_ut_deltakerliste = nullptr;
    QPushButton *Button_Legg_til_utover = nullptr;
    QPushButton *Button_Felles_klasse = nullptr;
    QPushButton *Button_Eigen_klasse = nullptr;
    QPushButton *Button_Koble_til_som_administrator = nullptr;
    QPushButton *Button_USB_auto_oppdatering = nullptr;
    QLineEdit *Edit_Sok_Fornavn = nullptr;
    QLineEdit *Edit_Sok_Etternavn = nullptr;
    QComboBox *ComboBox_Sok_Klubb = nullptr;
    QLineEdit *Edit_Sok_Faar = nullptr;
    QPushButton *Button_Viske = nullptr;
    // The object names of these two lists also serve as drag-source names. A drop handler tells a
    // reorder from an entry out of the register by comparing against them.
    TAthleteListView *ListView_Deltaktar_arkiv = nullptr;
    TAthleteListView *ListView_Utover_i_Startmapper = nullptr;

    // Actions of the meet list's pop-up menu.
    QAction *Endre_stevnenavn = nullptr;
    QAction *Endre_stevneinfo = nullptr;
    QAction *Tildele_startnummer = nullptr;
    QAction *Slette_stevne = nullptr;
    QAction *Oppdater_klasse_i_alle_mapper_ = nullptr;

    // Kept for the window's whole life. placeBesideRegister positions Form_LeggTilNyUtover only on
    // its first showing, and after that it keeps the place the user gave it.
    TForm_Info_Nytt_stemne *Form_Info_Nytt_stemne = nullptr;
    TForm_Endre_stevnenavn *Form_Endre_stevnenavn = nullptr;
    TForm_Tildele_startnummer *Form_Tildele_startnummer = nullptr;
    TForm_LeggTilNyUtover *Form_LeggTilNyUtover = nullptr;

    // Built by buildAthleteMenus. Ender_hekkehoyde is kept as a member because
    // Ender_hekkehoydeClick does nothing while this action is hidden.
    QMenu *PopupMenu_Deltaktar_arkiv = nullptr;
    QMenu *PopupMenu_Utover_i_Startmapper = nullptr;
    QAction *Ender_hekkehoyde = nullptr;
    QMenu *PopupMenu_Startmapper = nullptr;
    QAction *Endre_navn_paa_startkortmappe = nullptr;
    QAction *Splitte_opp_startkortmappen = nullptr;
    QAction *Trekk_startrekkefolge = nullptr;
    // The only member held by a smart pointer, so it is destroyed with the window. The other
    // pointers are raw.
    std::unique_ptr<EventWindows> eventWindows_;
    ProgramPublisher *publisering_ = nullptr;
    TSharingPanel *Panel_Deling = nullptr;
    TUsbOverforing *Usb_overforing = nullptr;
    WebDisplayLink *Panel_WEB_visning = nullptr;
    QPushButton *stadiumServerButton_ = nullptr;
    StadiumServerWindow *stadiumServer_ = nullptr;
};
