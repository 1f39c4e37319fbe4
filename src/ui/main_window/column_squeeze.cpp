#include "ui/main_window/column_squeeze.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <QtMath>

namespace {

const int leastWidth = 40;

} // namespace

ColumnSqueeze::ColumnSqueeze(QTreeView *list, QList<int> squeezable, int lastShown)
    : QObject(list), list_(list), squeezable_(std::move(squeezable)), lastShown_(lastShown) {
    list_->viewport()->installEventFilter(this);
    rememberWidths();
}

void ColumnSqueeze::rememberWidths() {
    widths_.clear();
    for (int c = 0; c < list_->header()->count(); ++c)
        widths_ << list_->columnWidth(c);
    fit();
}

bool ColumnSqueeze::eventFilter(QObject *watched, QEvent *event) {
    // Only the list's viewport is watched, so the list is not asked for it: the
    // viewport's last events come while the list is already half torn down.
    if (event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

void ColumnSqueeze::fit() {
    const QHeaderView *header = list_->header();
    const int lastVisual = header->visualIndex(lastShown_);
    int needed = 0;
    int room = 0; // what the squeezable columns among them can give up
    for (int c = 0; c < widths_.size(); ++c) {
        if (header->visualIndex(c) > lastVisual || header->isSectionHidden(c))
            continue;
        needed += widths_[c];
        if (squeezable_.contains(c))
            room += qMax(0, widths_[c] - leastWidth);
    }
    const int over = needed - list_->viewport()->width();
    const double share = over <= 0 || room == 0 ? 0.0 : qMin(1.0, double(over) / room);
    for (int c = 0; c < widths_.size(); ++c) {
        const bool squeezed = squeezable_.contains(c) && header->visualIndex(c) <= lastVisual;
        const int give = squeezed ? qCeil(qMax(0, widths_[c] - leastWidth) * share) : 0;
        list_->setColumnWidth(c, widths_[c] - give);
    }
}
