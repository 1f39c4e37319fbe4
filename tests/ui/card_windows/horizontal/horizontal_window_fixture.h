#pragma once

#include "events/card/card_hit.h"
#include "store/folder_grid.h"
#include "tools/fakes.h"
#include "ui/card_windows/card_folder_fixture.h"
#include "ui/card_windows/horizontal/horizontal_window.h"
#include "ui/common/modal_helper.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

// Drives a horizontal-jump or throw window through its entry fields and reads
// its folder file back.
struct Sektor {
    TForm_StartkortMappe_hopp_og_kast *vindauge_ = nullptr;
    QString fil;

    CardSheetWidget *ark() const { return vindauge_->ark(); }
    const CardSheet &layout() const { return ark()->sheet(); }
    const HorizontalEngine &motor() const { return vindauge_->motor(); }
    int kort(int rad) const { return ark()->view().page.cardOf(rad); }
    QLineEdit *merke() const { return vindauge_->findChild<QLineEdit *>("Edit1"); }
    QLineEdit *vind() const { return vindauge_->findChild<QLineEdit *>("Edit2"); }
    QList<int> due() const { return {motor().SkalHoppeNummer(), motor().Omgangnummer()}; }

    // Keys go to the field that has the focus in the active window (the
    // offscreen platform does not give the activation back after a dialog).
    QWidget *fokus() const {
        QApplication::setActiveWindow(vindauge_);
        QWidget *w = QApplication::focusWidget();
        return w ? w : vindauge_;
    }
    void tast(const QString &tastar) {
        for (QChar c : tastar)
            QTest::keyClick(fokus(), c.toLatin1());
    }
    void tast(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(fokus(), k, mod);
    }
    // A mark typed and stored with Enter.
    void merk(const QString &tastar) {
        tast(tastar);
        tast(Qt::Key_Return);
    }
    void klikk(const TFelt &felt, Qt::MouseButton knapp = Qt::LeftButton) {
        QTest::mouseClick(ark(), knapp, {},
                          QPoint(felt.left + felt.width / 2, felt.top + felt.hight / 2));
    }
    void klikkForsok(int rad, int nr) {
        klikk(resultBox(layout(), kort(rad), nr - 1, motor().vindNotert()));
    }

    Folder paaDisk() const { return lesMappe(fil); }
    QStringList kolonne(QString TDeltakar::*felt) const { return feltIFila(fil, felt); }
    QStringList serier() const { return kolonne(&TDeltakar::Lister); }
    QStringList resultat() const { return kolonne(&TDeltakar::Resultat); }
    QStringList plasser() const { return kolonne(&TDeltakar::Plassering); }
    QStringList startnr() const { return kolonne(&TDeltakar::Starnr); }
    // The file holds exactly the window's table.
    bool fila_er_tabellen() const {
        return paaDisk().athletes == Overfor_Startmappeliste_til_Deltakarliste(motor().tabell());
    }
};

// A horizontal folder of athletes given as {first name, last name, class,
// series, result}; start numbers 1, 2, …, born 2011, club "IL Krim".
inline Folder lengdemappe(const QList<QStringList> &utovarar, const QString &ovelse,
                          bool noterevind = false) {
    return mappeMed({ovelse, {}, LengdeKort, {}, noterevind, 0, 6, 0}, utovarar);
}

// Once the card's pop-up menu shows, its first item must read `tekst`; Return chooses
// the item the menu opens on.
inline void velFyrstePunkt(const QString &tekst) {
    naarVist("PopupMenu_Startkort", [tekst](QWidget *m) {
        auto *meny = qobject_cast<QMenu *>(m);
        QCOMPARE(meny->actions().first()->text(), tekst);
        QTest::keyClick(meny, Qt::Key_Return);
    });
}

// That folder on disk and the window showing it, with scripted message boxes.
struct LengdeVindauge : Sektor {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    FixedClock klokke{QDate(2026, 6, 1)};
    TForm_StartkortMappe_hopp_og_kast vindauge{dialogs, klokke};

    LengdeVindauge(const QList<QStringList> &utovarar, const QString &ovelse = "Lengde",
                   bool noterevind = false, const QString &namn = "Lengde G-15") {
        vindauge_ = &vindauge;
        fil = dir.filePath(namn + QStringLiteral(".txt"));
        skrivMappe(lengdemappe(utovarar, ovelse, noterevind), fil);
    }

    // Opens the folder and shows the window, active, at a fixed size.
    bool opne(QSize storleik = {1040, 760}, bool utandors = true) {
        vindauge.resize(storleik);
        TMeetInfo stemne;
        stemne.outdoor = utandors;
        return vindauge.opneMappe(fil, stemne).ok() && visAktiv(vindauge);
    }
};
