/*
 * Makes the folder list a drag source only. Its drags carry the selected folders' texts as UTF-8,
 * joined by newlines under its own MIME type, and folderNames splits them back. Folders "A" and
 * "B" travel as "A\nB" and come back as {"A", "B"}.
 */
#include "ui/main_window/folder_list_widget.h"

#include <QMimeData>

const QString TFolderListWidget::mimeType = QStringLiteral("application/x-krimfeld-startmapper");

TFolderListWidget::TFolderListWidget(QWidget *parent) : QListWidget(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // A copy, so that the list does not take the dragged folders out by itself.
    setDefaultDropAction(Qt::CopyAction);
}

QStringList TFolderListWidget::folderNames(const QMimeData *data) {
    if (!data || !data->hasFormat(mimeType))
        return {};
    // Empty parts are dropped, so an empty payload gives an empty list.
    return QString::fromUtf8(data->data(mimeType)).split(u'\n', Qt::SkipEmptyParts);
}

QStringList TFolderListWidget::mimeTypes() const {
    return {mimeType};
}

QMimeData *TFolderListWidget::mimeData(const QList<QListWidgetItem *> &items) const {
    QStringList names;
    for (const QListWidgetItem *item : items)
        names << item->text();
    auto *data = new QMimeData;
    data->setData(mimeType, names.join(u'\n').toUtf8());
    return data;
}
