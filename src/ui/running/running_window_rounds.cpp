// Time entry of a heat and of the final, the final made, and season bests.
#include "ui/running/running_entry_window.h"
#include "ui/running/running_window.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

// Five of the buttons go to handlers in this window. The two publish buttons do no work here; they
// only emit publiser with round number 1 or 2.
void TForm_StartkortMappe_Lop::koplaRunder() {
    connect(Button_Registrere_Runde_1, &QPushButton::clicked, this,
            &TForm_StartkortMappe_Lop::Button_Registrere_Runde_1Click);
    connect(Button_Registrere_Runde_2, &QPushButton::clicked, this,
            &TForm_StartkortMappe_Lop::Button_Registrere_Runde_2Click);
    connect(Button_Opprett_Andre_runde, &QPushButton::clicked, this,
            &TForm_StartkortMappe_Lop::Button_Opprett_Andre_rundeClick);
    connect(Button1, &QPushButton::clicked, this, &TForm_StartkortMappe_Lop::Button1Click);
    connect(Button_Publiser_Runde_1, &QPushButton::clicked, this, [this] { Q_EMIT publiser(1); });
    connect(Button_Publiser_Runde_2, &QPushButton::clicked, this, [this] { Q_EMIT publiser(2); });
}

// The selected heat in the time-entry window; its results are taken back and
// saved at once.
void TForm_StartkortMappe_Lop::Button_Registrere_Runde_1Click() {
    // When the engine gives no heat table (the result is not ok), no entry window opens and
    // nothing is saved.
    const Result<Table> heat = motor_.heattabell();
    if (!heat.ok())
        return;
    // The window title is "<window title> - <selected heat>", and the heat name is also passed as
    // its own field.
    const Table ut = tidsinntasting_->registrer(
        heat.value,
        {windowTitle() + QStringLiteral(" - ") + motor_.valtHeat(), motor_.valtHeat(),
         header_.oevelse, motor_.Blanda_klasse(), motor_.Felles_Klasse(), stemne_.outdoor});
    // The entered table must reach the engine before oppdater redraws the lists, and saved(1) is
    // emitted last to report that round 1 was stored.
    motor_.registrerHeat(ut);
    oppdater();
    Q_EMIT saved(1);
}

void TForm_StartkortMappe_Lop::Button_Registrere_Runde_2Click() {
    // The final follows the same steps as a heat, starting from the engine's final table instead.
    const Result<Table> finale = motor_.finaletabell();
    if (!finale.ok())
        return;
    // The single text "Finale" serves both as the title suffix and as the heat name given to the
    // entry window.
    const QString namn = QStringLiteral("Finale");
    const Table ut = tidsinntasting_->registrer(
        finale.value, {windowTitle() + QStringLiteral(" - ") + namn, namn, header_.oevelse,
                       motor_.Blanda_klasse(), motor_.Felles_Klasse(), stemne_.outdoor});
    motor_.registrerFinale(ut);
    oppdater();
    Q_EMIT saved(2);
}

void TForm_StartkortMappe_Lop::Button_Opprett_Andre_rundeClick() {
    // The engine builds the final heats, and oppdater then shows them in the window's lists.
    motor_.Opprett_finaleheat();
    oppdater();
}

// Season bests on cards grouped by class; taken back and saved at once.
void TForm_StartkortMappe_Lop::Button1Click() {
    // Unlike the two rounds, the last field passed here is false, while the rounds pass
    // stemne_.outdoor.
    const Table ut = aarsbeste_->registrer(motor_.aarsbestetabell(),
                                           {windowTitle() + QStringLiteral(" - Årsbeste"),
                                            QStringLiteral("Årsbeste"), header_.oevelse,
                                            motor_.Blanda_klasse(), motor_.Felles_Klasse(), false});
    // The returned table goes back to the engine before the refresh; no saved signal is emitted
    // here.
    motor_.registrerAarsbeste(ut);
    oppdater();
}
