// The six prints of the heat organiser, each opened in the print preview.
#include "reports/print/running_print_painter.h"
#include "reports/running_print_lists.h"
#include "store/clock.h"
#include "ui/prints/print_preview.h"
#include "ui/running/running_window.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// Connects a button's clicked signal to a member slot that takes no arguments; Qt lets the slot
// ignore the checked flag that clicked carries.
void kopla(QPushButton *knapp, TForm_StartkortMappe_Lop *w,
           void (TForm_StartkortMappe_Lop::*handling)()) {
    QObject::connect(knapp, &QPushButton::clicked, w, handling);
}

} // namespace

// Each of the six print buttons gets its own handler, and each handler ends by calling forhandsvis
// with the document it builds.
void TForm_StartkortMappe_Lop::koplaUtskrifter() {
    kopla(Button_Skriv_ut_avkryssningsliste, this,
          &TForm_StartkortMappe_Lop::Button_Skriv_ut_avkryssningslisteClick);
    kopla(Button_Skriv_ut_heatfordeling_runde_1, this,
          &TForm_StartkortMappe_Lop::Button_Skriv_ut_heatfordeling_runde_1Click);
    kopla(Button_Skriv_ut_heatfordeling_runde_2, this,
          &TForm_StartkortMappe_Lop::Button_Skriv_ut_heatfordeling_runde_2Click);
    kopla(Button_Skriv_ut_startkortlister, this,
          &TForm_StartkortMappe_Lop::Button_Skriv_ut_startkortlisterClick);
    kopla(Button_Skriv_ut_forsksheat, this,
          &TForm_StartkortMappe_Lop::Button_Skriv_ut_forsksheatClick);
    kopla(Button_Skriv_ut_finaleheat, this,
          &TForm_StartkortMappe_Lop::Button_Skriv_ut_finaleheatClick);
}

// The preview of a print; its PDF is offered beside the folder file, named
// after the folder and the print.
void TForm_StartkortMappe_Lop::forhandsvis(const Utskrift::Document &d, const QString &namn) {
    // The PDF path uses the directory of the folder file and the name "<window title> -
    // <namn>.pdf". For example, a folder file in directory D, with window title "100m" and namn
    // "Startkort", gives D/100m - Startkort.pdf.
    const QFileInfo fil(filnamn_);
    visForhandsvisning(this, d, dialogs_,
                       fil.absoluteDir().filePath(windowTitle() + QStringLiteral(" - ") + namn +
                                                  QStringLiteral(".pdf")));
}

void TForm_StartkortMappe_Lop::Button_Skriv_ut_avkryssningslisteClick() {
    // The checklist is built from the whole table and the event name only, so it does not depend
    // on the heat layout.
    forhandsvis(AvkryssingDokument(Avkryssingsliste(motor_.tabell(), header_.oevelse)),
                QStringLiteral("Avkryssningsliste"));
}

void TForm_StartkortMappe_Lop::Button_Skriv_ut_heatfordeling_runde_1Click() {
    // The first-round distribution is grouped by the engine's heat list and the lane count, and it
    // carries the window title.
    forhandsvis(HeatlisteDokument(Heatfordeling(motor_.tabell(), motor_.heatliste(),
                                                motor_.oppsett().AntalBanar, windowTitle())),
                QStringLiteral("Heatfordeling"));
}

void TForm_StartkortMappe_Lop::Button_Skriv_ut_heatfordeling_runde_2Click() {
    // The final heat list is built from the table, the lane count, the event and the common-class
    // flag, without the first-round heat list.
    forhandsvis(HeatlisteDokument(Finaleheatliste(motor_.tabell(), motor_.oppsett().AntalBanar,
                                                  header_.oevelse, motor_.Felles_Klasse())),
                QStringLiteral("Finaleheat"));
}

void TForm_StartkortMappe_Lop::Button_Skriv_ut_startkortlisterClick() {
    // The start cards also need the heat set-up from the engine's configuration, in addition to
    // the heats and the lane count.
    forhandsvis(StartkortDokument(Startkortliste(motor_.tabell(), motor_.heatliste(),
                                                 motor_.oppsett().AntalBanar,
                                                 motor_.oppsett().Heatoppsett, header_.oevelse)),
                QStringLiteral("Startkort"));
}

// The results of the first round: the table goes into heat order (kept and saved).
void TForm_StartkortMappe_Lop::Button_Skriv_ut_forsksheatClick() {
    // This order matters. The table is sorted first, then oppdater refreshes the lists, and only
    // then is the print built, because Resultat_forsok reads motor_.tabell() at the moment it is
    // called.
    motor_.Sorter_heatrekkefolge();
    oppdater();
    forhandsvis(ResultatDokument(Resultat_forsok(motor_.tabell(), motor_.oppsett().Heatoppsett,
                                                 header_.oevelse, motor_.Blanda_klasse(),
                                                 motor_.Felles_Klasse(),
                                                 tyrvingpoeng(header_.oevelse, klokke_)),
                                 resultatTittel()),
                QStringLiteral("Resultat forsøk"));
}

// The results of the final: the table goes into final order (kept and saved).
void TForm_StartkortMappe_Lop::Button_Skriv_ut_finaleheatClick() {
    // Sorting comes before building the print, for the same reason as the first round:
    // Resultat_finale reads the table as it stands at the call.
    motor_.Sorter_finalerekkefolge();
    oppdater();
    forhandsvis(
        ResultatDokument(Resultat_finale(motor_.tabell(), header_.oevelse, motor_.Felles_Klasse(),
                                         tyrvingpoeng(header_.oevelse, klokke_)),
                         resultatTittel()),
        QStringLiteral("Resultat finale"));
}

// Both result prints share this title: the meet name, the fixed heading "Resultatliste", the
// place, and today's date from klokke_ written as day.month.four-digit year.
Utskrift::Tittel TForm_StartkortMappe_Lop::resultatTittel() const {
    return {stemne_.meetName, QStringLiteral("Resultatliste"), stemne_.place,
            klokke_.today().toString(QStringLiteral("dd.MM.yyyy"))};
}
