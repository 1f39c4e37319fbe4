#pragma once

#include "admin/usb_commands.h"

#include <QObject>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QWidget;
class RemovableDrives;
class TForm_Lagre_USB;
class UserDialogs;
struct MainState;

// The USB commands of the main window: copying the chosen folder to a stick, sending a
// finished folder from the stick's station to the backup area on the FTP account, and
// fetching every sent-back folder of the chosen meet. Network work and copies run off
// the window's thread behind a progress window that can cancel.
class TUsbOverforing : public QObject {
    Q_OBJECT

  public:
    // `mappelisteEndra` is called after folders were fetched, so the window lists them.
    TUsbOverforing(QWidget *mainWindow, const MainState &state, UserDialogs &dialogs,
                   std::function<void()> mappelisteEndra);
    ~TUsbOverforing() override;

    // Adds the two items to the folder pop-up menu (before the comment item) and takes
    // the button "Last ned startmapper frå USB".
    void kople(QMenu *folderMenu, QPushButton *lastNed);
    // Where the log-on state comes from (the sharing log-on of the main window).
    void brukPaalogging(std::function<Paalogging()> paalogging);
    // The drives to look for sticks on (the system's unless a test offers others).
    void brukDrev(RemovableDrives &drives);
    // Shows or hides the button by the log-on state and the chosen meet.
    void oppdater();

    void KopierstartkortmappetilUSB1Click();
    void LasteoppstartmappefrUSB1Click();
    void Button_USB_auto_oppdateringClick();

  private:
    UsbKommandoar kommandoar() const;

    QWidget *window_;
    const MainState &state_;
    UserDialogs &dialogs_;
    std::function<void()> mappelisteEndra_;
    std::function<Paalogging()> paalogging_;
    std::unique_ptr<RemovableDrives> systemDrives_;
    RemovableDrives *drives_;
    TForm_Lagre_USB *Form_Lagre_USB;
    QAction *KopierstartkortmappetilUSB1 = nullptr;
    QAction *LasteoppstartmappefrUSB1 = nullptr;
    QPushButton *Button_USB_auto_oppdatering = nullptr;
};
