/*
 * Derives the three USB commands: each needs a chosen meet with USB distribution, and both folder
 * commands also need a chosen folder.
 */
#include "admin/usb_commands.h"

#include "admin/main_state.h"

UsbKommandoar usbKommandoar(const Paalogging &paalogging, const MainState &state) {
    const bool usb = !state.meet.isEmpty() && state.meetInfo.usbDistribution;
    const bool loggedOn = paalogging.administrator || paalogging.klient;
    const bool folder = !state.Aktiv_Startmappe.isEmpty();
    return {usb && folder && paalogging.administrator,
            usb && folder && !loggedOn && state.OvelseFerdig(), usb && paalogging.administrator};
}
