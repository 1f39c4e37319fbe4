#pragma once

#include "reports/print/page_document.h"
#include "store/folder_file.h"
#include "store/table.h"

#include <QObject>

#include <functional>

class QWidget;
class Clock;
class TForm_StartkortMappe_hopp_og_kast;
class UserDialogs;

// What a field-event window prints from: its table, the folder's header, its
// caption (the folder name) and file, and the event crosses of its cards.
struct Feltutskrift {
    bool vertikal = true;
    Table tabell;
    FolderHeader header;
    QString mappenamn;
    QString filnamn;
    QStringList kryss;
    bool nySesong = false;
};

// The "Skriv ut" menu of a field-event window: "Startkort...", "Startmappe..."
// and "Resultatliste ...", each opening the print preview.
class TFeltutskrifter : public QObject {
    Q_OBJECT

  public:
    using Kjelde = std::function<Feltutskrift()>;
    TFeltutskrifter(QWidget *vindauge, UserDialogs &dialogs, const Clock &klokke, Kjelde kjelde);

    // Adds the menu to the window's "Fil" menu (object name `filmeny`).
    void leggInn(const QString &filmeny);
    // The vertical-jump window's menu, fed from its table and event boxes.
    static void leggInnVertikal(QWidget *vindauge, UserDialogs &dialogs, const Clock &klokke);
    // The horizontal window's "Skriv ut ..." items, fed from its table and
    // folder; `nySesong` tells whether the season option is ticked.
    static void koplaHorisontal(TForm_StartkortMappe_hopp_og_kast *vindauge, UserDialogs &dialogs,
                                const Clock &klokke, std::function<bool()> nySesong);

    Utskrift::Document startkort() const;
    Utskrift::Document startliste() const;
    Utskrift::Document resultatliste() const;

  private:
    void forhandsvis(const Utskrift::Document &d, const QString &namn);

    QWidget *vindauge_;
    UserDialogs &dialogs_;
    const Clock &klokke_;
    Kjelde kjelde_;
};
