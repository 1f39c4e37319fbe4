#pragma once

#include "store/status.h"

#include <QString>
#include <QStringList>

// An imported meet is built whole in a staging folder beside the season's meets
// (named "~import-N", which the meet list passes over) and put in place only when
// every file is written, so that a failure or a cancel leaves no half-made meet.
class StagedMeet {
  public:
    // Makes an empty staging folder in `seasonFolder`.
    static Result<StagedMeet> begin(const QString &seasonFolder);

    const QString &dir() const { return dir_; }

    // Moves the staging folder to `meetFolder`, which must not exist.
    Status commitNew(const QString &meetFolder) const;

    // Puts the staged files into the existing `meetFolder`: the files directly in
    // the meet folder are removed, every staged file replaces or joins its
    // counterpart (day folders made when missing). When a step fails, every file
    // moved is moved back and every folder made is removed, so the meet is as it was.
    Status commitInto(const QString &meetFolder) const;

    // Removes the staging folder and what is left in it.
    void discard() const;

  private:
    QString dir_;
};

// The files below `folder`, as paths relative to it, sub-folders included.
QStringList relativeFiles(const QString &folder);
