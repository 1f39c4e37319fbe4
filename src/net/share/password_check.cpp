/*
 * Checks a typed account name and password against the club's stored account lines. passordStemmer
 * either re-derives a PBKDF2 key from the stored salt and iteration count, or hashes both texts
 * with SHA-256, and constantTimeEqual makes every final comparison. kontoenStemmer combines the
 * name and password checks.
 */
#include "net/share/password_check.h"

#include <QCryptographicHash>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

const QString prefix = QStringLiteral("pbkdf2_sha256");
// Iteration counts read from the account are bounded, so a damaged line cannot hold
// the station for minutes.
constexpr int mostIterations = 5'000'000;

QByteArray sha256(const QString &text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length) {
    // The buffer has the length of the key wanted, and OpenSSL fills it in place.
    QByteArray key(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char *>(key.data())) != 1)
        return {};
    return key;
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b) {
    // Only the lengths can differ in time; the bytes themselves go to CRYPTO_memcmp.
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

bool passordStemmer(const QString &lagra, const QString &skrive) {
    const QStringList parts = lagra.split(u'$');
    // A stored line that does not split into exactly four parts with the prefix first, such as
    // "a$b", is compared as a plain password below.
    if (parts.size() == 4 && parts[0] == prefix) {
        bool number = false;
        const int iterations = parts[1].toInt(&number);
        const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
        // A count such as "0", "abc" or 6'000'000, or a key whose base64 decodes to nothing, fails
        // before any hashing is done.
        if (!number || iterations < 1 || iterations > mostIterations || key.isEmpty())
            return false;
        // The derived key has the stored key's length, so a 32-byte key is compared with 32
        // derived bytes; an empty result from a refused derivation differs in size and fails.
        return constantTimeEqual(
            pbkdf2Sha256(skrive.toUtf8(), parts[2].toUtf8(), iterations, int(key.size())), key);
    }
    // Digests of equal length, so the comparison tells nothing of the stored length.
    return constantTimeEqual(sha256(lagra), sha256(skrive));
}

bool kontoenStemmer(const QStringList &info, const QString &brukarnamn, const QString &passord) {
    if (info.size() < 2)
        return false;
    const bool namn = constantTimeEqual(brukarnamn.toUtf8(), info[0].toUtf8());
    // Both checks are computed before they are combined, so `&&` cannot skip the password check
    // when the name is wrong.
    const bool passordOK = passordStemmer(info[1], passord);
    return namn && passordOK;
}
