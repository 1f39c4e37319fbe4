/*
 * Keeps the current state of each event page for the results server, and derives from a folder's
 * athletes the texts the pages show. setFolders() rebuilds the list from folder files read with
 * Les_inn_mappe, keeping what was known about a page by its name. update() applies a page from the
 * live feed: it replaces the body and reads the folder again. It compares the new folder with the
 * stored one before storing it, which is how lastMark_ gets the newest mark. Pages are looked up
 * by name in events_, and eventOf() adds a page it does not know.
 */
#include "net/local_server/live_results.h"

#include "events/card/card_texts.h"
#include "store/attempt_groups.h"

#include <QFileInfo>

namespace {

// A result of NM, DNS, DNF or DQ, or a class ending in "-10" or "-Rekr.", counts as finished
// without a place.
bool unplaced(const TDeltakar &a) {
    static const QStringList noResult = {QStringLiteral("NM"), QStringLiteral("DNS"),
                                         QStringLiteral("DNF"), QStringLiteral("DQ")};
    return noResult.contains(a.Resultat) || a.Klasse.endsWith(QStringLiteral("-10")) ||
           a.Klasse.endsWith(QStringLiteral("-Rekr."));
}

// Whether an attempt field holds a mark: a group with something inside its brackets.
bool hasMark(const QString &lister) {
    bool found = false;
    // Returning !found asks the walk to stop at the first group with a mark. lastGroup returns
    // true instead, so that it visits every group.
    forEachAttemptGroup(lister, [&](QStringView, QStringView inside) {
        found = !inside.trimmed().isEmpty();
        return !found;
    });
    return found;
}

// Height and length cards also count as started once any attempt holds a mark. Other card types
// count as started only by a result or a place.
bool started(const TDeltakar &a, TStartKortType type) {
    const bool field = type == HoydeKort || type == LengdeKort;
    return !a.Resultat.isEmpty() || !a.Plassering.isEmpty() || (field && hasMark(a.Lister));
}

// The newest group of an attempt field that holds a mark, as shown: "1,30 xo" for a
// height, "4,52 (1,2)" for a mark with its wind. A height set up for the next round and
// not yet tried ("130()") is no mark.
QString lastGroup(const QString &lister, bool heights) {
    QString shown;
    forEachAttemptGroup(lister, [&](QStringView before, QStringView inside) {
        // The last group that qualifies wins. For heights, the bar goes through metres() and is
        // joined to the tries. For other events, the group needs text before its brackets, which
        // is shown as written, with the wind in parentheses when present.
        if (heights && !inside.trimmed().isEmpty())
            shown = metres(before.toString()) + u' ' + inside.toString();
        else if (!heights && !before.trimmed().isEmpty())
            shown = inside.isEmpty()
                        ? before.toString()
                        : before.toString() + QStringLiteral(" (") + inside.toString() + u')';
        return true;
    });
    return shown.trimmed();
}

} // namespace

// Finished and any value the switch does not name read as "ferdig".
QString stateText(EventState state) {
    switch (state) {
    case EventState::NotStarted:
        return QStringLiteral("ikkje starta");
    case EventState::Running:
        return QStringLiteral("pågår");
    case EventState::Finished:
        break;
    }
    return QStringLiteral("ferdig");
}

// An empty folder counts as not started, since none_of is true for an empty list. An event is
// finished only when every athlete has a result and either a place or one of the unplaced cases;
// otherwise it is running.
EventState eventState(const Folder &folder) {
    const auto &athletes = folder.athletes;
    const auto type = folder.header.StartKortType;
    if (std::none_of(athletes.begin(), athletes.end(),
                     [type](const TDeltakar &a) { return started(a, type); }))
        return EventState::NotStarted;
    const bool done = std::all_of(athletes.begin(), athletes.end(), [](const TDeltakar &a) {
        return !a.Resultat.isEmpty() && (!a.Plassering.isEmpty() || unplaced(a));
    });
    return done ? EventState::Finished : EventState::Running;
}

// A final result always takes precedence. Without one, only height and length cards show their
// newest attempt; any other card type shows nothing.
QString shownResult(const TDeltakar &athlete, TStartKortType type) {
    if (!athlete.Resultat.isEmpty())
        return metres(athlete.Resultat);
    return type == HoydeKort || type == LengdeKort ? lastGroup(athlete.Lister, type == HoydeKort)
                                                   : QString();
}

QString newestMark(const QString &event, const Folder &before, const Folder &after) {
    const bool heights = after.header.StartKortType == HoydeKort;
    if (before.athletes.isEmpty())
        return {}; // a page seen for the first time: nothing to compare with
    // Reports the first athlete, in the new folder's order, whose attempts or result differ from
    // before; an athlete not seen before also counts. When the attempts are unchanged and only the
    // result changed, or no group holds a mark, the result is shown instead. An athlete with
    // neither is skipped. The simplified() call collapses the double space that an empty name part
    // would leave.
    for (const TDeltakar &now : after.athletes) {
        const auto was = std::find_if(before.athletes.begin(), before.athletes.end(),
                                      [&](const TDeltakar &a) { return a.Starnr == now.Starnr; });
        const bool same = was != before.athletes.end() && was->Lister == now.Lister &&
                          was->Resultat == now.Resultat;
        if (same)
            continue;
        QString mark = lastGroup(now.Lister, heights);
        if (mark.isEmpty() || (was != before.athletes.end() && was->Lister == now.Lister))
            mark = metres(now.Resultat);
        if (mark.isEmpty())
            continue;
        return QStringLiteral("%1: %2 %3 (%4) %5")
            .arg(event, now.Fornamn, now.Etternamn, now.Klubb, mark)
            .simplified();
    }
    return {};
}

// Takes the lines strictly between the first line that is exactly "<body>" and the last line that
// is exactly "</body>". For "<html>", "<body>", "<p>a</p>", "</body>", that is open 1 and close 3,
// giving "<p>a</p>". If either marker is missing or they are out of order, the whole text is
// joined.
QString pageBody(const QStringList &lines) {
    const qsizetype open = lines.indexOf(QStringLiteral("<body>"));
    const qsizetype close = lines.lastIndexOf(QStringLiteral("</body>"));
    if (open < 0 || close <= open)
        return lines.join(u'\n');
    return lines.mid(open + 1, close - open - 1).join(u'\n');
}

// Files that fail to read are dropped. events_ is replaced as a whole, so the list follows
// folderFiles in order and forgets any page not named in it. A known page is copied first so that
// its body survives; the fields read from the file then overwrite the rest.
void LiveResults::setFolders(const QStringList &folderFiles) {
    QList<LiveEvent> events;
    for (const QString &file : folderFiles) {
        const Result<Folder> read = Les_inn_mappe(file);
        if (!read.status.ok())
            continue;
        LiveEvent event;
        event.pageName = QFileInfo(file).completeBaseName();
        if (const LiveEvent *known = find(event.pageName))
            event = *known;
        event.event = read.value.header.oevelse;
        event.folderFile = file;
        event.folder = read.value;
        event.state = eventState(event.folder);
        events << event;
    }
    events_ = events;
}

// Adds the page if it is new. An empty lines function gives an empty body. newestMark must see the
// stored folder before it is replaced. If the folder cannot be read, or no file is given, the old
// folder and state stay, although the body is still replaced. The returned reference points into
// events_ and is only valid until events_ changes.
const LiveEvent &LiveResults::update(const LivePage &page) {
    LiveEvent &event = eventOf(page.pageName);
    event.event = page.event;
    event.folderFile = page.folderFile;
    event.body = pageBody(page.lines ? page.lines() : QStringList());
    const Result<Folder> read = page.folderFile.isEmpty() ? Result<Folder>{{}, Status::failure({})}
                                                          : Les_inn_mappe(page.folderFile);
    if (read.status.ok()) {
        const QString mark = newestMark(page.event, event.folder, read.value);
        if (!mark.isEmpty())
            lastMark_ = mark;
        event.folder = read.value;
        event.state = eventState(event.folder);
    }
    return event;
}

// Returns a pointer into events_, or nullptr when no page has that name.
const LiveEvent *LiveResults::find(const QString &pageName) const {
    for (const LiveEvent &event : events_)
        if (event.pageName == pageName)
            return &event;
    return nullptr;
}

// A new page is appended holding only its name; the caller fills in the rest.
LiveEvent &LiveResults::eventOf(const QString &pageName) {
    for (LiveEvent &event : events_)
        if (event.pageName == pageName)
            return event;
    LiveEvent event;
    event.pageName = pageName;
    events_ << event;
    return events_.last();
}
