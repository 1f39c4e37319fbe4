#pragma once

#include <QList>
#include <QObject>

class QTreeView;

// Keeps the columns of a list up to `lastShown` (in the order shown) within the
// list's width: while they do not fit, the `squeezable` columns give up room in
// proportion to their widths, never below a least width, and their texts are cut
// with "…". As the list grows again they get back the widths they had.
class ColumnSqueeze : public QObject {
  public:
    ColumnSqueeze(QTreeView *list, QList<int> squeezable, int lastShown);

    // Takes the present widths as the ones the columns have when there is room.
    void rememberWidths();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void fit();

    QTreeView *list_;
    QList<int> squeezable_;
    int lastShown_;
    QList<int> widths_;
};
