/*
 * Runs the card windows for entering track results, either heat times or season bests, on a
 * painted sheet whose card layout is computed from the sheet's size. All entry state lives in the
 * engine motor_: clicks, keys and menu actions call into it, and vis then places and shows the
 * time editor, wind box and place chooser to match, and repaints the sheet. The sheet only paints
 * through a callback and reports mouse presses and resizes as signals. registrer loads a table
 * into the engine, runs the dialog modally, and returns the engine's table when it closes.
 */
#include "ui/running/running_entry_window.h"
#include "ui/common/named.h"

#include "events/running/heat_table.h"
#include "events/running/running_card_painter.h"
#include "events/running/time_texts.h"
#include "ui/card_windows/card_window_parts.h"
#include "ui/common/focus_ring.h"
#include "ui/common/menu_items.h"
#include "ui/common/screen_fit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

LopskortArk::LopskortArk(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Lopskortark"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(p);
}

void LopskortArk::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Until settTeiknar is called, the sheet shows only its filled background.
    if (teiknar_)
        teiknar_(p);
}

// The current card shows whether the keys go to the sheet.
void LopskortArk::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    update();
}

void LopskortArk::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    update();
}

void LopskortArk::mousePressEvent(QMouseEvent *event) {
    Q_EMIT musTrykt(event->position().toPoint());
}

void LopskortArk::resizeEvent(QResizeEvent *) {
    // The window answers this signal by recomputing the layout and moving the editors.
    Q_EMIT storleikEndra();
}

Lopskortvindauge::Lopskortvindauge(UserDialogs &dialogs, Lopskortslag slag, QWidget *parent)
    : QDialog(parent), motor_(dialogs, u':'), slag_(slag), ark_(new LopskortArk),
      Edit1(new QLineEdit(ark_)), Edit2(new QLineEdit(ark_)), ComboBox_plass(new QComboBox(ark_)),
      SideNed(new QPushButton(QStringLiteral("<< Forrige side"))),
      SideOpp(new QPushButton(QStringLiteral("Neste side >>"))), Label_side(plain(new QLabel)) {
    QVBoxLayout *layout = kortvindaugeRamme(this, ark_);
    auto *sider = new QHBoxLayout;
    sider->setContentsMargins(10, 2, 10, 4);
    sider->addWidget(SideNed);
    sider->addWidget(Label_side);
    sider->addWidget(SideOpp);
    sider->addStretch();
    layout->addLayout(sider);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    ComboBox_plass->setObjectName(QStringLiteral("ComboBox_plass"));
    SideNed->setObjectName(QStringLiteral("SideNed"));
    SideOpp->setObjectName(QStringLiteral("SideOpp"));
    // Tab goes between the sheet and the editor; the pages turn with Page Up/Down.
    SideNed->setFocusPolicy(Qt::NoFocus);
    SideOpp->setFocusPolicy(Qt::NoFocus);
    Label_side->setObjectName(QStringLiteral("Label_side"));
    // The editors start hidden, and vis shows each one only when the engine has the matching field
    // open; all their key presses go through eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit2),
                       static_cast<QWidget *>(ComboBox_plass)}) {
        w->hide();
        w->installEventFilter(this);
    }
    // The time is typed key by key into the engine, which shows it in the mask
    // it needs; the editor itself only shows it.
    Edit1->setReadOnly(true);
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    QFont f = Edit1->font();
    f.setPixelSize(16);
    f.setBold(true);
    Edit1->setFont(f);
    Edit2->setFont(f);
    ark_->installEventFilter(this);
    new FocusRing(this, {ark_}); // the sheet marks its current card itself
    ark_->settTeiknar([this](QPainter &p) { teikn(p); });
    connect(ark_, &LopskortArk::musTrykt, this, &Lopskortvindauge::FormMouseDown);
    // A resize changes how many cards fit, so the layout and page size are recomputed before the
    // editors are placed again.
    connect(ark_, &LopskortArk::storleikEndra, this, [this] {
        legg_ut();
        vis();
    });
    connect(SideOpp, &QPushButton::clicked, this, [this] {
        motor_.sideOpp();
        vis();
    });
    connect(SideNed, &QPushButton::clicked, this, [this] {
        motor_.sideNed();
        vis();
    });
    // activated fires only on a choice by the user, not on the setCurrentText in vis, so showing
    // the stored place never stores it again.
    connect(ComboBox_plass, &QComboBox::activated, this, [this](int) {
        motor_.velPlass(ComboBox_plass->currentText());
        vis();
    });
}

QAction *Lopskortvindauge::handling(QMenu *meny, const QString &tekst, const char *namn,
                                    const QKeySequence &snarveg) {
    QAction *a = menuItem(meny, tekst, namn, snarveg);
    // With WindowShortcut and the action added to the window itself, the shortcut works anywhere
    // in this window, whether the sheet or an editor has focus.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    return a;
}

// "Fil" with "Lukk", and "Startmappe" with the mask change (Ins) under `maskeTekst`.
QMenu *Lopskortvindauge::byggMenyar(const QString &maskeTekst) {
    auto *meny = static_cast<QMenuBar *>(layout()->menuBar());
    QMenu *fil = meny->addMenu(QStringLiteral("&Fil"));
    connect(handling(fil, QStringLiteral("Lukk"), "Lukk1"), &QAction::triggered, this,
            &QDialog::accept);
    QMenu *mappe = meny->addMenu(QStringLiteral("&Startmappe"));
    connect(handling(mappe, maskeTekst, "Endre_inn_maske", QKeySequence(Qt::Key_Insert)),
            &QAction::triggered, this, [this] {
                motor_.forandreInntastingsmaske();
                vis();
            });
    return mappe;
}

Table Lopskortvindauge::registrer(const Table &tabell, const Lopskortoppgave &oppgave) {
    // The task is stored first because legg_ut and teikn read its class flag, event and heat
    // label.
    oppgave_ = oppgave;
    setWindowTitle(oppgave.tittel);
    if (slag_ == Lopskortslag::Heat)
        motor_.lastInn(tabell, oppgave.oevelse, oppgave.utandors);
    else
        motor_.lastInnAarsbeste(tabell, oppgave.oevelse);
    ComboBox_plass->clear();
    ComboBox_plass->addItems(motor_.plassval());
    // legg_ut runs here as well as on resize, so the first vis has a layout to place the editors
    // in.
    plasserPaaSkjerm(this, QSize(1040, 700));
    legg_ut();
    vis();
    ark_->setFocus();
    exec();
    // The engine's table is returned however the window closes; unsaved times are dealt with in
    // done.
    return motor_.tabell();
}

void Lopskortvindauge::legg_ut() {
    // The cards per page are worked out from the sheet height plus one page-button height and 8
    // pixels, with the button height passed on as well.
    oppsett_ = LopskortOppsett(slag_, ark_->width(), oppgave_.blandaKlasse, motor_.vindMaalast());
    motor_.settKortPerSide(KortPerSide(ark_->height() + SideOpp->height() + 8, SideOpp->height()));
}

QRect Lopskortvindauge::feltRect(int rad, TFelt TStartkortLop::*felt) const {
    // The wind box is one per sheet and is moved only by the horizontal margin; every other field
    // is placed on the card for row rad, counted from the page's first card.
    const TFelt f = felt == &TStartkortLop::Vind
                        ? oppsett_.Vind.moved(oppsett_.VMarg, 0)
                        : oppsett_.paaKort(oppsett_.*felt, rad, motor_.StartKortFra());
    // TFelt's hight field becomes the rectangle's height.
    return {f.left, f.top, f.width, f.hight};
}

void Lopskortvindauge::teikn(QPainter &p) const {
    const Table &t = motor_.tabell();
    QString vind;
    // The wind shown is the first non-empty wind cell among the rows on this page; when all are
    // empty, vind stays empty.
    for (int r = motor_.StartKortFra(); r <= motor_.StartKortTil() && vind.isEmpty(); ++r)
        vind = t.cell(r, HeatKolonne::Vind);
    // The common class is added to the heading line only when the heat is not of mixed classes.
    QString linje = oppgave_.oevelse;
    if (!oppgave_.blandaKlasse)
        linje += QStringLiteral("     ") + oppgave_.fellesKlasse;
    // hasFocus tells the painter whether the keys go to the sheet, and with it whether to mark the
    // current card.
    teiknLopskort(p, {t, oppsett_, slag_, motor_.StartKortFra(), motor_.StartKortTil(), linje,
                      oppgave_.heatLabel, vind, motor_.LoeperNummer(),
                      motor_.manuellTid() ? QStringLiteral("Manuell tid (tideler)") : QString(),
                      ark_->hasFocus()});
}

// A time typed but not stored is not lost by closing: the user says whether
// it is stored, and the window stays open when it cannot be.
void Lopskortvindauge::done(int r) {
    // The question is asked only when a time is unsaved. A no answer closes without storing. A yes
    // whose store fails keeps the window open, with the editors refreshed.
    if (motor_.harUlagraTid() && motor_.dialogar().confirm(motor_.ulagraSpoersmaal()) &&
        !motor_.lagreFoerLukking()) {
        vis();
        return;
    }
    QDialog::done(r);
}

// The editors, the place chooser and the page buttons follow the engine.
void Lopskortvindauge::vis() {
    const int rad = motor_.LoeperNummer();
    // The time editor shows only while the current runner's card is on the page shown; after a
    // page turn away from it, the editor is hidden.
    const bool paaSida = rad >= motor_.StartKortFra() && rad <= motor_.StartKortTil();
    if (motor_.tidsfeltSynleg() && paaSida) {
        Edit1->setText(motor_.tidsfelt());
        // The editor sits inside the time field, inset 2 pixels at the sides, 12 at the top and 1
        // at the bottom.
        Edit1->setGeometry(feltRect(rad, &TStartkortLop::Tid).adjusted(2, 12, -2, -1));
        Edit1->show();
        Edit1->setFocus();
        // With an unsaved time the cursor goes to the end of the text; otherwise the whole stored
        // text is selected.
        if (motor_.harUlagraTid())
            Edit1->end(false);
        else
            Edit1->selectAll();
    } else {
        Edit1->hide();
    }
    if (motor_.vindfeltSynleg()) {
        Edit2->setText(motor_.vindfelt());
        Edit2->setGeometry(feltRect(0, &TStartkortLop::Vind).adjusted(2, 12, -2, -1));
        Edit2->show();
        Edit2->setFocus();
    } else {
        Edit2->hide();
    }
    const int plassRad = motor_.plassvalRad();
    // A row of 0 stands for no open place chooser.
    if (plassRad > 0) {
        ComboBox_plass->setCurrentText(motor_.tabell().cell(plassRad, HeatKolonne::Plass));
        ComboBox_plass->setGeometry(feltRect(plassRad, &TStartkortLop::Plass));
        ComboBox_plass->show();
        // The setFocus calls run in the order time editor, wind box, place chooser, so the last of
        // these that is shown keeps the focus.
        ComboBox_plass->setFocus();
    } else {
        ComboBox_plass->hide();
    }
    // With nothing open, focus goes back to the sheet so its keyboard paths work.
    if (!Edit1->isVisible() && !Edit2->isVisible() && plassRad == 0)
        ark_->setFocus();
    // Only the heat window makes this action; in the season-best window the lookup finds nothing
    // and the check mark is skipped.
    if (auto *manuell = findChild<QAction *>(QStringLiteral("Manuelltidtaking1")))
        manuell->setChecked(motor_.manuellTid());
    SideOpp->setEnabled(motor_.sideOppPaa());
    SideNed->setEnabled(motor_.sideNedPaa());
    Label_side->setText(motor_.sideTekst());
    ark_->update();
}

void Lopskortvindauge::FormMouseDown(QPoint punkt) {
    const auto treff = [&](int rad, TFelt TStartkortLop::*felt) {
        return feltRect(rad, felt).contains(punkt);
    };
    // The wind box is tested first, and only when the layout has one (width above 0); a click that
    // hits no field on this page goes to klikkAnnan.
    if (oppsett_.Vind.width > 0 && treff(0, &TStartkortLop::Vind)) {
        motor_.klikkVind();
        vis();
        return;
    }
    for (int rad = motor_.StartKortFra(); rad <= motor_.StartKortTil(); ++rad) {
        if (treff(rad, &TStartkortLop::Tid)) {
            motor_.klikkTid(rad);
            vis();
            return;
        }
        // Only heat cards have a place field, so season-best cards are tested for the time field
        // alone.
        if (slag_ == Lopskortslag::Heat && treff(rad, &TStartkortLop::Plass)) {
            motor_.klikkPlass(rad);
            vis();
            return;
        }
    }
    motor_.klikkAnnan();
    vis();
}

bool Lopskortvindauge::tidTast(int tast, const QString &tekst) {
    // Return and Enter both map to Enter, and Backspace and Delete both map to Slett; D and S are
    // separate keys that the engine gets as given.
    static const QHash<int, Tidstast> tastar{
        {Qt::Key_Return, Tidstast::Enter}, {Qt::Key_Enter, Tidstast::Enter},
        {Qt::Key_Up, Tidstast::Opp},       {Qt::Key_Down, Tidstast::Ned},
        {Qt::Key_Escape, Tidstast::Esc},   {Qt::Key_Backspace, Tidstast::Slett},
        {Qt::Key_Delete, Tidstast::Slett}, {Qt::Key_D, Tidstast::D},
        {Qt::Key_S, Tidstast::S},          {Qt::Key_F, Tidstast::F},
        {Qt::Key_Q, Tidstast::Q}};
    // Digits and the separators '.', ',' and ':' go to the engine one character at a time, and the
    // engine builds the text in its mask.
    if (tekst.size() == 1 && (tekst[0].isDigit() || QStringLiteral(".,:").contains(tekst[0]))) {
        motor_.skrivTeikn(tekst[0]);
        vis();
        return true;
    }
    // Any other printable key is swallowed so the read-only field never changes; non-printing keys
    // such as Tab are not consumed and pass on.
    if (!tastar.contains(tast))
        return tekst.size() == 1 && tekst[0].isPrint(); // no other key changes the time
    motor_.tidTast(tastar.value(tast));
    vis();
    return true;
}

// A key in the wind box: Enter stores the heat's wind (after a question when
// it is beyond what a wind can be), Backspace takes the last key back, "+"
// and "-" set the sign; digits and a comma go through the wind entry, which
// never shifts a digit. Keys that would move the cursor do nothing.
bool Lopskortvindauge::vindTast(const QKeyEvent *k) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter is always consumed, but the view is refreshed only when vindEnter returns true.
        if (motor_.vindEnter())
            vis();
        return true;
    }
    if (k->key() == Qt::Key_Backspace) {
        motor_.vindBackspace();
    } else if (k->text().size() == 1 && k->text()[0].isPrint()) {
        // A key the engine refuses shows its warning text.
        if (const QString nei = motor_.vindTast(k->text()[0]); !nei.isEmpty())
            motor_.dialogar().warning(nei);
    } else {
        // Returning false for every other key lets Tab and the like reach the dialog.
        return k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home ||
               k->key() == Qt::Key_End;
    }
    // The box always shows the engine's text, never what the line edit would make of the key.
    Edit2->setText(motor_.vindfelt());
    return true;
}

bool Lopskortvindauge::eventFilter(QObject *watched, QEvent *event) {
    // Only key presses are handled here; every other event goes to the normal filter.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    if (watched == Edit1)
        return tidTast(k->key(), k->text());
    if (watched == Edit2)
        return vindTast(k);
    // Enter in the place chooser stores the place it shows; other keys are left to the combo box.
    if (watched == ComboBox_plass && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        motor_.velPlass(ComboBox_plass->currentText());
        vis();
        return true;
    }
    if (watched == ark_) {
        // Keyboard paths on the sheet: Up and Down choose the current card,
        // Enter or F2 opens its time field, P its place chooser, W the wind
        // box, Page Up/Down turn pages.
        // A digit opens the time field too and is its first digit.
        // A digit goes to the runner due, never over a stored time.
        if (k->text().size() == 1 && k->text().at(0).isDigit()) {
            // A ventar() of 0 means no runner is still waiting for a time.
            if (motor_.ventar() == 0) {
                motor_.dialogar().information(
                    QStringLiteral("Alle løperne har tid. Klikk på en tid (eller Enter på den "
                                   "valgte løperen) for å rette den."));
                return true;
            }
            motor_.klikkTid(motor_.ventar());
            vis();
            // Because this filter is installed on Edit1, sendEvent brings the same key back
            // through it into tidTast.
            if (Edit1->isVisible())
                QCoreApplication::sendEvent(Edit1, k);
            return true;
        }
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            motor_.klikkTid(motor_.LoeperNummer());
            break;
        case Qt::Key_P:
            motor_.klikkPlass(motor_.LoeperNummer());
            break;
        case Qt::Key_W:
            motor_.klikkVind();
            break;
        case Qt::Key_Up:
            motor_.velLoepar(-1);
            break;
        case Qt::Key_Down:
            motor_.velLoepar(1);
            break;
        // Page Down turns forward with sideOpp, and Page Up turns back with sideNed.
        case Qt::Key_PageDown:
            motor_.sideOpp();
            break;
        case Qt::Key_PageUp:
            motor_.sideNed();
            break;
        default:
            // Keys not handled here pass on, so Tab can still leave the sheet.
            return false;
        }
        vis();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

TForm_Registrere_resultat_Lop::TForm_Registrere_resultat_Lop(UserDialogs &dialogs, QWidget *parent)
    : Lopskortvindauge(dialogs, Lopskortslag::Heat, parent),
      hjelp_(new TForm_Feilmelding_Lop(this)) {
    setObjectName(QStringLiteral("Form_Registrere_resultat_Lop"));
    QMenu *mappe = byggMenyar(QStringLiteral("Forandre inntastingsmaske"));
    Manuelltidtaking1 = handling(mappe, QStringLiteral("Manuell tid"), "Manuelltidtaking1",
                                 QKeySequence(Qt::CTRL | Qt::Key_M));
    // Manual timing belongs to the heat shown: the check mark follows the engine.
    Manuelltidtaking1->setCheckable(true);
    connect(Manuelltidtaking1, &QAction::triggered, this, [this] {
        // The trigger flips the engine's flag, and the check mark is then set from the engine
        // rather than from the action's own toggle.
        motor_.settManuellTid(!motor_.manuellTid());
        Manuelltidtaking1->setChecked(motor_.manuellTid());
        vis();
    });
    Rediger_inntasting =
        handling(mappe, QStringLiteral("Rediger inntasting"), "Rediger_inntasting");
    connect(Rediger_inntasting, &QAction::triggered, this, [this] {
        motor_.Rediger_inntasting();
        vis();
    });
    // Both are refreshed each time the menu opens, since the heat shown and its editing state can
    // change between openings.
    connect(mappe, &QMenu::aboutToShow, this, [this] {
        Rediger_inntasting->setEnabled(motor_.redigerInntastingPaa());
        Manuelltidtaking1->setChecked(motor_.manuellTid());
    });
    QMenu *hjelp = static_cast<QMenuBar *>(layout()->menuBar())->addMenu(QStringLiteral("&Hjelp"));
    // Ctrl+H runs the help dialog modally over the card window.
    connect(handling(hjelp, QStringLiteral("Hjelp"), "Hjelp1", QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, hjelp_, &QDialog::exec);
}

TForm_Registrere_arsbeste_Lop::TForm_Registrere_arsbeste_Lop(UserDialogs &dialogs, QWidget *parent)
    : Lopskortvindauge(dialogs, Lopskortslag::Aarsbeste, parent) {
    setObjectName(QStringLiteral("Form_Registrere_arsbeste_Lop"));
    // The season-best window gets only Fil and Startmappe with the mask change: no manual-time or
    // edit-entry action.
    byggMenyar(QStringLiteral("Endre inntastingsmaske"));
    // "Hjelp" (Ctrl+H) has no action here.
    static_cast<QMenuBar *>(layout()->menuBar())->addMenu(QStringLiteral("&Hjelp"));
}

// A plain help window whose text lists the keys of the heat card window.
TForm_Feilmelding_Lop::TForm_Feilmelding_Lop(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_Feilmelding_Lop"));
    setWindowTitle(QStringLiteral("Brukarinformasjon"));
    auto *layout = new QVBoxLayout(this);
    auto *tekst = new QLabel(
        QStringLiteral("Tider skrives inn i feltet \"Tid\" og lagres med Enter.\n"
                       "Punktum eller komma før desimalene, kolon mellom minutter og sekunder;\n"
                       "feltet går over til en større maske når sifrene krever det.\n\n"
                       "D eller S:\tDNS - startet ikke (Did not start) \n"
                       "F:\tDNF - fullførte ikke (Did not finish)\n"
                       "Q:\tDQ - diskvalifisert\n\n"
                       "Ins:\tforandre inntastingsmaske (sekunder, minutter, timer)\n"
                       "Ctrl+M:\tmanuell tid (ett desimal)\n"
                       "Esc:\thent fram lagret tid igjen\n"
                       "Delete:\ttøm feltet\n\n"
                       "Pil opp / Pil ned:\tforrige / neste løper (på arket: velg løper,\n"
                       "\tEnter åpner tida hans)\n"
                       "Enter:\tlagre og gå til neste løper; etter siste løper vind og plassering\n"
                       "Vind:\t+ eller - velger fortegn, Enter lagrer vinden for hele heatet\n"
                       "Page Up / Page Down:\tforrige / neste side"));
    tekst->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(tekst);
    auto *lukk = new QPushButton(QStringLiteral("Lukk"));
    lukk->setObjectName(QStringLiteral("Button_Lukk"));
    connect(lukk, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(lukk, 0, Qt::AlignRight);
}
