#pragma once

#include "store/folder_file.h"
#include "store/journal_entry.h"
#include "store/meet_info.h"
#include "store/status.h"

#include <QDialog>

#include <memory>

class EventPublishing;
class QMenuBar;
class UserDialogs;
struct WebSite;

// What an event window is given when it shows a folder.
struct FolderOpening {
    Folder folder;
    QString file;    // the folder's file
    QString caption; // the folder's name as listed
    TMeetInfo meet;  // outdoors (wind is noted), name and place for the lists
};

// The contract of every event window: it is made once and shown modally for
// one folder at a time, opened the same way; it gives the folder back as it
// stands; and it tells after every save, which is where its web pages are
// published from.
class CardWindow : public QDialog {
    Q_OBJECT

  public:
    explicit CardWindow(QWidget *parent);
    ~CardWindow() override;

    // Shows a folder: its athletes go into the window's table, its settings
    // into the window, and the window is activated.
    void visMappe(const FolderOpening &opening);
    // Reads the folder file and shows it under its file name, in `meet`.
    Status opneMappe(const QString &filnamn, const TMeetInfo &meet = {});
    // The folder as it stands.
    virtual Folder mappe() const = 0;
    // The file of the folder shown.
    QString filnamn() const { return filnamn_; }

    // Where the folder's pages go; set before the folder is shown.
    void settWeb(const WebSite &site);
    const WebSite &web() const { return *web_; }

    // `publishing` takes the folder's page, named by its caption and
    // `pageSuffix`, and publishes it after each save of `round`; the page also goes to
    // the results server on the stadium's network.
    void publishAfterSaves(EventPublishing *publishing, const QString &pageSuffix = {},
                           int round = 0);

  Q_SIGNALS:
    // A folder was shown.
    void folderShown();
    // A change was saved to the folder file: `round` 1 or 2 for the results of
    // a running round, 0 for any other change.
    void saved(int round);

  protected:
    virtual void showFolder(const FolderOpening &opening) = 0;
    // The start number of the athlete due (or clicked) for "Vis endringar"; empty for
    // the whole folder.
    virtual QString valtStartnr() const { return {}; }
    // Sets the value `felt` of the athlete on row `rad` of the window's table back to
    // `verdi` through the window's engine, as a correction, so that its rules run again
    // and it saves; false when its engine has no way for that value (it is then put into
    // the folder as it stands and the folder shown anew).
    virtual bool settTilbakeIMotor(int rad, const QString &felt, const QString &verdi) {
        Q_UNUSED(rad);
        Q_UNUSED(felt);
        Q_UNUSED(verdi);
        return false;
    }
    // Where typing goes: the entry field of the box due, or the sheet.
    virtual QWidget *keyTarget() { return focusProxy() ? focusProxy() : this; }
    // A menu of `bar` closed without a choice (Esc) gives the keys back to
    // keyTarget(), so that the next Enter cannot open a menu and switch an item.
    void keysBackAfterMenus(QMenuBar *bar);

    // Whether the window may close after its last save before closing: always when
    // that save went through; when it failed (a full disk), only if the user says so,
    // for what is on the sheet and not on disk is then lost.
    static bool mayClose(const Status &lastSave, UserDialogs &dialogs);

    QString filnamn_;

  private:
    // The journal's entry point (card_window_journal.cpp): the menu "Endringar" (or its
    // keys where the window has no menu bar), the journal window and setting back.
    void leggTilEndringar();
    void visEndringar(const QString &startnr);
    void settTilbake(const JournalEntry &entry);

    std::unique_ptr<WebSite> web_;
    TMeetInfo meet_;
};
