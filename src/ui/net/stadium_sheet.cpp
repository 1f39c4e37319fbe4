/*
 * Builds the one-page notice sheet as a print document: a large title band, then bands for the
 * meet name, the instructions, the QR code, the address in big monospace type, and a line pointing
 * to the big-screen page. Each text band spans the full inner page width, centred and wrapped. The
 * code band turns every row's runs of dark modules into filled black boxes, with the square
 * centred on the page and a quiet zone around it.
 */
#include "ui/net/stadium_sheet.h"

namespace {

constexpr double codeWidth = 120; // millimetres, the quiet zone included
constexpr int quietModules = 4;

// The code's dark modules as filled boxes, one per run of dark modules in a row.
Utskrift::Band codeBand(const QrCode &code, double pageWidth) {
    Utskrift::Band band;
    // Module size spreads the code plus four quiet modules on each side over 120 mm; a 25-module
    // code gives 120 / 33 ≈ 3.64 mm per module.
    const double module = codeWidth / (code.size + 2 * quietModules);
    // Centres the 120 mm square on the page, then steps in past the quiet zone; a 180 mm page with
    // 3.64 mm modules gives 30 + 14.5 = 44.5 mm.
    const double left = (pageWidth - codeWidth) / 2 + quietModules * module;
    // The band is as tall as the square is wide, and each row's top is offset by quietModules, so
    // the quiet zone shows above and below the code too.
    band.height = codeWidth;
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size;) {
            if (!code.isDark(x, y)) {
                ++x;
                continue;
            }
            // Consecutive dark modules become one box, and x jumps to the run's end afterwards, so
            // each module is looked at only once.
            int end = x;
            while (end < code.size && code.isDark(end, y))
                ++end;
            Utskrift::Box box;
            box.rect =
                QRectF(left + x * module, (y + quietModules) * module, (end - x) * module, module);
            box.background = Qt::black;
            band.boxes << box;
            x = end;
        }
    return band;
}

Utskrift::Band textBand(double width, double height, const QString &text,
                        const Utskrift::Font &font) {
    Utskrift::Band band;
    band.height = height;
    band.addText(QRectF(0, 0, width, height), text, font, Qt::AlignCenter).wrap = true;
    return band;
}

} // namespace

Utskrift::Document stadiumSheet(const QString &meetName, const QString &address,
                                const QrCode &code) {
    using Utskrift::Font;
    using Utskrift::Skrift;
    Utskrift::Document document;
    document.title = QStringLiteral("Resultat på stadionnettet");
    const double width = document.page.innerWidth();
    document.reportTitle =
        textBand(width, 18, QStringLiteral("Følg resultata på mobilen"), {Skrift::Sans, 28, true});
    // The big-screen line is the address with "storskjerm" appended directly, so it only forms a
    // path when the address ends in a slash, as the shown addresses do.
    document.records << textBand(width, 12, meetName, {Skrift::Sans, 18, false})
                     << textBand(width, 22,
                                 QStringLiteral("Kople til nettet på stadion og skann koden, "
                                                "eller skriv adressa i nettlesaren."),
                                 {Skrift::Sans, 14, false})
                     << codeBand(code, width)
                     << textBand(width, 20, address, {Skrift::Mono, 24, true})
                     << textBand(width, 16,
                                 QStringLiteral("Resultata kjem medan øvingane går. "
                                                "Storskjerm: ") +
                                     address + QStringLiteral("storskjerm"),
                                 {Skrift::Sans, 12, false});
    return document;
}
