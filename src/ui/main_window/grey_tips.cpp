/*
 * Gives the main window's named controls, and the folder menu's items, tool tips that explain why
 * they are grey. The constructor looks each control up by object name, maps it to a HovudVal and
 * watches its events. On an enable change or a tool-tip request, a control's tip is set from
 * kviforGraa with the state and a fresh snapshot of the panels and the folder list. Enabled
 * controls get an empty tip. Menu actions send no events to watch, so all their tips are set when
 * the menu is about to show.
 */
#include "ui/main_window/grey_tips.h"

#include <QAction>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>

namespace {

// Q_ASSERT stops a debug build at once when no child has the given name, so a renamed control is
// noticed.
template <class W> W *named(QObject *in, const char *name) {
    W *found = in->findChild<W *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

} // namespace

TGraaForklaring::TGraaForklaring(QMainWindow *window, const MainState &state)
    : QObject(window), window_(window), state_(state),
      mapper_(named<QListWidget>(window, "ListBox_startmapper")),
      nyttStevne_(named<QWidget>(window, "Panel_Nytt_stemne")),
      nyMappe_(named<QWidget>(window, "Panel_Ny_Startmappe")),
      meny_(named<QMenu>(window, "PopupMenu_Startmapper")) {
    const std::pair<const char *, HovudVal> kontrollar[] = {
        {"Button_Nytt_Stemne", HovudVal::NyttStevne},
        {"ComboBox_Stemner", HovudVal::Stevneliste},
        {"Button_Ny_Startmappe", HovudVal::NyStartmappe},
        {"Button_Vis_startkortmappe", HovudVal::VisStartkortmappe},
        {"Button_Trekk_startrekkefolge", HovudVal::TrekkStartrekkefolge},
        {"Button_Lag_resultatliste", HovudVal::Resultatliste},
        {"Button_Skriv_ut_startliste", HovudVal::Startliste},
        {"Button_Skriv_ut_deltakerliste", HovudVal::Deltakerliste},
        {"Button_Legg_til_utover", HovudVal::LeggTilUtovarar},
        {"ListView_Utover_i_Startmapper", HovudVal::UtovararIMappa},
    };
    for (const auto &[name, val] : kontrollar) {
        QWidget *control = named<QWidget>(window, name);
        kontrollar_.insert(control, val);
        control->installEventFilter(this);
        // Each tip is set once here, so it is right before the control's first enable change or
        // tip request.
        forklar(control);
    }
    const std::pair<const char *, HovudVal> menyval[] = {
        {"Endre_navn_paa_startkortmappe", HovudVal::EndreMappenavn},
        {"Splitte_opp_startkortmappen", HovudVal::SplitteOpp},
        {"Trekk_startrekkefolge", HovudVal::TrekkStartrekkefolge},
    };
    for (const auto &[name, val] : menyval)
        menyval_.insert(named<QAction>(meny_, name), val);
    // QMenu shows no tool tips for its actions unless this is set.
    meny_->setToolTipsVisible(true);
    connect(meny_, &QMenu::aboutToShow, this, &TGraaForklaring::forklarMeny);
}

bool TGraaForklaring::eventFilter(QObject *watched, QEvent *event) {
    // The ToolTip event arrives before the tip is shown, so the text is worked out just in time.
    // The event is then passed on, so Qt still shows the tip.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ToolTip)
        forklar(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

HovudVisning TGraaForklaring::visning() const {
    // Visibility is taken relative to the window, so it holds even while the window is not shown.
    // The folder count and the selected-folder count go along with it.
    return {nyttStevne_->isVisibleTo(window_), nyMappe_->isVisibleTo(window_),
            int(mapper_->count()), int(mapper_->selectedItems().size())};
}

void TGraaForklaring::forklar(QWidget *control) {
    // An empty tip shows nothing, so enabled controls carry no explanation.
    control->setToolTip(control->isEnabled()
                            ? QString()
                            : kviforGraa(kontrollar_.value(control), state_, visning()));
}

void TGraaForklaring::forklarMeny() {
    // Each grey action gets its own fresh snapshot from visning, taken as the menu opens.
    for (auto it = menyval_.cbegin(); it != menyval_.cend(); ++it)
        it.key()->setToolTip(it.key()->isEnabled() ? QString()
                                                   : kviforGraa(it.value(), state_, visning()));
}
