#pragma once

#include "events/card/card_hit.h"
#include "tools/fakes.h"
#include "ui/card_windows/card_folder_fixture.h"
#include "ui/card_windows/vertical/vertical_window.h"

#include <QTemporaryDir>
#include <QTest>

// Drives a vertical-jump window and reads its folder file back.
struct Styring {
    TForm_StartkortMappe_Vertikale_hopp *vindauge_;
    QString fil;

    CardSheetWidget *ark() const { return vindauge_->ark(); }
    const CardSheet &layout() const { return vindauge_->ark()->sheet(); }
    int kort(int rad) const { return vindauge_->ark()->view().page.cardOf(rad); }

    // Keys go to the sheet of the active window (the offscreen platform does
    // not give the activation back after a dialog closes).
    void tast(const QString &tastar) {
        QApplication::setActiveWindow(vindauge_);
        for (QChar c : tastar)
            QTest::keyClick(ark(), c.toLatin1());
    }
    void pil(Qt::Key tast, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QApplication::setActiveWindow(vindauge_);
        QTest::keyClick(ark(), tast, mod);
    }
    void klikk(const TFelt &felt, Qt::MouseButton knapp = Qt::LeftButton) {
        QTest::mouseClick(ark(), knapp, {},
                          QPoint(felt.left + felt.width / 2, felt.top + felt.hight / 2));
    }
    // The attempt box of a row's card: height group from 1, attempt from 0.
    void klikkForsok(int rad, int omgang, int forsok) {
        klikk(attemptBox(layout(), kort(rad), omgang - 1, forsok));
    }

    // The folder file as read back.
    Folder paaDisk() const { return lesMappe(fil); }
    QStringList serier() const { return feltIFila(fil, &TDeltakar::Lister); }
    QStringList resultat() const { return feltIFila(fil, &TDeltakar::Resultat); }
    QStringList plasser() const { return feltIFila(fil, &TDeltakar::Plassering); }
};

// A vertical-jump folder of athletes given as {first name, last name, class,
// series, result}; start numbers 1, 2, …, born 2011, club "IL Krim".
inline Folder hoppmappe(const QList<QStringList> &utovarar, const QString &plan = {},
                        const QString &ovelse = QStringLiteral("Høyde")) {
    return mappeMed({ovelse, {}, HoydeKort, plan, false, 0, 6, 0}, utovarar);
}

// That folder on disk and the window showing it, with scripted message boxes
// and the date 1 June 2026.
struct HoppVindauge : Styring {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    FixedClock klokke{QDate(2026, 6, 1)};
    TForm_StartkortMappe_Vertikale_hopp vindauge{dialogs, klokke};

    explicit HoppVindauge(const QList<QStringList> &utovarar, const QString &plan = {},
                          const QString &namn = QStringLiteral("Høyde G-15"),
                          const QString &ovelse = QStringLiteral("Høyde"))
        : Styring{nullptr, {}} {
        vindauge_ = &vindauge;
        fil = dir.filePath(namn + QStringLiteral(".txt"));
        skrivMappe(hoppmappe(utovarar, plan, ovelse), fil);
    }

    // Opens the folder and shows the window, active, at a fixed size.
    bool opne(QSize storleik = {1100, 760}) {
        vindauge.resize(storleik);
        return vindauge.opneMappe(fil).ok() && visAktiv(vindauge);
    }
};
