#pragma once

#include "net/site_editing.h"
#include "store/install_settings.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextBrowser;
class RemoteFiles;
class TAthleteListView;
class UserDialogs;

// The site editor: shows the published pages of the meet, read over the FTP account, and
// edits the entries of a start-card folder list page: their order (drag or Ctrl+Up/Down),
// their times ("Endre tid...") and removal ("Slett", with the entry's page). Every edit is
// uploaded at once and the page shown again. The network work runs on a thread of its own
// while the window keeps painting.
class TForm_WEB_Browser : public QDialog {
    Q_OBJECT

  public:
    TForm_WEB_Browser(UserDialogs &dialogs, QWidget *parent = nullptr);
    ~TForm_WEB_Browser() override;

    // Opens the meet's page (base address + Y/A/S + "/index.html") and shows the window
    // modally, maximised.
    void visStemne(const InstallSettings &installation, const WebMeet &meet);
    // Goes to a page of the site (the browser's address); false when it is not on the site
    // or cannot be read.
    bool gaaTil(const QString &adresse);
    QString adresse() const { return historikk_.value(historikk_.size() - 1); }
    // The entry list as it stands.
    QList<SiteEntry> oppforingar() const { return oppforingar_; }

    // Asks for an entry's new time ("HH:mm"); the time dialog unless a test replaces it.
    std::function<QString(const SiteEntry &)> velTid;

    void Button1Click();      // "Laste ned startmapper"
    void Endretid1Click();    // "Endre tid..."
    void Slett1Click();       // "Slett"
    void ButtonGoBackClick(); // "Tilbake"
    void RefreshClick();      // "Oppdater heimeside"

  private:
    bool paaNett(const std::function<Status(RemoteFiles &)> &arbeid);
    QString ftpSti() const;
    QString grunnadresse() const;
    bool lesSide(const QString &adresse);
    void visAdresse();
    void fyllListe();
    void lastOpp(const QStringList &linjer);
    void flytt(const QList<int> &rader, int foran);
    void tomListe();

    UserDialogs &dialogs_;
    InstallSettings installation_;
    QTemporaryDir arbeid_;
    QStringList historikk_;
    QStringList side_; // the working copy's lines
    QList<SiteEntry> oppforingar_;

    QPushButton *ButtonGoBack;
    QPushButton *Refresh;
    QPushButton *Button1;
    QLineEdit *Edit1;
    TAthleteListView *ListView1;
    QTextBrowser *WebBrowser1;
    QMenu *PopupMenu1;
};
