#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks for a file to read with the program's own file dialog (object name `name`,
// so that it looks and answers the same everywhere); empty when cancelled.
QString velgFil(QWidget *parent, const QString &name, const QStringList &filters);
