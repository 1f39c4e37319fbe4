#include "admin/day_reshape.h"

#include "store/day_names.h"
#include "store/meet_info.h"
#include "store/user_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

QString quoted(const QString &text) {
    return QLatin1Char('"') + QDir::toNativeSeparators(text) + QLatin1Char('"');
}

QString cannotCreate(const QString &dir) {
    return QStringLiteral("Kunne ikkje opprette dagmappa %1.").arg(quoted(dir));
}

QString cannotRemove(const QString &dir) {
    return QStringLiteral("Kunne ikkje fjerne dagmappa %1.").arg(quoted(dir));
}

QString cannotMove(const QString &from, const QString &to) {
    return QStringLiteral("Kunne ikkje flytte %1 til %2.").arg(quoted(from), quoted(to));
}

// The reshaping of one date change. Every step done is noted, so that a failure
// part-way can be undone and the folders are left as the stored dates say.
class Reshape {
  public:
    explicit Reshape(const QString &meetFolder) : meet_(meetFolder) {}

    QString dayFolder(QDate day) const { return meet_.filePath(dayFolderName(day)); }

    bool isEmptyDay(QDate day) const {
        return QDir(dayFolder(day))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty();
    }

    bool createDay(QDate day) {
        const QString dir = dayFolder(day);
        if (QFileInfo(dir).isDir())
            return true;
        if (!meet_.mkdir(dayFolderName(day)))
            return fail(cannotCreate(dir));
        steps_ << Step{Step::Created, dir, {}};
        return true;
    }

    bool removeDay(QDate day) {
        const QString dir = dayFolder(day);
        if (!QFileInfo::exists(dir))
            return true;
        if (!meet_.rmdir(dayFolderName(day)))
            return fail(cannotRemove(dir));
        steps_ << Step{Step::Removed, dir, {}};
        return true;
    }

    // Every file of `from` except the meet information and the register.
    bool moveFolderFiles(const QString &from, const QString &to) {
        const QDir source(from);
        for (const QString &name :
             source.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            if (name == QLatin1String("Rapport.ini") || name == QLatin1String("utoverliste.csv"))
                continue;
            const QString file = source.filePath(name);
            const QString target = QDir(to).filePath(name);
            if (!QFile::rename(file, target))
                return fail(cannotMove(file, to));
            steps_ << Step{Step::Moved, file, target};
        }
        return true;
    }

    // A one-day meet becomes a meet of several days: its files go to the day folder.
    bool spreadOneDay(QDate day) {
        return createDay(day) && moveFolderFiles(meet_.path(), dayFolder(day));
    }

    // The meet of `storedFirst` to `storedLast` gets a day folder for each day from
    // `from` to `to`; a one-day meet first moves its files to the folder of its day.
    bool addDays(QDate from, QDate to, QDate storedFirst, QDate storedLast) {
        if (storedFirst == storedLast && !spreadOneDay(storedLast))
            return false;
        for (QDate d = from; d <= to; d = d.addDays(1))
            if (!createDay(d))
                return false;
        return true;
    }

    // The meet becomes a one-day meet: the day's files come back to the meet folder.
    bool gatherOneDay(QDate day) {
        const QString dir = dayFolder(day);
        if (!QFileInfo::exists(dir))
            return true;
        return moveFolderFiles(dir, meet_.path()) && removeDay(day);
    }

    bool saved(const Status &status) { return status.ok() || fail(status.message); }

    DateChange failed(QDate storedFirst, QDate storedLast, UserDialogs &dialogs) {
        QStringList text{failure_};
        const QStringList left = undo();
        if (left.isEmpty())
            text << QStringLiteral("Datoane er ikkje endra.");
        else
            text << left
                 << QStringLiteral("Startmappene til stevnet ligg ikkje der datoane seier. "
                                   "Sjå over mappa %1.")
                        .arg(quoted(meet_.path()));
        dialogs.error(text.join(QLatin1Char('\n')));
        return {storedFirst, storedLast, false};
    }

  private:
    struct Step {
        enum Kind { Created, Removed, Moved } kind;
        QString path, target;
    };

    bool fail(const QString &text) {
        failure_ = text;
        return false;
    }

    // Undoes the steps in reverse order; returns what could not be undone.
    QStringList undo() {
        QStringList left;
        while (!steps_.isEmpty()) {
            const Step step = steps_.takeLast();
            switch (step.kind) {
            case Step::Created:
                if (!QDir().rmdir(step.path))
                    left << cannotRemove(step.path);
                break;
            case Step::Removed:
                if (!QDir().mkdir(step.path))
                    left << cannotCreate(step.path);
                break;
            case Step::Moved:
                if (!QFile::rename(step.target, step.path))
                    left << cannotMove(step.target, QFileInfo(step.path).path());
                break;
            }
        }
        return left;
    }

    QDir meet_;
    QList<Step> steps_;
    QString failure_;
};

void cannotRemoveDay(QDate day, UserDialogs &dialogs) {
    dialogs.information(QStringLiteral("Kunne ikkje fjerne ") + meetDateText(day) +
                        QStringLiteral(" då den datoen inneholt startmapper"));
}

// After either change: a meet whose two dates are equal keeps its files in the
// meet folder. Then the dates are saved, or everything is undone.
DateChange finish(Reshape &reshape, QDate first, QDate last, QDate storedFirst, QDate storedLast,
                  const SaveDates &save, UserDialogs &dialogs) {
    if ((first == last && !reshape.gatherOneDay(first)) || !reshape.saved(save(first, last)))
        return reshape.failed(storedFirst, storedLast, dialogs);
    return {first, last, true};
}

// A meet longer than maxMeetDays is refused before any folder is touched.
bool tooLong(QDate first, QDate last, UserDialogs &dialogs) {
    const QString refusal = meetLengthRefusal(first, last);
    if (!refusal.isEmpty())
        dialogs.warning(refusal);
    return !refusal.isEmpty();
}

} // namespace

DateChange changeFirstDate(const QString &meetFolder, QDate storedFirst, QDate storedLast,
                           QDate fra, QDate til, const SaveDates &save, UserDialogs &dialogs) {
    if (fra > til) {
        fra = til;
        dialogs.information(QStringLiteral("\"Fra dato\" kan ikke starte etter \"til dato\", "
                                           "fradato er difor endret til ") +
                            meetDateText(til));
    }
    if (tooLong(fra, til, dialogs))
        return {storedFirst, storedLast, false};
    Reshape reshape(meetFolder);
    QDate first = fra;
    if (fra >= storedFirst) {
        // The meet starts later: the days before the new first date go, while empty.
        QDate day = storedFirst;
        for (; day < fra && reshape.isEmptyDay(day); day = day.addDays(1))
            if (!reshape.removeDay(day))
                return reshape.failed(storedFirst, storedLast, dialogs);
        if (day < fra)
            cannotRemoveDay(day, dialogs);
        first = day;
    } else {
        // The meet starts earlier: it has a day folder for every new day.
        if (!reshape.addDays(fra, storedFirst.addDays(-1), storedFirst, storedLast))
            return reshape.failed(storedFirst, storedLast, dialogs);
    }
    return finish(reshape, first, til, storedFirst, storedLast, save, dialogs);
}

DateChange changeLastDate(const QString &meetFolder, QDate storedFirst, QDate storedLast, QDate fra,
                          QDate til, const SaveDates &save, UserDialogs &dialogs) {
    const bool corrected = til < fra;
    if (corrected) {
        til = fra;
        dialogs.information(QStringLiteral("\"Til dato\" kan ikke starte før \"fra dato\". "
                                           "\"Tildato\" er difor endret til ") +
                            meetDateText(fra));
    }
    if (tooLong(fra, til, dialogs))
        return {storedFirst, storedLast, false};
    Reshape reshape(meetFolder);
    QDate last = til;
    if (til > storedLast && !corrected) {
        // The meet ends later: it has a day folder for every new day.
        if (!reshape.addDays(storedLast.addDays(1), til, storedFirst, storedLast))
            return reshape.failed(storedFirst, storedLast, dialogs);
    } else {
        // The meet ends earlier: the days after the new last date go, while empty.
        QDate day = storedLast;
        for (; day > til && reshape.isEmptyDay(day); day = day.addDays(-1))
            if (!reshape.removeDay(day))
                return reshape.failed(storedFirst, storedLast, dialogs);
        if (day > til)
            cannotRemoveDay(day, dialogs);
        last = day;
    }
    return finish(reshape, fra, last, storedFirst, storedLast, save, dialogs);
}

Status makeDayFolders(const QString &meetFolder, QDate first, QDate last) {
    for (const QString &day : dayFolderNames(first, last))
        if (!QDir(meetFolder).mkpath(day))
            return Status::failure(cannotCreate(QDir(meetFolder).filePath(day)));
    return Status::success();
}
