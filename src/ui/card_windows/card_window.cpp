#include "ui/card_windows/card_window.h"

#include "net/web_publishing.h"
#include "store/user_dialogs.h"
#include "ui/card_windows/event_publishing.h"

#include <QAction>
#include <QFileInfo>

CardWindow::CardWindow(QWidget *parent) : QDialog(parent), web_(std::make_unique<WebSite>()) {}

CardWindow::~CardWindow() = default;

void CardWindow::visMappe(const FolderOpening &opening) {
    if (!findChild<QAction *>(QStringLiteral("VisEndringar1")))
        leggTilEndringar(); // the window's own menus are made by now
    filnamn_ = opening.file;
    meet_ = opening.meet;
    setWindowTitle(opening.caption);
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
    connect(this, &CardWindow::folderShown, publishing, [this, publishing, pageSuffix] {
        publishing->settSide(web(), windowTitle() + pageSuffix, mappe().header.oevelse);
        publishing->tilStadionnett(filnamn());
    });
    connect(this, &CardWindow::saved, publishing, [this, publishing, round](int savedRound) {
        if (savedRound != round)
            return;
        publishing->etterLagring();
        publishing->tilStadionnett(filnamn());
    });
}

bool CardWindow::mayClose(const Status &lastSave, UserDialogs &dialogs) {
    return lastSave.ok() ||
           dialogs.confirm(QStringLiteral(
               "Resultata på arket er ikkje lagra på disken. Vil du lukke vindauget likevel? "
               "Då går det som ikkje er lagra, tapt.\n\nVel «Nei» for å halde vindauget ope; "
               "resultata blir lagra ved neste lagring som går gjennom."));
}
