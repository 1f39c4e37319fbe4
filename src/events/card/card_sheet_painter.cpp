/*
 * Paints start-card sheets with QPainter from a table, a card layout and a page.
 * Fyll_Startkort_i_mappe walks the page's rows, maps each to its card place and draws it with
 * drawCard. The single-cell methods repaint one attempt, height, result or cursor box after an
 * edit by clearing its interior and writing into it again. Every clipped text goes through write,
 * which clips to the field's interior and shrinks or elides the text to fit.
 */
#include "events/card/card_sheet_painter.h"

#include "events/card/card_texts.h"
#include "events/card/print_font.h"
#include "store/folder_grid.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

QFont cardFont(int points, bool bold) {
    QFont font = printFont();
    // Points become pixels at 96 per 72: 6 points is 8 pixels, 8 is 11, 9 is 12, 10 is 13 and 12
    // is 16.
    font.setPixelSize(qRound(points * 96 / 72.0));
    font.setBold(bold);
    return font;
}

QRect rectOf(const TFelt &f) {
    return {f.left, f.top, f.width, f.hight};
}

// The area inside a field's outline; the outline runs along left, top,
// left + width and top + hight, so neighbouring boxes share their edges.
QRect interior(const TFelt &f) {
    // QRect's right() is left + width - 1, so this interior ends one pixel short of the right and
    // bottom outline.
    return {f.left + 1, f.top + 1, f.width - 1, f.hight - 1};
}

int middle(const TFelt &f) {
    return f.top + f.hight / 2;
}

void drawBox(QPainter &p, const TFelt &field, const QColor &fill) {
    p.fillRect(interior(field), fill);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rectOf(field));
}

struct Text {
    QString text;
    QFont font;
    QColor colour = Qt::black;
};

constexpr int margin = 3; // pixels

// `font`, made smaller as far as needed for `text` to fit `width`, though never below
// a readable size; what then still does not fit is cut short with an ellipsis.
QFont fitted(const QFont &font, const QString &text, int width, QString &shown) {
    constexpr int smallest = 9; // pixels
    QFont f = font;
    const int wide = QFontMetrics(f).horizontalAdvance(text);
    // The size is scaled by the ratio of room to needed width. A 13-pixel text 130 wide in 100
    // pixels becomes 10 pixels; one that would need less than 9 is held at 9 and elided.
    if (wide > width && width > 0)
        f.setPixelSize(std::max(smallest, f.pixelSize() * width / wide));
    shown = QFontMetrics(f).elidedText(text, Qt::ElideRight, width);
    return f;
}

// Writes a text into `box` aligned by `flags`, kept inside `field` with a few pixels
// to spare at its right edge.
void write(QPainter &p, const TFelt &field, const QRect &box, int flags, const Text &t) {
    // An empty text returns before anything is drawn, so the field keeps whatever is under it.
    if (t.text.isEmpty())
        return;
    p.save();
    p.setClipRect(interior(field));
    QString shown;
    // The room stops margin pixels before the interior's right edge even when box reaches past it;
    // a 13-pixel attempt box leaves 8 pixels for its mark.
    const int room = std::min(box.width(), interior(field).right() - box.left()) - margin;
    p.setFont(fitted(t.font, t.text, room, shown));
    p.setPen(t.colour);
    p.drawText(box, flags, shown);
    p.restore();
}

// Centred across the field with its top at y.
void writeCentred(QPainter &p, const TFelt &field, int y, const Text &t) {
    write(p, field, {field.left, y, field.width, field.bottom() - y},
          Qt::AlignHCenter | Qt::AlignTop, t);
}

// 10 pixels from the field's left edge with its top at y.
void writeIndented(QPainter &p, const TFelt &field, int y, const Text &t) {
    write(p, field, {field.left + 10, y, field.width - 10, field.bottom() - y},
          Qt::AlignLeft | Qt::AlignTop, t);
}

// Centred in the box both ways, moved `down` pixels.
void writeInBox(QPainter &p, const TFelt &box, const Text &t, int down = 0) {
    write(p, box, interior(box).translated(0, down), Qt::AlignCenter, t);
}

// Small text with its top-left corner at (x, y), not clipped.
void writeAt(QPainter &p, int x, int y, const Text &t) {
    p.setFont(t.font);
    p.setPen(t.colour);
    // The 200 x 50 rectangle only anchors the top-left corner. Without a clip the label may run
    // outside its field, and its font and pen stay set afterwards.
    p.drawText(QRect(x, y, 200, 50), Qt::AlignLeft | Qt::AlignTop, t.text);
}

} // namespace

QColor inputCardColour() {
    return Qt::white;
}
QColor correctionCardColour() {
    return {240, 240, 240};
}
QColor cursorColour() {
    return {255, 255, 0};
}
QColor focusColour() {
    return {0, 90, 200};
}

CardSheetPainter::CardSheetPainter(QPainter &painter, const CardSheet &sheet, const Table &table,
                                   const CardPage &page, const CardSheetLook &look)
    : p_(painter), sheet_(sheet), table_(table), page_(page), look_(look) {
    // Paired with the restore in the destructor, so the caller's painter state comes back however
    // the drawing methods left it.
    p_.save();
}

CardSheetPainter::~CardSheetPainter() {
    p_.restore();
}

QColor CardSheetPainter::fill() const {
    // Only the vertical card takes its colour from the look; horizontal and simple running cards
    // are always white.
    return vertical() ? look_.Kortfarge : inputCardColour();
}

QString CardSheetPainter::cell(int k, int column) const {
    return table_.cell(page_.rowOf(k), column);
}

QString CardSheetPainter::markAt(int k, int group, int attempt) const {
    const QList<AttemptGroup> groups = attemptGroups(cell(k, FieldColumn::Lister));
    // Groups count from 1 and attempts from 0; a group outside the list gives an empty mark.
    return group >= 1 && group <= groups.size() ? groups[group - 1].inside.mid(attempt, 1)
                                                : QString();
}

void CardSheetPainter::Fyll_Startkort_i_mappe(const QRect &area) {
    p_.fillRect(area, look_.background);
    // Rows are clipped to 1..athletes and card places to StartkortPerSide, so only the places that
    // fit are drawn; page {8,14} of 10 athletes draws cards 1 to 3.
    for (int row = std::max(1, page_.StartKortFra); row <= std::min(page_.StartKortTil, athletes());
         ++row) {
        const int k = page_.cardOf(row);
        if (sheet_.onPage(k))
            drawCard(k);
    }
}

void CardSheetPainter::drawCard(int k) {
    // The order matters: each box fills its interior, so boxes must be drawn before the texts and
    // marks written into them.
    drawOutline(k);
    drawFields(k);
    TeiknForsokslisteIStartkort(k);
    FyllInnIForsoksliste(k);
    drawTexts(k);
}

void CardSheetPainter::drawOutline(int k) {
    const TFelt card = sheet_.card(k);
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    const QColor pen = vertical()                                     ? QColor(0, 0, 255)
                       : sheet_.variant == CardVariant::SimpleRunning ? QColor(128, 128, 128)
                                                                      : QColor(0, 128, 0);
    p_.setPen(QPen(pen, 2));
    p_.setBrush(fill());
    // The 2-pixel pen is inset by one pixel so the outline stays on the card. Blue marks vertical
    // cards, grey simple running cards and green horizontal cards.
    p_.drawRoundedRect(QRectF(card.left + 1, card.top + 1, card.width - 2, card.hight - 2), 5, 5);
    p_.restore();
}

void CardSheetPainter::drawFields(int k) {
    const TStartkort &s = sheet_.Startkort;
    // The pairs refer to the layout's fields, which the loop places on card k; each caption goes
    // in 8-point type at the field's top, 5 pixels in.
    const std::pair<const TFelt &, QString> fields[] = {
        {s.Startnr, QStringLiteral("Startnummer")}, {s.Navn, QStringLiteral("Navn")},
        {s.Klubb, QStringLiteral("Klubb")},         {s.Ovelse, QStringLiteral("Øvelse")},
        {s.Notat, QStringLiteral("Notatfelt")},     {s.Plass, QStringLiteral("Plass")},
        {s.Klasse, QStringLiteral("Klasse")},       {s.Resultat, QStringLiteral("Resultat")}};
    for (const auto &[relative, caption] : fields) {
        const TFelt field = sheet_.onCard(k, relative);
        drawBox(p_, field, fill());
        write(p_, field, rectOf(field).adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
              {caption, cardFont(8, false)});
    }
}

void CardSheetPainter::drawTexts(int k) {
    const TStartkort &s = sheet_.Startkort;
    auto at = [&](const TFelt &f) { return sheet_.onCard(k, f); };
    const QFont normal = cardFont(10, true);
    const QFont large = cardFont(12, true);
    const QFont small = cardFont(8, true);
    const QString result = cell(k, FieldColumn::Resultat);
    const QString klasse = cell(k, FieldColumn::Klasse);
    // Horizontal and simple running cards take the class's event text when eventText is set; the
    // vertical card always shows the folder's event.
    const QString event = !vertical() && look_.eventText ? look_.eventText(klasse) : look_.ovelse;

    const TFelt startnr = at(s.Startnr), navn = at(s.Navn), klubb = at(s.Klubb);
    const TFelt plass = at(s.Plass), klasseFelt = at(s.Klasse), resultat = at(s.Resultat);
    const TFelt ovelse = at(s.Ovelse), notat = at(s.Notat);
    // Texts start a little above the field's middle, below the caption at its top. The place is
    // written in larger type 5 pixels above the middle, and the note in red.
    writeCentred(p_, startnr, middle(startnr) - 3, {cell(k, FieldColumn::Stnr), normal});
    writeIndented(p_, navn, middle(navn) - 3, {cardName(table_, page_.rowOf(k)), normal});
    writeIndented(p_, klubb, middle(klubb) - 3, {cell(k, FieldColumn::Klubb), normal});
    writeCentred(p_, plass, middle(plass) - 5, {cell(k, FieldColumn::Plassering), large});
    writeCentred(p_, klasseFelt, middle(klasseFelt), {klasse, normal});
    writeCentred(p_, resultat, middle(resultat) - 3, {vertical() ? metres(result) : result, large});
    writeIndented(p_, ovelse, middle(ovelse), {event, small});
    writeIndented(p_, notat, middle(notat), {cell(k, FieldColumn::Notering), small, Qt::red});
}

void CardSheetPainter::TeiknForsokslisteIStartkort(int k) {
    if (vertical())
        drawVerticalList(k);
    else
        drawHorizontalList(k);
}

void CardSheetPainter::FyllInnIForsoksliste(int k) {
    if (vertical())
        fillVerticalSeries(k);
    else
        fillHorizontalSeries(k);
}

void CardSheetPainter::drawVerticalList(int k) {
    drawBox(p_, sheet_.onCard(k, sheet_.Startkort.FListe.Ramme), fill());
    // Each height field takes the upper half of its slot and its three attempt boxes the lower
    // half, sharing their edges.
    for (int j = 0; j < sheet_.Startkort.FListe.AntalFelt; ++j) {
        drawBox(p_, heightField(sheet_, k, j), fill());
        for (int i = 0; i < 3; ++i)
            drawBox(p_, attemptBox(sheet_, k, j, i), fill());
    }
}

// Groups past the last height field have no place on the card and are left out.
void CardSheetPainter::fillVerticalSeries(int k) {
    const QList<AttemptGroup> groups = attemptGroups(cell(k, FieldColumn::Lister));
    const int shown = std::min(int(groups.size()), sheet_.Startkort.FListe.AntalFelt);
    for (int j = 0; j < shown; ++j) {
        writeInBox(p_, heightField(sheet_, k, j), {metres(groups[j].before), cardFont(10, false)});
        for (int i = 0; i < std::min(3, int(groups[j].inside.size())); ++i)
            writeInBox(p_, attemptBox(sheet_, k, j, i),
                       {groups[j].inside.mid(i, 1), cardFont(9, false)});
    }
}

void CardSheetPainter::drawHorizontalList(int k) {
    const TFelt list = sheet_.onCard(k, sheet_.Startkort.FListe.Ramme);
    const int pitch = attemptPitch(sheet_);
    const QFont tiny = cardFont(6, false);
    // The simple running card labels its slots as runs; other cards take the word from the
    // folder's event.
    const QString word = sheet_.variant == CardVariant::SimpleRunning ? QStringLiteral(". løp")
                                                                      : attemptWord(look_.ovelse);
    for (int i = 0; i < 6; ++i) {
        drawBox(p_, resultBox(sheet_, k, i, look_.Noterevind), fill());
        if (look_.Noterevind) {
            const TFelt wind = windBox(sheet_, k, i);
            drawBox(p_, wind, fill());
            // The wind caption sits 13 pixels above the wind box, in the list's space over it.
            writeAt(p_, wind.left + 4, wind.top - 13, {QStringLiteral("Vind"), tiny});
        }
        const int x = list.left + i * pitch;
        p_.setPen(QPen(Qt::black, 1));
        // A vertical line at each pitch separates the attempts; each number label starts 4 pixels
        // right of its line and 2 pixels above the list's top.
        p_.drawLine(x, list.top, x, list.bottom());
        writeAt(p_, x + 4, list.top - 2, {QString::number(i + 1) + word, tiny});
    }
}

void CardSheetPainter::fillHorizontalSeries(int k) {
    const QList<AttemptGroup> attempts = sixAttempts(cell(k, FieldColumn::Lister));
    // Indexes 0 to 5 of what sixAttempts returns, so that list must hold at least six groups. Each
    // group's before is the mark and its inside is the wind.
    for (int i = 0; i < 6; ++i)
        writeAttempt(k, i, attempts[i]);
}

void CardSheetPainter::writeAttempt(int k, int i, const AttemptGroup &attempt) {
    writeInBox(p_, resultBox(sheet_, k, i, look_.Noterevind), {attempt.before, cardFont(12, true)},
               2);
    if (look_.Noterevind)
        writeInBox(p_, windBox(sheet_, k, i), {attempt.inside, cardFont(8, true)}, 2);
}

void CardSheetPainter::drawAttempt(int k, int i) {
    if (vertical() || !sheet_.onPage(k) || i < 0 || i > 5)
        return;
    // Only the interiors are cleared, so outlines and the list's dividing lines stay.
    p_.fillRect(interior(resultBox(sheet_, k, i, look_.Noterevind)), fill());
    if (look_.Noterevind)
        p_.fillRect(interior(windBox(sheet_, k, i)), fill());
    writeAttempt(k, i, sixAttempts(cell(k, FieldColumn::Lister))[i]);
}

void CardSheetPainter::fillAttemptBox(int k, int group, int attempt, const QColor &colour) {
    if (sheet_.onPage(k))
        writeMark(markAt(k, group, attempt), k, colour, attempt, group);
}

void CardSheetPainter::writeMark(const QString &mark, int k, const QColor &colour, int attempt,
                                 int group) {
    const TFListe &list = sheet_.Startkort.FListe;
    // Groups beyond the card's height fields have no box and are ignored, as are attempts outside
    // 0 to 2.
    if (!sheet_.onPage(k) || group < 1 || group > list.AntalFelt || attempt < 0 || attempt > 2)
        return;
    const TFelt box = attemptBox(sheet_, k, group - 1, attempt);
    p_.fillRect(interior(box), colour);
    writeInBox(p_, box, {mark, cardFont(9, false)});
}

void CardSheetPainter::writeHeight(int k, int j, const QString &height) {
    if (!sheet_.onPage(k) || j < 0 || j >= sheet_.Startkort.FListe.AntalFelt)
        return;
    const TFelt field = heightField(sheet_, k, j);
    // Cleared first, so a shorter height leaves no parts of a longer one behind.
    p_.fillRect(interior(field), fill());
    writeInBox(p_, field, {metres(height), cardFont(10, false)});
}

void CardSheetPainter::blankHeight(int k, int j, const QColor &colour) {
    if (sheet_.onPage(k) && j >= 0 && j < sheet_.Startkort.FListe.AntalFelt)
        p_.fillRect(interior(heightField(sheet_, k, j)), colour);
}

// The text's own lines (from 3 pixels above the middle down) are cleared
// first, so a shorter result never leaves parts of a longer one behind.
void CardSheetPainter::drawResult(int row, const QColor &colour) {
    const int k = page_.cardOf(row);
    if (!sheet_.onPage(k))
        return;
    const TFelt field = sheet_.onCard(k, sheet_.Startkort.Resultat);
    // On a 42-high result field the clearing starts 18 pixels below the top, under the caption,
    // and stops one pixel short of the right and bottom outline.
    const int top = middle(field) - 3;
    p_.fillRect(QRect(field.left + 1, top, field.width - 1, field.bottom() - top), colour);
    const QString result = cell(k, FieldColumn::Resultat);
    // An empty result writes nothing and leaves only the cleared lower part.
    writeCentred(p_, field, top, {vertical() ? metres(result) : result, cardFont(12, true)});
}

void CardSheetPainter::drawCursor(int row, int group, int attempt) {
    // A row off the page gives card 0, which fillAttemptBox rejects, so nothing is drawn.
    fillAttemptBox(page_.cardOf(row), group, attempt, cursorColour());
}

void CardSheetPainter::eraseCursor(int row, int group, int attempt) {
    fillAttemptBox(page_.cardOf(row), group, attempt, fill());
}
