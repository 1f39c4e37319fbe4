/*
 * Puts the three USB commands into the main window's folder menu and a download button, and
 * carries them out. Each handler first checks kommandoar(), which is built from the log-on state
 * and MainState, so a command that is hidden also does nothing when it is triggered directly. The
 * copy finds a stick among drives_ and asks the save dialog how to treat existing files. Upload
 * and download build a Reserveomraade from the club, year, meet and day, and reach the FTP account
 * through a CurlRemoteFiles whose cancel flag belongs to the progress window. Until kople has run,
 * oppdater has no button to show or hide.
 */
#include "ui/net/usb_transfer.h"

#include "admin/main_state.h"
#include "net/curl_remote_files.h"
#include "net/usb_backup.h"
#include "net/usb_stick.h"
#include "store/user_dialogs.h"
#include "ui/common/background_task.h"
#include "ui/net/lagre_usb_dialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

namespace {

QString quoted(const QString &text) {
    return u'"' + text + u'"';
}

// The action before which the USB items go: the separator above "Legg inn kommentar...".
QAction *placeInMenu(QMenu *menu) {
    // The comment item is found by object name, not by its text.
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->objectName() != u"Legg_inn_kommentar")
            continue;
        // When the comment item has a separator directly above it, the USB items go above that
        // separator. When the comment item is first in the menu, it is returned itself. When there
        // is no comment item, the null result makes insertActions append the items at the end.
        return i > 0 && items[i - 1]->isSeparator() ? items[i - 1] : items[i];
    }
    return nullptr;
}

// The service for work behind the progress window: "Avbryt" gives up the request under way.
// The operations used show no message of their own, so no box comes up from the worker.
CurlRemoteFiles remoteFor(const InstallSettings &account, UserDialogs &dialogs,
                          const TaskProgress &progress) {
    CurlLimits limits;
    // The remote keeps a pointer to the progress object's cancel flag, so the progress must
    // outlive it; each caller keeps the remote local to its task lambda.
    limits.cancel = &progress.cancel;
    return CurlRemoteFiles(account, dialogs, limits);
}

} // namespace

// drives_ starts out pointing at the system drives, which systemDrives_ owns; brukDrev can repoint
// it without taking ownership. The save dialog is parented to the main window, so Qt deletes it
// with that window.
TUsbOverforing::TUsbOverforing(QWidget *mainWindow, const MainState &state, UserDialogs &dialogs,
                               std::function<void()> mappelisteEndra)
    : QObject(mainWindow), window_(mainWindow), state_(state), dialogs_(dialogs),
      mappelisteEndra_(std::move(mappelisteEndra)),
      systemDrives_(std::make_unique<SystemRemovableDrives>()), drives_(systemDrives_.get()),
      Form_Lagre_USB(new TForm_Lagre_USB(mainWindow)) {
    setObjectName(QStringLiteral("UsbOverforing"));
}

TUsbOverforing::~TUsbOverforing() = default;

void TUsbOverforing::kople(QMenu *folderMenu, QPushButton *lastNed) {
    KopierstartkortmappetilUSB1 =
        new QAction(QStringLiteral("Kopier startkortmappe til USB ..."), folderMenu);
    KopierstartkortmappetilUSB1->setObjectName(QStringLiteral("KopierstartkortmappetilUSB1"));
    LasteoppstartmappefrUSB1 =
        new QAction(QStringLiteral("Laste opp startmappe frå USB"), folderMenu);
    LasteoppstartmappefrUSB1->setObjectName(QStringLiteral("LasteoppstartmappefrUSB1"));
    folderMenu->insertActions(placeInMenu(folderMenu),
                              {KopierstartkortmappetilUSB1, LasteoppstartmappefrUSB1});
    // Visibility is worked out again every time the menu opens, so changes to the log-on or the
    // meet since the last opening show up without any other notice.
    connect(folderMenu, &QMenu::aboutToShow, this, [this] {
        const UsbKommandoar shown = kommandoar();
        KopierstartkortmappetilUSB1->setVisible(shown.kopierTilUsb);
        LasteoppstartmappefrUSB1->setVisible(shown.lastOppFraUsb);
    });
    connect(KopierstartkortmappetilUSB1, &QAction::triggered, this,
            &TUsbOverforing::KopierstartkortmappetilUSB1Click);
    connect(LasteoppstartmappefrUSB1, &QAction::triggered, this,
            &TUsbOverforing::LasteoppstartmappefrUSB1Click);
    Button_USB_auto_oppdatering = lastNed;
    connect(lastNed, &QPushButton::clicked, this,
            &TUsbOverforing::Button_USB_auto_oppdateringClick);
    // Sets the new button's visibility straight away, before any log-on source is known.
    oppdater();
}

void TUsbOverforing::brukPaalogging(std::function<Paalogging()> paalogging) {
    paalogging_ = std::move(paalogging);
    oppdater();
}

void TUsbOverforing::brukDrev(RemovableDrives &drives) {
    // Only the pointer is kept, so the given drives must stay alive while this object can still
    // handle a copy.
    drives_ = &drives;
}

void TUsbOverforing::oppdater() {
    if (Button_USB_auto_oppdatering)
        Button_USB_auto_oppdatering->setVisible(kommandoar().lastNedFraUsb);
}

UsbKommandoar TUsbOverforing::kommandoar() const {
    // With no log-on source set, a default-constructed Paalogging decides which commands are on.
    return usbKommandoar(paalogging_ ? paalogging_() : Paalogging{}, state_);
}

void TUsbOverforing::KopierstartkortmappetilUSB1Click() {
    if (!kommandoar().kopierTilUsb)
        return;
    const UsbStickChoice choice = finnUsbPinne(drives_->drives(), state_.Progkat);
    // No usable stick: finnUsbPinne's message says why, and nothing is copied.
    if (!choice.stick) {
        dialogs_.information(choice.message);
        return;
    }
    // For a one-day meet the day is left empty, so the folder path on the stick has no day level.
    const UsbKopi kopi{state_.Progkat,
                       QCoreApplication::applicationFilePath(),
                       choice.stick->rootPath,
                       state_.Year,
                       state_.meet,
                       state_.meetInfo.Eindagstemne() ? QString() : state_.day,
                       state_.Aktiv_Startmappe};
    // The target folder is worked out before the dialog opens; if it cannot be formed, the error
    // is shown and the dialog never appears.
    const Result<QString> til = usbMappeSti(kopi);
    if (!til.ok()) {
        dialogs_.error(til.status.message);
        return;
    }
    const QString pinne = pinneTittel(*choice.stick);
    // A false result means the user closed the save dialog, and nothing is copied.
    if (!Form_Lagre_USB->vis(pinne, state_.Progkat, state_.Aktiv_Startmappe, til.value))
        return;
    const UsbOverskriving overskriv = Form_Lagre_USB->overskriving();
    // The overwrite choice is read once, before the copy starts, and the task gets it by value.
    const Status copied = kjorMedFramdrift(
        window_, QStringLiteral("Kopierer til USB-pinnen"),
        [&](const TaskProgress &progress) { return kopierTilUsb(kopi, overskriv, progress); });
    if (!copied.ok()) {
        dialogs_.error(copied.message);
        return;
    }
    dialogs_.information(QStringLiteral("Startmappa %1 er kopiert til %2.")
                             .arg(quoted(state_.Aktiv_filnamn), pinne));
}

void TUsbOverforing::LasteoppstartmappefrUSB1Click() {
    if (!kommandoar().lastOppFraUsb)
        return;
    const Reserveomraade area{state_.installation.KlubbNamn, state_.Year, state_.meet,
                              state_.meetInfo.Eindagstemne() ? QString() : state_.day};
    // The account and the folder file are copied into the task, so the worker uses its own copies
    // rather than reading state_.
    const Status sent =
        kjorMedFramdrift(window_, QStringLiteral("Lastar opp startmappa"),
                         [&, account = state_.installation,
                          file = state_.Aktiv_Startmappe](const TaskProgress &progress) {
                             // The operations used here show no message of their own, so no box
                             // comes up from this thread.
                             CurlRemoteFiles remote = remoteFor(account, dialogs_, progress);
                             return sendStartmappeTilReserve(remote, area, file, progress);
                         });
    if (!sent.ok()) {
        dialogs_.error(sent.message);
        return;
    }
    dialogs_.information(
        QStringLiteral("Startmappa %1 er lasta opp på nettet.").arg(quoted(state_.Aktiv_filnamn)));
}

void TUsbOverforing::Button_USB_auto_oppdateringClick() {
    if (!kommandoar().lastNedFraUsb)
        return;
    const QString localFolder = state_.folderDirectory();
    // An empty folder directory means no day is chosen, so there is nowhere to save the fetched
    // folders.
    if (localFolder.isEmpty()) {
        dialogs_.information(QStringLiteral("Vel først dagen som startmappene skal hentast til."));
        return;
    }
    const Reserveomraade area{state_.installation.KlubbNamn, state_.Year, state_.meet,
                              state_.meetInfo.Eindagstemne() ? QString() : state_.day};
    // Filled in by the task and read here once kjorMedFramdrift has returned its status.
    Henta fetched;
    kjorMedFramdrift(window_, QStringLiteral("Lastar ned startmapper"),
                     [&, account = state_.installation](const TaskProgress &progress) {
                         CurlRemoteFiles remote = remoteFor(account, dialogs_, progress);
                         fetched = hentStartmapperFraReserve(remote, area, localFolder, progress);
                         return fetched.status;
                     });
    // The folder list is refreshed whenever any file arrived, even if the fetch then failed, so
    // the window lists what is already on disk.
    if (!fetched.files.isEmpty())
        mappelisteEndra_();
    if (!fetched.status.ok()) {
        dialogs_.error(fetched.status.message);
        return;
    }
    // A successful fetch with no files gets its own message instead of an empty list.
    if (fetched.files.isEmpty()) {
        dialogs_.information(QStringLiteral("Det er ingen startmapper å hente for dette stevnet."));
        return;
    }
    QStringList names;
    for (const QString &file : fetched.files)
        names << QFileInfo(file).completeBaseName();
    dialogs_.information(QStringLiteral("Henta %1 startmappe(r) frå nettet:\n%2")
                             .arg(fetched.files.size())
                             .arg(names.join(u'\n')));
}
