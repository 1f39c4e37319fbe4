#pragma once

#include "events/running/heat_table.h"
#include "events/running/running_table.h"
#include "store/folder_grid.h"
#include "ui/card_windows/card_folder_fixture.h"
#include "ui/common/modal_helper.h"
#include "ui/main_window/main_window_fixture.h"
#include "ui/running/running_entry_window.h"
#include "ui/running/running_window.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

// A running folder with lanes on disk in a meet of the main window fixture,
// and the steps a secretary takes in the heat organiser and its card windows.
struct Lopsmappe {
    // `aarsbeste` of athlete k (start number k+1) or empty for none.
    static Folder ny(const QString &oevelse, const QString &klasse, int antal,
                     const std::function<QString(int)> &aarsbeste = {}) {
        Folder mappe{{oevelse, QString(), LopsKort, QString(), false, 0, 8, 0}, {}};
        for (int k = 0; k < antal; ++k) {
            TDeltakar a = TDeltakar::fromFields(
                {QString::number(k + 1), QStringLiteral("Fornamn%1").arg(k + 1),
                 QStringLiteral("Etternamn%1").arg(k + 1), QStringLiteral("IL Krim"),
                 QStringLiteral("2011"), klasse});
            const QString a_ = aarsbeste ? aarsbeste(k) : QString();
            if (!a_.isEmpty())
                a.Lister = QString(17, u'/') + a_;
            mappe.athletes << a;
        }
        return mappe;
    }
};

// The heat organiser alone, shown and active on a folder written to a
// temporary file named after its event.
struct ShownOrganiser {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    SeededRandom random{3};
    FixedClock klokke{QDate(2026, 6, 5)};
    TForm_StartkortMappe_Lop w{dialogs, random, klokke};

    bool open(const Folder &mappe) {
        const QString fil = dir.filePath(mappe.header.oevelse + QStringLiteral(".txt"));
        skrivMappe(mappe, fil);
        return openFile(fil);
    }
    bool openFile(const QString &fil) { return w.opneMappe(fil).ok() && visAktiv(w); }
};

// The meet "Vår" with `mappe` as its folder `namn`, and the main window opened on it;
// gives the folder file's path.
inline QString stemneMedLopsmappe(MainWindowFixture &f, const Folder &mappe, const QString &namn) {
    f.makeMeet("Vår", "05.06.2026");
    const QString fil = f.path("2026/Vår/" + namn + ".txt");
    skrivMappe(mappe, fil);
    f.openOn("Vår");
    return fil;
}

// Opens folder `namn` of the chosen meet in the heat organiser and runs `gjer` on it.
inline void opneLopsmappe(MainWindowFixture &f, const QString &namn,
                          std::function<void(TForm_StartkortMappe_Lop *)> gjer) {
    f.click("ListBox_startmapper", namn);
    bool vist = false;
    naarVist("Form_StartkortMappe_Lop", [&](QWidget *w) {
        gjer(qobject_cast<TForm_StartkortMappe_Lop *>(w));
        vist = true;
    });
    f.control<QPushButton>("Button_Vis_startkortmappe")->click();
    QVERIFY(vist);
}

// The rows of a folder file read back as a running table.
inline Table lesLopstabell(const QString &fil) {
    Folder lest;
    Opne_mappe(lest, fil);
    Table t;
    Overfor_Deltakarliste_til_Startmappeliste_lop(t, lest.athletes);
    return t;
}

inline QString celleFor(const Table &t, const QString &stnr, int kolonne) {
    return t.cell(radMedStartnr(t, stnr), kolonne);
}

// Typing in a card window: a click on a card's time field, keys in the editors.
// The season-best window or the time-entry window, with scripted message boxes.
inline std::unique_ptr<Lopskortvindauge> kortvindauge(bool aarsbeste, UserDialogs &dialogs) {
    if (aarsbeste)
        return std::make_unique<TForm_Registrere_arsbeste_Lop>(dialogs);
    return std::make_unique<TForm_Registrere_resultat_Lop>(dialogs);
}

struct Kortskriving {
    Lopskortvindauge *w;

    QLineEdit *tid() const { return kontroll<QLineEdit>(w, "Edit1"); }
    QLineEdit *vind() const { return kontroll<QLineEdit>(w, "Edit2"); }

    void klikkTid(int rad) const {
        QTest::mouseClick(w->ark(), Qt::LeftButton, {},
                          w->feltRect(rad, &TStartkortLop::Tid).center());
    }
    // Types `tekst` into the time editor ("S", "F", "Q" as single keys) and Enter.
    void skriv(const QString &tekst) const {
        QVERIFY2(tid()->isVisible(), qPrintable(tekst));
        if (tekst == "S" || tekst == "F" || tekst == "Q")
            QTest::keyClick(tid(), tekst[0].toLatin1());
        else
            QTest::keyClicks(tid(), tekst);
        QTest::keyClick(tid(), Qt::Key_Return);
    }
    // Types a time for every occupied row from the first, in lane order, as
    // `tider` gives them by start number; then the wind when asked.
    void skrivHeat(const std::function<QString(const QString &stnr)> &tider,
                   const QString &vindTekst = {}) const {
        const Table &t = w->motor().tabell();
        int forste = 1;
        while (!Oppteken(t, forste))
            ++forste;
        klikkTid(forste);
        for (int r = forste; r < t.rowCount(); ++r)
            if (Oppteken(t, r))
                skriv(tider(t.cell(r, HeatKolonne::Stnr)));
        if (!vindTekst.isEmpty()) {
            QVERIFY(vind()->isVisible());
            QTest::keyClicks(vind(), vindTekst);
            QTest::keyClick(vind(), Qt::Key_Return);
        }
    }
    void lukk() const { kontroll<QAction>(w, "Lukk1")->trigger(); }
};

// Runs `gjer` on the card window `namn` once the next click has opened it.
inline void iKortvindauge(const char *namn, std::function<void(Kortskriving &)> gjer, bool &vist) {
    naarVist(QString::fromLatin1(namn), [gjer, &vist](QWidget *w) {
        Kortskriving k{qobject_cast<Lopskortvindauge *>(w)};
        gjer(k);
        vist = true;
        k.lukk();
    });
}
