#pragma once

#include <QString>

#include <atomic>

// Bounds on every request to the FTP account, so that a dead network never holds the
// program (which has only one thread) for long.
struct CurlLimits {
    int connectSeconds = 10;  // name look-up, TCP, TLS and log-in together
    int responseSeconds = 15; // the wait for any one reply of the server
    int stallSeconds = 15;    // a transfer that moves no byte for this long is dropped
    int requestSeconds = 120; // the whole of one request (one command series or one file)
    // When set and true, the request under way is given up within about a second; lets a
    // worker thread stop without waiting out the limits above.
    const std::atomic<bool> *cancel = nullptr;
};
