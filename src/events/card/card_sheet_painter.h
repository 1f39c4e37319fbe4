#pragma once

#include "events/card/card_paging.h"
#include "events/card/card_sheet.h"
#include "store/attempt_groups.h"
#include "store/table.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

// Fill of the vertical window's cards and fields: white in input mode, light
// grey in correction mode.
QColor inputCardColour();
QColor correctionCardColour();
// The vertical window's cursor box.
QColor cursorColour();
// The frame around what has the keyboard focus.
QColor focusColour();

// What the painter draws with besides the table.
struct CardSheetLook {
    QColor Kortfarge = inputCardColour(); // vertical: fill of cards and fields
    QColor background{212, 208, 200};     // the window around the cards
    QString ovelse;                       // the folder's event name
    // Horizontal: the event text of a row's class (the main window's
    // FinnOvelse); when unset every card shows `ovelse`.
    std::function<QString(const QString &klasse)> eventText;
    bool Noterevind = false; // horizontal: wind is noted for every attempt
};

// Draws a start-card sheet on any paint device: a window, a PDF page or an
// image. Rows come from the table (field-event columns), the page says which
// rows have cards; a card place past the sheet's StartkortPerSide is never
// drawn. Fonts are DejaVu Sans in pixel sizes (a point is 96/72 pixel), so
// the sheet looks the same on every device. The table must outlive the
// painter; the painter's pen, brush and font are given back on destruction.
class CardSheetPainter {
  public:
    CardSheetPainter(QPainter &painter, const CardSheet &sheet, const Table &table,
                     const CardPage &page, const CardSheetLook &look);
    ~CardSheetPainter();
    CardSheetPainter(const CardSheetPainter &) = delete;
    CardSheetPainter &operator=(const CardSheetPainter &) = delete;

    // Clears `area` in the background colour and draws every card of the page.
    // The vertical window clears its full width down to 5 pixels above its
    // status line, the horizontal window its whole client area.
    void Fyll_Startkort_i_mappe(const QRect &area);
    // One whole card: outline, captioned fields, attempt list and texts.
    void drawCard(int k);
    // The empty attempt list of card k.
    void TeiknForsokslisteIStartkort(int k);
    // The marks (and heights or winds) of card k's series.
    void FyllInnIForsoksliste(int k);

    // Vertical jumps, one cell at a time. `group` counts from 1, `attempt`
    // from 0, height fields `j` from 0; card k must be on the page.
    // Fills the attempt box in `colour` and writes its stored mark again.
    void fillAttemptBox(int k, int group, int attempt, const QColor &colour);
    // Fills the attempt box in `colour` and writes `mark` in it.
    void writeMark(const QString &mark, int k, const QColor &colour, int attempt, int group);
    // Writes a height (whole centimetres) into height field j, in metres.
    void writeHeight(int k, int j, const QString &height);
    // Blanks height field j in `colour`, its outline kept.
    void blankHeight(int k, int j, const QColor &colour);
    // Writes the row's result on `colour`, or blanks the lower half of the
    // result field when the row has none; the caption stays.
    void drawResult(int row, const QColor &colour);
    // The cursor box on a row's card, and its removal (card colour again).
    void drawCursor(int row, int group, int attempt);
    void eraseCursor(int row, int group, int attempt);

    // Horizontal cards: attempt i (0 to 5) of card k drawn again, its result
    // box (and wind box) cleared and the stored mark (and wind) written.
    void drawAttempt(int k, int i);

  private:
    bool vertical() const { return sheet_.variant == CardVariant::Vertical; }
    QColor fill() const;
    int athletes() const { return table_.rowCount() - 1; }
    QString cell(int k, int column) const;
    QString markAt(int k, int group, int attempt) const;
    void drawOutline(int k);
    void drawFields(int k);
    void drawTexts(int k);
    void drawVerticalList(int k);
    void drawHorizontalList(int k);
    void fillVerticalSeries(int k);
    void fillHorizontalSeries(int k);
    void writeAttempt(int k, int i, const AttemptGroup &attempt);

    QPainter &p_;
    const CardSheet sheet_;
    const Table &table_;
    const CardPage page_;
    const CardSheetLook look_;
};
