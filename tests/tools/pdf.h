#pragma once

#include <QString>

// Reading printed PDFs back as a user's viewer does (poppler-utils).
// The text of a PDF (pdftotext -layout), pages separated by form feeds.
QString pdfText(const QString &path);
// The number of pages (pdfinfo), -1 when the file cannot be read.
int pdfPages(const QString &path);
// The font table of a PDF (pdffonts).
QString pdfFonts(const QString &path);
