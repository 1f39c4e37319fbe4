/*
 * A label that keeps its full text apart from the text it shows. The shown text is an elided copy,
 * worked out again on each resize and each new text; the full text also goes into the tool tip.
 */
#include "ui/common/elided_label.h"

#include <QResizeEvent>

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget *parent) : QLabel(parent), mode_(mode) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText); // names and paths, shown as written
}

void ElidedLabel::setFullText(const QString &text) {
    full_ = text;
    setToolTip(text);
    elide();
}

int ElidedLabel::fullWidth() const {
    // The 2 extra pixels match those taken off in elide.
    return fontMetrics().horizontalAdvance(full_) + 2 * margin() + 2;
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    // Margins on both sides and 2 pixels are taken off; for example, width 100 and margin 0 leave
    // 98 pixels for the text.
    const int room = width() - 2 * margin() - 2;
    setText(fullWidth() <= width() ? full_ : fontMetrics().elidedText(full_, mode_, room));
}
