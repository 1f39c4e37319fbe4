#pragma once

#include "store/meet_info.h"

// A meet that runs from `first` to `last`, and nothing else known of it.
inline TMeetInfo meetOn(QDate first, QDate last) {
    TMeetInfo info;
    info.firstDate = first;
    info.lastDate = last;
    return info;
}
