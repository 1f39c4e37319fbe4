#pragma once

#include <QFont>

// The font every painter of cards, sheets and pages writes in. Ligatures are off,
// so a name copied or searched in a PDF reads as it was typed: "fi" and "fl" stay
// two letters, never one glyph ("Sofie", not "So\uFB01e").
inline QFont printFont(const QString &family = QStringLiteral("DejaVu Sans")) {
    QFont font(family);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}
