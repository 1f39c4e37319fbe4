#pragma once

#include "ui/main_window/athlete_list_view.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QTreeWidget>

// Offscreen tests cannot run the drag loop of the platform, so a drop is played as
// the events a list receives during a drag: the drag entering its viewport (which
// makes the list the drop target of the application) and the drop, with the drag's
// data naming the list the athletes come from.

// The viewport point over row `row` of `list`, or below its last row for -1.
inline QPoint pointOnRow(QTreeWidget *list, int row) {
    if (row >= 0)
        return list->visualItemRect(list->topLevelItem(row)).center();
    const int count = list->topLevelItemCount();
    const int below =
        count == 0 ? 2 : list->visualItemRect(list->topLevelItem(count - 1)).bottom() + 3;
    return {10, below};
}

// Drops the selected athletes of the list named `source` onto `onto` at `row`;
// returns whether the list took the drop. Work queued by the drop is done before
// it returns.
inline bool dropAthletes(QTreeWidget *onto, const QString &source, int row) {
    QMimeData data;
    data.setData(TAthleteListView::mimeType, source.toUtf8());
    const QPoint at = pointOnRow(onto, row);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(onto->viewport(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onto->viewport(), &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

// Runs `act` on the modal dialog once it is shown.
template <class F> void whenModal(F act) {
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            qFatal("no modal dialog shown");
        act(dialog);
    });
}

template <class W> W *child(QWidget *parent, const char *name) {
    W *w = parent->findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}
