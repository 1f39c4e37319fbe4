/*
 * Builds the two publishing pages of the running window, one for the heats and one for the final,
 * and puts their shared status label at the bottom of the window. The window's publiser signal
 * picks a page by round, saves of each round trigger that round's page, and closing the window
 * waits for both. A page's content is built from a snapshot of the engine's table and a stopped
 * clock, taken when publishing starts.
 */
#include "ui/common/named.h"
#include "ui/running/running_publishing.h"

#include "events/running/running_settings.h"
#include "net/running_pages.h"
#include "net/web_publishing.h"
#include "store/stopped_clock.h"
#include "ui/card_windows/event_publishing.h"
#include "ui/running/running_window.h"

#include <QAction>
#include <QLabel>
#include <QLayout>

RunningPublishing::RunningPublishing(TForm_StartkortMappe_Lop *vindauge, UserDialogs &dialogs,
                                     const Clock &klokke)
    : QObject(vindauge), vindauge_(vindauge), StatusBar_Publisering(plain(new QLabel(vindauge))),
      forsok_(lagSide(false, StatusBar_Publisering, dialogs, klokke)),
      finale_(lagSide(true, StatusBar_Publisering, dialogs, klokke)) {
    vindauge->layout()->addWidget(StatusBar_Publisering);
    // Round 1 goes to the heats page; any other value goes to the final page.
    connect(vindauge, &TForm_StartkortMappe_Lop::publiser, this,
            [this](int runde) { (runde == 1 ? forsok_ : finale_)->Publiser1Click(); });
    vindauge->publishAfterSaves(forsok_, {}, 1);
    vindauge->publishAfterSaves(finale_, QStringLiteral("-Finale"), 2);
    connect(vindauge, &QDialog::finished, this, [this] {
        forsok_->ventVedLukking();
        finale_->ventVedLukking();
    });
}

// A page of the window: its "Publiser" is the window's button, and it is always published
// after its round is registered.
EventPublishing *RunningPublishing::lagSide(bool finale, QLabel *statusLine, UserDialogs &dialogs,
                                            const Clock &klokke) {
    auto *etterRegistrering = new QAction(this);
    etterRegistrering->setCheckable(true);
    etterRegistrering->setChecked(true);
    // The first action is the page's publish action; the second, checked from the start, turns on
    // publishing after each registration.
    return new EventPublishing(
        new QAction(this), etterRegistrering, statusLine, dialogs, klokke, [this, finale, &klokke] {
            const Folder mappe = vindauge_->mappe();
            const WebSite &site = (finale ? finale_ : forsok_)->site();
            const EventPage side{vindauge_->windowTitle(), mappe.header.oevelse,
                                 mappe.header.oevelseinfo, site.meet.folderListHeader(site.day),
                                 false};
            const bool direkteFinale = vindauge_->motor().oppsett().Heatoppsett == DirekteFinale;
            // The table and the current time are captured into the returned function, so the page
            // text reflects the moment publishing began rather than edits made while it is built.
            return [finale, side, lop = vindauge_->motor().tabell(), direkteFinale,
                    klokke = StoppedClock(klokke.now())]() -> QStringList {
                return finale ? runningFinalPage(side, lop, klokke)
                              : runningHeatsPage(side, lop, direkteFinale, klokke);
            };
        });
}
