/*
 * Connects the main window's three meet-wide print buttons to handlers that read the chosen meet's
 * folder files and pass the resulting tables to windows made once, in the constructor. Each
 * handler returns at once when no meet is chosen. The start list and the participant list first
 * reread the meet information through stemneinfo. Their titles therefore follow the file as it
 * stands when the button is pressed, and the state's copy is used only when the file cannot be
 * read.
 */
#include "ui/prints/meet_prints.h"

#include "admin/main_state.h"
#include "net/web_publishing.h"
#include "reports/meet_report.h"
#include "reports/printed_lists.h"
#include "reports/result_grid.h"
#include "store/meet_tree.h"
#include "ui/prints/lag_raport_window.h"
#include "ui/prints/list_print_windows.h"

#include <QDir>
#include <QPushButton>

// The three windows have the main window as their parent, as does this object, so Qt deletes them
// with it.
TMeetPrints::TMeetPrints(QWidget *mainWindow, const MainState &state, UserDialogs &dialogs,
                         const Clock &clock, std::function<WebSite()> nettstad)
    : QObject(mainWindow), state_(state), dialogs_(dialogs), clock_(clock),
      nettstad_(std::move(nettstad)),
      Form_LagRaport(new TForm_LagRaport(dialogs, clock, mainWindow)),
      Form_Skriv_ut_startliste(new TForm_Skriv_ut_startliste(dialogs, mainWindow)),
      Form_Skriv_ut_deltakerliste(new TForm_Skriv_ut_deltakerliste(dialogs, mainWindow)) {}

void TMeetPrints::kople(QPushButton *resultatliste, QPushButton *startliste,
                        QPushButton *deltakarliste) {
    connect(resultatliste, &QPushButton::clicked, this,
            &TMeetPrints::Button_Lag_stemnerapportClick);
    connect(startliste, &QPushButton::clicked, this, &TMeetPrints::Button_Skriv_ut_startlisteClick);
    connect(deltakarliste, &QPushButton::clicked, this,
            &TMeetPrints::Button_Skriv_ut_deltakerlisteClick);
}

TMeetInfo TMeetPrints::stemneinfo() const {
    const Result<TMeetInfo> info =
        readMeetInfo(meetInfoPath(state_.meetFolder()), state_.installation.KlubbNamn, clock_);
    // When the file cannot be read, the copy held in the main state is used instead, so the print
    // still opens with the last known facts.
    return info.ok() ? info.value : state_.meetInfo;
}

void TMeetPrints::Button_Lag_stemnerapportClick() {
    if (state_.meet.isEmpty())
        return;
    // The publishing target is asked for on every click, so the report gets the web site of the
    // meet and day chosen now.
    Form_LagRaport->settWeb(nettstad_(), state_.newSeason);
    Form_LagRaport->visStemne(state_.meetFolder(), state_.day, state_.Resultatliste);
}

void TMeetPrints::Button_Skriv_ut_startlisteClick() {
    if (state_.meet.isEmpty())
        return;
    const TMeetInfo info = stemneinfo();
    const TStemnefakta fakta = stemnefaktaForDag(info, state_.day);
    // The day is in the name, so that the lists of two days do not take each other's place.
    const QString dag = state_.day.isEmpty() ? QString() : u' ' + state_.day;
    // For example, with meet name "Vår" and day "2" the suggestion is "Vår startliste 2.pdf" in
    // the result folder; with no day chosen it is "Vår startliste.pdf".
    Form_Skriv_ut_startliste->vis(
        listetabell(rapportMappefiler(state_.meetFolder(), info, state_.day)), fakta,
        QDir(state_.Resultatliste)
            .filePath(fakta.StemneNamn + QStringLiteral(" startliste") + dag +
                      QStringLiteral(".pdf")));
}

void TMeetPrints::Button_Skriv_ut_deltakerlisteClick() {
    if (state_.meet.isEmpty())
        return;
    const TMeetInfo info = stemneinfo();
    // Unlike the start list, this reads the files of every folder in the meet, not only the chosen
    // day's, and sorts them before they are shown.
    Table liste = listetabell(allFolderFilePaths(state_.meetFolder(), info));
    sorterDeltakarliste(liste);
    Form_Skriv_ut_deltakerliste->vis(liste, stemnefakta(info), deltakardato(info),
                                     state_.Resultatliste);
}
