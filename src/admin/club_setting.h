#pragma once

#include <QString>

struct MainState;
struct SharingState;

// The installation's club is the organiser of every meet and names the club's area on
// the FTP account, where the stations that share a meet meet. It can be changed only
// while this station is logged on to none of that area.
QString klubbLaast(const SharingState &deling); // why not now; empty when it may change

// Takes the typed club name: checked as a folder name, kept in krimfeld.ini and in the
// state (the chosen meet's organiser too). Returns the Norwegian reason when it is
// refused or could not be saved; empty when the club is set.
QString settKlubb(MainState &state, const QString &typed);
