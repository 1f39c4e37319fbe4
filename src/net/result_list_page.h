#pragma once

#include "net/web_index.h"
#include "store/meet_info.h"
#include "store/table.h"

class Clock;

// The complete result list of a meet day as one web page, from the sorted and placed
// report table in its order. The header shows the meet (S, A), the place and the date.
// `nySesong` is the new-season option, which gives an athlete's own age class.
QStringList completeResultListPage(const FolderListHeader &header, const Table &report,
                                   bool nySesong, const Clock &clock);

// The header of the page: the meet's web names (its own name and organiser where they are
// not set), the place and the date.
FolderListHeader resultListHeader(const TMeetInfo &info, const QString &place, QDate date);
// The page's file name without ".html".
QString completeResultListName(const QString &meetName);
