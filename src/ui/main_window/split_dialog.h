#pragma once

#include "admin/folder_split.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class TAthleteListView;

// "Splitte opp startkortmappen ...": new folders are made by name, athletes are
// dragged from the folder (left) into the chosen new folder (right) and back, and
// "Lagre" writes the new folders and the folder split.
class TForm_Splitt_mappe : public QDialog {
    Q_OBJECT

  public:
    // `folder` and `path` are the folder being split and its file, `name` its name
    // as listed, `directory` the meet or day folder it lies in.
    TForm_Splitt_mappe(const Folder &folder, const QString &name, const QString &directory,
                       const QString &path, UserDialogs &dialogs, QWidget *parent = nullptr);

    // The split as arranged, for tests and for the window that saves.
    const FolderSplit &split() const { return split_; }

  private:
    QWidget *buildNameField();
    QString chosenFolder() const;
    void showLists();
    void athletesDropped(TAthleteListView *onto, const QString &source, int row);
    void Button_OpprettClick();
    void Button_Mappenavn_OKClick();
    void Button_LagreClick();

    FolderSplit split_;
    UserDialogs &dialogs_;

    TAthleteListView *ListView = nullptr;
    TAthleteListView *ListView1 = nullptr;
    QComboBox *ComboBox_Mapper = nullptr;
    QPushButton *Button_Opprett = nullptr;
    QWidget *nameField_ = nullptr;
    QLineEdit *Edit_Mappenavn = nullptr;
    QPushButton *Button_Mappenavn_OK = nullptr;
    QPushButton *Button_Lagre = nullptr;
};
