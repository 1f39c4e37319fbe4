/*
 * A modal dialog that browses the meet's published pages. Each page is downloaded over the FTP
 * account and its HTML shown in a QTextBrowser, and a history list drives the address field and
 * the back button. "Laste ned startmapper" reads the shown page into side_ and its entries into
 * oppforingar_, which enables the pop-up menu. Changing a time, deleting or moving entries
 * rewrites those lines, writes them to a working copy in a temporary folder and uploads it over
 * the shown page. Every network step goes through paaNett, which runs on a new thread with its own
 * connection while a local event loop keeps the window painting.
 */
#include "ui/common/named.h"
#include "ui/net/web_browser_window.h"

#include "net/curl_remote_files.h"
#include "net/web_index.h"
#include "store/user_dialogs.h"
#include "ui/main_window/athlete_list_view.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QThread>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QPushButton *knapp(const QString &tekst, const char *namn) {
    auto *b = new QPushButton(tekst);
    b->setObjectName(QString::fromLatin1(namn));
    return b;
}

// "Endre tid på øvelse": the entry's name and its time as hours and minutes.
QString tidsdialog(QWidget *parent, const SiteEntry &oppforing) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Endre tid på øvelse"));
    auto *tid = new QTimeEdit(QTime::fromString(oppforing.time, QStringLiteral("HH:mm")));
    tid->setDisplayFormat(QStringLiteral("HH:mm"));
    auto *knappar = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    QObject::connect(knappar, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knappar, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Startmappe:"), plain(new QLabel(oppforing.name)));
    form->addRow(QStringLiteral("Tid:"), tid);
    form->addRow(knappar);
    tid->setFocus();
    // A cancelled dialog returns an empty string, which Endretid1Click takes as "leave this entry
    // unchanged".
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return tid->time().toString(QStringLiteral("HH:mm"));
}

} // namespace

TForm_WEB_Browser::TForm_WEB_Browser(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), dialogs_(dialogs),
      ButtonGoBack(knapp(QStringLiteral("Tilbake"), "ButtonGoBack")),
      Refresh(knapp(QStringLiteral("Oppdater heimeside"), "Refresh")),
      Button1(knapp(QStringLiteral("Laste ned startmapper"), "Button1")), Edit1(new QLineEdit),
      ListView1(new TAthleteListView(QStringLiteral("ListView1"))), WebBrowser1(new QTextBrowser),
      PopupMenu1(new QMenu(this)) {
    setObjectName(QStringLiteral("Form_WEB_Browser"));
    setWindowTitle(QStringLiteral("WEB"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenLinks(false);
    ListView1->setHeaderLabels(
        {QStringLiteral("Startmappenamn:"), QStringLiteral("URL"), QStringLiteral("Tid")});
    // The column widths add up to 300, which fits inside the list's fixed width of 310.
    for (const auto &[kolonne, breidd] : {std::pair{0, 120}, {1, 120}, {2, 60}})
        ListView1->setColumnWidth(kolonne, breidd);
    ListView1->setFixedWidth(310);
    ListView1->setAcceptedSources({ListView1->objectName()});
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);

    // Each row holds the item text, object name, shortcut and handler. With WidgetShortcut, and
    // the action added to the list, F2 and Delete work only while the list has focus, without
    // opening the menu.
    const std::tuple<const char *, const char *, QKeySequence, void (TForm_WEB_Browser::*)()>
        punkt[] = {
            {"Endre tid...", "Endretid1", QKeySequence(Qt::Key_F2),
             &TForm_WEB_Browser::Endretid1Click},
            {"Slett", "Slett1", QKeySequence(Qt::Key_Delete), &TForm_WEB_Browser::Slett1Click}};
    for (const auto &[tekst, namn, snarveg, gjer] : punkt) {
        QAction *a = PopupMenu1->addAction(QString::fromUtf8(tekst), this, gjer);
        a->setObjectName(QString::fromLatin1(namn));
        a->setShortcut(snarveg);
        a->setShortcutContext(Qt::WidgetShortcut);
        ListView1->addAction(a);
    }
    // The steps are -1 and +2 because flytt inserts before its target row. Moving row 3 down asks
    // for "before 5": the four rows left before 5 are 0, 1, 2 and 4, so the moved row lands at
    // index 4, one step down.
    for (const auto &[tekst, steg, tast] :
         {std::tuple{"Flytt opp", -1, Qt::Key_Up}, {"Flytt ned", 2, Qt::Key_Down}}) {
        QAction *a = PopupMenu1->addAction(QString::fromUtf8(tekst));
        a->setShortcut(QKeySequence(Qt::CTRL | tast));
        a->setShortcutContext(Qt::WidgetShortcut);
        ListView1->addAction(a);
        connect(a, &QAction::triggered, this, [this, steg = steg] {
            const QList<int> rader = ListView1->selectedRows();
            if (!rader.isEmpty())
                flytt(rader, std::clamp(rader.first() + steg, 0, int(oppforingar_.size())));
        });
    }
    // The menu stays disabled until an entry list has been read, and every edit handler checks
    // this first.
    PopupMenu1->setEnabled(false);

    auto *verktoy = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(ButtonGoBack), static_cast<QWidget *>(Refresh),
                       static_cast<QWidget *>(Button1)})
        verktoy->addWidget(w);
    verktoy->addWidget(Edit1, 1);
    auto *under = new QHBoxLayout;
    under->addWidget(ListView1);
    under->addWidget(WebBrowser1, 1);
    auto *rot = new QVBoxLayout(this);
    rot->addLayout(verktoy);
    rot->addLayout(under, 1);

    connect(ButtonGoBack, &QPushButton::clicked, this, &TForm_WEB_Browser::ButtonGoBackClick);
    connect(Refresh, &QPushButton::clicked, this, &TForm_WEB_Browser::RefreshClick);
    connect(Button1, &QPushButton::clicked, this, &TForm_WEB_Browser::Button1Click);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &lenke) { gaaTil(QUrl(adresse()).resolved(lenke).toString()); });
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](QPoint punkt) { PopupMenu1->exec(ListView1->viewport()->mapToGlobal(punkt)); });
    connect(ListView1, &TAthleteListView::athletesDropped, this, [this](const QString &, int rad) {
        // A negative drop row means the items were dropped below the last entry, so they go to the
        // end.
        flytt(ListView1->selectedRows(), rad < 0 ? int(oppforingar_.size()) : rad);
    });
}

TForm_WEB_Browser::~TForm_WEB_Browser() = default;

void TForm_WEB_Browser::visStemne(const InstallSettings &installation, const WebMeet &meet) {
    installation_ = installation;
    // A new meet starts with empty history and an empty list, so the back button cannot return to
    // another meet's pages.
    historikk_.clear();
    tomListe();
    gaaTil(grunnadresse() + meet.year() + u'/' + meet.organiser + u'/' + meet.meetName +
           QStringLiteral("/index.html"));
    setWindowState(windowState() | Qt::WindowMaximized);
    ListView1->setFocus();
    exec();
    // The working copy is removed once the modal dialog closes; lesSide removes its own copy of
    // the page straight after reading it.
    QFile::remove(arbeid_.filePath(QStringLiteral("index.html")));
}

// The site's base address: the web host's address (the FTP host where none is set) and R.
QString TForm_WEB_Browser::grunnadresse() const {
    return webRootAddress(installation_);
}

QString TForm_WEB_Browser::ftpSti() const {
    // The result is empty when the current address does not lie under the base address, and every
    // caller checks for that before going online.
    return ftpPathOf(adresse(), grunnadresse());
}

bool TForm_WEB_Browser::gaaTil(const QString &adresse) {
    if (!lesSide(adresse))
        return false;
    // History grows only after a successful read, so a failed navigation leaves the shown address
    // and the back button as they were.
    historikk_ << adresse;
    visAdresse();
    // For the first page, visStemne has already emptied the list.
    if (historikk_.size() > 1)
        tomListe(); // the list belongs to the page it was read from
    return true;
}

// Reads the page at the address over the FTP account and shows it.
bool TForm_WEB_Browser::lesSide(const QString &adresse) {
    const QString sti = ftpPathOf(adresse, grunnadresse());
    // An address outside the site is refused before any network step.
    if (sti.isEmpty())
        return false;
    const QString kopi = arbeid_.filePath(QStringLiteral("vist.html"));
    if (!paaNett([&](RemoteFiles &nett) { return nett.LastNedFil(sti, kopi); }))
        return false;
    WebBrowser1->setHtml(readPageLines(kopi).join(u'\n'));
    QFile::remove(kopi);
    return true;
}

void TForm_WEB_Browser::visAdresse() {
    Edit1->setText(adresse());
    ButtonGoBack->setEnabled(historikk_.size() > 1);
}

void TForm_WEB_Browser::tomListe() {
    oppforingar_.clear();
    side_.clear();
    ListView1->clear();
    PopupMenu1->setEnabled(false);
}

void TForm_WEB_Browser::Button1Click() {
    const QString sti = ftpSti();
    const QString kopi = arbeid_.filePath(QStringLiteral("index.html"));
    if (sti.isEmpty() || !paaNett([&](RemoteFiles &nett) { return nett.LastNedFil(sti, kopi); }))
        return;
    // All page lines are kept, so each edit can rewrite exactly this page and upload it.
    side_ = readPageLines(kopi);
    oppforingar_ = siteEntries(side_);
    fyllListe();
    PopupMenu1->setEnabled(true);
}

void TForm_WEB_Browser::fyllListe() {
    ListView1->clear();
    for (const SiteEntry &o : oppforingar_)
        ListView1->addTopLevelItem(new QTreeWidgetItem(QStringList{o.name, o.url, o.time}));
}

void TForm_WEB_Browser::Endretid1Click() {
    if (!PopupMenu1->isEnabled())
        return;
    // Edits go to a copy of the lines; lastOpp makes that copy side_ only if it was written to the
    // working file.
    QStringList linjer = side_;
    for (int rad : ListView1->selectedRows()) {
        SiteEntry &o = oppforingar_[rad];
        const QString tid = velTid ? velTid(o) : tidsdialog(this, o);
        // Entries whose dialog was cancelled are skipped, but the page is still written and
        // uploaded afterwards.
        if (tid.isEmpty())
            continue;
        o.time = tid;
        linjer = withTime(linjer, o.url, tid);
    }
    lastOpp(linjer);
}

void TForm_WEB_Browser::Slett1Click() {
    if (!PopupMenu1->isEnabled())
        return;
    QStringList linjer = side_;
    // The folder is the FTP path minus its last part, so "y/a/s/index.html" gives "y/a/s", and
    // entry URLs are taken relative to it.
    const QString mappe = ftpSti().section(u'/', 0, -2);
    QList<int> rader = ListView1->selectedRows();
    // Rows are handled from the highest down, so removeAt does not shift the indices of rows still
    // to come.
    std::sort(rader.rbegin(), rader.rend());
    for (int rad : rader) {
        const SiteEntry o = oppforingar_[rad];
        if (!dialogs_.confirm(QStringLiteral("Slette startmappa \"%1\"?").arg(o.name)))
            continue;
        // The entry leaves the page only if deleting its file on the account succeeded, and only
        // after the user confirmed.
        if (!paaNett([&](RemoteFiles &nett) { return nett.Slett_fil(mappe + u'/' + o.url); }))
            continue;
        linjer = withoutEntry(linjer, o.url);
        oppforingar_.removeAt(rad);
    }
    lastOpp(linjer);
}

// Dragged entries go before the one dropped on (the end past the last), in list order.
void TForm_WEB_Browser::flytt(const QList<int> &rader, int foran) {
    if (rader.isEmpty() || !PopupMenu1->isEnabled())
        return;
    QList<SiteEntry> flytta, resten;
    int nyForan = 0;
    // Splits the entries into moved ones (kept in list order) and the rest, counting how many of
    // the rest come before the target. With five entries, rows 0 and 1 moved before row 4 give
    // rest [2,3], a target of 2, and the result [2,3,0,1,4].
    for (int i = 0; i < oppforingar_.size(); ++i) {
        if (i == foran)
            nyForan = int(resten.size());
        (rader.contains(i) ? flytta : resten) << oppforingar_[i];
    }
    // A target at or past the end puts the moved entries after all the others.
    if (foran >= oppforingar_.size())
        nyForan = int(resten.size());
    for (int i = 0; i < flytta.size(); ++i)
        resten.insert(nyForan + i, flytta[i]);
    oppforingar_ = resten;
    // inOrder rearranges the page's lines to follow the new entry order before they are uploaded.
    lastOpp(inOrder(side_, oppforingar_));
    QList<int> valde;
    for (int i = 0; i < flytta.size(); ++i)
        valde << nyForan + i;
    // The moved entries are selected again at their new rows, so repeated Ctrl+Up or Ctrl+Down
    // keeps moving the same entries.
    ListView1->selectRows(valde);
}

// The working copy goes up to the shown page, which is shown again.
void TForm_WEB_Browser::lastOpp(const QStringList &linjer) {
    const QString kopi = arbeid_.filePath(QStringLiteral("index.html"));
    const QString sti = ftpSti();
    const Status skrive = writePageLines(kopi, linjer);
    // If the working copy cannot be written, neither side_ nor the list changes.
    if (!skrive.ok()) {
        dialogs_.error(skrive.message);
        return;
    }
    // side_ and the list take the new lines before the upload, while the browser shows them only
    // when the upload succeeds.
    side_ = linjer;
    fyllListe();
    if (paaNett([&](RemoteFiles &nett) { return nett.LastOppFil(kopi, sti); }))
        WebBrowser1->setHtml(linjer.join(u'\n'));
}

void TForm_WEB_Browser::ButtonGoBackClick() {
    // The previous page is read first; the history loses its last address only if that read
    // worked.
    if (historikk_.size() < 2 || !lesSide(historikk_[historikk_.size() - 2]))
        return;
    historikk_.removeLast();
    visAdresse();
    tomListe();
}

void TForm_WEB_Browser::RefreshClick() {
    if (!historikk_.isEmpty())
        lesSide(adresse());
}

// Runs one network step on a thread of its own with a connection of its own; the window
// paints meanwhile but takes no input. A failure is said.
bool TForm_WEB_Browser::paaNett(const std::function<Status(RemoteFiles &)> &arbeid) {
    setCursor(Qt::WaitCursor);
    Status status = Status::failure(QStringLiteral("Du har ikkje nettilgang."));
    QEventLoop vent;
    QThread *traad = QThread::create([&, konto = installation_] {
        CurlRemoteFiles nett(konto, dialogs_);
        status = arbeid(nett);
    });
    // The loop quits when the thread finishes. Excluding user input keeps the window painting but
    // stops clicks from starting a second network step.
    connect(traad, &QThread::finished, &vent, &QEventLoop::quit);
    traad->start();
    vent.exec(QEventLoop::ExcludeUserInputEvents);
    // Waits for the thread to end completely before deleting it, so status holds the task's result
    // when it is checked below.
    traad->wait();
    delete traad;
    unsetCursor();
    if (!status.ok())
        dialogs_.error(status.message);
    return status.ok();
}
