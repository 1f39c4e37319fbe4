#pragma once

#include "store/folder_file.h"
#include "tools/athlete_fields.h"

#include <QApplication>
#include <QTest>

// A folder with `header` and athletes given as {first name, last name, class, series,
// result}; start numbers 1, 2, …, born 2011, club "IL Krim".
inline Folder mappeMed(const FolderHeader &header, const QList<QStringList> &utovarar) {
    Folder mappe;
    mappe.header = header;
    for (const QStringList &u : utovarar) {
        TDeltakar a;
        a.Starnr = QString::number(mappe.athletes.size() + 1);
        a.Fornamn = u.value(0);
        a.Etternamn = u.value(1);
        a.Klasse = u.value(2);
        a.Lister = u.value(3);
        a.Resultat = u.value(4);
        a.FAar = QStringLiteral("2011");
        a.Klubb = QStringLiteral("IL Krim");
        mappe.athletes << a;
    }
    return mappe;
}

// `antal` athletes of class G-15 named Utøvar1 Hoppar, … with the given series.
inline QList<QStringList> hopparar(int antal, const QStringList &serier = {}) {
    QList<QStringList> u;
    for (int i = 0; i < antal; ++i)
        u << QStringList{QStringLiteral("Utøvar%1").arg(i + 1), QStringLiteral("Hoppar"),
                         QStringLiteral("G-15"), serier.value(i)};
    return u;
}

inline void skrivMappe(const Folder &mappe, const QString &fil) {
    if (!Lagre_mappe(mappe, fil).ok())
        qFatal("cannot write the folder");
}

// The folder file as read back.
inline Folder lesMappe(const QString &fil) {
    Folder mappe;
    if (!Opne_mappe(mappe, fil).ok())
        qFatal("cannot read the folder");
    return mappe;
}

// One field of every athlete in the folder file, in the file's order.
inline QStringList feltIFila(const QString &fil, QString TDeltakar::*felt) {
    return fieldOf(lesMappe(fil).athletes, felt);
}

// Shows a window that has opened its folder, and makes it the active one.
inline bool visAktiv(QWidget &vindauge) {
    vindauge.show();
    QApplication::setActiveWindow(&vindauge);
    return QTest::qWaitForWindowActive(&vindauge);
}
