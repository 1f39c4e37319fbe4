#pragma once

#include "admin/day_reshape.h"
#include "store/meet_info.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Clock;
class UserDialogs;
struct InstallSettings;

// The meet information of one meet, kept in its Rapport.ini. Every change of a
// date reshapes the meet's day folders at once and rewrites the file; closing the
// dialog writes it as well.
class TForm_Info_Nytt_stemne : public QDialog {
    Q_OBJECT

  public:
    // What the web options need from the rest of the program.
    struct WebHooks {
        // True when the station is logged on as administrator, after the log-on window
        // where it was not.
        std::function<bool()> loggPaa;
        std::function<bool()> loggetPaa; // without asking
        // Prepares the meet's part of the web tree (the network work runs elsewhere).
        std::function<void(const TMeetInfo &)> klargjer;
        // Removes the meet's pages from the site.
        std::function<void(const TMeetInfo &)> slettHeimeside;
    };
    void settWebHooks(WebHooks hooks) { web_ = std::move(hooks); }

    TForm_Info_Nytt_stemne(const Clock &clock, UserDialogs &dialogs, QWidget *parent);

    // A meet just created or imported: the given name, place and dates (its
    // Rapport.ini instead when it has one). Shown modally. An imported meet keeps
    // the file's dates; a meet typed in (`chooseDates`) gets its dates here, within
    // the season of the given date, and its day folders when the dialog closes.
    // False when the window was closed with its close button or Esc: a meet typed in
    // is then not made.
    bool visNyttStemne(const QString &meetFolder, const TMeetInfo &given,
                       const InstallSettings &installation, const QString &closeCaption,
                       bool chooseDates = false);
    // An existing meet from its Rapport.ini, both dates editable. Shown modally.
    void visStemne(const QString &meetFolder, const InstallSettings &installation);

    // The meet information as the fields hold it.
    TMeetInfo info() const;

  protected:
    void done(int result) override;

  private:
    void buildControls();
    QWidget *buildDateRow();
    void buildWebRows(QGridLayout *grid, int &row);
    void vis(const TMeetInfo &info, const InstallSettings &installation, bool datesEditable,
             const QString &closeCaption);
    void showDates(QDate first, QDate last);
    void showDates(const DateChange &change);
    void showWeekdays();
    void limitDates(bool toSeason);
    void DateTimePicker_fraChange();
    void DateTimePicker_tilChange();
    bool storedDates(QDate &first, QDate &last);
    SaveDates saveDates() const;
    void updateLukk();
    void LagreInfofil();
    void CheckBox_WEB_visningMouseUp();
    void Button_Slett_heimesideClick();
    void visWebTilstand();

    const Clock &clock_;
    UserDialogs &dialogs_;
    QString meetFolder_;
    QString klubbNamn_;
    QDate shownFirst_, shownLast_; // the dates the fields held before a change
    bool dayFolders_ = false;      // line 3 as read: "/" even when both dates are the same
    bool chooseDates_ = false;     // a new meet's dates, chosen before it has any folders

    QLineEdit *Edit_Stevnenavn = nullptr;
    QLineEdit *Edit_Sted = nullptr;
    QDateEdit *DateTimePicker_fra = nullptr;
    QDateEdit *DateTimePicker_til = nullptr;
    QLabel *Label_Ukedag_fra = nullptr;
    QLabel *Label_Ukedag_til = nullptr;
    QCheckBox *CheckBox_Eindagstemne = nullptr;
    QLineEdit *Edit_Arrangor = nullptr;
    QLineEdit *Edit_Kontaktperson = nullptr;
    QCheckBox *CheckBox_Erklaering = nullptr;
    QLineEdit *Edit_Telefon = nullptr;
    QLineEdit *Edit_Epost = nullptr;
    QCheckBox *CheckBox_Utendors = nullptr;
    QCheckBox *CheckBox_USB_auto_oppdatering = nullptr;
    QCheckBox *CheckBox_WEB_visning = nullptr;
    QLineEdit *Edit_WEB_adresse = nullptr;
    QLabel *Label_WEB_adresse = nullptr;
    QLineEdit *Edit_WEB_arrangoer = nullptr;
    QLineEdit *Edit_WEB_Stevnenavn = nullptr;
    QCheckBox *CheckBox_WEB_modus = nullptr;
    QLabel *Label_WEB_modus = nullptr;
    QPushButton *Button_Slett_heimeside = nullptr;
    QPushButton *Button_Lukk = nullptr;

    WebHooks web_;
    bool WEB_modus_aktivert = false; // web mode was set when the window opened
    bool WEB_modus_endrett = false;  // web mode set while the window is open
};
