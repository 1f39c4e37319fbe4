#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>

// A printed document as the page engine lays it out: bands (strips across the
// page, each of a fixed height) holding boxes. Every length is in millimetres,
// every box position relative to the top-left corner of its band's area inside
// the page margins. Sizes of fonts are in points.
namespace Utskrift {

enum class Skrift { Sans, Serif, Mono }; // DejaVu Sans, DejaVu Serif, DejaVu Sans Mono

struct Font {
    Skrift family = Skrift::Sans;
    double points = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const Font &) const = default;
};

// A frame drawn along a box's edges.
struct Frame {
    double width = 0; // millimetres; 0 draws no frame
    QColor colour = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

// A rectangle with an optional fill, frame and text. An empty text draws only
// the fill and frame. Texts that do not fit are clipped at the box's edges;
// "[Page#]" and "[TotalPages#]" in a text become the page number and count.
struct Box {
    QRectF rect;
    QString text;
    Font font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor colour = Qt::black;
    QColor background; // invalid: no fill
    Frame frame;
    bool wrap = false; // break the text at word boundaries inside the box
};

// A straight line.
struct Line {
    QLineF line;
    double width = 0.2;
    QColor colour = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

// A strip across the page. A band is never split between pages; a band that
// keeps with the next is printed on the same page as the band after it (class
// headings stay with their first record).
struct Band {
    double height = 0;
    QList<Box> boxes;
    QList<Line> lines;
    bool keepWithNext = false;

    Box &addText(const QRectF &rect, const QString &text, const Font &font = {},
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    Line &addLine(const QLineF &line, double width = 0.2);
    bool isEmpty() const { return height <= 0; }
};

// An A4 portrait page (210 x 297 mm) with margins.
struct PageSetup {
    QMarginsF margins{20, 20, 20, 20};
    static constexpr double width = 210;
    static constexpr double height = 297;

    double innerWidth() const { return width - margins.left() - margins.right(); }
    double innerHeight() const { return height - margins.top() - margins.bottom(); }
};

// A whole document: the title (top of the first page), the page header (top of
// every page, under the title on the first), the records in order and the page
// footer (bottom of every page).
struct Document {
    QString title; // the PDF's title and the print job's name
    PageSetup page;
    Band reportTitle;
    Band pageHeader;
    Band pageFooter;
    QList<Band> records;
};

// Report units of 1/96 inch, the unit of the screen templates, in millimetres.
constexpr double px(double units) {
    return units * 25.4 / 96.0;
}

// The usual footer: the product name in white on grey across the page and
// "Side n av m" at its right.
Band standardFooter(const PageSetup &page);

} // namespace Utskrift
