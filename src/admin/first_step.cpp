/*
 * Picks the main window's first-step hint from the situation, checking the cases in a fixed order
 * so that the earliest match wins.
 */
#include "admin/first_step.h"

namespace {

const QString nyttStevne = QStringLiteral("«Nytt stevne» (Alt+N)");

QString utanStevne(const ForsteStegSituasjon &s) {
    const QString lag = QStringLiteral("Lag det første stevnet med %1: skriv inn namnet, eller "
                                       "hent stevnet frå ei påmeldingsfil.")
                            .arg(nyttStevne);
    // Once the club has been renamed, the welcome and the club step are left out and only the meet
    // step is shown.
    if (!s.klubbErStandard)
        return QStringLiteral("Ingen stevne i %1 enno.\n").arg(s.aar) + lag;
    return QStringLiteral("Velkommen til Krimfeld!\n"
                          "1. Skriv inn namnet på klubben din med «Endre klubb...» (Alt+K).\n"
                          "2. ") +
           lag;
}

} // namespace

QString forsteSteg(const ForsteStegSituasjon &s) {
    if (s.stevneValt || s.nyttStevneOpe)
        return {};
    // Past-year mode is checked in this order: no year chosen, then a year with no meets, then a
    // year with meets.
    if (s.tidlegareAar && !s.aarValt)
        return QStringLiteral("Vel eit år i lista «Velg år:», og så eit stevne frå det året.");
    if (s.tidlegareAar && s.stevne == 0)
        return QStringLiteral("Det finst ingen stevne frå %1. Vel eit anna år, eller ta bort "
                              "haken ved «Velg tidlegare år».")
            .arg(s.aar);
    if (s.tidlegareAar)
        return QStringLiteral("Vel eit stevne frå %1 i lista «Velg stevne».").arg(s.aar);
    // An empty current season gets the create-the-first-meet text, with a welcome while the club
    // still has its default name.
    if (s.stevne == 0)
        return utanStevne(s);
    return QStringLiteral("Vel eit stevne i lista «Velg stevne», eller lag eit nytt med %1.")
        .arg(nyttStevne);
}
