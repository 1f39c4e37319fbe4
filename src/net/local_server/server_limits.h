#pragma once

#include <QtGlobal>

// The bounds of the results server: what one client and all clients together may hold.
struct ServerLimits {
    int maxHeaderBytes = 8 * 1024;      // a request's line and headers
    int maxUrlBytes = 2 * 1024;         // its target
    int perAddress = 48;                // open connections from one address
    int total = 1024;                   // open connections in all
    int headerMs = 10'000;              // from a request's first byte to the end of its headers
    int idleMs = 30'000;                // a connection with nothing read or written
    int pingMs = 10'000;                // pings to the live pages' sockets
    qint64 maxUnsentBytes = 512 * 1024; // waiting for a client that does not read
};
