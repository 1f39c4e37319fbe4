#pragma once

#include "tools/files.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

// Gives the offscreen platform one screen of `width` x `height` pixels, with window
// frames; called from a test's initMain, before the application starts.
inline void useOneScreen(int width, int height) {
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("screen.json"));
    writeBytes(file, QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "Test",
               "x": 0, "y": 0, "width": %1, "height": %2,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                         .arg(width)
                         .arg(height)
                         .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.toLocal8Bit());
}

// The screen's area for windows.
inline QRect omraade() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where a widget lies on the screen.
inline QRect paaSkjermen(const QWidget *w) {
    return QRect(w->mapToGlobal(QPoint()), w->size());
}

// A place or a size as a failure message shows it.
inline QString tekst(const QRect &r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
