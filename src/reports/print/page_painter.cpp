/*
 * Paints a Document on a paged device. The constructor lays the records out once with layOut.
 * paintPage then paints one page in this order: the report title (first page only), the page
 * header, the placed record bands and the footer, converting millimetres to device dots at the
 * resolution it was given. paintDocument sets up the device, begins a painter and paints each page
 * in turn.
 */
#include "reports/print/page_painter.h"

#include "events/card/print_font.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace Utskrift {

namespace {

QString familyName(Skrift family) {
    switch (family) {
    case Skrift::Serif:
        return QStringLiteral("DejaVu Serif");
    case Skrift::Mono:
        return QStringLiteral("DejaVu Sans Mono");
    case Skrift::Sans:
        break;
    }
    return QStringLiteral("DejaVu Sans");
}

// Only texts that contain '[' are copied and searched. The page index counts from 0, so "[Page#]"
// on index 0 becomes "1", while "[TotalPages#]" becomes the number of laid-out pages.
QString withPageNumbers(const QString &text, int page, int count) {
    if (!text.contains(u'['))
        return text;
    return QString(text)
        .replace(QLatin1String("[Page#]"), QString::number(page + 1))
        .replace(QLatin1String("[TotalPages#]"), QString::number(count));
}

// Room kept between a box's side and a text aligned to that side.
constexpr double textPadding = 0.6;

} // namespace

PagePainter::PagePainter(QPainter &painter, const Document &document, double dotsPerInch)
    : p_(painter), document_(document), pages_(layOut(document)), dotsPerMm_(dotsPerInch / 25.4),
      dotsPerInch_(dotsPerInch) {}

// Returns the cached QFont when the request equals the previous one, so a run of boxes with the
// same Font builds no new font. The returned reference changes its contents on the next different
// request.
const QFont &PagePainter::font(const Font &wanted) {
    if (haveFont_ && wanted == lastWanted_)
        return lastFont_;
    lastFont_ = printFont(familyName(wanted.family));
    // Points become pixels at the device resolution: 10 pt at 600 dpi gives 10 * 600 / 72 ≈ 83.3,
    // rounded to 83, and never less than 1.
    lastFont_.setPixelSize(qMax(1, qRound(wanted.points * dotsPerInch_ / 72.0)));
    lastFont_.setBold(wanted.bold);
    lastFont_.setItalic(wanted.italic);
    lastWanted_ = wanted;
    haveFont_ = true;
    return lastFont_;
}

void PagePainter::paintPage(int index) {
    const PageOfBands &page = pages_[index];
    // Layout tops are measured below the top margin, so the margin is added to every band. The
    // footer always stands at footerTop, however many bands the page holds.
    const double top = document_.page.margins.top();
    if (page.withTitle)
        paintBand(document_.reportTitle, top, index);
    paintBand(document_.pageHeader, top + page.headerTop, index);
    for (const PlacedBand &placed : page.bands)
        paintBand(document_.records[placed.record], top + placed.top, index);
    paintBand(document_.pageFooter, top + footerTop(document_), index);
}

void PagePainter::paintBand(const Band &band, double top, int page) {
    const double left = document_.page.margins.left();
    for (const Box &box : band.boxes)
        paintBox(box, left, top, page);
    for (const Line &line : band.lines) {
        // The pen width never drops below one dot, so thin rules still show at low resolution.
        p_.setPen(QPen(line.colour, qMax(1.0, dots(line.width)), line.style));
        p_.drawLine(QLineF(dots(left + line.line.x1()), dots(top + line.line.y1()),
                           dots(left + line.line.x2()), dots(top + line.line.y2())));
    }
}

void PagePainter::paintBox(const Box &box, double left, double top, int page) {
    const QRectF r(dots(left + box.rect.left()), dots(top + box.rect.top()), dots(box.rect.width()),
                   dots(box.rect.height()));
    if (box.background.isValid())
        p_.fillRect(r, box.background);
    if (box.frame.width > 0) {
        p_.setPen(QPen(box.frame.colour, qMax(1.0, dots(box.frame.width)), box.frame.style));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }
    if (box.text.isEmpty())
        return;
    // The padding narrows only the sides; vertical alignment still uses the full box height.
    const QRectF inner = r.adjusted(dots(textPadding), 0, -dots(textPadding), 0);
    p_.setFont(font(box.font));
    p_.setPen(box.colour);
    const int flags = int(box.align) | (box.wrap ? Qt::TextWordWrap : 0);
    p_.drawText(inner, flags, withPageNumbers(box.text, page, pageCount()));
}

bool paintDocument(QPagedPaintDevice &device, const Document &document, const Framdrift &progress) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    PagePainter pages(painter, document, device.logicalDpiY());
    for (int i = 0; i < pages.pageCount(); ++i) {
        // The painter's begin already gives the first page, so a new page is requested only before
        // the second and later ones.
        if (i > 0)
            device.newPage();
        pages.paintPage(i);
        // When the progress call returns false, the painter is ended and false is returned, even
        // though the pages so far were painted.
        if (progress && !progress(i + 1, pages.pageCount())) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

} // namespace Utskrift
