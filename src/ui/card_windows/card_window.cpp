/*
 * Holds the folder-showing path shared by event windows. opneMappe reads a file and passes it to
 * visMappe, which stores the file and meet, lets the subclass fill itself through showFolder, and
 * then emits folderShown. publishAfterSaves ties an EventPublishing to folderShown and saved, so
 * pages follow each show and each save of the chosen round. keysBackAfterMenus and mayClose handle
 * focus after menus and closing after a failed save.
 */
#include "ui/card_windows/card_window.h"

#include "net/web_publishing.h"
#include "store/user_dialogs.h"
#include "ui/card_windows/event_publishing.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

// settWeb overwrites this object in place, so references returned by web() stay valid.
CardWindow::CardWindow(QWidget *parent) : QDialog(parent), web_(std::make_unique<WebSite>()) {}

CardWindow::~CardWindow() = default;

void CardWindow::visMappe(const FolderOpening &opening) {
    // The journal actions are built only once: the first show finds no VisEndringar1 action and
    // adds them, and later shows find it and skip this.
    if (!findChild<QAction *>(QStringLiteral("VisEndringar1")))
        leggTilEndringar(); // the window's own menus are made by now
    filnamn_ = opening.file;
    meet_ = opening.meet;
    setWindowTitle(opening.caption);
    // showFolder runs after the file name and meet are stored, so the subclass can read filnamn()
    // there; folderShown comes last, when the window already holds the new folder.
    showFolder(opening);
    Q_EMIT folderShown();
}

Status CardWindow::opneMappe(const QString &filnamn, const TMeetInfo &meet) {
    Folder mappe;
    const Status status = Opne_mappe(mappe, filnamn);
    if (status.ok())
        visMappe({mappe, filnamn, QFileInfo(filnamn).completeBaseName(), meet});
    return status;
}

void CardWindow::settWeb(const WebSite &site) {
    *web_ = site;
}

void CardWindow::publishAfterSaves(EventPublishing *publishing, const QString &pageSuffix,
                                   int round) {
    // Each show names the page from the caption plus pageSuffix, takes the event from the folder
    // header, and sends the page to the stadium network.
    connect(this, &CardWindow::folderShown, publishing, [this, publishing, pageSuffix] {
        publishing->settSide(web(), windowTitle() + pageSuffix, mappe().header.oevelse);
        publishing->tilStadionnett(filnamn());
    });
    connect(this, &CardWindow::saved, publishing, [this, publishing, round](int savedRound) {
        // Saves of other rounds are ignored; with the default round 0, only saves emitted as 0
        // publish.
        if (savedRound != round)
            return;
        publishing->etterLagring();
        publishing->tilStadionnett(filnamn());
    });
}

void CardWindow::keysBackAfterMenus(QMenuBar *bar) {
    for (QAction *item : bar->actions())
        if (QMenu *menu = item->menu())
            connect(menu, &QMenu::aboutToHide, this, [this, bar] {
                // After the menu is gone: a chosen item's dialog keeps its focus.
                QTimer::singleShot(0, this, [this, bar] {
                    // If a widget other than the menu bar holds focus, such as a dialog's field,
                    // it is left alone.
                    if (!bar->hasFocus() && QApplication::focusWidget())
                        return;
                    // The key target is used only when it exists and is visible; otherwise the
                    // window itself takes focus.
                    if (QWidget *target = keyTarget(); target && target->isVisible())
                        target->setFocus(Qt::OtherFocusReason);
                    else
                        setFocus(Qt::OtherFocusReason);
                });
            });
}

bool CardWindow::mayClose(const Status &lastSave, UserDialogs &dialogs) {
    // A good save closes without asking; otherwise the user's answer to confirmNo decides.
    return lastSave.ok() ||
           dialogs.confirmNo(QStringLiteral(
               "Resultata på arket er ikkje lagra på disken. Vil du lukke vindauget likevel? "
               "Då går det som ikkje er lagra, tapt.\n\nVel «Nei» for å halde vindauget ope; "
               "resultata blir lagra ved neste lagring som går gjennom."));
}
