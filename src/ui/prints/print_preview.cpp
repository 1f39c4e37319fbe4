/*
 * Opens a modal preview of a document on A4 portrait with zero margins, painting every page
 * through the page painter each time the preview asks. A "Lagre som PDF" action is added first on
 * the preview's tool bar. Saving asks for a path, writes the PDF under a cancellable progress
 * dialog, and reports a failure only when the user did not cancel. Both painting and saving report
 * progress through callbacks that set the dialog's maximum to the page count and its value to the
 * pages done.
 */
#include "ui/prints/print_preview.h"

#include "reports/print/page_painter.h"
#include "reports/print/pdf_output.h"
#include "store/user_dialogs.h"
#include "ui/common/save_file_dialog.h"
#include "ui/common/screen_fit.h"

#include <QAction>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QToolBar>
#include <QToolButton>

namespace {

// Long work on the pages shows its progress after half a second.
void visFramdrift(QProgressDialog &progress) {
    progress.setWindowTitle(QStringLiteral("Krimfeld"));
    progress.setWindowModality(Qt::WindowModal);
    // A job that finishes within half a second never shows the dialog, so short lists open without
    // a flash of progress.
    progress.setMinimumDuration(500);
}

void lagreSomPdf(QWidget *parent, const Utskrift::Document &document, UserDialogs &dialogs,
                 const QString &pdfForslag) {
    QString path = velLagringsstad(parent, QStringLiteral("Lagre som PDF"), pdfForslag,
                                   QStringLiteral("PDF-filer (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name typed without the extension, such as "liste", is saved as "liste.pdf"; "LISTE.PDF" is
    // kept as typed.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // The range 0..1 only sets the dialog up; the callback replaces the maximum with the real page
    // count.
    QProgressDialog progress(QStringLiteral("Lagrer PDF-filen ..."), QStringLiteral("Avbryt"), 0, 1,
                             parent);
    visFramdrift(progress);
    const Status written = Utskrift::skrivPdf(document, path, [&progress](int done, int count) {
        progress.setMaximum(count);
        progress.setValue(done);
        // The callback returns false once Avbryt has been pressed.
        return !progress.wasCanceled();
    });
    // A save the user cancelled shows no error, even when the write returns a failed status.
    if (!written.ok() && !progress.wasCanceled())
        dialogs.error(written.message);
}

} // namespace

void visForhandsvisning(QWidget *parent, const Utskrift::Document &document, UserDialogs &dialogs,
                        const QString &pdfForslag) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title);
    // With zero margins the page layout is the whole A4 sheet, and the painter places everything
    // on it itself.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("Forhandsvisning"));
    preview.setWindowTitle(QStringLiteral("Forhåndsvisning - ") + document.title);
    // The preview paints every page when it opens: a long list shows how far it has come.
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter *target) {
            // This dialog has no cancel button and the callback always returns true, so the
            // preview is always painted in full.
            QProgressDialog progress(QStringLiteral("Lager forhåndsvisning ..."), QString(), 0, 1,
                                     &preview);
            visFramdrift(progress);
            Utskrift::paintDocument(*target, document, [&progress](int done, int count) {
                progress.setMaximum(count);
                progress.setValue(done);
                return true;
            });
        });
    // When the preview has no tool bar, it opens without the PDF action.
    if (QToolBar *bar = preview.findChild<QToolBar *>()) {
        // First on the tool bar, so that a narrow screen never hides it in the overflow.
        QAction *pdf = new QAction(QStringLiteral("Lagre som PDF ... (Ctrl+S)"), bar);
        // On an empty bar value(0) gives a null action and insertAction appends, so the PDF action
        // comes first either way.
        bar->insertAction(bar->actions().value(0), pdf);
        // After the insert, index 1 holds the bar's former first action, so the separator falls
        // just after the PDF action.
        bar->insertSeparator(bar->actions().value(1));
        pdf->setObjectName(QStringLiteral("Action_LagreSomPdf"));
        pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        pdf->setToolTip(QStringLiteral("Lagre som PDF (Ctrl+S)"));
        // The reference captures hold because preview.exec() below keeps this function's locals
        // alive for as long as the action can fire.
        QObject::connect(pdf, &QAction::triggered, &preview,
                         [&] { lagreSomPdf(&preview, document, dialogs, pdfForslag); });
        // Tab reaches the tool buttons too, and Space or Enter presses them.
        for (QToolButton *button : bar->findChildren<QToolButton *>())
            button->setFocusPolicy(Qt::TabFocus);
    }
    preview.resize(900, 1000);
    // The size is set before plasserPaaSkjerm, so the placing works with that size.
    plasserPaaSkjerm(&preview);
    preview.exec();
}
