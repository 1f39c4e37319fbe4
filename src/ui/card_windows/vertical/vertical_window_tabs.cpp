// The tabs of the open folders and one class into its own folder.
#include "events/vertical/class_split.h"
#include "ui/card_windows/vertical/vertical_window.h"

bool TForm_StartkortMappe_Vertikale_hopp::faneKlikk(QPoint punkt) {
    for (int nr = 0; nr < int(faner_.size()); ++nr) {
        const TAktivStartMappe &f = faner_[nr];
        if (!f.ledig() && !f.aktiv && punkt.x() > f.x1 && punkt.x() < f.x2 && punkt.y() > f.y1 &&
            punkt.y() < f.y2) {
            byttFane(nr);
            return true;
        }
    }
    return false;
}

// The folder shown is saved, the tab's folder read and shown in its place.
void TForm_StartkortMappe_Vertikale_hopp::byttFane(int nr) {
    if (!motor_.LagreTilDisk().ok())
        return;
    Folder mappe;
    const Status status = Opne_mappe(mappe, faner_[nr].filnamn);
    if (!status.ok()) {
        dialogs_.error(status.message);
        return;
    }
    aktiverFane(faner_, nr);
    lastInn(mappe, faner_[nr].filnamn, faner_[nr].namn);
    Q_EMIT folderShown();
    bedOmHoyder();
}

// "Legg alle i klasse ... i egen startmappe": the class leaves this folder for
// a new one, which waits in a tab.
void TForm_StartkortMappe_Vertikale_hopp::MyShow(const QString &klasse) {
    Folder mappe = this->mappe();
    const std::optional<EigaMappe> ny =
        Legg_klasse_i_eiga_mappe(mappe, filnamn_, windowTitle(), klasse, faner_, dialogs_);
    if (!ny)
        return;
    nyeMapper_ << ny->namn;
    opne_fleire_mapper_ = true;
    lastInn(mappe, filnamn_, windowTitle());
}
