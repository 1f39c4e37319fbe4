#pragma once

#include "events/running/heat_entry_engine.h"
#include "events/running/running_cards.h"

#include <QDialog>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TForm_Feilmelding_Lop;

// The cards of the time-entry windows, drawn from the window's state; clicks
// and size changes go to the window.
class LopskortArk : public QWidget {
    Q_OBJECT

  public:
    using Teiknar = std::function<void(QPainter &)>;
    explicit LopskortArk(QWidget *parent = nullptr);
    void settTeiknar(Teiknar teiknar) { teiknar_ = std::move(teiknar); }

  Q_SIGNALS:
    void musTrykt(QPoint punkt);
    void storleikEndra();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    Teiknar teiknar_;
};

// What the opener hands in with the table.
struct Lopskortoppgave {
    QString tittel;    // window caption
    QString heatLabel; // heat name, "Finale" or "Årsbeste"
    QString oevelse;   // event name
    bool blandaKlasse = false;
    QString fellesKlasse;
    bool utandors = true; // the meet is held outdoors
};

// The shared window of time entry and season-best entry: one card per row of
// the table, the time typed in a masked editor over the current card's time
// field and driven from the keyboard. The entry is the engine's; the window
// turns keys, clicks and menu items into engine calls and shows its state.
class Lopskortvindauge : public QDialog {
    Q_OBJECT

  public:
    // Shows the table modally and returns it as the user left it.
    Table registrer(const Table &tabell, const Lopskortoppgave &oppgave);
    const HeatEntryEngine &motor() const { return motor_; }
    LopskortArk *ark() const { return ark_; }
    // Where a field of row `rad` lies on the sheet, and the wind box.
    QRect feltRect(int rad, TFelt TStartkortLop::*felt) const;

  protected:
    Lopskortvindauge(UserDialogs &dialogs, Lopskortslag slag, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int r) override;
    QMenu *byggMenyar(const QString &maskeTekst);
    QAction *handling(QMenu *meny, const QString &tekst, const char *namn,
                      const QKeySequence &snarveg = {});
    void vis();

    HeatEntryEngine motor_;
    Lopskortslag slag_;

  private:
    void legg_ut();
    void teikn(QPainter &p) const;
    void FormMouseDown(QPoint punkt);
    bool tidTast(int tast, const QString &tekst);
    bool vindTast(const QKeyEvent *k);

    Lopskortoppgave oppgave_;
    TStartkortLop oppsett_;
    LopskortArk *ark_;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QComboBox *ComboBox_plass;
    QPushButton *SideNed;
    QPushButton *SideOpp;
    QLabel *Label_side;
};

// Time entry of one heat or of the final: times, "DNS", "DNF", "DQ", wind and places.
class TForm_Registrere_resultat_Lop : public Lopskortvindauge {
    Q_OBJECT

  public:
    explicit TForm_Registrere_resultat_Lop(UserDialogs &dialogs, QWidget *parent = nullptr);

  private:
    QAction *Manuelltidtaking1;
    QAction *Rediger_inntasting;
    TForm_Feilmelding_Lop *hjelp_;
};

// Season bests typed on cards grouped by class, before the heats are made.
class TForm_Registrere_arsbeste_Lop : public Lopskortvindauge {
    Q_OBJECT

  public:
    explicit TForm_Registrere_arsbeste_Lop(UserDialogs &dialogs, QWidget *parent = nullptr);
};

// The help window of time entry: the keys and what they do.
class TForm_Feilmelding_Lop : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_Feilmelding_Lop(QWidget *parent = nullptr);
};
