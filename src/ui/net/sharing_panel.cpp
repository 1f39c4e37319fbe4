/*
 * Builds the sharing panel's buttons and runs each network action through kjor, which wraps
 * kjorDeling with a ShareContext made from MainState and this panel's station id. The handlers
 * read and write MainState::sharing (LoggetPaaOK, Klient_Krimfeld, SynkOK and their codes and
 * meets). oppdater then shows the buttons that fit that state and emits changed. The log-on
 * window's sjekk signal drives sjekkPaalogging, which accepts the window only when a log-on held;
 * a client log-on is then finished by settOppKlient. Outcomes that touch the folder list are
 * announced with mapperEndra, klientStemne and stasjonAttende.
 */
#include "ui/net/sharing_panel.h"

#include "admin/main_state.h"
#include "net/share/share_admin.h"
#include "net/share/share_client.h"
#include "net/share/share_logon.h"
#include "net/share/share_station.h"
#include "net/share/synchronise.h"
#include "store/user_dialogs.h"
#include "ui/common/one_place.h"
#include "ui/common/progress_window.h"
#include "ui/common/screen_place.h"
#include "ui/net/hent_mapper_dialog.h"
#include "ui/net/log_paa_nett_dialog.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name lets each button be found by name.
QPushButton *button(const QString &caption, const char *name) {
    auto *b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// One message shared by several network failures.
const QString utanNett = QStringLiteral("Du har ikkje nettilgang!");

} // namespace

TSharingPanel::TSharingPanel(MainState &state, UserDialogs &dialogs, const Clock &clock,
                             Random &random, QWidget *mainWindow)
    : QWidget(mainWindow), state_(state), dialogs_(dialogs), clock_(clock), random_(random),
      stationId_(ShareStation::nyStasjonsId()) {
    setObjectName(QStringLiteral("Panel_Deling"));
    Button_Koble_til_som_administrator =
        button(QStringLiteral("Logge på Krimfeld - nett"), "Button_Koble_til_som_administrator");
    Button_Koble_fra_nett =
        button(QStringLiteral("Log av som Administrator"), "Button_Koble_fra_nett");
    Button_Bli_administrator_paa_stemne = button(QStringLiteral("Bli administrator av stevne"),
                                                 "Button_Bli_administrator_paa_stemne");
    Button_Synkroniser_stemne = button(QStringLiteral("Synkroniser"), "Button_Synkroniser_stemne");
    Button_Dele_Utoverliste =
        button(QStringLiteral("Oppdater utøverliste frå nettet"), "Button_Dele_Utoverliste");
    Label_koblings_kode = new QLabel(QStringLiteral("Koblingskode:"));
    Edit_koblings_kode = new QLineEdit;
    Edit_koblings_kode->setObjectName(QStringLiteral("Edit_koblings_kode"));
    Edit_koblings_kode->setReadOnly(true);
    QFont bold = Edit_koblings_kode->font();
    bold.setBold(true);
    bold.setPointSize(16);
    Edit_koblings_kode->setFont(bold);
    Edit_koblings_kode->setMaximumWidth(110);
    Avsluttstartkortmappe1 = new QAction(QStringLiteral("Avslutt startkortmappe"), this);
    Avsluttstartkortmappe1->setObjectName(QStringLiteral("Avsluttstartkortmappe1"));
    // Both windows are parented to the main window, not to the panel.
    Form_Log_paa_nett = new TForm_Log_paa_nett(mainWindow);
    Form_Hent_mapper = new TForm_Hent_mapper(mainWindow);

    // Two rows whatever the state, so logging on moves nothing below and adds no height:
    // log-on, or log-off with the connection code; then what the station may do on the
    // shared meet. Only one of the log buttons, and only the meet buttons of one role,
    // show at a time.
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(onePlace({Button_Koble_til_som_administrator, Button_Koble_fra_nett,
                           Label_koblings_kode, Edit_koblings_kode}));
    // onePlace is given &Rad_Stemne, and leggFremstIStemnerada later inserts into that row layout.
    v->addWidget(onePlace(
        {Button_Bli_administrator_paa_stemne, Button_Synkroniser_stemne, Button_Dele_Utoverliste},
        &Rad_Stemne));

    connect(Button_Koble_til_som_administrator, &QPushButton::clicked, this,
            &TSharingPanel::Button_Koble_til_som_administratorClick);
    // The log-on window's OK goes to sjekkPaalogging, which alone decides whether the window
    // closes.
    connect(Form_Log_paa_nett, &TForm_Log_paa_nett::sjekk, this, &TSharingPanel::sjekkPaalogging);
    connect(Button_Bli_administrator_paa_stemne, &QPushButton::clicked, this,
            &TSharingPanel::Button_Bli_administrator_paa_stemneClick);
    connect(Button_Synkroniser_stemne, &QPushButton::clicked, this,
            &TSharingPanel::Button_Synkroniser_stemneClick);
    connect(Button_Dele_Utoverliste, &QPushButton::clicked, this,
            &TSharingPanel::Button_Dele_UtoverlisteClick);
    connect(Button_Koble_fra_nett, &QPushButton::clicked, this,
            &TSharingPanel::Button_Koble_fra_nettClick);
    connect(Avsluttstartkortmappe1, &QAction::triggered, this,
            &TSharingPanel::Avsluttstartkortmappe1Click);
}

TSharingPanel::~TSharingPanel() = default;

void TSharingPanel::leggFremstIStemnerada(QWidget *button) {
    // Index 0 puts the button before the meet buttons already in the row.
    Rad_Stemne->insertWidget(0, button);
}

Status TSharingPanel::kjor(const QString &title, const std::function<Status(ShareStation &)> &job) {
    // The context is rebuilt on each call, so each job sees the account, category and year as they
    // stand now.
    ShareContext context{state_.installation, state_.Progkat, state_.Year, &clock_,
                         &dialogs_,           stationId_};
    return kjorDeling(window(), context, title, job);
}

// The chosen folder as the shared meet names it.
QString TSharingPanel::valdMappe() const {
    // With day "D1" and folder "Lop" this gives "D1/Lop"; with no day chosen it is just "Lop".
    return state_.day.isEmpty() ? state_.Aktiv_filnamn : state_.day + u'/' + state_.Aktiv_filnamn;
}

void TSharingPanel::oppdater() {
    const SharingState &d = state_.sharing;
    const bool meet = !state_.meet.isEmpty();
    // A meet distributed by USB shows none of the administrator meet buttons.
    const bool usb = meet && state_.meetInfo.usbDistribution;
    // Synchronising needs a day: either the meet has only one day, or a day is chosen.
    const bool dayReady = state_.meetInfo.Eindagstemne() || !state_.day.isEmpty();
    const bool administering = d.administrerer() && meet && !usb;
    // Becoming administrator is offered only after log-on, with a meet chosen that this station is
    // not yet synchronising, and not for USB distribution.
    Button_Bli_administrator_paa_stemne->setVisible(d.LoggetPaaOK && meet && !d.SynkOK && !usb);
    Button_Synkroniser_stemne->setVisible(administering && dayReady);
    Label_koblings_kode->setVisible(administering || d.Klient_Krimfeld);
    Edit_koblings_kode->setVisible(administering || d.Klient_Krimfeld);
    // A client shows the code it connected with; an administrator shows the code it was given.
    Edit_koblings_kode->setText(d.Klient_Krimfeld ? d.Klient_Koblingskode : d.Koblingskode);
    Button_Koble_fra_nett->setVisible(d.LoggetPaaOK || d.Klient_Krimfeld);
    Button_Koble_fra_nett->setText(d.Klient_Krimfeld ? QStringLiteral("Log av som Klient")
                                                     : QStringLiteral("Log av som Administrator"));
    Button_Dele_Utoverliste->setVisible(d.Klient_Krimfeld);
    Avsluttstartkortmappe1->setVisible(d.Klient_Krimfeld);
    Q_EMIT changed();
}

void TSharingPanel::Button_Koble_til_som_administratorClick() {
    // The window is reset before each showing, so nothing typed earlier carries over.
    Form_Log_paa_nett->nullstill();
    placeOnScreen(Form_Log_paa_nett, window()->geometry().topLeft() + QPoint(20, 40));
    // exec returns Accepted only when sjekkPaalogging has accepted; a rejected or cancelled window
    // leaves the state and buttons as they were.
    if (Form_Log_paa_nett->exec() != QDialog::Accepted)
        return;
    // A client log-on needs its local copy and athlete register before the buttons change.
    if (state_.sharing.Klient_Krimfeld)
        settOppKlient();
    oppdater();
}

// The log-on window's OK: the account or the code is checked; the window closes only
// when it holds.
void TSharingPanel::sjekkPaalogging() {
    SharingState &d = state_.sharing;
    if (Form_Log_paa_nett->administratorValt()) {
        // Choosing administrator drops any client flag before the check.
        d.Klient_Krimfeld = false;
        // Starts at IkkjeNett, so a job that never sets it reports no network.
        Kontosjekk outcome = Kontosjekk::IkkjeNett;
        const QString user = Form_Log_paa_nett->brukarnamn(),
                      password = Form_Log_paa_nett->passord();
        const Status ran = kjor(QStringLiteral("Logg på"), [&](ShareStation &station) {
            outcome = sjekkAdministrator(station, user, password);
            // This step fails when Avbryt was pressed, so a cancelled check keeps the window open
            // through provIgjen.
            return station.steg(QStringLiteral("Ferdig")); // fails when cancelled
        });
        if (!ran.ok()) {
            Form_Log_paa_nett->provIgjen();
            return;
        }
        d.LoggetPaaOK = outcome == Kontosjekk::OK;
        // Every administrator log-on ends any earlier meet synchronisation flag.
        d.SynkOK = false;
        if (outcome == Kontosjekk::FeilNamnEllerPassord)
            dialogs_.warning(QStringLiteral("Feilt brukarnamn eller passord!"));
        else if (outcome == Kontosjekk::IkkjeNett)
            dialogs_.error(utanNett);
    } else {
        const QString code = Form_Log_paa_nett->koblingskode();
        Klientkopling found;
        const Status ran = kjor(QStringLiteral("Koble til"), [&](ShareStation &station) {
            found = kobleTilSomKlient(station, code);
            return station.steg(QStringLiteral("Ferdig")); // fails when cancelled
        });
        if (!ran.ok()) {
            Form_Log_paa_nett->provIgjen();
            return;
        }
        // No shared meets closes the window as rejected, so nothing in the sharing state changes.
        if (found.utfall == Kopling::IngenDelteStemne) {
            Form_Log_paa_nett->reject();
            return;
        }
        d.Klient_Krimfeld = found.utfall == Kopling::OK;
        // The code and meet are kept even when the connection failed; Klient_Krimfeld alone marks
        // success.
        d.Klient_Koblingskode = code;
        d.Klient_SynkStemne = found.stemne;
        if (found.utfall == Kopling::FeilKode)
            dialogs_.warning(QStringLiteral("Feil koblingskode!"));
        else if (found.utfall == Kopling::IkkjeNett)
            dialogs_.error(utanNett);
    }
    // The window closes only when one of the two log-ons holds; otherwise it stays for another
    // try.
    if (d.LoggetPaaOK || d.Klient_Krimfeld)
        Form_Log_paa_nett->accept();
    else
        Form_Log_paa_nett->provIgjen();
}

// A new client: its copy of the meet is made and chosen, and the athlete register fetched.
void TSharingPanel::settOppKlient() {
    const SharingState &d = state_.sharing;
    const Status made = kjor(QStringLiteral("Koble til"), [&](ShareStation &station) {
        // The athlete register is fetched only after the copy succeeds; otherwise the copy's
        // failure is the result.
        const Status copy = lagKlientkopi(station, d.Klient_Koblingskode, d.Klient_SynkStemne);
        return copy.ok() ? hentUtoverliste(station, d.Klient_Koblingskode, d.Klient_SynkStemne)
                         : copy;
    });
    // A missing athlete register file, matched by its exact message, is shown but leaves the
    // client connected; any other failure drops the client state without emitting klientStemne.
    if (!made.ok() && made.message != u"Det finst ingen utøverliste fil") {
        dialogs_.error(made.message);
        state_.sharing.Klient_Krimfeld = false;
        return;
    }
    if (!made.ok())
        dialogs_.error(made.message);
    // The meet to list is the client copy's name for the synchronised meet.
    Q_EMIT klientStemne(clientCopyName(d.Klient_SynkStemne));
}

void TSharingPanel::Button_Bli_administrator_paa_stemneClick() {
    // The meet is copied here so both jobs use the same name.
    const QString meet = state_.meet;
    Result<QString> state;
    state.status = kjor(QStringLiteral("Bli administrator av stevne"), [&](ShareStation &station) {
        // station.nett returns a failing status carrying the given message when there is no
        // network; the same status then ends the job.
        const Status net = station.nett(utanNett);
        state = net.ok() ? stemneTilstand(station, meet) : Result<QString>{{}, net};
        return state.status;
    });
    if (!state.ok()) {
        dialogs_.error(state.status.message);
        return;
    }
    // A state value of "1" leads to the warning that someone else may administer the meet;
    // confirming passes overta to bliAdministrator.
    const bool overta = state.value == u"1";
    if (overta && !dialogs_.confirm(QStringLiteral("Det kan vera ein annan som administrerer dette "
                                                   "stevnet. Vil du bli administrator like vell?")))
        return;
    Result<QString> code;
    code.status = kjor(QStringLiteral("Bli administrator av stevne"), [&](ShareStation &station) {
        code = bliAdministrator(station, meet, random_, overta);
        return code.status;
    });
    if (!code.ok()) {
        dialogs_.error(code.status.message);
        return;
    }
    // Only a successful takeover sets the meet and the code shown by oppdater.
    state_.sharing.SynkOK = true;
    state_.sharing.SynkStemne = meet;
    state_.sharing.Koblingskode = code.value;
    oppdater();
}

void TSharingPanel::Button_Synkroniser_stemneClick() {
    const SharingState &d = state_.sharing;
    // The window is made here and passed to kjorDeling, so it shows progress and keeps the log
    // after the work ends; exec at the end leaves it open for reading.
    TFramdrift view(QStringLiteral("Synkroniser"), true, window());
    view.setObjectName(QStringLiteral("Form_Synkroniser"));
    view.logLine(synkLoggHovud());
    ShareContext context{state_.installation, state_.Progkat, state_.Year, &clock_,
                         &dialogs_,           stationId_};
    Synkronisering sync;
    const Status done = kjorDeling(
        window(), context, {},
        [&](ShareStation &station) {
            const Status net = station.nett(QStringLiteral(
                "Du har mista nettilgangen. Synkroniseringa blei ikkje gjennomført!"));
            if (!net.ok())
                return net;
            // synkroniser runs on the worker thread, so each log line is queued to the view's
            // thread instead of written directly.
            sync = synkroniser(station, d.Koblingskode, d.SynkStemne, [&view](const QString &line) {
                QMetaObject::invokeMethod(
                    &view, [&view, line] { view.logLine(line); }, Qt::QueuedConnection);
            });
            return sync.status;
        },
        &view);
    view.done(done.ok() ? QStringLiteral("Synkroniseringa er ferdig.")
                        : QStringLiteral("Synkroniseringa blei ikkje fullført."));
    // Emitted whether or not the run succeeded.
    Q_EMIT mapperEndra();
    if (!done.ok())
        dialogs_.error(done.message);
    // erstatta names the folders whose local changes were replaced by the server's version; the
    // warning lists them comma-separated.
    if (!sync.erstatta.isEmpty())
        dialogs_.warning(QStringLiteral("Desse startmappene var endra på denne maskina medan ein "
                                        "klient hadde dei, og er no bytte ut med versjonen frå "
                                        "nettet: %1.\nDei lokale endringane ligg ved sida av, i "
                                        "filer som endar på «.lokal-» og tida.")
                             .arg(sync.erstatta.join(QStringLiteral(", "))));
    view.exec();
}

void TSharingPanel::sjekkSkrivetilgang() {
    // Starts as allowed, and stays so when this station is not administering or no folder is
    // chosen.
    state_.SkrivetilgangOK = true;
    if (!state_.sharing.administrerer() || state_.Aktiv_filnamn.isEmpty())
        return;
    const QString mappe = valdMappe();
    // Stays true if the job ends before setting it; with no network the value is also true, so the
    // error is shown yet writing stays allowed.
    Result<bool> may{true, {}};
    kjor(QStringLiteral("Startmappe"), [&](ShareStation &station) {
        const Status net =
            station.nett(QStringLiteral("Du har mista nettilgangen! Vent litt og prøv igjen!"));
        may = net.ok() ? skrivetilgang(station, state_.sharing.Koblingskode, mappe)
                       : Result<bool>{true, net};
        return may.status;
    });
    if (!may.ok())
        dialogs_.error(may.status.message);
    state_.SkrivetilgangOK = may.value;
}

void TSharingPanel::Button_Hent_startmappeClick() {
    const SharingState &d = state_.sharing;
    Result<QStringList> free;
    // The first job only lists the folders still free for this client.
    kjor(QStringLiteral("Hent startmappe frå nett"), [&](ShareStation &station) {
        const Status net = station.nett(
            QStringLiteral("Du kan ikkje laste ned startmapper, då du har ikkje nettilgang. "));
        free =
            net.ok() ? ledigeMapper(station, d.Klient_Koblingskode) : Result<QStringList>{{}, net};
        return free.status;
    });
    if (!free.ok()) {
        dialogs_.error(free.status.message);
        return;
    }
    // The folder window is filled with the client's meet and the free folders.
    Form_Hent_mapper->vis(d.Klient_SynkStemne, free.value);
    // A cancelled window or no choice fetches nothing and emits no mapperEndra.
    if (Form_Hent_mapper->exec() != QDialog::Accepted || Form_Hent_mapper->valt().isEmpty())
        return;
    const QString mappe = Form_Hent_mapper->valt();
    const Status taken =
        kjor(QStringLiteral("Hent startmappe frå nett"), [&](ShareStation &station) {
            return hentStartmappe(station, d.Klient_Koblingskode, d.Klient_SynkStemne, mappe);
        });
    if (!taken.ok())
        dialogs_.error(taken.message);
    Q_EMIT mapperEndra();
}

void TSharingPanel::mappeLukka() {
    const SharingState &d = state_.sharing;
    // Only a client with a chosen folder sends anything.
    if (!d.Klient_Krimfeld || state_.Aktiv_filnamn.isEmpty())
        return;
    const QString mappe = valdMappe();
    const Status sent = kjor(QStringLiteral("Sender startmappa"), [&](ShareStation &station) {
        return lastOppStartmappe(station, d.Klient_Koblingskode, d.Klient_SynkStemne, mappe);
    });
    if (!sent.ok())
        dialogs_.error(sent.message +
                       QStringLiteral("\nResultata er lagra på denne maskina og blir "
                                      "sende neste gong."));
}

void TSharingPanel::Avsluttstartkortmappe1Click() {
    const SharingState &d = state_.sharing;
    if (!d.Klient_Krimfeld || state_.Aktiv_filnamn.isEmpty())
        return;
    const QString mappe = valdMappe();
    const Status given = kjor(QStringLiteral("Avslutt startkortmappe"), [&](ShareStation &station) {
        const Status net =
            station.nett(QStringLiteral("Du har ikkje nettilgang. Du må få nettilgang for å "
                                        "avslutte og frigje startkortmappa."));
        // Hands back only the chosen folder, as a one-element list.
        return net.ok() ? avsluttStartmapper(station, d.Klient_Koblingskode, d.Klient_SynkStemne,
                                             {mappe})
                        : net;
    });
    if (!given.ok())
        dialogs_.error(given.message);
    Q_EMIT mapperEndra();
}

void TSharingPanel::Button_Dele_UtoverlisteClick() {
    const SharingState &d = state_.sharing;
    const Status shared =
        kjor(QStringLiteral("Oppdater utøverliste frå nettet"), [&](ShareStation &station) {
            const Status net = station.nett(
                QStringLiteral("Du har ikkje nettilgang. Utøverliste fila vil ikkje bli delt"));
            return net.ok() ? hentUtoverliste(station, d.Klient_Koblingskode, d.Klient_SynkStemne)
                            : net;
        });
    if (!shared.ok())
        dialogs_.error(shared.message);
    Q_EMIT mapperEndra();
}

// Ends the administration of the meet; without network the station stays its
// administrator on the server, and the user is told so.
void TSharingPanel::AvsluttSynk() {
    // Does nothing unless this station is synchronising a meet.
    if (!state_.sharing.SynkOK)
        return;
    const QString meet = state_.sharing.SynkStemne;
    const Status ended = kjor(QStringLiteral("Avslutt synkronisering"), [&](ShareStation &station) {
        const Status net = station.nett(QStringLiteral(
            "Du har ikke nettilgang. Du vil fremdelse være administrator på dette stevnet."));
        return net.ok() ? avsluttAdministrasjon(station, meet) : net;
    });
    if (!ended.ok())
        dialogs_.error(ended.message);
    // The local administration state is cleared even when the server call failed, so the station
    // stops acting as administrator here.
    state_.sharing.SynkOK = false;
    state_.sharing.SynkStemne.clear();
    state_.sharing.Koblingskode.clear();
}

bool TSharingPanel::forlatStemne(const QString &meet) {
    // Leaving is free when not administering, or when the new meet is the administered one.
    if (!state_.sharing.administrerer() || meet == state_.sharing.SynkStemne)
        return true;
    if (!dialogs_.confirm(QStringLiteral("Vil du avslutte synkronisering av ") +
                          state_.sharing.SynkStemne + u'?'))
        return false;
    AvsluttSynk();
    return true;
}

// A client gives back every folder it holds; without network they stay here.
bool TSharingPanel::loggAvKlient() {
    const SharingState &d = state_.sharing;
    const Status given = kjor(QStringLiteral("Log av"), [&](ShareStation &station) {
        const Status net = station.nett(
            QStringLiteral("Du har ikkje nettilgang. Du må få nettilgang og logge deg på og av for "
                           "å frigi startmappene du har koblet deg til."));
        // The folder list is read even without network; folders are handed back only when the
        // network is up and the list is not empty. Otherwise the network status is returned, which
        // is a success when there are no folders.
        const QStringList mapper = klientmapper(station, d.Klient_SynkStemne);
        return net.ok() && !mapper.isEmpty()
                   ? avsluttStartmapper(station, d.Klient_Koblingskode, d.Klient_SynkStemne, mapper)
                   : net;
    });
    if (!given.ok())
        dialogs_.error(given.message);
    return given.ok();
}

void TSharingPanel::Button_Koble_fra_nettClick() {
    SharingState &d = state_.sharing;
    // A client is marked off whether or not its folders were given back, and the station returns
    // to its own meets.
    if (d.Klient_Krimfeld) {
        loggAvKlient();
        d.Klient_Krimfeld = false;
        Q_EMIT stasjonAttende();
    } else if (d.SynkOK) {
        // Refusing leaves the administration and the log-on as they were.
        if (!dialogs_.confirm(QStringLiteral("Vil du avslutte synkronisering?")))
            return;
        AvsluttSynk();
    }
    // Both roles end logged off, and the buttons follow.
    d.LoggetPaaOK = false;
    oppdater();
}

void TSharingPanel::FormClose() {
    // AvsluttSynk returns at once unless a meet is being synchronised.
    if (state_.sharing.Klient_Krimfeld)
        loggAvKlient();
    AvsluttSynk();
}
