/*
 * Builds three key-help dialogs from one small builder that appends rows to a grid layout
 * installed on the dialog. The builder counts rows itself, so its calls must come in the order the
 * text should read, with `lukk` last because it places the close button below the final row.
 * Headings and key names are bold, key lines use two columns, and plain lines span both. The
 * jump-off dialog swallows Esc so that only its button closes it.
 */
#include "ui/card_windows/key_help_dialogs.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds the help text: headings in bold, key lines as key and meaning,
// plain lines as they stand.
class Hjelpetekst {
  public:
    // The grid is installed on the dialog, which owns it, so the builder can go out of scope once
    // the constructor is done.
    explicit Hjelpetekst(QDialog *dialog) : grid_(new QGridLayout(dialog)) {}

    void overskrift(const QString &tekst) {
        auto *label = new QLabel(tekst);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        // Every heading after the first is preceded by an 8-pixel spacer row. For example, with a
        // heading on row 0 and key lines on rows 1 to 3, the next heading puts a spacer on row 4
        // and itself on row 5, leaving `rad_` at 6.
        if (rad_ > 0)
            grid_->setRowMinimumHeight(rad_++, 8);
        grid_->addWidget(label, rad_++, 0, 1, 2);
    }
    void tast(const QString &tast, const QString &forklaring) {
        auto *t = new QLabel(tast);
        QFont font = t->font();
        font.setBold(true);
        t->setFont(font);
        // The bold key goes in column 0 and its meaning in column 1 of the same row; only then
        // does the row count advance.
        grid_->addWidget(t, rad_, 0);
        grid_->addWidget(new QLabel(forklaring), rad_++, 1);
    }
    void linjer(const QStringList &linjer) {
        // Each string gets its own row spanning both columns, so a sentence split across strings
        // shows as wrapped lines.
        for (const QString &l : linjer)
            grid_->addWidget(new QLabel(l), rad_++, 0, 1, 2);
    }
    void lukk(QDialog *dialog) {
        auto *knapp = new QPushButton(QStringLiteral("Lukk"));
        knapp->setObjectName(QStringLiteral("Button_Lukk"));
        QObject::connect(knapp, &QPushButton::clicked, dialog, &QDialog::accept);
        // A spacer row comes first, and then the button; `rad_` is not advanced after the button,
        // so nothing can be added after `lukk`.
        grid_->setRowMinimumHeight(rad_++, 8);
        grid_->addWidget(knapp, rad_, 0, 1, 2, Qt::AlignHCenter);
    }

  private:
    QGridLayout *grid_;
    int rad_ = 0;
};

// The quoted "Esc" is shared by the vertical-jump texts.
const QString Esc = QStringLiteral("\"Esc\"");

} // namespace

TForm_Brukarinformasjon::TForm_Brukarinformasjon(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Brukarinformasjon"));
    setWindowTitle(QStringLiteral("Brukarinformasjon"));
    Hjelpetekst h(this);
    h.overskrift(QStringLiteral("Lovlige tastetrykk er:"));
    h.tast(QStringLiteral("o"), QStringLiteral("For gyldig hopp"));
    h.tast(QStringLiteral("x"), QStringLiteral("For ugyldig hopp"));
    h.tast(QStringLiteral("-"), QStringLiteral("Står over"));
    h.overskrift(QStringLiteral("Rette feil:"));
    h.linjer({QStringLiteral("Du vil alltid kunne slette siste inntasting ved å trykka "),
              QStringLiteral("\"Ctrl-Z\""),
              QStringLiteral("Du kan flytta deg rundt på startkorta ved hjelp av "),
              QStringLiteral("piltastene eller musa, når du skal rette opp feil."),
              QStringLiteral("Trykk ") + Esc +
                  QStringLiteral(" for å gå tilbake til den neste som skal "),
              QStringLiteral("hoppe."),
              QStringLiteral("Du kan rette opp feil på alle utøverne og på alle "),
              QStringLiteral("høgdene utøverne har hoppa på.")});
    h.overskrift(QStringLiteral("Legge til eller slette deltaker"));
    h.linjer({QStringLiteral("Du kan når som helst legge til eller slette utøvere i "),
              QStringLiteral("startmappen.")});
    // The same closing sentence serves both the "withdraw" section and the "did not show up"
    // section.
    const QString hogreklikk = QStringLiteral("høyreklikker du på utøveren og klikker \"Avbryt\".");
    h.overskrift(QStringLiteral("Avbryte konkurransen"));
    h.linjer({QStringLiteral("Dersom en deltaker ønsker å avbryte konkurransen,"), hogreklikk});
    h.overskrift(QStringLiteral("Utøver ikke møtt"));
    h.linjer({QStringLiteral("Dersom en deltaker ikke har møtt til konkurransen,"), hogreklikk});
    h.lukk(this);
}

TForm_Brukarinformasjon_omhopp::TForm_Brukarinformasjon_omhopp(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Brukarinformasjon_omhopp"));
    setWindowTitle(QStringLiteral("Brukarinformasjon ved omhopp"));
    Hjelpetekst h(this);
    h.overskrift(QStringLiteral("Lovlige tastetrykk ved omhopp er:"));
    h.tast(QStringLiteral("o"), QStringLiteral("For gyldig hopp"));
    h.tast(QStringLiteral("x"), QStringLiteral("For ugyldig hopp"));
    h.overskrift(QStringLiteral("Rette opp feil:"));
    h.linjer({QStringLiteral("Du vil alltid kunne slette siste inntasting ved å trykka "),
              QStringLiteral("Ctrl-Z."),
              QStringLiteral("Du kan flytta deg rundt på startkorta ved hjelp av "),
              QStringLiteral("piltastene eller musa."),
              QStringLiteral("Trykk ") + Esc +
                  QStringLiteral(" for å gå tilbake til neste som skal hoppa.")});
    h.lukk(this);
}

// Only "Lukk" closes the jump-off help.
void TForm_Brukarinformasjon_omhopp::keyPressEvent(QKeyEvent *event) {
    // QDialog's own handler rejects the dialog on Esc; accepting the event here without passing it
    // on stops that. Every other key goes to QDialog as usual.
    if (event->key() == Qt::Key_Escape)
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

TForm_Brukarinformasjon_hopp_og_kast::TForm_Brukarinformasjon_hopp_og_kast(QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Brukarinformasjon_hopp_og_kast"));
    setWindowTitle(QStringLiteral("Brukarinformasjon"));
    // Wraps a key name in double quotes, as in "x".
    const auto sitat = [](const char *tekst) { return u'"' + QString::fromUtf8(tekst) + u'"'; };
    Hjelpetekst h(this);
    h.overskrift(QStringLiteral("Registrere resultat"));
    h.linjer({QStringLiteral("Skriv inn resultatet og klikk ") + sitat("Enter") +
                  QStringLiteral(" for å gå til neste "),
              QStringLiteral("utøver."),
              QStringLiteral("Du skal bare skriva inn tall. Du skal ikke skrive inn komma.")});
    // Here the key column holds "Trykk" rather than a key, so the instructions line up with the
    // key rows of the other sections.
    h.tast(QStringLiteral("Trykk"), sitat("x") + QStringLiteral(" eller ") + sitat("D") +
                                        QStringLiteral(" for ugyldig hopp"));
    h.tast(QStringLiteral("Trykk bare "), sitat("-") + QStringLiteral(" når utøveren ikke hopper"));
    h.tast(QStringLiteral("Trykk "), sitat("s") + QStringLiteral(" dersom du vil søke etter "
                                                                 "startnummer på utøver "));
    h.overskrift(QStringLiteral("Inntastingsmaske"));
    // Example for the mask: 812 becomes 8,12 and 1240 becomes 12,40.
    h.linjer({QStringLiteral("Komma kommer av seg selv: 812 blir 8,12 og 1240 blir 12,40.")});
    h.tast(QStringLiteral("Ins"),
           QStringLiteral("skifter om to siffer er hele meter (12 blir 12,00) eller ikke (1,20)"));
    h.tast(QStringLiteral("Delete"), QStringLiteral("tømmer feltet"));
    h.tast(QStringLiteral("Esc"), QStringLiteral("henter tilbake det som er lagret, og går "
                                                 "tilbake til den som står for tur"));
    h.overskrift(QStringLiteral("Vind"));
    h.linjer({QStringLiteral("Ctrl-V viser eller fjerner vindfeltet. Vind kan bare noteres i "
                             "øvelser der vinden blir målt."),
              QStringLiteral("Tab flytter mellom vindfeltet og resultatfeltet."),
              QStringLiteral("Skriv vinden med komma, for eksempel 1,2."),
              sitat("+") + QStringLiteral(" eller ") + sitat("-") +
                  QStringLiteral(" etter resultatet setter fortegnet på vinden og går til "
                                 "vindfeltet;"),
              QStringLiteral("i vindfeltet skifter ") + sitat("+") + QStringLiteral(" og ") +
                  sitat("-") + QStringLiteral(" fortegnet.")});
    h.overskrift(QStringLiteral("Flytte rundt"));
    h.linjer({QStringLiteral("Bruk musa, eller piltastene for å flytte mellom utøverne og "
                             "innenfor inntastingsfeltet.")});
    h.overskrift(QStringLiteral("Legge til eller slette deltakar"));
    h.linjer({QStringLiteral("Du kan når som helst legge til eller slette utøvere i "),
              QStringLiteral("startmappen frå hovudvindauget.")});
    h.lukk(this);
}
