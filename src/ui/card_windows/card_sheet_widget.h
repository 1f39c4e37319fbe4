#pragma once

#include "events/card/card_paging.h"
#include "events/card/card_sheet.h"
#include "events/vertical/class_split.h"
#include "store/table.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>

class CardSheetPainter;
class ElidedLabel;
class QLabel;
struct CardSheetLook;

// What the sheet shows: the table, the page, the card colour, the vertical
// cursor box (row 0: no cursor) and, on horizontal cards, whether wind boxes
// are drawn.
struct SheetView {
    Table tabell;
    CardPage page;
    QColor Kortfarge;
    int rad = 0;
    int omgang = 1;
    int forsok = 0;
    bool vind = false;
};

// The start-card sheet of a field-event window, vertical or horizontal. It
// keeps the drawn sheet in an image. When a whole page must be drawn (the
// page, the layout, the card colour or a card's fixed texts changed) it is
// drawn once on the event loop, after the key that caused it has been dealt
// with, however many changes came meanwhile; otherwise only the attempt boxes,
// height fields and result fields that differ from the last view are drawn at
// once, and only those are brought to the screen. Below the cards: the status
// line "1 - 7 av 23"; the vertical sheet also has the name lines and the tabs
// of the open folders.
class CardSheetWidget : public QWidget {
    Q_OBJECT

  public:
    explicit CardSheetWidget(CardVariant variant, QWidget *parent = nullptr);

    void setEvent(const QString &ovelse) { event_ = ovelse; }
    // Horizontal cards: the event text of a class (the main window's FinnOvelse).
    void setEventText(std::function<QString(const QString &klasse)> tekst) {
        eventText_ = std::move(tekst);
    }
    // The tab entries drawn at the bottom; their rectangles are written back.
    void setTabs(AktiveStartMapper *faner) { tabs_ = faner; }

    CardVariant variant() const { return variant_; }
    // The layout for the present size.
    const CardSheet &sheet() const { return sheet_; }
    const SheetView &view() const { return view_; }
    // The card under height `y` of the shown page: its place on the page
    // (0 for none) and its table row (0 where no athlete's card is).
    struct CardHit {
        int card = 0;
        int row = 0;
    };
    CardHit cardAt(int y) const;
    // The centre of the field `felt` (a field of the card layout) on the card of
    // table row `rad`: where a key acts as a click there. None when that card is
    // not on the shown page.
    std::optional<QPoint> fieldCentreOnCard(int rad, const TFelt &felt) const;
    // Shows the view: the whole page when `heilt` or when the page, layout,
    // colour or wind boxes changed, else only the cells that changed.
    void showView(const SheetView &view, bool heilt = false);
    // The wheel: the shown page moves by one card of the `antal` athletes.
    void scrollByCard(bool ned, int antal);
    void setNameLines(const QString &hoppar, const QString &gjerKlar);

    // Draws a whole page that is waiting for the event loop now.
    void drawPending();
    // What the last calls drew, for tests and the benchmark (a page still
    // waiting is drawn first).
    int wholePageDrawings();
    QRegion lastDrawn() const { return lastDrawn_; }
    const QImage &image();

  Q_SIGNALS:
    void mousePressed(QPoint punkt, Qt::MouseButton knapp);
    void wheelTurned(bool ned);
    void resized();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    bool isVertical() const { return variant_ == CardVariant::Vertical; }
    void layOut();
    int statusLineTop() const;
    int tabsLeft() const;
    void placeLines();
    void drawWhole();
    CardSheetLook look() const;
    QRegion drawChanges(const SheetView &gammal);
    QRegion drawHeightChanges(CardSheetPainter &kort, const SheetView &gammal, int rad);
    QRegion drawAttemptChanges(CardSheetPainter &kort, const SheetView &gammal, int rad);
    QRegion moveCursor(CardSheetPainter &kort, const SheetView &gammal, bool teiknPaaNytt);
    void placeTabs();
    void drawTabs(QPainter &p);

    const CardVariant variant_;
    QString event_;
    std::function<QString(const QString &)> eventText_;
    AktiveStartMapper *tabs_ = nullptr;
    CardSheet sheet_;
    SheetView view_;
    bool hasView_ = false;
    bool pageWaiting_ = false;
    QImage image_;
    int wholePageDrawings_ = 0;
    QRegion lastDrawn_;
    QLabel *status_;
    ElidedLabel *jumperLine_;
    ElidedLabel *readyLine_;
};
