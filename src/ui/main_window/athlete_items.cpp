/*
 * Builds the tree-widget rows and icons for two kinds of athlete list: the athletes of a
 * start-card folder and the rows of the athlete register. Each register item keeps its table row
 * in a custom data role on column 0, and selectedTableRows reads those rows back in on-screen
 * order, so callers work with table rows, not list positions. Column widths come from fitColumns,
 * which is fed sample texts of typical width.
 */
#include "ui/main_window/athlete_items.h"

#include "store/athlete_register.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The register table row is stored here on column 0 of each item, one role above Qt::UserRole.
const int tableRowRole = Qt::UserRole + 1;

// A 16x16 transparent pixmap gets a circle inset by 1 pixel with a 14-pixel diameter, and the
// letter is drawn on it in white bold at 11 pixels.
QIcon letterIcon(QChar letter, const QColor &colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}

} // namespace

QIcon boysIcon() {
    // The icon is drawn once, on the first call, and then returned for each later call.
    static const QIcon icon = letterIcon(u'G', QColor(40, 90, 200));
    return icon;
}

QIcon girlsIcon() {
    static const QIcon icon = letterIcon(u'J', QColor(200, 50, 90));
    return icon;
}

QIcon classIcon(const QString &klasse) {
    // A class starting with "G" or "M" gets the boys icon. Any other class, including an empty
    // one, gets the girls icon, so "M35-39" is boys and "K35" is girls.
    return klasse.startsWith(u'G') || klasse.startsWith(u'M') ? boysIcon() : girlsIcon();
}

void setFolderColumns(QTreeWidget *list) {
    static const QStringList headings{"St.nr.", "Fornavn",    "Etternavn", "Klubb", "Fødd",
                                      "Klasse", "Plassering", "Resultat",  "",      "Notat"};
    list->setHeaderLabels(headings);
    fitColumns(list, {"0000", "Ingrid Marianne", "Fjellheim-Olsen", "Ullensaker/Kisa IL", "0000",
                      "M35-39", "00", "DNS", "", "Notat"});
    // A width of 0 hides column 8 while keeping its data in each item.
    list->setColumnWidth(8, 0); // the attempt field is the event window's
}

void setRegisterColumns(QTreeWidget *list, const QStringList &headings) {
    list->setHeaderLabels(headings);
    fitColumns(list,
               {"00000", "Ingrid Marianne", "Fjellheim-Olsen", "Ullensaker/Kisa IL", "0000", "G"});
}

// Wide enough for the heading, and for the sample text with the icon of the first column.
void fitColumns(QTreeWidget *list, const QStringList &samples) {
    const QStyle *style = list->style();
    const QFontMetrics heading(list->header()->font());
    const QFontMetrics text(list->font());
    const int headingRoom = 2 * style->pixelMetric(QStyle::PM_HeaderMargin) + 12;
    const int textRoom = 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    // The loop stops at whichever runs out first, the samples or the columns.
    for (int c = 0; c < samples.size() && c < list->columnCount(); ++c) {
        // Only column 0 carries an icon, so only it gets the small-icon size plus 24 pixels extra.
        // For example, if a heading needs 50 and its sample needs 70, the column is 70 wide.
        const int icon = c == 0 ? style->pixelMetric(QStyle::PM_SmallIconSize) + 24 : 0;
        list->setColumnWidth(
            c, qMax(heading.horizontalAdvance(list->headerItem()->text(c)) + headingRoom,
                    text.horizontalAdvance(samples[c]) + textRoom + icon));
    }
}

// The items are made first and given to the list at once: one insertion for the view,
// not one per athlete.
void showFolderAthletes(QTreeWidget *list, const QList<TDeltakar> &athletes, int columns) {
    list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(athletes.size());
    for (const TDeltakar &athlete : athletes) {
        // Fields past `columns` are left out of the item.
        auto *item = new QTreeWidgetItem(athlete.fields().mid(0, columns));
        item->setIcon(0, classIcon(athlete.Klasse));
        items << item;
    }
    list->addTopLevelItems(items);
}

void showRegisterAthletes(QTreeWidget *list, const Table &athletes, const QList<int> &rows) {
    list->clear();
    const QIcon boys = boysIcon();
    const QIcon girls = girlsIcon();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (int row : rows) {
        auto *item = new QTreeWidgetItem(athletes.row(row));
        // Only "G" in the sex column gets the boys icon; every other value gets the girls icon.
        item->setIcon(0, athletes.cell(row, ColKjonn) == u"G" ? boys : girls);
        item->setData(0, tableRowRole, row);
        items << item;
    }
    list->addTopLevelItems(items);
}

QList<int> selectedTableRows(const QTreeWidget *list) {
    QList<QPair<int, int>> picked; // list position, table row
    for (QTreeWidgetItem *item : list->selectedItems())
        picked << qMakePair(list->indexOfTopLevelItem(item), item->data(0, tableRowRole).toInt());
    // The pairs sort by list position first, so the rows come back in the order shown on screen,
    // not the order they were selected.
    std::sort(picked.begin(), picked.end());
    QList<int> rows;
    for (const auto &p : picked)
        rows << p.second;
    return rows;
}
