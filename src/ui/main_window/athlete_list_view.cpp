/*
 * Builds the list of athletes that can be dragged within itself or onto another such list, and
 * turns Qt's drag, drop and key events into signals for the list's owner. A drag carries only the
 * object name of the list it starts in, not the items. A drop is taken only when that name is
 * among the accepted sources, and athletesDropped then reports the source and the row under the
 * cursor. The Delete key is kept from the tree and reported as deletePressed. Rows are top-level
 * indices throughout, and the owner maps them to its own data.
 */
#include "ui/main_window/athlete_list_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

const QString TAthleteListView::mimeType = QStringLiteral("application/x-krimfeld-utovarar");

TAthleteListView::TAthleteListView(const QString &objectName, QWidget *parent)
    : QTreeWidget(parent) {
    setObjectName(objectName);
    setRootIsDecorated(false);
    // Extended selection lets shift and ctrl pick several athletes for one drag, and DragDrop mode
    // lets the list both start drags and receive them.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAllColumnsShowFocus(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A copy, so that the view does not take the dragged items out by itself.
    setDefaultDropAction(Qt::CopyAction);
}

// itemAt gives null for the empty space below the last item, which becomes -1. indexOfTopLevelItem
// takes a non-const pointer, hence the cast.
int TAthleteListView::rowAt(const QPoint &viewportPos) const {
    const QTreeWidgetItem *item = itemAt(viewportPos);
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
}

// selectedItems comes in the order the items were picked, so the rows are sorted. Picking row 5
// and then row 2 gives {2, 5}.
QList<int> TAthleteListView::selectedRows() const {
    QList<int> rows;
    for (QTreeWidgetItem *item : selectedItems())
        rows << indexOfTopLevelItem(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TAthleteListView::selectRows(const QList<int> &rows) {
    clearSelection();
    // Rows out of range are skipped, because topLevelItem gives null for them.
    for (int row : rows)
        if (QTreeWidgetItem *item = topLevelItem(row))
            item->setSelected(true);
}

QStringList TAthleteListView::mimeTypes() const {
    return {mimeType};
}

// The items are not put in the payload: the source list's owner reads its own selection, so the
// name of the list is enough.
QMimeData *TAthleteListView::mimeData(const QList<QTreeWidgetItem *> &) const {
    auto *data = new QMimeData;
    data->setData(mimeType, objectName().toUtf8());
    return data;
}

// A drag from another program or another kind of list lacks this format. A drag whose name is not
// in acceptedSources_ is also refused, so with no sources set nothing is accepted.
bool TAthleteListView::accepts(const QMimeData *data) const {
    return data && data->hasFormat(mimeType) &&
           acceptedSources_.contains(QString::fromUtf8(data->data(mimeType)));
}

void TAthleteListView::dragEnterEvent(QDragEnterEvent *event) {
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The drag is checked again on each move, so the cursor keeps showing whether a drop is possible
// here.
void TAthleteListView::dragMoveEvent(QDragMoveEvent *event) {
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TAthleteListView::dropEvent(QDropEvent *event) {
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // Copy is forced so that the source view does not remove the dragged items itself.
    // QTreeWidget::dropEvent is not called, so the view inserts nothing either.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    Q_EMIT athletesDropped(QString::fromUtf8(event->mimeData()->data(mimeType)),
                           rowAt(event->position().toPoint()));
}

void TAthleteListView::keyPressEvent(QKeyEvent *event) {
    // Delete is handed to the owner and not passed on to the tree's own key handling.
    if (event->key() == Qt::Key_Delete) {
        Q_EMIT deletePressed();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
