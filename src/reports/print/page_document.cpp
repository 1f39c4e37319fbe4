/*
 * Implements the two ways of adding content to a band and the shared page footer built with them.
 */
#include "reports/print/page_document.h"

namespace Utskrift {

Box &Band::addText(const QRectF &rect, const QString &text, const Font &font, Qt::Alignment align) {
    Box box;
    box.rect = rect;
    box.text = text;
    box.font = font;
    box.align = align;
    boxes << box;
    // The returned reference lets callers set the colour, frame or wrapping right away. Adding
    // another box to the same band can move the list's storage and leave the reference dangling.
    return boxes.last();
}

Line &Band::addLine(const QLineF &line, double width) {
    lines << Line{line, width};
    return lines.last();
}

Band standardFooter(const PageSetup &page) {
    Band footer;
    footer.height = 8;
    const double w = page.innerWidth();
    // The grey bar spans the whole inner width. The page count box lies over its right end and
    // finishes 1 mm short of the edge, since it starts at w − 45 and is 44 mm wide.
    Box &bar = footer.addText({0, 2, w, 6}, QStringLiteral("Krimfeld"), {Skrift::Sans, 10, true},
                              Qt::AlignCenter);
    bar.colour = Qt::white;
    bar.background = QColor(128, 128, 128);
    Box &pages = footer.addText({w - 45, 2, 44, 6}, QStringLiteral("Side [Page#] av [TotalPages#]"),
                                {Skrift::Sans, 9}, Qt::AlignRight | Qt::AlignVCenter);
    pages.colour = Qt::white;
    return footer;
}

} // namespace Utskrift
