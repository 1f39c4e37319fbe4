#pragma once

#include "store/status.h"

#include <QString>

// An imported new meet is built whole in a staging folder beside the season's meets
// (store/staging_folders.h) and put in place by one rename only when every file is
// written, so that a failure, a cancel or a kill leaves no half-made meet.
class StagedMeet {
  public:
    // Makes an empty staging folder in `seasonFolder`.
    static Result<StagedMeet> begin(const QString &seasonFolder);

    const QString &dir() const { return dir_; }

    // Moves the staging folder to `meetFolder`, which must not exist.
    Status commitNew(const QString &meetFolder) const;

    // Removes the staging folder and what is left in it.
    void discard() const;

  private:
    QString dir_;
};
