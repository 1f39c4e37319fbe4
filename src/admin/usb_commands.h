#pragma once

struct MainState;

// What the sharing log-on says about this station.
struct Paalogging {
    bool administrator = false; // logged on with the club's account
    bool klient = false;        // connected to a shared meet with its code
};

// Which USB commands the main window offers. All need the chosen meet's option
// "USB-distribusjon over nett:".
struct UsbKommandoar {
    bool kopierTilUsb = false;  // folder menu "Kopier startkortmappe til USB ...": administrator
    bool lastOppFraUsb = false; // folder menu "Laste opp startmappe frå USB": a station that is
                                // not logged on (the stick's), with the chosen folder finished
    bool lastNedFraUsb = false; // button "Last ned startmapper frå USB": administrator, meet chosen
};

UsbKommandoar usbKommandoar(const Paalogging &paalogging, const MainState &state);
