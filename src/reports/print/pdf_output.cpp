#include "reports/print/pdf_output.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace Utskrift {

Status skrivPdf(const Document &document, const QString &path, const Framdrift &progress) {
    const QString failed =
        QStringLiteral("Kunne ikke lagre PDF-filen %1.").arg(QDir::toNativeSeparators(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(failed + u' ' + file.errorString());
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Krimfeld"));
        painted = paintDocument(writer, document, progress);
    }
    if (!painted) {
        file.cancelWriting();
        return Status::failure(failed);
    }
    if (!file.commit())
        return Status::failure(failed + u' ' + file.errorString());
    return Status::success();
}

} // namespace Utskrift
