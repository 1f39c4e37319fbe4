#pragma once

#include <QString>

// Outcome of an operation that can fail: empty message means success; otherwise
// a Norwegian text for the user naming what went wrong (file, line, cause).
struct Status {
    QString message;

    bool ok() const { return message.isEmpty(); }
    static Status success() { return {}; }
    static Status failure(const QString &text) { return {text}; }
};

// A value together with the status of producing it.
template <class T> struct Result {
    T value{};
    Status status;

    bool ok() const { return status.ok(); }
};
