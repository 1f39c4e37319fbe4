#pragma once

#include <QStringList>
#include <QTreeWidget>

class QTreeWidgetItem;

// A list of athletes whose selected items can be dragged onto another such list or
// within itself. A drag carries the object name of the list it comes from; the
// list dropped on tells its owner which list the athletes came from and before
// which of its rows they were dropped (-1: below the last row). The owner moves
// the data and shows the lists again; the lists never move items themselves.
class TAthleteListView : public QTreeWidget {
    Q_OBJECT

  public:
    static const QString mimeType;

    explicit TAthleteListView(const QString &objectName, QWidget *parent = nullptr);

    // The object names of the lists whose athletes may be dropped here.
    void setAcceptedSources(const QStringList &sources) { acceptedSources_ = sources; }
    // The row under a point of the viewport, -1 below the last row.
    int rowAt(const QPoint &viewportPos) const;
    // Indices of the selected top-level items, in list order.
    QList<int> selectedRows() const;
    void selectRows(const QList<int> &rows);

  Q_SIGNALS:
    void athletesDropped(const QString &source, int row);
    void deletePressed();

  protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    bool accepts(const QMimeData *data) const;

    QStringList acceptedSources_;
};
