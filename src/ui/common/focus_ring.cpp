#include "ui/common/focus_ring.h"

#include "events/card/card_sheet_painter.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

constexpr int thickness = 3; // pixels, outside the control where there is room

} // namespace

FocusRing::FocusRing(QWidget *window, QList<const QWidget *> showingItThemselves)
    : QWidget(window), window_(window), leftOut_(std::move(showingItThemselves)) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    focusChanges_ = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget *, QWidget *now) { follow(now); });
}

// No focus change of the window's own teardown reaches a ring half taken down.
FocusRing::~FocusRing() {
    disconnect(focusChanges_);
}

// Watches the new focus control and its parents up to the window: a move or a
// resize of any of them (a scrolled page, a field moved to the next card) moves
// the ring.
void FocusRing::follow(QWidget *now) {
    for (const QPointer<QWidget> &w : std::as_const(watched_))
        if (w)
            w->removeEventFilter(this);
    watched_.clear();
    target_ = now && now->window() == window_ && !leftOut_.contains(now) ? now : nullptr;
    for (QWidget *w = target_; w && w != window_; w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_ << w;
    }
    place();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Around the part of the control that is in view, kept inside the window.
void FocusRing::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    QRect shown(target_->mapTo(window_, QPoint()), target_->size());
    for (QWidget *w = target_->parentWidget(); w && w != window_; w = w->parentWidget())
        shown &= QRect(w->mapTo(window_, QPoint()), w->size());
    if (shown.isEmpty()) {
        hide();
        return;
    }
    setGeometry(shown.adjusted(-thickness, -thickness, thickness, thickness) & window_->rect());
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(QPen(focusColour(), thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const int half = thickness / 2;
    p.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
}
