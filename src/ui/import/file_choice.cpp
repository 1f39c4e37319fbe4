/*
 * Runs Qt's own, non-native open dialog for a single existing file with the given name filters.
 * The dialog is placed 40 pixels right of and below the top left of the parent's window. Returns
 * the first selected path, or empty.
 */
#include "ui/import/file_choice.h"

#include "ui/common/screen_place.h"

#include <QFileDialog>

QString velgFil(QWidget *parent, const QString &name, const QStringList &filters) {
    QFileDialog dialog(parent, QStringLiteral("Opne"));
    dialog.setObjectName(name);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    const QWidget *main = parent ? parent->window() : nullptr;
    // Without a parent, the dialog is placed at (0, 0) on the screen there.
    placeOnScreen(&dialog, main ? main->geometry().topLeft() + QPoint(40, 40) : QPoint());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
