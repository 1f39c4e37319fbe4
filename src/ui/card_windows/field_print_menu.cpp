/*
 * Builds the print items of the field-event windows and turns each choice into a print preview.
 * Each item asks the window for a fresh Feltutskrift through kjelde_ when it is chosen, so the
 * table, header and caption are taken as they stand at that moment. That snapshot is made into a
 * start-card, start-list or result-list document and previewed with a PDF name next to the folder
 * file. The vertical window gets real menu items inserted into its "Fil" menu. The horizontal
 * window gets one callback through settUtskrift that names the item it wants.
 */
#include "ui/card_windows/field_print_menu.h"

#include "reports/field_prints.h"
#include "reports/meet_facts.h"
#include "reports/print/field_print_documents.h"
#include "reports/print/result_list_document.h"
#include "store/clock.h"
#include "store/meet_info.h"
#include "store/meet_tree.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/card_windows/vertical/vertical_window.h"
#include "ui/prints/print_preview.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// The meet information of the meet a folder file belongs to: in the folder's
// directory for a one-day meet, one level up for a day folder.
TMeetInfo stemneAvMappefil(const QString &filnamn, const Clock &klokke) {
    // For a day folder in meet/day1, meet/day1 holds no meet info, so the search moves to meet. It
    // goes up only one level.
    QDir dir = QFileInfo(filnamn).absoluteDir();
    if (!QFileInfo::exists(meetInfoPath(dir.path())))
        dir.cdUp();
    return readMeetInfo(meetInfoPath(dir.path()), QString(), klokke).value;
}

Feltutskrift vertikalKjelde(const TForm_StartkortMappe_Vertikale_hopp &v) {
    Feltutskrift f;
    f.tabell = v.motor().tabell();
    f.header = v.mappe().header;
    f.mappenamn = v.windowTitle();
    f.filnamn = v.filnamn();
    // A check box that is not found counts as unticked.
    const auto kryssa = [&](const char *namn) {
        const QCheckBox *b = v.findChild<QCheckBox *>(QString::fromLatin1(namn));
        return b && b->isChecked();
    };
    // The boxes are tried in order: height, then pole vault, then height without run-up as the
    // fallback.
    f.kryss = vertikaleKryss(kryssa("ovelse_hoyde")  ? VertikalOvelse::Hoyde
                             : kryssa("ovelse_stav") ? VertikalOvelse::Stav
                                                     : VertikalOvelse::HoydeUtenTillop);
    return f;
}

Feltutskrift horisontalKjelde(const TForm_StartkortMappe_hopp_og_kast &h, bool nySesong) {
    Feltutskrift f;
    f.vertikal = false;
    f.tabell = h.motor().tabell();
    f.header = h.mappe().header;
    f.mappenamn = h.windowTitle();
    f.filnamn = h.filnamn();
    // The horizontal crosses depend only on the event named in the header; there are no check
    // boxes for them.
    f.kryss = horisontaleKryss(f.header.oevelse);
    f.nySesong = nySesong;
    return f;
}

} // namespace

// The object is parented to the window, so the instances made with new in the static helpers are
// deleted along with the window.
TFeltutskrifter::TFeltutskrifter(QWidget *vindauge, UserDialogs &dialogs, const Clock &klokke,
                                 Kjelde kjelde)
    : QObject(vindauge), vindauge_(vindauge), dialogs_(dialogs), klokke_(klokke),
      kjelde_(std::move(kjelde)) {}

void TFeltutskrifter::leggInn(const QString &filmeny) {
    QMenu *fil = vindauge_->findChild<QMenu *>(filmeny);
    if (!fil)
        return;
    QMenu *skrivUt = new QMenu(QStringLiteral("Skriv ut"), fil);
    skrivUt->setObjectName(QStringLiteral("Skrivut1"));
    // The menu goes in as the second entry of "Fil". When "Fil" has fewer than two actions,
    // value(1) gives null and the menu is appended instead.
    fil->insertMenu(fil->actions().value(1), skrivUt);
    // The source is asked once here, only to pick the texts and object names for the window's
    // kind.
    const bool vertikal = kjelde_().vertikal;
    // The document method is captured as a member pointer and called on every trigger, so each
    // preview is built from the table at click time.
    const auto handling = [&](const QString &tekst, const char *namn, auto dokument) {
        QAction *a = skrivUt->addAction(tekst);
        a->setObjectName(QString::fromLatin1(namn));
        connect(a, &QAction::triggered, this,
                [this, dokument, tekst] { forhandsvis((this->*dokument)(), tekst); });
    };
    handling(QStringLiteral("Startkort..."), "SkrivutStartkort", &TFeltutskrifter::startkort);
    handling(vertikal ? QStringLiteral("Startmappe...") : QStringLiteral("Startmappe ..."),
             vertikal ? "Startlister1" : "Startliste1", &TFeltutskrifter::startliste);
    handling(QStringLiteral("Resultatliste ..."), vertikal ? "resultatliste1" : "Resultatliste1",
             &TFeltutskrifter::resultatliste);
}

void TFeltutskrifter::leggInnVertikal(QWidget *vindauge, UserDialogs &dialogs,
                                      const Clock &klokke) {
    // The cast assumes the caller passes the vertical-jump window.
    auto *v = static_cast<TForm_StartkortMappe_Vertikale_hopp *>(vindauge);
    auto *utskrifter =
        new TFeltutskrifter(vindauge, dialogs, klokke, [v] { return vertikalKjelde(*v); });
    utskrifter->leggInn(QStringLiteral("Fil1"));
}

void TFeltutskrifter::koplaHorisontal(TForm_StartkortMappe_hopp_og_kast *vindauge,
                                      UserDialogs &dialogs, const Clock &klokke,
                                      std::function<bool()> nySesong) {
    // nySesong is called on each print, so the tick that counts is the one at print time.
    auto *u = new TFeltutskrifter(vindauge, dialogs, klokke, [vindauge, nySesong] {
        return horisontalKjelde(*vindauge, nySesong());
    });
    using Kva = TForm_StartkortMappe_hopp_og_kast::Utskrift;
    // The horizontal window keeps its own "Skriv ut" items; it calls back with the kind of print
    // chosen.
    vindauge->settUtskrift([u](Kva kva) {
        switch (kva) {
        case Kva::Startkort:
            u->forhandsvis(u->startkort(), QStringLiteral("Startkort"));
            break;
        case Kva::Startmappe:
            u->forhandsvis(u->startliste(), QStringLiteral("Startmappe"));
            break;
        case Kva::Resultatliste:
            u->forhandsvis(u->resultatliste(), QStringLiteral("Resultatliste"));
            break;
        }
    });
}

Utskrift::Document TFeltutskrifter::startkort() const {
    const Feltutskrift f = kjelde_();
    return f.vertikal ? Utskrift::vertikaleStartkort(vertikaleKort(f.tabell, Kortliste::Startkort),
                                                     f.kryss)
                      : Utskrift::horisontaleStartkort(
                            horisontaleKort(f.tabell, Kortliste::Startkort), f.kryss);
}

Utskrift::Document TFeltutskrifter::startliste() const {
    const Feltutskrift f = kjelde_();
    return f.vertikal ? Utskrift::vertikalStartliste(vertikaleKort(f.tabell, Kortliste::Startliste),
                                                     f.mappenamn)
                      : Utskrift::horisontalStartliste(
                            horisontaleKort(f.tabell, Kortliste::Startliste), f.mappenamn);
}

Utskrift::Document TFeltutskrifter::resultatliste() const {
    const Feltutskrift f = kjelde_();
    // The title takes the meet name and place from the meet info and today's date from the clock.
    const TMeetInfo stemne = stemneAvMappefil(f.filnamn, klokke_);
    const Utskrift::Tittel tittel{stemne.meetName, QStringLiteral("Resultatliste"), stemne.place,
                                  meetDateText(klokke_.now().date())};
    const QList<TResultatlinje> linjer =
        f.vertikal
            ? vertikalResultatliste(f.tabell, f.header.oevelse, f.header.oevelseinfo, klokke_)
            : horisontalResultatliste(f.tabell, f.header.oevelse, f.nySesong, klokke_);
    return Utskrift::resultatlisteDokument(linjer, tittel);
}

void TFeltutskrifter::forhandsvis(const Utskrift::Document &d, const QString &namn) {
    const Feltutskrift f = kjelde_();
    // With caption "Lengde J15" and name "Resultatliste ...", removing the dots and trimming gives
    // "Lengde J15 Resultatliste.pdf" in the folder file's directory.
    const QString pdf = QFileInfo(f.filnamn).absoluteDir().filePath(
        f.mappenamn + u' ' + QString(namn).remove(u'.').trimmed() + QStringLiteral(".pdf"));
    visForhandsvisning(vindauge_, d, dialogs_, pdf);
}
