#include "ui/card_windows/card_sheet_widget.h"

#include "events/card/card_hit.h"
#include "events/card/card_sheet_painter.h"
#include "events/card/card_texts.h"
#include "store/attempt_groups.h"
#include "store/folder_grid.h"

#include "ui/common/elided_label.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

const QColor Bakgrunn(212, 208, 200);

QRect rektangel(const TFelt &f) {
    return {f.left, f.top, f.width + 1, f.hight + 1};
}

// A line of text below the cards.
template <class L> L *linje(L *label, const char *namn) {
    label->setObjectName(QString::fromLatin1(namn));
    label->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    label->setFont(font);
    label->setFixedHeight(18);
    return label;
}

// A name line ends with "…" where a long name would run into the tabs.
ElidedLabel *namnelinje(QWidget *parent, const char *namn) {
    return linje(new ElidedLabel(Qt::ElideRight, parent), namn);
}

// The cells of a row other than the attempt series and the result: a change
// in one of them redraws the page.
bool fasteTekstarLike(const Table &a, const Table &b, int rad) {
    for (int c = 0; c < FieldColumn::Count; ++c)
        if (c != FieldColumn::Lister && c != FieldColumn::Resultat &&
            a.cell(rad, c) != b.cell(rad, c))
            return false;
    return true;
}

} // namespace

CardSheetWidget::CardSheetWidget(CardVariant variant, QWidget *parent)
    : QWidget(parent), variant_(variant), status_(linje(new QLabel(this), "Label_startkort")),
      jumperLine_(namnelinje(this, "Label_hoppar")),
      readyLine_(namnelinje(this, "Label_gjer_seg_klar")) {
    setObjectName(QStringLiteral("Startkortark"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(400, 200);
    jumperLine_->setVisible(isVertical());
    readyLine_->setVisible(isVertical());
}

void CardSheetWidget::layOut() {
    sheet_ = SettStartKort(variant_, width(), height(),
                           variant_ == CardVariant::SimpleRunning ? status_->height()
                                                                  : jumperLine_->height());
}

int CardSheetWidget::statusLineTop() const {
    return height() - status_->height() - 2;
}

// The name lines and the status line share the bottom line of the sheet; the
// status line stands 90 pixels from the right edge, further left only when
// its text needs more room ("100 - 107 av 120").
void CardSheetWidget::placeLines() {
    const int topp = statusLineTop();
    const int brei = qMax(88, status_->fontMetrics().horizontalAdvance(status_->text()) + 2);
    status_->setGeometry(qMin(width() - 90, width() - brei - 2), topp, brei, status_->height());
    // The name lines end before the tabs: the jumper's line takes at most half.
    const int ende = tabsLeft() - 10;
    const bool toLinjer = !readyLine_->fullText().isEmpty();
    const int hopparBrei =
        qMax(0, qMin(jumperLine_->fullWidth(), toLinjer ? (ende - 10) / 2 - 50 : ende - 10));
    jumperLine_->setGeometry(10, topp, hopparBrei, jumperLine_->height());
    const int x = jumperLine_->fullText().isEmpty() ? 10 : jumperLine_->geometry().right() + 100;
    readyLine_->setGeometry(x, topp, qMax(0, qMin(readyLine_->fullWidth(), ende - x)),
                            readyLine_->height());
}

namespace {
QFont fanefont();
} // namespace

// The left edge of the tabs, drawn right to left from 20 pixels left of the status line.
int CardSheetWidget::tabsLeft() const {
    int venstre = status_->x() - 20;
    const QFontMetrics fm(fanefont());
    for (const TAktivStartMappe &fane : tabs_ ? *tabs_ : AktiveStartMapper{})
        if (!fane.ledig())
            venstre -= fm.horizontalAdvance(fane.namn) + 10 + 5;
    return venstre;
}

void CardSheetWidget::setNameLines(const QString &hoppar, const QString &gjerKlar) {
    jumperLine_->setFullText(hoppar);
    readyLine_->setFullText(gjerKlar);
    placeLines();
}

void CardSheetWidget::scrollByCard(bool ned, int antal) {
    SheetView view = view_;
    view.page = ned ? wheelDown(view.page, antal) : wheelUp(view.page, sheet_.StartkortPerSide);
    showView(view);
}

void CardSheetWidget::showView(const SheetView &view, bool heilt) {
    const SheetView gammal = view_;
    view_ = view;
    const int antal = view.tabell.rowCount() - 1;
    status_->setText(variant_ == CardVariant::SimpleRunning
                         ? pageLabelText(view.page, antal, sheet_.StartkortPerSide)
                         : statusText(view.page, antal));
    placeLines();
    // A new size means a new layout: the whole page again.
    bool side = !hasView_ || heilt || pageWaiting_ ||
                image_.size() != size() * devicePixelRatio() || !(gammal.page == view.page) ||
                gammal.Kortfarge != view.Kortfarge || gammal.vind != view.vind ||
                gammal.tabell.rowCount() != view.tabell.rowCount();
    for (int r = view.page.StartKortFra; !side && r <= view.page.StartKortTil; ++r)
        side = !fasteTekstarLike(gammal.tabell, view.tabell, r);
    hasView_ = true;
    if (side) {
        // Drawn on the event loop: the next key is read before the page is.
        pageWaiting_ = true;
        placeTabs();
        lastDrawn_ = QRegion(rect());
        update();
        return;
    }
    lastDrawn_ = drawChanges(gammal);
    if (!lastDrawn_.isEmpty())
        update(lastDrawn_);
}

void CardSheetWidget::drawPending() {
    if (pageWaiting_)
        drawWhole();
}

int CardSheetWidget::wholePageDrawings() {
    drawPending();
    return wholePageDrawings_;
}

const QImage &CardSheetWidget::image() {
    drawPending();
    return image_;
}

CardSheetLook CardSheetWidget::look() const {
    return {view_.Kortfarge, Bakgrunn, event_, eventText_, view_.vind};
}

// The image holds the sheet in device pixels, so it is sharp at any pixel ratio.
void CardSheetWidget::drawWhole() {
    pageWaiting_ = false;
    ++wholePageDrawings_;
    layOut();
    const qreal dpr = devicePixelRatio();
    if (image_.size() != size() * dpr) {
        image_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(dpr);
    }
    QPainter p(&image_);
    p.fillRect(rect(), Bakgrunn);
    {
        CardSheetPainter kort(p, sheet_, view_.tabell, view_.page, look());
        kort.Fyll_Startkort_i_mappe(isVertical() ? QRect(0, 0, width(), statusLineTop() - 5)
                                                 : rect());
        if (view_.rad > 0)
            kort.drawCursor(view_.rad, view_.omgang, view_.forsok);
    }
    placeTabs();
    drawTabs(p);
}

// Draws the cells of the shown cards that differ between the two views, then
// moves the cursor box.
QRegion CardSheetWidget::drawChanges(const SheetView &gammal) {
    QPainter p(&image_);
    CardSheetPainter kort(p, sheet_, view_.tabell, view_.page, look());
    QRegion endra;
    for (int rad = view_.page.StartKortFra; rad <= view_.page.StartKortTil; ++rad) {
        const int k = view_.page.cardOf(rad);
        if (!sheet_.onPage(k))
            continue;
        endra += isVertical() ? drawHeightChanges(kort, gammal, rad)
                              : drawAttemptChanges(kort, gammal, rad);
        if (gammal.tabell.cell(rad, FieldColumn::Resultat) !=
            view_.tabell.cell(rad, FieldColumn::Resultat)) {
            kort.drawResult(rad, view_.Kortfarge);
            endra += rektangel(sheet_.onCard(k, sheet_.Startkort.Resultat));
        }
    }
    // A cell written under the cursor box hides it: the box is drawn again.
    return endra + moveCursor(kort, gammal, !endra.isEmpty());
}

// Vertical cards: the height fields and attempt boxes of a row.
QRegion CardSheetWidget::drawHeightChanges(CardSheetPainter &kort, const SheetView &gammal,
                                           int rad) {
    const int k = view_.page.cardOf(rad);
    const QColor farge = view_.Kortfarge;
    const QList<AttemptGroup> fra = attemptGroups(gammal.tabell.cell(rad, FieldColumn::Lister));
    const QList<AttemptGroup> til = attemptGroups(view_.tabell.cell(rad, FieldColumn::Lister));
    QRegion endra;
    for (int j = 0; j < sheet_.Startkort.FListe.AntalFelt; ++j) {
        const AttemptGroup a = fra.value(j), b = til.value(j);
        if (a.before != b.before) {
            if (b.before.isEmpty())
                kort.blankHeight(k, j, farge);
            else
                kort.writeHeight(k, j, b.before);
            endra += rektangel(heightField(sheet_, k, j));
        }
        for (int i = 0; i < 3; ++i)
            if (a.inside.mid(i, 1) != b.inside.mid(i, 1)) {
                kort.writeMark(b.inside.mid(i, 1), k, farge, i, j + 1);
                endra += rektangel(attemptBox(sheet_, k, j, i));
            }
    }
    return endra;
}

// Horizontal cards: the six attempts of a row, mark and wind.
QRegion CardSheetWidget::drawAttemptChanges(CardSheetPainter &kort, const SheetView &gammal,
                                            int rad) {
    const int k = view_.page.cardOf(rad);
    const QList<AttemptGroup> fra = sixAttempts(gammal.tabell.cell(rad, FieldColumn::Lister));
    const QList<AttemptGroup> til = sixAttempts(view_.tabell.cell(rad, FieldColumn::Lister));
    QRegion endra;
    for (int i = 0; i < 6; ++i) {
        if (fra[i].before == til[i].before && fra[i].inside == til[i].inside)
            continue;
        kort.drawAttempt(k, i);
        endra += rektangel(resultBox(sheet_, k, i, view_.vind));
        if (view_.vind)
            endra += rektangel(windBox(sheet_, k, i));
    }
    return endra;
}

QRegion CardSheetWidget::moveCursor(CardSheetPainter &kort, const SheetView &gammal,
                                    bool teiknPaaNytt) {
    QRegion endra;
    const bool flytta =
        gammal.rad != view_.rad || gammal.omgang != view_.omgang || gammal.forsok != view_.forsok;
    if (!flytta && !teiknPaaNytt)
        return endra;
    const auto boks = [&](const SheetView &v) {
        const int k = view_.page.cardOf(v.rad);
        return sheet_.onPage(k) ? rektangel(cursorBox(sheet_, k, v.omgang, v.forsok)) : QRect();
    };
    if (gammal.rad > 0) {
        kort.eraseCursor(gammal.rad, gammal.omgang, gammal.forsok);
        endra += boks(gammal);
    }
    if (view_.rad > 0) {
        kort.drawCursor(view_.rad, view_.omgang, view_.forsok);
        endra += boks(view_);
    }
    return endra;
}

namespace {

QFont fanefont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

} // namespace

// Tabs of the open folders, right to left from 20 pixels left of the status
// line. Their places are kept at once, so a click finds them before the page
// is drawn.
void CardSheetWidget::placeTabs() {
    if (!tabs_)
        return;
    const QFontMetrics metrikk(fanefont());
    int hogre = status_->x() - 20;
    const int topp = statusLineTop();
    for (TAktivStartMappe &fane : *tabs_) {
        if (fane.ledig())
            continue;
        fane.x1 = hogre - metrikk.horizontalAdvance(fane.namn) - 10;
        fane.x2 = hogre;
        fane.y1 = topp;
        fane.y2 = topp + 20;
        hogre = fane.x1 - 5;
    }
}

// White for the folder shown, light grey for the others, the shown one open
// at the top.
void CardSheetWidget::drawTabs(QPainter &p) {
    if (!tabs_)
        return;
    p.setFont(fanefont());
    p.setPen(Qt::black);
    for (const TAktivStartMappe &fane : *tabs_) {
        if (fane.ledig())
            continue;
        const QRect rom(fane.x1, fane.y1, fane.x2 - fane.x1, 20);
        p.fillRect(rom, fane.aktiv ? Qt::white : QColor(240, 240, 240));
        p.drawLine(fane.x1, fane.y1, fane.x1, fane.y2);
        p.drawLine(fane.x1, fane.y2, fane.x2, fane.y2);
        p.drawLine(fane.x2, fane.y2, fane.x2, fane.y1);
        if (!fane.aktiv)
            p.drawLine(fane.x1, fane.y1, fane.x2, fane.y1);
        p.drawText(rom, Qt::AlignCenter, fane.namn);
    }
}

void CardSheetWidget::paintEvent(QPaintEvent *event) {
    drawPending();
    QPainter p(this);
    if (image_.isNull()) {
        p.fillRect(rect(), Bakgrunn);
        return;
    }
    const qreal dpr = image_.devicePixelRatio();
    for (const QRect &r : event->region())
        p.drawImage(QRectF(r), image_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void CardSheetWidget::resizeEvent(QResizeEvent *) {
    placeLines();
    layOut();
    Q_EMIT resized();
}

void CardSheetWidget::mousePressEvent(QMouseEvent *event) {
    Q_EMIT mousePressed(event->position().toPoint(), event->button());
}

void CardSheetWidget::wheelEvent(QWheelEvent *event) {
    const int steg = event->angleDelta().y();
    if (steg != 0)
        Q_EMIT wheelTurned(steg < 0);
}

std::optional<QPoint> CardSheetWidget::fieldCentreOnCard(int rad, const TFelt &felt) const {
    const int k = view_.page.cardOf(rad);
    if (rad < 1 || !sheet_.onPage(k))
        return std::nullopt;
    const TFelt paaKort = sheet_.onCard(k, felt);
    return QPoint(paaKort.left + paaKort.width / 2, paaKort.top + paaKort.hight / 2);
}

CardSheetWidget::CardHit CardSheetWidget::cardAt(int y) const {
    const int k = ::cardAt(sheet_, y);
    const int rad = k > 0 ? view_.page.rowOf(k) : 0;
    if (rad < 1 || rad > view_.page.StartKortTil)
        return {k, 0};
    return {k, rad};
}
