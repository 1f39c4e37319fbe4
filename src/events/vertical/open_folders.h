#pragma once

#include "events/vertical/class_split.h"
#include "events/vertical/height_plan_dialog.h"

// The vertical-jump window keeps up to three folders open as tabs. Before a
// folder is shown its tab entry is found: all entries are made inactive (and
// emptied unless several folders are kept open); the folder takes the entry
// with its name, else the first free one, else the oldest is dropped and it
// takes the last. Returns the entry (0..2) now active.
int Forbered_opne_mapper(AktiveStartMapper &faner, bool opneFleireMapper, const QString &namn,
                         const QString &ovelse, const QString &filnamn);

// The event of a folder by its name: "Høyde", "Høyde uten tilløp", anything
// else counts as pole vault.
Hoppoevelse hoppoevelseAv(const QString &ovelse);
