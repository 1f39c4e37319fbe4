/*
 * Builds the HTML pages of the results server and the JSON its sockets receive. Each page is put
 * together as a string: head() gives the document head with the shared style plus the page's own,
 * the body follows, and the result is encoded as UTF-8. Names, clubs and search text pass through
 * html() before they are placed, while an event's web page body is inserted as it stands. The live
 * page and the big screen end with liveScript(), which opens a WebSocket and replaces one
 * element's contents with the "html" field of each message that liveMessage() builds.
 */
#include "net/local_server/live_html.h"

#include "net/web_index.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

namespace {

// Shared by every page through head(). The classes siste, tilstand, ikkje, pagar and ferdig are
// the ones lastMarkLine() and stateClass() emit.
const QString commonStyle = QStringLiteral(
    "*{box-sizing:border-box}"
    "body{margin:0;font-family:'DejaVu Sans',Arial,sans-serif;background:#f4f6f8;color:#111}"
    "header{background:#12355b;color:#fff;padding:12px 16px}"
    "header h1{margin:0;font-size:1.35em}header p{margin:4px 0 0;font-size:.95em}"
    "a{color:#0b4f9c}main{padding:12px 16px;max-width:900px;margin:0 auto}"
    ".siste{background:#fff7d6;border-left:6px solid #e0a800;padding:10px 12px;margin:0 0 12px;"
    "font-weight:bold}"
    ".tilstand{display:inline-block;border-radius:12px;padding:2px 10px;font-size:.85em;"
    "white-space:nowrap}"
    ".ikkje{background:#e3e6ea;color:#333}.pagar{background:#1e8e3e;color:#fff}"
    ".ferdig{background:#333;color:#fff}");

// The page's own style follows commonStyle, so where a page rule has the same specificity as a
// common rule, the page rule wins. Only the head is closed here; callers add "<body>" themselves.
QString head(const QString &title, const QString &style, bool refreshWithoutScripts) {
    QString text = QStringLiteral("<!DOCTYPE html>\n<html lang=\"nn\">\n<head>\n"
                                  "<meta charset=\"utf-8\">\n"
                                  "<meta name=\"viewport\" content=\"width=device-width, "
                                  "initial-scale=1\">\n<title>") +
                   html(title) + QStringLiteral("</title>\n<style>") + commonStyle + style +
                   QStringLiteral("</style>\n");
    // The five-second reload applies only where scripts are off. With scripts on, the socket keeps
    // the page current, and a reload would reset the big screen's scrolling.
    if (refreshWithoutScripts)
        text +=
            QStringLiteral("<noscript><meta http-equiv=\"refresh\" content=\"5\"></noscript>\n");
    return text + QStringLiteral("</head>\n");
}

// Finished breaks out to the shared return, so any value the switch does not name also gets
// "ferdig" and the function always returns a class.
QString stateClass(EventState state) {
    switch (state) {
    case EventState::NotStarted:
        return QStringLiteral("ikkje");
    case EventState::Running:
        return QStringLiteral("pagar");
    case EventState::Finished:
        break;
    }
    return QStringLiteral("ferdig");
}

QString stateBadge(EventState state) {
    return QStringLiteral("<span class=\"tilstand %1\">%2</span>")
        .arg(stateClass(state), html(stateText(state)));
}

// The path is percent-encoded with "/" kept and then escaped for the attribute, so "/live/100m
// Finale" becomes "/live/100m%20Finale" and "ø" becomes "%C3%B8". The visible text is only
// escaped.
QString link(const QString &path, const QString &text) {
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(html(QString::fromLatin1(QUrl::toPercentEncoding(path, "/"))), html(text));
}

// The id "siste" is what liveScript looks up to rewrite this line. An empty mark shows an en dash,
// the same fallback the script uses.
QString lastMarkLine(const QString &lastMark) {
    return QStringLiteral("<p class=\"siste\" id=\"siste\">Siste resultat: %1</p>")
        .arg(lastMark.isEmpty() ? QStringLiteral("–") : html(lastMark));
}

// simplified() collapses and trims whitespace, so an empty first name leaves no leading space.
QString fullName(const TDeltakar &a) {
    return (a.Fornamn + u' ' + a.Etternamn).simplified();
}

// An empty search matches nobody. A start number must match exactly after trimming, while a name
// matches on any part, ignoring case: "12" finds start number 12, but it also finds every name
// that contains "12".
bool matches(const TDeltakar &a, const QString &search) {
    if (search.isEmpty())
        return false;
    if (a.Starnr.trimmed() == search)
        return true;
    return fullName(a).contains(search, Qt::CaseInsensitive);
}

// Athletes in standing order: placed ones by place, then the others as listed.
QList<TDeltakar> standing(const QList<TDeltakar> &athletes) {
    // Works on a copy; the stable sort keeps the listed order among athletes the comparator counts
    // as equal.
    QList<TDeltakar> sorted = athletes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const TDeltakar &a, const TDeltakar &b) {
        bool okA = false;
        bool okB = false;
        const int placeA = a.Plassering.toInt(&okA);
        const int placeB = b.Plassering.toInt(&okB);
        // An athlete whose place reads as a number comes before one whose place does not. Two
        // unnumbered places compare equal, so they keep the listed order. Places "2", "" and "1"
        // come out as "1", "2", "". A place such as "1." does not parse as a number and is treated
        // as unplaced.
        if (okA != okB)
            return okA;
        return okA && placeA < placeB;
    });
    return sorted;
}

// Each event links to /live/ followed by its page name and carries its state badge.
QString eventsList(const LiveResults &results) {
    if (results.events().isEmpty())
        return QStringLiteral("<p>Ingen øvingar er lagde inn for dagen.</p>\n");
    QString text = QStringLiteral("<ul class=\"ovingar\">\n");
    for (const LiveEvent &event : results.events())
        text += QStringLiteral("<li>%1 <span class=\"oving\">%2</span> %3</li>\n")
                    .arg(link(QStringLiteral("/live/") + event.pageName, event.pageName),
                         html(event.event), stateBadge(event.state));
    return text + QStringLiteral("</ul>\n");
}

QString searchHits(const LiveResults &results, const QString &search) {
    QList<TDeltakar> hits;
    // Looks through every event. Hits are kept unique by the untrimmed start number, so an athlete
    // entered in several events is listed once, with the record from the first event where they
    // appear.
    for (const LiveEvent &event : results.events())
        for (const TDeltakar &a : event.folder.athletes)
            if (matches(a, search) &&
                std::none_of(hits.begin(), hits.end(),
                             [&](const TDeltakar &h) { return h.Starnr == a.Starnr; }))
                hits << a;
    // The search text is escaped before it is echoed back.
    if (hits.isEmpty())
        return QStringLiteral("<p>Fann ingen utøvar som heiter eller har startnummer «%1».</p>\n")
            .arg(html(search));
    QString text = QStringLiteral("<ul class=\"treff\">\n");
    // The link uses the trimmed start number, which is the form athletePage compares against.
    for (const TDeltakar &a : hits)
        text += QStringLiteral("<li>%1 <span class=\"klubb\">%2</span></li>\n")
                    .arg(link(QStringLiteral("/utovar/") + a.Starnr.trimmed(),
                              a.Starnr.trimmed() + u' ' + fullName(a)),
                         html(a.Klubb));
    return text + QStringLiteral("</ul>\n");
}

const QString phoneStyle = QStringLiteral(
    "form{display:flex;gap:8px;margin:0 0 16px}"
    "input[type=search]{flex:1;font-size:1.1em;padding:10px;border:1px solid #99a;"
    "border-radius:6px;min-width:0}"
    "button{font-size:1.1em;padding:10px 16px;border:0;border-radius:6px;background:#12355b;"
    "color:#fff}"
    "ul{list-style:none;margin:0;padding:0}"
    "li{background:#fff;border-radius:8px;padding:12px;margin:0 0 8px;display:flex;"
    "flex-wrap:wrap;align-items:center;gap:6px 10px;box-shadow:0 1px 2px #0002}"
    "li a{font-weight:bold;font-size:1.1em;flex:1 1 100%}"
    ".oving,.klubb{color:#444;flex:1}"
    "h2{font-size:1.1em;margin:18px 0 8px}"
    "table{width:100%;border-collapse:collapse;background:#fff}"
    "td,th{padding:8px;border-bottom:1px solid #dde;text-align:left}"
    "nav{margin:16px 0;display:flex;gap:16px;flex-wrap:wrap}");

// Scales the old font size attributes of the embedded web page body to relative sizes, and lets a
// wide table scroll sideways inside #innhald rather than widening the page.
const QString liveStyle = QStringLiteral(
    "#innhald{background:#fff;padding:8px;overflow-x:auto}"
    "#innhald table{border-collapse:collapse}"
    "#innhald font[size=\"8\"]{font-size:1.5em}#innhald font[size=\"6\"]{font-size:1.2em}"
    "#innhald font[size=\"5\"]{font-size:1em}#innhald font[size=\"4\"]{font-size:.85em}"
    "#innhald h2{margin:4px 0}td.d{padding:0 4px;text-align:center}");

// Keeps a page's body and "siste resultat" line up to date from the socket, counts the
// updates in the page's data-oppdatert, and comes back after the connection is lost.
QString liveScript(const QString &subscription, const QString &bodyId) {
    // The subscription is placed after "/ws?" and bodyId names the element to replace. The element
    // is looked up once, when the script runs, so the script must come after that element in the
    // page. Both arguments go inside a quoted script string without escaping; livePage passes the
    // page name percent-encoded, which leaves only letters, digits, "-._~" and "%". After the
    // socket closes, the script reconnects two seconds later.
    return QStringLiteral(
               "<script>\n(function(){\n"
               "var body=document.getElementById('%2');\n"
               "function connect(){\n"
               "var ws=new WebSocket((location.protocol==='https:'?'wss://':'ws://')+"
               "location.host+'/ws?'+'%1');\n"
               "ws.onmessage=function(e){var m=JSON.parse(e.data);body.innerHTML=m.html;\n"
               "var s=document.getElementById('siste');"
               "if(s)s.textContent='Siste resultat: '+(m.siste||'\\u2013');\n"
               "var d=document.documentElement.dataset;d.oppdatert=+(d.oppdatert||0)+1;};\n"
               "ws.onclose=function(){setTimeout(connect,2000);};}\n"
               "connect();})();\n</script>\n")
        .arg(subscription, bodyId);
}

} // namespace

// An empty meet name falls back to "Resultat" in both the title and the header.
QByteArray startPage(const QString &meetName, const LiveResults &results, const QString &search) {
    QString text =
        head(meetName.isEmpty() ? QStringLiteral("Resultat") : meetName, phoneStyle, false);
    text += QStringLiteral("<body>\n<header><h1>%1</h1><p>Resultat på stadion</p></header>\n"
                           "<main>\n")
                .arg(html(meetName.isEmpty() ? QStringLiteral("Resultat") : meetName));
    text += lastMarkLine(results.lastMark());
    text += QStringLiteral("<form action=\"/\" method=\"get\" role=\"search\">"
                           "<input type=\"search\" name=\"sok\" value=\"%1\" "
                           "placeholder=\"Namn eller startnummer\" aria-label=\"Søk etter utøvar\">"
                           "<button type=\"submit\">Søk</button></form>\n")
                .arg(html(search));
    // The search heading and its hits appear only while a search is given; the event list is
    // always shown.
    if (!search.isEmpty())
        text += QStringLiteral("<h2>Søk</h2>\n") + searchHits(results, search);
    text += QStringLiteral("<h2>Øvingar i dag</h2>\n") + eventsList(results);
    text += QStringLiteral("<nav>%1 %2</nav>\n</main>\n</body>\n</html>\n")
                .arg(link(QStringLiteral("/storskjerm"), QStringLiteral("Storskjerm")),
                     link(QStringLiteral("/nett/"), QStringLiteral("Publiserte sider")));
    return text.toUtf8();
}

// Collects one row for each event whose athletes include this start number, compared with each
// stored number trimmed. The caller must pass the number already trimmed. The heading takes its
// name and club from the last matching record.
QByteArray athletePage(const LiveResults &results, const QString &startNumber) {
    QString name;
    QString rows;
    for (const LiveEvent &event : results.events())
        for (const TDeltakar &a : event.folder.athletes) {
            if (a.Starnr.trimmed() != startNumber)
                continue;
            name = fullName(a) + QStringLiteral(", ") + a.Klubb;
            rows += QStringLiteral("<tr><td>%1<br>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                        .arg(link(QStringLiteral("/live/") + event.pageName, event.pageName),
                             html(event.event), html(a.Plassering),
                             html(shownResult(a, event.folder.header.StartKortType)),
                             stateBadge(event.state));
        }
    // No matching rows gives an empty array, which tells the caller that the start number belongs
    // to nobody.
    if (rows.isEmpty())
        return {};
    QString text = head(name, phoneStyle, false);
    text += QStringLiteral("<body>\n<header><h1>%1</h1><p>Startnummer %2</p></header>\n<main>\n")
                .arg(html(name), html(startNumber));
    text += QStringLiteral("<table>\n<tr><th>Øving</th><th>Plass</th><th>Resultat</th>"
                           "<th></th></tr>\n") +
            rows + QStringLiteral("</table>\n");
    text += QStringLiteral("<nav>%1</nav>\n</main>\n</body>\n</html>\n")
                .arg(link(QStringLiteral("/"), QStringLiteral("Til startsida")));
    return text.toUtf8();
}

// Reloads without scripts. The body is the event's stored web page body, placed unescaped inside
// #innhald.
QByteArray livePage(const LiveEvent &event, const QString &lastMark) {
    QString text = head(event.pageName, phoneStyle + liveStyle, true);
    text += QStringLiteral("<body>\n<header><h1>%1</h1><p>%2 %3</p></header>\n<main>\n")
                .arg(html(event.pageName), html(event.event), stateBadge(event.state));
    text += lastMarkLine(lastMark);
    text += QStringLiteral("<div id=\"innhald\">\n") +
            (event.body.isEmpty() ? QStringLiteral("<p>Ingen resultat er registrerte enno.</p>")
                                  : event.body) +
            QStringLiteral("\n</div>\n");
    text += QStringLiteral("<nav>%1</nav>\n</main>\n")
                .arg(link(QStringLiteral("/"), QStringLiteral("Til startsida")));
    // The script comes after #innhald so that it can find it, and it subscribes as "side=" with
    // the percent-encoded page name.
    text += liveScript(QStringLiteral("side=") +
                           QString::fromLatin1(QUrl::toPercentEncoding(event.pageName)),
                       QStringLiteral("innhald"));
    return (text + QStringLiteral("</body>\n</html>\n")).toUtf8();
}

// Shows only events that are under way, each in standing order. Its output fills #liste, both when
// the page is built and in the socket updates for the "storskjerm" subscription.
QString bigScreenBody(const LiveResults &results) {
    QList<const LiveEvent *> shown;
    for (const LiveEvent &event : results.events())
        if (event.state == EventState::Running)
            shown << &event;
    QString text;
    if (shown.isEmpty())
        return QStringLiteral("<p class=\"tom\">Ingen øvingar pågår no.</p>");
    for (const LiveEvent *event : shown) {
        text += QStringLiteral("<section><h2>%1 <span>%2</span></h2>\n<table>\n")
                    .arg(html(event->event), html(event->pageName));
        for (const TDeltakar &a : standing(event->folder.athletes))
            text += QStringLiteral("<tr><td class=\"plass\">%1</td><td>%2</td>"
                                   "<td class=\"klubb\">%3</td><td class=\"res\">%4</td></tr>\n")
                        .arg(html(a.Plassering), html(fullName(a)), html(a.Klubb),
                             html(shownResult(a, event->folder.header.StartKortType)));
        text += QStringLiteral("</table></section>\n");
    }
    return text;
}

QByteArray bigScreenPage(const QString &meetName, const LiveResults &results) {
    const QString style = QStringLiteral(
        "html,body{height:100%;overflow:hidden}"
        "body{background:#0b1a2b;color:#fff;font-size:40px}"
        "header{display:flex;justify-content:space-between;align-items:baseline;"
        "padding:16px 32px;background:#12355b}header h1{font-size:1.2em}"
        ".siste{margin:0;background:#ffd54a;color:#111;border:0;font-size:1.1em;padding:14px 32px}"
        "#rulle{position:absolute;top:190px;bottom:0;left:0;right:0;overflow:hidden;"
        "padding:0 32px}"
        "section{margin:24px 0 32px}h2{margin:0 0 8px;font-size:1.2em;color:#ffd54a}"
        "h2 span{color:#9fb6cf;font-size:.7em;margin-left:16px}"
        "table{width:100%;border-collapse:collapse}"
        "td{padding:6px 12px;border-bottom:2px solid #1f3b5a;white-space:nowrap;overflow:hidden;"
        "text-overflow:ellipsis;max-width:0}"
        "td.plass{width:8%;text-align:right;color:#ffd54a}td.klubb{width:34%;color:#cfdcea}"
        "td.res{width:14%;text-align:right;font-weight:bold}"
        ".tom{font-size:1.2em;color:#9fb6cf;margin-top:48px}");
    // The scroller in #rulle is positioned 190 px from the top so that it starts below the header
    // and the "siste" line.
    QString text = head(QStringLiteral("Storskjerm"), style, true);
    text += QStringLiteral("<body>\n<header><h1>%1</h1><span>Resultat</span></header>\n")
                .arg(html(meetName.isEmpty() ? QStringLiteral("Resultat") : meetName));
    text += lastMarkLine(results.lastMark());
    // The list sits in #liste inside the scrolling #rulle. A socket update replaces only #liste,
    // so the scroller and its timer survive the update.
    text += QStringLiteral("<div id=\"rulle\"><div id=\"liste\">\n") + bigScreenBody(results) +
            QStringLiteral("\n</div></div>\n");
    // Long lists scroll slowly to the end, rest there, and start again from the top.
    text += QStringLiteral(
        "<script>\n(function(){var r=document.getElementById('rulle'),pause=60,end=false;\n"
        "setInterval(function(){if(pause>0){pause--;return;}\n"
        "if(r.scrollTop+r.clientHeight>=r.scrollHeight-1){if(end)r.scrollTop=0;end=!end;"
        "pause=80;return;}\n"
        "r.scrollTop+=2;},50);})();\n</script>\n");
    // The scroll script above ticks every 50 ms. It waits 60 ticks (3 s), then moves 2 px per
    // tick. On first reaching the bottom it sets end and rests 80 ticks (4 s); on the next tick at
    // the bottom it jumps to the top. A list short enough to fit counts as at the bottom from the
    // start, so it never moves.
    text += liveScript(QStringLiteral("storskjerm"), QStringLiteral("liste"));
    return (text + QStringLiteral("</body>\n</html>\n")).toUtf8();
}

// Uses no page style beyond the common one. The text is escaped and followed by a link back to the
// start page.
QByteArray messagePage(const QString &text) {
    return (head(QStringLiteral("Resultat"), {}, false) +
            QStringLiteral("<body>\n<main><p>%1</p><p>%2</p></main>\n</body>\n</html>\n")
                .arg(html(text), link(QStringLiteral("/"), QStringLiteral("Til startsida"))))
        .toUtf8();
}

// The keys "html" and "siste" are the ones liveScript reads. An empty mark arrives as an empty
// string, which the script shows as an en dash.
QByteArray liveMessage(const QString &body, const QString &lastMark) {
    return QJsonDocument(
               QJsonObject{{QStringLiteral("html"), body}, {QStringLiteral("siste"), lastMark}})
        .toJson(QJsonDocument::Compact);
}
