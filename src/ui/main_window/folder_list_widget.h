#pragma once

#include <QListWidget>

// The list of start-card folders. Its selected folders can be dragged onto a day
// of the day list; the drag is marked so that nothing else is taken for folders.
class TFolderListWidget : public QListWidget {
    Q_OBJECT

  public:
    static const QString mimeType;

    explicit TFolderListWidget(QWidget *parent = nullptr);

    // The names of the folders a drag carries; none for any other drag.
    static QStringList folderNames(const QMimeData *data);

  protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
};
