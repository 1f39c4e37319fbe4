#pragma once

#include "net/local_server/live_results.h"

#include <QByteArray>

// The pages of the results server: the phone start page, an athlete's results, the
// live page of an event and the big screen. Every value is HTML-escaped; the event
// pages carry the web page's own body.

// The start page: the day's events with their state, the search and its hits.
QByteArray startPage(const QString &meetName, const LiveResults &results, const QString &search);
// Everything the athlete with the start number has done today; empty when the start
// number is nobody's.
QByteArray athletePage(const LiveResults &results, const QString &startNumber);
// An event's live page: its web page, kept up to date through the socket, or reloaded
// every few seconds where scripts are off.
QByteArray livePage(const LiveEvent &event, const QString &lastMark);
// The big screen: the events under way and their standing, scrolling by itself.
QByteArray bigScreenPage(const QString &meetName, const LiveResults &results);
QString bigScreenBody(const LiveResults &results);
// A short page for a refusal or a page that is not there.
QByteArray messagePage(const QString &text);

// What goes to a live page's socket: its new body and the newest mark, as JSON.
QByteArray liveMessage(const QString &body, const QString &lastMark);
