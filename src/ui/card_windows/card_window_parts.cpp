/*
 * Builds the shared parts of start-card windows as free functions over plain Qt widgets.
 * kortvindaugeRamme lays out the menu bar, sheet and save notice, and lagringslinje finds that
 * notice again by type among the window's direct children. innfelt makes the entry field and
 * hjelpPaaLinja the help item.
 */
#include "ui/card_windows/card_window_parts.h"

#include "ui/card_windows/save_notice.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

QVBoxLayout *kortvindaugeRamme(QDialog *vindauge, QWidget *ark) {
    vindauge->setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *layout = new QVBoxLayout(vindauge);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(new QMenuBar(vindauge));
    // Stretch 1 gives the sheet all spare height.
    layout->addWidget(ark, 1);
    layout->addWidget(new SaveNotice(vindauge));
    return layout;
}

SaveNotice *lagringslinje(QDialog *vindauge) {
    // Only direct children are searched; a window not built by kortvindaugeRamme gives null.
    return vindauge->findChild<SaveNotice *>(QString(), Qt::FindDirectChildrenOnly);
}

QLineEdit *innfelt(QWidget *ark, const char *namn, int punkt) {
    auto *felt = new QLineEdit(ark);
    felt->setObjectName(QString::fromLatin1(namn));
    felt->setFrame(false);
    felt->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Points become pixels at 96 per inch, so 12 points gives 16 pixels.
    font.setPixelSize(qRound(punkt * 96 / 72.0));
    font.setBold(true);
    felt->setFont(font);
    felt->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffe1; }"));
    felt->hide();
    return felt;
}

void hjelpPaaLinja(QMenuBar *linje, QDialog *vindauge, QDialog *hjelp, QWidget *felt) {
    QAction *handling = linje->addAction(QStringLiteral("&Hjelp"));
    handling->setObjectName(QStringLiteral("Hjelp1"));
    handling->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // Adding the action to the window keeps Ctrl+H working when the menu bar lacks focus.
    vindauge->addAction(handling);
    QObject::connect(handling, &QAction::triggered, vindauge, [hjelp, felt] {
        hjelp->exec();
        felt->setFocus();
    });
}
