#include "ui/common/scroll_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout *scrollingPage(QWidget *window) {
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("ScrollArea_Side"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus); // no Tab stop of its own: it scrolls to the focus
    auto *page = new QWidget;
    area->setWidget(page);
    outer->addWidget(area);
    return new QVBoxLayout(page);
}
