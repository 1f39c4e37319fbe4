#pragma once

#include "reports/meet_facts.h"
#include "reports/result_grid.h"
#include "store/clock.h"

// The result list of a meet folder as the result-list window and the command
// line make it: the meet facts and the sorted, placed report table of the
// folders of one day (or of the whole meet).
struct TStemneliste {
    TMeetInfo info;
    TStemnefakta fakta;
    TStemnerapport rapport;
};

// `dag` is a day folder name ("05-06") or empty. Fails with a Norwegian message
// when the meet folder is missing, its meet information cannot be read, or the
// meet has no such day. Folder files that cannot be read are named in
// rapport.feil and left out.
Result<TStemneliste> lesStemneliste(const QString &meetFolder, const QString &dag,
                                    const Clock &clock);

// The meet facts for the title of day `dag` ("05-06"): dated that day when the
// meet has it, else on the meet's first date.
TStemnefakta stemnefaktaForDag(const TMeetInfo &info, const QString &dag);

// The club of the installation that owns a meet folder (Progkat/<year>/<meet>),
// read without creating anything; the default club when none is set.
QString klubbAvStemnemappe(const QString &meetFolder);
