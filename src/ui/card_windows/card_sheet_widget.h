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

    void settOvelse(const QString &ovelse) { ovelse_ = ovelse; }
    // Horizontal cards: the event text of a class (the main window's FinnOvelse).
    void settHendingstekst(std::function<QString(const QString &klasse)> tekst) {
        hendingstekst_ = std::move(tekst);
    }
    // The tab entries drawn at the bottom; their rectangles are written back.
    void settFaner(AktiveStartMapper *faner) { faner_ = faner; }

    CardVariant variant() const { return variant_; }
    // The layout for the present size.
    const CardSheet &ark() const { return ark_; }
    const SheetView &view() const { return view_; }
    // The card under height `y` of the shown page: its place on the page (`k`,
    // 0 for none) and its table row (`rad`, 0 where no athlete's card is).
    struct KortTreff {
        int k = 0;
        int rad = 0;
    };
    KortTreff kortVed(int y) const;
    // The centre of the field `felt` (a field of the card layout) on the card of
    // table row `rad`: where a key acts as a click there. None when that card is
    // not on the shown page.
    std::optional<QPoint> feltPaaKort(int rad, const TFelt &felt) const;
    // Shows the view: the whole page when `heilt` or when the page, layout,
    // colour or wind boxes changed, else only the cells that changed.
    void vis(const SheetView &view, bool heilt = false);
    // The wheel: the shown page moves by one card of the `antal` athletes.
    void rull(bool ned, int antal);
    void settNamnelinjer(const QString &hoppar, const QString &gjerKlar);

    // Draws a whole page that is waiting for the event loop now.
    void teiknVentande();
    // What the last calls drew, for tests and the benchmark (a page still
    // waiting is drawn first).
    int heileTeikningar();
    QRegion sistTeikna() const { return sistTeikna_; }
    const QImage &bilete();

  Q_SIGNALS:
    void musTrykt(QPoint punkt, Qt::MouseButton knapp);
    void hjul(bool ned);
    void storleikEndra();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    bool vertikal() const { return variant_ == CardVariant::Vertical; }
    void leggUt();
    int statuslinjeTopp() const;
    int fanerVenstre() const;
    void plasserLinjer();
    void teiknHeilt();
    CardSheetLook look() const;
    QRegion teiknEndringar(const SheetView &gammal);
    QRegion teiknHoydeEndringar(CardSheetPainter &kort, const SheetView &gammal, int rad);
    QRegion teiknForsokEndringar(CardSheetPainter &kort, const SheetView &gammal, int rad);
    QRegion flyttMarkor(CardSheetPainter &kort, const SheetView &gammal, bool teiknPaaNytt);
    void plasserFaner();
    void teiknFaner(QPainter &p);

    const CardVariant variant_;
    QString ovelse_;
    std::function<QString(const QString &)> hendingstekst_;
    AktiveStartMapper *faner_ = nullptr;
    CardSheet ark_;
    SheetView view_;
    bool harView_ = false;
    bool sideVentar_ = false;
    QImage bilete_;
    int heileTeikningar_ = 0;
    QRegion sistTeikna_;
    QLabel *status_;
    ElidedLabel *hoppar_;
    ElidedLabel *gjerKlar_;
};
