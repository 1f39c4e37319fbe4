/*
 * Shows a word-wrapped note, coloured like a tool tip, in the room of the folder lists, telling
 * the user what to do first. Its text comes from forsteSteg, and the note is hidden whenever that
 * text is empty. Changes to the meet list, the year list, the earlier-year box and the new-meet
 * panel's visibility only ask the LaterOnce to run oppdater. oppdater then reads these controls
 * and the MainState into a ForsteStegSituasjon and asks forsteSteg for the text.
 */
#include "ui/main_window/first_step_hint.h"
#include "ui/common/named.h"

#include "admin/first_step.h"
#include "admin/main_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

TForsteSteg::TForsteSteg(const MainState &state, QComboBox *stemner, QCheckBox *tidlegareAar,
                         QComboBox *aar, QWidget *nyttStevnePanel, QWidget *mapperom)
    : QWidget(mapperom), Label_Forste_steg(plain(new QLabel)), state_(state), stemner_(stemner),
      tidlegareAar_(tidlegareAar), aar_(aar), panel_(nyttStevnePanel) {
    // Placed by pixel like the folder lists; the room gives it its height.
    setGeometry(8, 0, 384, mapperom->height());
    Label_Forste_steg->setObjectName(QStringLiteral("Label_Forste_steg"));
    Label_Forste_steg->setWordWrap(true);
    Label_Forste_steg->setFrameShape(QFrame::StyledPanel);
    Label_Forste_steg->setMargin(8);
    Label_Forste_steg->setAutoFillBackground(true);
    // The tool-tip palette roles give the note the look of a tip. autoFillBackground is needed for
    // that background to be painted at all.
    Label_Forste_steg->setBackgroundRole(QPalette::ToolTipBase);
    Label_Forste_steg->setForegroundRole(QPalette::ToolTipText);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Label_Forste_steg);
    // The stretch keeps the label at the top, only as tall as its text, instead of filling the
    // room.
    v->addStretch(1);
    // The window changes its lists in steps; the hint is worked out once they are done.
    for (QComboBox *list : {stemner_, aar_}) {
        connect(list, &QComboBox::currentIndexChanged, this, &TForsteSteg::seinare);
        // Row changes are watched as well as the current index, because the row count feeds
        // s.stevne and can change while the index stays.
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, &TForsteSteg::seinare);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &TForsteSteg::seinare);
    }
    connect(tidlegareAar_, &QCheckBox::toggled, this, &TForsteSteg::seinare);
    // A widget's showing and hiding send no signal, so the panel's Show and Hide events are
    // watched here.
    panel_->installEventFilter(this);
    seinare(); // once the window has started
}

void TForsteSteg::seinare() {
    later_->ask();
}

bool TForsteSteg::eventFilter(QObject *watched, QEvent *event) {
    if (watched == panel_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        seinare();
    return QWidget::eventFilter(watched, event);
}

void TForsteSteg::oppdater() {
    ForsteStegSituasjon s;
    s.stevneValt = stemner_->currentIndex() >= 0;
    // isVisibleTo(parent) tells whether the panel is set to show within its parent, even while the
    // window itself is not shown yet at start.
    s.nyttStevneOpe = panel_->isVisibleTo(panel_->parentWidget());
    s.tidlegareAar = tidlegareAar_->isChecked();
    s.aarValt = aar_->currentIndex() >= 0;
    s.aar = state_.Year;
    s.stevne = stemner_->count();
    // This is true while the club name still equals the one in a default-made InstallSettings.
    s.klubbErStandard = state_.installation.KlubbNamn == InstallSettings().KlubbNamn;
    const QString tekst = forsteSteg(s);
    Label_Forste_steg->setText(tekst);
    setVisible(!tekst.isEmpty());
}
