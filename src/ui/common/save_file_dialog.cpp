/*
 * Runs a modal Qt save dialog named SaveDialog_Lagre. Its file list passes through a proxy model
 * that rewrites only the date column. The dialog then sizes each column to its contents and is
 * fitted to the screen before it runs. It returns the first selected path, or an empty string.
 */
#include "ui/common/save_file_dialog.h"

#include "ui/common/screen_fit.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace {

// The file list's column of dates, written the Norwegian way whatever the system's
// language is.
class NorwegianDates : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Column 3 of a QFileSystemModel is the date-modified column. Every other role and column
        // passes through unchanged, and so does the whole model when the source is not a
        // QFileSystemModel.
        if (role != Qt::DisplayRole || index.column() != 3 || !files)
            return QIdentityProxyModel::data(index, role);
        static const QLocale norsk(QLocale::NorwegianBokmal, QLocale::Norway);
        return norsk.toString(files->lastModified(mapToSource(index)),
                              QStringLiteral("dd.MM.yyyy HH:mm"));
    }
};

} // namespace

QString velLagringsstad(QWidget *parent, const QString &tittel, const QString &forslag,
                        const QString &filter, QFileDialog::Options options) {
    QFileDialog dialog(parent, tittel, forslag, filter);
    dialog.setObjectName(QStringLiteral("SaveDialog_Lagre"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options);
    dialog.setProxyModel(new NorwegianDates(&dialog));
    // When no tree view named treeView is found, the header keeps its default sizing.
    if (auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = files->header();
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setStretchLastSection(false);
    }
    dialog.resize(860, 480);
    plasserPaaSkjerm(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
