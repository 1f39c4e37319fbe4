#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The administrator password as the club keeps it on the second line of info.txt:
// either the password itself, or a PBKDF2-HMAC-SHA256 hash written
//   pbkdf2_sha256$<iterations>$<salt>$<base64 of the 32-byte key>
// (the form many tools write), which is what a club should use. Both forms are compared
// in constant time: a wrong guess takes as long whatever it has in common with the truth.
bool passordStemmer(const QString &lagra, const QString &skrive);

// The club's info.txt (line 1 the administrator's user name, line 2 the password as
// above) against what was typed. Both are always compared, so the time taken does not
// tell which one was wrong.
bool kontoenStemmer(const QStringList &info, const QString &brukarnamn, const QString &passord);

// PBKDF2 with HMAC-SHA256 (RFC 8018), `length` bytes of key, by OpenSSL; empty when
// OpenSSL refuses the arguments.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length);

// Equal byte arrays, compared in a time that depends on their lengths only.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b);
