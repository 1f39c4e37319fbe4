#pragma once

#include "tools/files.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>

// Medians and 95th percentiles of times in nanoseconds, printed in milliseconds.
struct Maalingar {
    QList<qint64> ns;

    qint64 median() const { return sortert()[ns.size() / 2]; }
    qint64 p95() const { return sortert()[ns.size() * 95 / 100]; }
    QList<qint64> sortert() const {
        QList<qint64> s = ns;
        std::sort(s.begin(), s.end());
        return s;
    }
    QString tekst() const {
        const auto ms = [](qint64 t) { return QString::number(t / 1e6, 'f', 3); };
        return QStringLiteral("median %1 ms, p95 %2 ms (%3 samples)")
            .arg(ms(median()), ms(p95()))
            .arg(ns.size());
    }
};

// The floor: the same bytes written through QSaveFile (temp file, rename).
inline qint64 berrSkriving(const QString &sti, const QByteArray &bytes) {
    QElapsedTimer klokke;
    klokke.start();
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(bytes) != bytes.size() || !fil.commit())
        qFatal("cannot write %s", qPrintable(sti));
    return klokke.nsecsElapsed();
}

inline void skrivUt(const QString &arbeid, const Maalingar &a, const Maalingar &golv) {
    QTextStream ut(stdout);
    ut << arbeid << ": " << a.tekst() << "\n";
    ut << "bare QSaveFile write of the same bytes: " << golv.tekst() << "\n";
    ut << "ratio (median): " << QString::number(double(a.median()) / double(golv.median()), 'f', 2)
       << ", ratio (p95): " << QString::number(double(a.p95()) / double(golv.p95()), 'f', 2)
       << "\n";
}

// The times of keys typed into a window that stores every mark before the key returns:
// until the key returns (the mark on disk), until the event loop has drawn what waits,
// and the floor, the folder file's bytes written once more.
struct Tastetider {
    explicit Tastetider(const QString &golvfil) : golvfil(golvfil) {}

    QString golvfil;
    Maalingar tilFil, golv, tilSkjerm;

    void maal(const std::function<void()> &tast, const QString &fil) {
        QElapsedTimer klokke;
        klokke.start();
        tast();
        tilFil.ns << klokke.nsecsElapsed();
        QApplication::processEvents();
        tilSkjerm.ns << klokke.nsecsElapsed();
        golv.ns << berrSkriving(golvfil, readBytes(fil));
    }

    void skrivUt(const QString &tast, const QString &arbeid, int wholePageDrawings) const {
        ::skrivUt(tast + QStringLiteral(" -> ") + arbeid, tilFil, golv);
        QTextStream(stdout) << tast
                            << " -> screen (pages drawn on the event loop): " << tilSkjerm.tekst()
                            << "\nwhole pages drawn: " << wholePageDrawings << " for "
                            << tilFil.ns.size() << " keys\n";
    }
};
