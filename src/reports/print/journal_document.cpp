/*
 * Prints the change log. Each entry goes through journalRow, and its texts are put into seven
 * fixed columns on a band of its own. The folder is joined to the athlete unless the list is one
 * folder's. The headings, without the folder, form the page header with a rule under them. An
 * empty list prints one line saying there are no changes.
 */
#include "reports/print/journal_document.h"

#include "reports/journal_view.h"

namespace Utskrift {

namespace {

// Columns (mm from the left margin, widths) in the order of journalRowTexts without
// the folder: time, station, athlete, what, before, after, how.
struct Column {
    double x, width;
};
// The columns run side by side and the last one ends at 170 mm.
constexpr Column columns[] = {{0, 30},  {30, 19},  {49, 31}, {80, 17},
                              {97, 28}, {125, 28}, {153, 17}};
constexpr double lineHeight = 7.5;

QStringList printedTexts(const JournalEntry &e, bool oneFolder) {
    const JournalRow r = journalRow(e);
    const QString athlete = oneFolder ? r.athlete : r.folder + QStringLiteral(": ") + r.athlete;
    return {r.time, r.station, athlete, r.what, r.oldValue, r.newValue, r.how};
}

Band row(const QStringList &texts, const Font &font, bool rule, double width) {
    Band band;
    band.height = lineHeight;
    for (qsizetype c = 0; c < texts.size(); ++c) {
        // Each box is 1 mm narrower than its column and inset 0.3 mm at the top and bottom. Long
        // texts wrap, but anything beyond the 7.5 mm line height is still clipped.
        Box &box = band.addText({columns[c].x, 0.3, columns[c].width - 1, lineHeight - 0.6},
                                texts[c], font);
        box.wrap = true;
    }
    if (rule)
        band.addLine({0, lineHeight - 0.1, width, lineHeight - 0.1}, 0.2);
    return band;
}

} // namespace

Document endringsloggDokument(const QList<JournalEntry> &entries, const Tittel &tittel,
                              bool oneFolder) {
    Document d = listedokument(tittel);
    const double width = d.page.innerWidth();
    QStringList headings = journalHeadings();
    // Index 2 is "Mappe" in journalHeadings, so the seven remaining headings line up with the
    // seven texts of printedTexts.
    headings.removeAt(2); // the folder
    d.pageHeader = row(headings, {Skrift::Sans, 8, true}, true, width);
    for (const JournalEntry &e : entries)
        d.records << row(printedTexts(e, oneFolder), {Skrift::Sans, 7}, false, width);
    if (entries.isEmpty()) {
        Band none;
        none.height = lineHeight;
        none.addText({0, 0, width, lineHeight}, QStringLiteral("Ingen endringar er noterte."));
        d.records << none;
    }
    return d;
}

} // namespace Utskrift
