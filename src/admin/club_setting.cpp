/*
 * Checks a typed club name in a fixed order and refuses it while sharing is connected; the club is
 * saved before the state is changed.
 */
#include "admin/club_setting.h"

#include "admin/main_state.h"
#include "store/name_check.h"

QString klubbLaast(const SharingState &deling) {
    // Either sharing flag being set refuses the change.
    if (deling.LoggetPaaOK || deling.Klient_Krimfeld)
        return QStringLiteral("Klubben kan ikkje endrast medan PC-en er kopla til nettet: klubben "
                              "gir namnet til området på FTP-kontoen som stevnet blir delt i. "
                              "Kople frå nettet først.");
    return {};
}

QString settKlubb(MainState &state, const QString &typed) {
    const QString name = trimmedName(typed);
    if (name.isEmpty())
        return QStringLiteral("Skriv inn namnet på klubben.");
    if (!isValidName(name))
        return QStringLiteral("Klubbnavnet kan ikke inneholde følgende tegn: "
                              "\\ / : * ? \" < > |");
    if (const QString refusal = nameRefusal(name, NameKind::Club); !refusal.isEmpty())
        return refusal;
    if (const QString locked = klubbLaast(state.sharing); !locked.isEmpty())
        return locked;
    // Saving comes before the state change, so a failed save leaves the club in the state as it
    // was.
    const Status saved = saveKlubbNamn(state.Progkat, name);
    if (!saved.ok())
        return saved.message;
    state.installation.KlubbNamn = name;
    // With no meet chosen there is no organiser to update.
    if (!state.meet.isEmpty())
        state.meetInfo.organiser = name;
    return {};
}
