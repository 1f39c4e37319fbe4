/*
 * Writes a PDF through a SavedFile: it opens the file, paints every page at 600 dpi into a
 * QPdfWriter on the file's device, and commits only when painting succeeded. Every failure message
 * starts with the native form of the path.
 */
#include "reports/print/pdf_output.h"

#include "store/saved_file.h"

#include <QDir>
#include <QPdfWriter>

namespace Utskrift {

Status skrivPdf(const Document &document, const QString &path, const Framdrift &progress) {
    const QString failed =
        QStringLiteral("Kunne ikke lagre PDF-filen %1.").arg(QDir::toNativeSeparators(path));
    SavedFile file(path);
    if (const Status opened = file.open(); !opened.ok())
        return Status::failure(failed + u' ' + opened.message);
    bool painted = false;
    {
        QPdfWriter writer(&file.device());
        writer.setResolution(600);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Krimfeld"));
        painted = paintDocument(writer, document, progress);
    }
    // The braces above end the writer's lifetime before the outcome is checked and the file is
    // committed.
    if (!painted)
        return Status::failure(failed); // the old file stays
    if (const Status written = file.commit(); !written.ok())
        return Status::failure(failed + u' ' + written.message);
    return Status::success();
}

} // namespace Utskrift
