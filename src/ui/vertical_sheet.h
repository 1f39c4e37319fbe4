#pragma once

#include "events/vertical/card_paging.h"
#include "events/vertical/card_sheet.h"
#include "events/vertical/class_split.h"
#include "store/table.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

class ElidedLabel;
class QLabel;

// What the sheet shows: the table, the page, the card colour and the cursor
// box (row 0: no cursor).
struct SheetView {
    Table tabell;
    CardPage page;
    QColor Kortfarge;
    int rad = 0;
    int omgang = 1;
    int forsok = 0;
};

// The start-card sheet of the vertical-jump window. It keeps the drawn sheet
// in an image: a whole page is drawn into it only when the page, the layout,
// the card colour or a card's fixed texts change; otherwise only the height
// fields, attempt boxes and result fields that differ from the last view are
// drawn, and only those are brought to the screen. Below the cards: the name
// lines, the status line "1 - 7 av 23" and the tabs of the open folders.
class VerticalSheet : public QWidget {
    Q_OBJECT

  public:
    explicit VerticalSheet(QWidget *parent = nullptr);

    void settOvelse(const QString &ovelse) { ovelse_ = ovelse; }
    // The tab entries drawn at the bottom; their rectangles are written back.
    void settFaner(AktiveStartMapper *faner) { faner_ = faner; }

    // The layout for the present size.
    const CardSheet &ark() const { return ark_; }
    const SheetView &view() const { return view_; }
    // Shows the view: the whole page when `heilt` or when the page, layout or
    // colour changed, else only the cells that changed.
    void vis(const SheetView &view, bool heilt = false);
    void settNamnelinjer(const QString &hoppar, const QString &gjerKlar);

    // What the last calls drew, for tests and the benchmark.
    int heileTeikningar() const { return heileTeikningar_; }
    QRegion sistTeikna() const { return sistTeikna_; }
    const QImage &bilete() const { return bilete_; }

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
    int statuslinjeTopp() const;
    void plasserLinjer();
    int fanerVenstre() const;
    void teiknHeilt();
    QRegion teiknEndringar(const SheetView &gammal);
    void teiknFaner(QPainter &p);

    QString ovelse_;
    AktiveStartMapper *faner_ = nullptr;
    CardSheet ark_;
    SheetView view_;
    bool harView_ = false;
    QImage bilete_;
    int heileTeikningar_ = 0;
    QRegion sistTeikna_;
    QLabel *status_;
    ElidedLabel *hoppar_;
    ElidedLabel *gjerKlar_;
};
