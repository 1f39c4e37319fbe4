/*
 * Declares the main window, which is built in code and started up in its constructor. It keeps
 * references to a Clock and a UserDialogs that the caller owns and must keep alive, and a
 * MainState value that others can only read. It also holds plain pointers to its child widgets,
 * which Qt owns through the widget tree.
 */
#pragma once

#include "admin/main_state.h"

#include <QMainWindow>
#include <memory>

// Forward declarations are enough because only pointers and references to these types are held
// here.
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class Clock;
class UserDialogs;

// The main window: chooses season, meet, day and start-card folder, and holds
// the register in use and the chosen folder's athletes.
class TForm_Krimfeld : public QMainWindow {
    Q_OBJECT

  public:
    // `progkat` is the program directory; `clock` and `dialogs` outlive the window.
    TForm_Krimfeld(const QString &progkat, const Clock &clock, UserDialogs &dialogs,
                   QWidget *parent = nullptr);
    ~TForm_Krimfeld() override;

    // Read-only view of the state; only the window's own members can change it.
    const MainState &state() const { return state_; }

  private:
    void buildControls();
    QWidget *buildMeetColumn();
    QWidget *buildRegisterColumn();
    void Oppstart();
    void showRegister();
    void showMeets(const QStringList &meets);
    void showSeasonOption();

    // References, not copies: the window never owns or frees the clock or the dialogs.
    const Clock &clock_;
    UserDialogs &dialogs_;
    MainState state_;

    // Each widget pointer is null until buildControls fills it in. Qt frees the widgets with the
    // window, not this class.
    QCheckBox *CheckBox_Tidlegare_aar = nullptr;
    QLabel *Label_Velg_aar = nullptr;
    QComboBox *ComboBox_velg_aar = nullptr;
    QLabel *Label_Velg_stevne = nullptr;
    QComboBox *ComboBox_Stemner = nullptr;
    QPushButton *Button_Nytt_Stemne = nullptr;
    QLabel *Sesong = nullptr;
    QCheckBox *NySesong = nullptr;
    QListWidget *ListBox_Dato = nullptr;
    QLabel *Label_Velg_startkortmappe = nullptr;
    QListWidget *ListBox_startmapper = nullptr;
    QPushButton *Button_Ny_Startmappe = nullptr;
    QPushButton *Button_Hent_startmappe = nullptr;
    QLabel *Edit_ovelse = nullptr;
    QLabel *Edit_komentar = nullptr;
    QLabel *Label_Filnamn_StKMa = nullptr;
    QPushButton *Button_Vis_startkortmappe = nullptr;
    QPushButton *Button_Trekk_startrekkefolge = nullptr;
    QPushButton *Button_Lag_resultatliste = nullptr;
    QPushButton *Button_Skriv_ut_startliste = nullptr;
    QPushButton *Button_Skriv_ut_deltakerliste = nullptr;
    QPushButton *Button_Legg_til_utover = nullptr;
    QPushButton *Button_Felles_klasse = nullptr;
    QPushButton *Button_Eigen_klasse = nullptr;
    QPushButton *Button_Koble_til_som_administrator = nullptr;
    QLineEdit *Edit_Sok_Fornavn = nullptr;
    QLineEdit *Edit_Sok_Etternavn = nullptr;
    QComboBox *ComboBox_Sok_Klubb = nullptr;
    QLineEdit *Edit_Sok_Faar = nullptr;
    QPushButton *Button_Viske = nullptr;
    QTreeWidget *ListView_Deltaktar_arkiv = nullptr;
    QTreeWidget *ListView_Utover_i_Startmapper = nullptr;
};
