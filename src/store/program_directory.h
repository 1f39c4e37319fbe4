#pragma once

#include "store/status.h"

#include <QString>
#include <QStringList>

// The program directory (`Progkat`), below which every file of the program lives:
// the first command-line argument, else the program's own folder when it holds the
// installation settings (krimfeld.ini: a program carried on a USB stick with its
// meet), else the KRIMFELD_DATA setting of the environment, else the folder Krimfeld
// in the user's home directory. A relative path is taken from the directory the
// program is started in. `arguments` are the program's arguments after its own name.
QString finnProgkat(const QStringList &arguments, const QString &krimfeldData, const QString &home,
                    const QString &programFolder);

// Makes the program directory when it is missing; the Norwegian message when it
// cannot be made or is not a directory.
Status lagProgkat(const QString &progkat);
