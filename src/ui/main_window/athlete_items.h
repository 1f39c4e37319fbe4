#pragma once

#include "store/folder_file.h"
#include "store/table.h"

#include <QIcon>
#include <QList>
#include <QStringList>

class QTreeWidget;

// How athletes are shown in the lists of the main window and its dialogs.

QIcon boysIcon();
QIcon girlsIcon();
// The icon of a folder row: the boys' icon for a class beginning with "G" or "M".
QIcon classIcon(const QString &klasse);

// The column headings and widths of a folder's athlete list.
void setFolderColumns(QTreeWidget *list);
// The register list's headings, its columns sized as the folder list's.
void setRegisterColumns(QTreeWidget *list, const QStringList &headings);
// Sizes each column to its heading and to a sample of the widest text it usually
// shows (four-digit years, a class such as "M35-39"), so that nothing is cut short.
void fitColumns(QTreeWidget *list, const QStringList &samples);
// Shows the rows with the first `columns` fields each, in order.
void showFolderAthletes(QTreeWidget *list, const QList<TDeltakar> &athletes,
                        int columns = TDeltakar::fieldCount);

// Shows the register rows `rows` of the table in that order; each item keeps its
// table row (itemTableRow). The icon shows the sex: boys for "G", girls otherwise.
void showRegisterAthletes(QTreeWidget *list, const Table &athletes, const QList<int> &rows);
// The table rows of the selected register items, in list order.
QList<int> selectedTableRows(const QTreeWidget *list);
