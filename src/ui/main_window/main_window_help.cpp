/*
 * Builds the main window's help dialog in its constructor. An introduction spans both columns of
 * row 0. Each entry of keys then gets a row, with the key in column 0 and its meaning in column 1,
 * and a close button sits below the last row. The constructor also adds the action Hjelp1 to the
 * window and connects it to exec, so the one dialog is shown modally each time the action is
 * triggered.
 */
#include "ui/main_window/main_window_help.h"

#include "ui/common/named.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace {

// Each key beside what it does.
const char *const keys[][2] = {
    {"Alt+N", "Nytt stevne"},
    {"Alt+M", "Lage nye startkortmapper eller slå saman mapper"},
    {"Alt+V", "Vis startkortmappe: opnar startkorta til mappa som er vald"},
    {"Alt+T", "Trekk startrekkefølge (spør før ho blir trekt)"},
    {"Alt+R", "Lag resultatliste"},
    {"Alt+S", "Skriv ut startliste"},
    {"Alt+D", "Skriv ut deltakerliste"},
    {"Alt+L", "Legg til, importer eller eksporter utøvarar"},
    {"Alt+K", "Endre klubb"},
    {"Delete", "Slett det som er valt i lista: mappe eller utøvar"},
    {"Menytasten, Shift+F10", "Sprettoppmenyen til lista"},
    {"Tab, Shift+Tab", "Neste og førre felt"},
    {"F1", "Denne hjelpa, og hjelpa i startkortvindauga"},
};

} // namespace

TForm_Hjelp_Krimfeld::TForm_Hjelp_Krimfeld(QMainWindow *window) : QDialog(window) {
    setObjectName(QStringLiteral("Form_Hjelp_Krimfeld"));
    setWindowTitle(QStringLiteral("Brukarinformasjon"));
    auto *grid = new QGridLayout(this);
    auto *intro = plain(new QLabel(QStringLiteral(
        "Gangen i eit stevne: lag stevnet, lag ei startkortmappe for kvar øvelse og klasse, "
        "dra utøvarane frå utøvarlista til høgre inn i mappa, trekk startrekkefølgja og opne "
        "mappa med «Vis startkortmappe».")));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 2);
    // Row 0 holds the introduction. The row is advanced only after the second label, so each key
    // shares its row with its meaning.
    int row = 1;
    for (const auto &key : keys) {
        grid->addWidget(plain(new QLabel(QString::fromUtf8(key[0]))), row, 0);
        grid->addWidget(plain(new QLabel(QString::fromUtf8(key[1]))), row++, 1);
    }
    auto *lukk = named(new QPushButton(QStringLiteral("Lukk")), "Button_Lukk");
    connect(lukk, &QPushButton::clicked, this, &QDialog::accept);
    // After the loop, row is 1 plus the number of keys: the 13 entries give row 14, just under the
    // last key.
    grid->addWidget(lukk, row, 1, Qt::AlignRight);

    auto *help = named(new QAction(QStringLiteral("Hjelp"), window), "Hjelp1");
    window->addAction(help);
    connect(help, &QAction::triggered, this, &QDialog::exec);
}
