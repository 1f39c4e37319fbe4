#include "ui/running/testlop_window.h"

#include "events/card/card_hit.h"
#include "events/card/card_sheet_painter.h"
#include "events/card/plausible_marks.h"
#include "events/field/field_saver.h"
#include "events/running/simple_card_painter.h"
#include "events/running/time_texts.h"
#include "store/folder_grid.h"
#include "store/implements.h"
#include "ui/card_windows/card_window_parts.h"
#include "ui/card_windows/info_tekst_dialog.h"
#include "ui/card_windows/save_notice.h"
#include "ui/running/running_entry_window.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The time masks of the modes 0 to 4: seconds, two-digit seconds, minutes,
// two-digit minutes, hours.
const char *const Maskar[] = {"!9,99;1; ", "!99,99;1; ", "!9:99.99;1; ", "!99:99.99;1; ",
                              "!9:99:99.99;1; "};

// The folder of a simple running card as it is written.
Folder testlopMappe(const FolderHeader &header, const Table &tabell) {
    Folder mappe{header, Overfor_Startmappeliste_til_Deltakarliste(tabell)};
    mappe.header.StartKortType = LopsKort2;
    mappe.header.Noterevind = false;
    return mappe;
}

QPushButton *sideknapp(const QString &tekst, const char *namn) {
    auto *knapp = new QPushButton(tekst);
    knapp->setObjectName(QString::fromLatin1(namn));
    knapp->setFocusPolicy(Qt::NoFocus);
    return knapp;
}

} // namespace

TForm_StartkortMappe_TestLop::TForm_StartkortMappe_TestLop(UserDialogs &dialogs, QWidget *parent)
    : CardSheetWindow(CardVariant::SimpleRunning, parent), dialogs_(dialogs), motor_(dialogs, {}),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      Edit1(innfelt(ark_, "Edit1", 16)),
      SideOpp(sideknapp(QStringLiteral("Neste side"), "SideOpp")),
      SideNed(sideknapp(QStringLiteral("Forrige side"), "SideNed")),
      hjelp_(new TForm_Feilmelding_Lop(this)) {
    setObjectName(QStringLiteral("Form_StartkortMappe_TestLop"));
    Edit1->installEventFilter(this);
    // The time is typed key by key into the window, which shows it in the mask it needs.
    Edit1->setReadOnly(true);
    Edit1->setContextMenuPolicy(Qt::NoContextMenu);
    setFocusProxy(Edit1);
    auto *knappar = new QHBoxLayout;
    knappar->addStretch();
    knappar->addWidget(SideNed);
    knappar->addWidget(SideOpp);
    knappar->setContentsMargins(6, 2, 6, 4);
    QVBoxLayout *layout = kortvindaugeRamme(this, ark_);
    layout->setSpacing(0);
    layout->addLayout(knappar);
    resize(1040, 760);
    byggMenyar();
    connect(SideOpp, &QPushButton::clicked, this, [this] { bla(true); });
    connect(SideNed, &QPushButton::clicked, this, [this] { bla(false); });
}

TForm_StartkortMappe_TestLop::~TForm_StartkortMappe_TestLop() = default;

void TForm_StartkortMappe_TestLop::showFolder(const FolderOpening &o) {
    const Folder &mappe = o.folder;
    header_ = mappe.header;
    Table tabell(FieldColumn::Count);
    Overfor_Deltakarliste_til_Startmappeliste(tabell, mappe.athletes);
    const bool ferdig = std::all_of(mappe.athletes.begin(), mappe.athletes.end(),
                                    [](const TDeltakar &a) { return !a.Resultat.isEmpty(); });
    motor_.settLagrar(lagringslinje(this)->vakta(
        TestLopEngine::Lagrar([header = header_, filnamn = filnamn_, this](const Table &t) {
            const Status lagra = Lagre_mappe(testlopMappe(header, t), filnamn);
            if (lagra.ok())
                Q_EMIT saved(0);
            return lagra;
        })));
    motor_.lastInn(tabell, ferdig && !mappe.athletes.isEmpty());
    const QString oevelse = header_.oevelse;
    ark_->setEvent(oevelse);
    ark_->setEventText([oevelse](const QString &klasse) { return FinnOvelse(klasse, oevelse); });
    teikn(true);
    Edit1->setFocus();
}

Folder TForm_StartkortMappe_TestLop::mappe() const {
    return testlopMappe(header_, motor_.tabell());
}

void TForm_StartkortMappe_TestLop::byggMenyar() {
    auto *linje = qobject_cast<QMenuBar *>(layout()->menuBar());
    QMenu *fil = linje->addMenu(QStringLiteral("&Fil"));
    fil->setObjectName(QStringLiteral("Fil1"));
    Skrivut1 = fil->addAction(QStringLiteral("Skriv ut startkort..."));
    Skrivut1->setObjectName(QStringLiteral("SkrivuttilExcel1"));
    connect(Skrivut1, &QAction::triggered, this,
            &TForm_StartkortMappe_TestLop::SkrivuttilExcel1Click);
    QAction *lukk = fil->addAction(QStringLiteral("Lukk"));
    lukk->setObjectName(QStringLiteral("Lukk1"));
    connect(lukk, &QAction::triggered, this, &QDialog::accept);

    Startmappe1 = linje->addMenu(QStringLiteral("&Startmappe"));
    Startmappe1->setObjectName(QStringLiteral("Startmappe1"));
    QAction *maske = Startmappe1->addAction(QStringLiteral("Endre inntastingsmaske"));
    maske->setObjectName(QStringLiteral("Endreinntastingsmaske1"));
    maske->setShortcut(QKeySequence(Qt::Key_Insert));
    connect(maske, &QAction::triggered, this, [this] {
        modus_ = (modus_ + 1) % 5;
        tomFelt();
        Edit1->setFocus();
    });
    Finnplassering1 = Startmappe1->addAction(QStringLiteral("Lag resultatliste"));
    Finnplassering1->setObjectName(QStringLiteral("Finnplassering1"));
    connect(Finnplassering1, &QAction::triggered, this, [this] {
        if (motor_.Finnplassering1Click())
            teikn(true);
    });
    Redigerresultatliste1 = Startmappe1->addAction(QStringLiteral("Rediger resultatliste"));
    Redigerresultatliste1->setObjectName(QStringLiteral("Redigerresultatliste1"));
    connect(Redigerresultatliste1, &QAction::triggered, this, [this] {
        if (motor_.Redigerresultatliste1Click())
            teikn(true);
    });
    hjelpPaaLinja(linje, this, hjelp_, Edit1);
}

// The cards of the page, the due runner's page when `nySide` or when he has
// left the page by a move; the entry field on his run box.
void TForm_StartkortMappe_TestLop::teikn(bool nySide) {
    SheetView view = ark_->view();
    view.tabell = motor_.tabell();
    view.Kortfarge = inputCardColour();
    const int antal = motor_.tabell().rowCount() - 1;
    const int perSide = ark_->sheet().StartkortPerSide;
    const int rad = motor_.SkalLoepeNummer();
    if (nySide || view.page.StartKortTil > antal ||
        view.page.StartKortTil < view.page.StartKortFra || rad < view.page.StartKortFra ||
        rad > view.page.StartKortTil)
        view.page = pageOfDueAthlete(antal, perSide, rad);
    ark_->showView(view, nySide);
    lastFelt();
    oppdaterMenyar();
}

// The field holds the stored time, or is empty in the mask of the present mode.
void TForm_StartkortMappe_TestLop::lastFelt() {
    redig_modus = false;
    skriving_.start(maskar(), modus_);
    const QString tid = motor_.lagraTid();
    Edit1->setText(tid.isEmpty() || tid == QLatin1String("-") ? skriving_.shown() : tid);
    Edit1->selectAll();
    plasserFelt();
}

void TForm_StartkortMappe_TestLop::tomFelt() {
    skriving_.start(maskar(), modus_);
    redig_modus = true;
    Edit1->setText(skriving_.shown());
}

QStringList TForm_StartkortMappe_TestLop::maskar() {
    QStringList m;
    for (const char *maske : Maskar)
        m << QString::fromLatin1(maske);
    return m;
}

// A digit or separator typed: a new value begins, or goes on, in the mask it needs.
void TForm_StartkortMappe_TestLop::skrivTeikn(QChar teikn) {
    if (!redig_modus)
        tomFelt();
    if (!skriving_.type(teikn) && !skriving_.refusal().isEmpty())
        dialogs_.warning(skriving_.refusal());
    Edit1->setText(skriving_.shown());
}

// Enter: what is typed is stored (an empty field stores "-"); a time without
// its seconds is refused with the reason.
bool TForm_StartkortMappe_TestLop::lagreFelt() {
    if (!redig_modus) {
        motor_.Register_loep_og_gaa_til_neste(motor_.lagraTid());
        return true;
    }
    if (const QString manglar = skriving_.missing(false); !manglar.isEmpty()) {
        dialogs_.error(manglar);
        return false;
    }
    const QString tid =
        NormaliserTid(skriving_.isEmpty() ? QString() : skriving_.shown().replace(u' ', u'0'));
    // A time outside what the event's runners of the class can run is stored
    // only when the user says it is right.
    if (const std::optional<int> h = Hundredeler(tid)) {
        const QString spoersmaal = plausibilityQuestion(
            header_.oevelse, motor_.tabell().cell(motor_.SkalLoepeNummer(), FieldColumn::Klasse),
            *h, tid);
        if (!spoersmaal.isEmpty() && !dialogs_.confirm(spoersmaal))
            return false;
    }
    motor_.Register_loep_og_gaa_til_neste(tid);
    return true;
}

void TForm_StartkortMappe_TestLop::plasserFelt() {
    const int k = ark_->view().page.cardOf(motor_.SkalLoepeNummer());
    const EntryFields felt = Flytt_intasting_til_den_som_skal_hoppe(
        ark_->sheet(), motor_.Omgangnummer(), k, false, !motor_.harLopTilgode(),
        motor_.tabell().rowCount() - 1);
    Edit1->setGeometry(felt.mark.left, felt.mark.top, felt.mark.width, felt.mark.hight);
    Edit1->setVisible(felt.markShown);
    if (felt.markShown)
        Edit1->setFocus();
    else
        ark_->setFocus();
}

void TForm_StartkortMappe_TestLop::oppdaterMenyar() {
    const bool lopar = motor_.tabell().rowCount() > 1;
    Startmappe1->menuAction()->setVisible(lopar);
    Skrivut1->setEnabled(lopar);
    Finnplassering1->setEnabled(!motor_.OvelseErFerdig());
    Redigerresultatliste1->setEnabled(motor_.OvelseErFerdig());
    const CardPage &side = ark_->view().page;
    SideOpp->setEnabled(side.StartKortTil < motor_.tabell().rowCount() - 1);
    SideNed->setEnabled(side.StartKortFra > 1);
}

bool TForm_StartkortMappe_TestLop::eventFilter(QObject *objekt, QEvent *hending) {
    if (objekt != Edit1)
        return QDialog::eventFilter(objekt, hending);
    const QEvent::Type type = hending->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(hending);
    if (type == QEvent::ShortcutOverride)
        return (k->modifiers() & Qt::ControlModifier) || k->key() == Qt::Key_Insert;
    return tast(k);
}

// Enter stores, Esc loads the field again, Delete empties it, Up and Down
// move while no new value is typed; a digit begins a new value.
bool TForm_StartkortMappe_TestLop::tast(QKeyEvent *k) {
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (lagreFelt())
            teikn();
        return true;
    case Qt::Key_Escape:
        lastFelt();
        return true;
    case Qt::Key_Delete:
        tomFelt();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!redig_modus) {
            if (k->key() == Qt::Key_Up)
                motor_.GaaTilForjeLoep();
            else
                motor_.GaaTilNesteLoep();
            teikn();
        }
        return true;
    default:
        break;
    }
    const QString tekst = k->text();
    if (tekst.size() == 1 && (tekst[0].isDigit() || QStringLiteral(".,:").contains(tekst[0])))
        skrivTeikn(tekst[0]);
    // No other key changes the time.
    return tekst.size() == 1 && tekst[0].isPrint();
}

// A click on a run box makes that run due; a left click in the note field
// opens the note.
void TForm_StartkortMappe_TestLop::FormMouseDown(QPoint punkt, Qt::MouseButton knapp) {
    const CardSheet &ark = ark_->sheet();
    const auto [k, rad] = ark_->cardAt(punkt.y());
    if (rad == 0 || motor_.OvelseErFerdig())
        return;
    if (knapp == Qt::LeftButton && noteFieldAt(ark, punkt.x(), punkt.y()) == k) {
        visNotat(rad, punkt);
        return;
    }
    const AttemptHit treff = horizontalAttemptAt(ark, punkt.x(), punkt.y());
    if (treff.card == k && !redig_modus && motor_.klikkLoep(rad, treff.attempt))
        teikn();
}

void TForm_StartkortMappe_TestLop::settNotat(int rad, const QString &tekst) {
    motor_.settNotat(rad, tekst);
    motor_.LagreTilDisk();
    teikn();
}

// Typing goes on in the entry field after a dialog.
int TForm_StartkortMappe_TestLop::visDialog(QDialog *dialog) {
    const int svar = dialog->exec();
    Edit1->setFocus();
    return svar;
}

// "SideOpp" and "SideNed": the next or previous page of cards.
void TForm_StartkortMappe_TestLop::bla(bool fram) {
    SheetView view = ark_->view();
    const int antal = motor_.tabell().rowCount() - 1;
    const int perSide = ark_->sheet().StartkortPerSide;
    if (fram && view.page.StartKortTil < antal)
        view.page = nextPage(view.page, antal, perSide);
    else if (!fram && view.page.StartKortFra > 1)
        view.page = previousPage(view.page, antal, perSide);
    ark_->showView(view);
    plasserFelt();
    oppdaterMenyar();
}

// Every runner's card on the printer chosen in the print dialog.
void TForm_StartkortMappe_TestLop::SkrivuttilExcel1Click() {
    // The job is named after the folder; printed to a file it goes to the
    // season's result-list folder.
    const QString namn = windowTitle() + QStringLiteral(" - print");
    printer_->setDocName(namn);
    if (!resultatliste_.isEmpty() && QDir().mkpath(resultatliste_))
        printer_->setOutputFileName(QDir(resultatliste_).filePath(namn + QStringLiteral(".pdf")));
    QPrintDialog dialog(printer_.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) {
        dialogs_.information(QStringLiteral("Printinga vart avbrote!"));
        return;
    }
    QPainter p;
    const QString oevelse = header_.oevelse;
    bool ok = p.begin(printer_.get());
    if (ok) {
        const QRect papir = printer_->paperRect(QPrinter::DevicePixel).toRect();
        const QRect side = printer_->pageRect(QPrinter::DevicePixel).toRect();
        TestLopUtskrift utskrift{side.size(), side.topLeft() - papir.topLeft(),
                                 [oevelse](const QString &k) { return FinnOvelse(k, oevelse); },
                                 [this] { return printer_->newPage(); }};
        ok = TeiknTestLopStartkort(p, motor_.tabell(), utskrift);
        ok = p.end() && ok;
    }
    if (ok)
        dialogs_.information(QStringLiteral("Printinga var velykka!"));
    else
        dialogs_.error(QStringLiteral("Printinga var misslykka!"));
}

// A time typed but not stored is not lost by closing: the user says whether
// it is stored, and the window stays open when it cannot be.
void TForm_StartkortMappe_TestLop::done(int r) {
    if (redig_modus && !skriving_.isEmpty() && motor_.harLopTilgode() &&
        dialogs_.confirm(QStringLiteral("Tida %1 er skrevet inn, men ikke lagret. Vil du lagre "
                                        "den?")
                             .arg(skriving_.shown().trimmed())) &&
        !lagreFelt()) {
        teikn();
        return;
    }
    if (!filnamn_.isEmpty() && !mayClose(motor_.LagreTilDisk(), dialogs_))
        return;
    QDialog::done(r);
}
