#pragma once

#include "net/curl_remote_files.h"
#include "net/ftp_test_server.h"
#include "net/publisher.h"

// A publisher's connections to the test server on `port`, each with `limits` and the
// publisher's stop flag.
inline Publisher::Connect connectToTestServer(quint16 port, UserDialogs &dialogs,
                                              CurlLimits limits) {
    return [port, &dialogs, limits](const std::atomic<bool> *cancel) {
        CurlLimits own = limits;
        own.cancel = cancel;
        return std::make_unique<CurlRemoteFiles>(FtpTestServer::account(port), dialogs, own);
    };
}

// Limits short enough that a test waits seconds, not minutes, on a server that fails.
inline CurlLimits shortLimits() {
    CurlLimits limits;
    limits.connectSeconds = 2;
    limits.responseSeconds = 3;
    return limits;
}
