/*
 * Fills athlete tree lists. Each item gets a coloured letter icon chosen by sex or class. Register
 * rows also carry their table row in a data role, so selectedTableRows can turn the selected items
 * back into table rows, in list order.
 */
#include "ui/athlete_items.h"

#include "store/athlete_register.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <algorithm>

namespace {

const int tableRowRole = Qt::UserRole + 1;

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
    // Built on the first call and returned by each later call.
    static const QIcon icon = letterIcon(u'G', QColor(40, 90, 200));
    return icon;
}

QIcon girlsIcon() {
    static const QIcon icon = letterIcon(u'J', QColor(200, 50, 90));
    return icon;
}

QIcon classIcon(const QString &klasse) {
    // A class starting with G or M gets the boys' icon; any other class, an empty one included,
    // gets the girls' icon.
    return klasse.startsWith(u'G') || klasse.startsWith(u'M') ? boysIcon() : girlsIcon();
}

void setFolderColumns(QTreeWidget *list) {
    static const QStringList headings{"St.nr.", "Fornavn",    "Etternavn", "Klubb", "Fødd",
                                      "Klasse", "Plassering", "Resultat",  "",      "Notat"};
    // One width per heading, in order; the unnamed ninth column gets width 0.
    static const int widths[] = {50, 80, 80, 80, 40, 50, 40, 40, 0, 40};
    list->setHeaderLabels(headings);
    for (int c = 0; c < headings.size(); ++c)
        list->setColumnWidth(c, widths[c]);
}

void showFolderAthletes(QTreeWidget *list, const QList<TDeltakar> &athletes, int columns) {
    list->clear();
    for (const TDeltakar &athlete : athletes) {
        // Only the first `columns` fields become item columns.
        auto *item = new QTreeWidgetItem(list, athlete.fields().mid(0, columns));
        item->setIcon(0, classIcon(athlete.Klasse));
    }
}

void showRegisterAthletes(QTreeWidget *list, const Table &athletes, const QList<int> &rows) {
    list->clear();
    for (int row : rows) {
        auto *item = new QTreeWidgetItem(list, athletes.row(row));
        item->setIcon(0, athletes.cell(row, ColKjonn) == u"G" ? boysIcon() : girlsIcon());
        // The stored table row can differ from the item's list position, because `rows` may skip
        // or reorder rows.
        item->setData(0, tableRowRole, row);
    }
}

QList<int> selectedTableRows(const QTreeWidget *list) {
    QList<QPair<int, int>> picked; // list position, table row
    for (QTreeWidgetItem *item : list->selectedItems())
        picked << qMakePair(list->indexOfTopLevelItem(item), item->data(0, tableRowRole).toInt());
    // Pairs sort by list position first, so rows come back in the order shown, whatever order
    // selectedItems returns them in.
    std::sort(picked.begin(), picked.end());
    QList<int> rows;
    for (const auto &p : picked)
        rows << p.second;
    return rows;
}
