/*
 * Keeps a hint label about the next step in line with the main window's meet box, day and folder
 * lists, athlete tree and panels. Every change signal, and each show or hide of a panel, goes
 * through seinare, which asks a LaterOnce to run oppdater. oppdater reads MainState and the
 * widgets into a NextStepSituation, lets nextStep turn that into text, and shows the label only
 * when the text is not empty.
 */
#include "ui/main_window/next_step_hint.h"

#include "admin/main_state.h"
#include "admin/next_step.h"

#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QTreeWidget>

TNesteSteg::TNesteSteg(const MainState &state, QComboBox *stemner, QListWidget *dagar,
                       QListWidget *mapper, QTreeWidget *utovarar, QList<QWidget *> panel)
    : state_(state), dagar_(dagar), mapper_(mapper), panel_(std::move(panel)) {
    setObjectName(QStringLiteral("Label_Neste_steg"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // It wraps to the width of the list below it and asks for no room of its own.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFrameShape(QFrame::StyledPanel);
    setMargin(6);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    // It stays hidden until the first oppdater finds a text to show.
    hide();
    // The window changes its lists in steps; the hint is worked out once they are done.
    connect(stemner, &QComboBox::currentIndexChanged, this, &TNesteSteg::seinare);
    for (QListWidget *list : {dagar, mapper}) {
        connect(list, &QListWidget::itemSelectionChanged, this, &TNesteSteg::seinare);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, &TNesteSteg::seinare);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &TNesteSteg::seinare);
        connect(list->model(), &QAbstractItemModel::modelReset, this, &TNesteSteg::seinare);
    }
    connect(utovarar->model(), &QAbstractItemModel::rowsInserted, this, &TNesteSteg::seinare);
    connect(utovarar->model(), &QAbstractItemModel::rowsRemoved, this, &TNesteSteg::seinare);
    connect(utovarar->model(), &QAbstractItemModel::modelReset, this, &TNesteSteg::seinare);
    // Panels send no change signal when they open or close, so their Show and Hide events are
    // watched instead.
    for (QWidget *p : panel_)
        p->installEventFilter(this);
}

void TNesteSteg::seinare() {
    later_->ask();
}

bool TNesteSteg::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        seinare();
    // The event is passed on, not swallowed, so the panel still handles its own Show and Hide.
    return QLabel::eventFilter(watched, event);
}

void TNesteSteg::oppdater() {
    NextStepSituation s;
    s.meetChosen = !state_.meet.isEmpty();
    // isVisibleTo the parent tests the panel's own shown state, not whether the window is on
    // screen; any one open panel sets panelOpen.
    for (QWidget *p : panel_)
        s.panelOpen = s.panelOpen || p->isVisibleTo(p->parentWidget());
    // A day is only to be chosen while the day list is shown and the state holds no day.
    s.dayToChoose = dagar_->isVisibleTo(dagar_->parentWidget()) && state_.day.isEmpty();
    s.folders = mapper_->count();
    s.folderChosen = !state_.Aktiv_Startmappe.isEmpty();
    s.athletes = int(state_.folder.athletes.size());
    const QString tekst = nextStep(s);
    setText(tekst);
    setVisible(!tekst.isEmpty());
}
