// The administrator's log-on checks the typed password against the club's stored
// PBKDF2-HMAC-SHA256 hash of 600,000 iterations. Measured beside its floor, Python's
// hashlib.pbkdf2_hmac (OpenSSL underneath) deriving the same key in the same run: pairs
// alternate, one process of Python stays up and times its own derivation, so neither
// start-up nor the pipe is counted. Prints medians, p95 and the ratio (in wall clock:
// Python's CPU time is not this thread's).
#include "bench_common.h"
#include "net/share/password_check.h"

#include <QStringList>

#include <QCoreApplication>
#include <QProcess>

namespace {

constexpr int iterations = 600000;
constexpr int pairs = 21;
const QString password = QStringLiteral("Høgt-hopp 9");
const QString salt = QStringLiteral("Ns7aQ1xK");

// Derives the key once per line read and prints its own time in nanoseconds and the key.
constexpr const char *python = R"(
import base64, hashlib, sys, time
password, salt, n = sys.argv[1].encode(), sys.argv[2].encode(), int(sys.argv[3])
for _ in sys.stdin:
    start = time.perf_counter_ns()
    key = hashlib.pbkdf2_hmac('sha256', password, salt, n)
    took = time.perf_counter_ns() - start
    print(took, base64.b64encode(key).decode(), flush=True)
)";

struct Python {
    QProcess process;

    Python() {
        process.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(python),
                                                  password, salt, QString::number(iterations)});
        if (!process.waitForStarted())
            qFatal("python3 does not start");
    }
    ~Python() {
        process.closeWriteChannel();
        process.waitForFinished();
    }
    // One derivation: its time, and the stored form of its key.
    std::pair<qint64, QString> derive() {
        process.write("\n");
        while (!process.canReadLine())
            if (!process.waitForReadyRead(60000))
                qFatal("python3 does not answer");
        const QStringList answer = QString::fromLatin1(process.readLine()).trimmed().split(u' ');
        return {
            answer.value(0).toLongLong(),
            QStringLiteral("pbkdf2_sha256$%1$%2$%3").arg(iterations).arg(salt, answer.value(1))};
    }
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    Python floor;
    const QString stored = floor.derive().second; // what the club keeps in info.txt
    const QStringList info = {QStringLiteral("sekretar"), stored, QString()};
    // The floor's time is Python's own, taken inside Python; the pipe is not counted.
    bench::Samples python;
    const bench::Pair pair = bench::timePairs(
        pairs,
        [&] {
            if (!kontoenStemmer(info, QStringLiteral("sekretar"), password))
                qFatal("the stored hash does not match the password");
        },
        [&] { python.ms << double(floor.derive().first) / 1e6; });
    bench::printClock("log-on check, PBKDF2-HMAC-SHA256 600,000", "wall", pair.work.wall, python);
    return 0;
}
