#include "store/folder_file.h"

#include "store/attempt_groups.h"
#include "store/folder_values.h"
#include "store/journal_hook.h"
#include "store/saved_file.h"
#include "store/text_file.h"

TDeltakar TDeltakar::fromFields(const QStringList &f) {
    QStringList v = f;
    // resize pads missing fields with empty text and drops any past ten, so v[0] to v[9] are
    // always in range.
    v.resize(fieldCount);
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
}

// Each field is cut straight out of the line: no list of parts in between.
TDeltakar TDeltakar::fromLine(const QString &line) {
    const std::array<QStringView, fieldCount> parts = firstParts<fieldCount>(line, u';');
    TDeltakar a;
    QString *const fields[fieldCount] = {&a.Starnr, &a.Fornamn, &a.Etternamn,  &a.Klubb,
                                         &a.FAar,   &a.Klasse,  &a.Plassering, &a.Resultat,
                                         &a.Lister, &a.Notering};
    for (std::size_t i = 0; i < fieldCount; ++i) {
        *fields[i] = parts[i].toString();
        // Quotes are stripped only from a field that holds one; other fields are copied as they
        // are.
        if (findChar(parts[i], u'"') >= 0)
            fields[i]->remove(u'"');
    }
    return a;
}

QStringList TDeltakar::fields() const {
    return {Starnr, Fornamn,    Etternamn, Klubb,  FAar,
            Klasse, Plassering, Resultat,  Lister, Notering};
}

// A field never holds the separator or a line break, whatever path its text
// came by: either would split the line when it is read back.
QString TDeltakar::toLine() const {
    QStringList clean = fields();
    for (QString &field : clean)
        field.remove(QLatin1Char(';')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return clean.join(QLatin1Char(';'));
}

namespace {

bool containsMarkChar(const QString &text) {
    for (QChar c : text)
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('x'))
            return true;
    return false;
}

int intOr(const QString &text, int fallback) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Blanks around the number are allowed: " 8 " gives 8.
    return ok ? value : fallback;
}

// Line 4 of a running folder: three values taken by position, keys ignored.
void readRunningSettings(FolderHeader &h, const QString &line) {
    QStringList values;
    // section keeps what follows the first "=", so "AntalBanar=8" gives "8"; a part with no "="
    // gives empty text and so the fallback.
    for (const QString &part : line.split(QLatin1Char(';')))
        values << part.section(QLatin1Char('='), 1);
    // Missing values take their fallbacks: Heatoppsett 0, AntalBanar 6, Finaleuttak 0.
    values.resize(3);
    h.Heatoppsett = intOr(values[0], 0);
    h.AntalBanar = intOr(values[1], 6);
    h.Finaleuttak = intOr(values[2], 0);
}

void readSettingsLine(FolderHeader &h, const QString &line) {
    switch (h.StartKortType) {
    case HoydeKort:
        h.Oppflytting = line.section(QLatin1Char('='), 1);
        break;
    case LengdeKort:
    case LopsKort2:
        // Only the exact text "Noterevind=1" turns it on; any other line leaves it off.
        h.Noterevind = line == QLatin1String("Noterevind=1");
        break;
    case LopsKort:
        readRunningSettings(h, line);
        break;
    }
}

// Reads lines into `folder`; `typeOf` maps the digit of line 3 to a card type,
// or returns false to keep the type read before.
template <class TypeOf>
void readFolderLines(Folder &folder, const QStringList &lines, TypeOf typeOf) {
    FolderHeader &h = folder.header;
    folder.athletes.clear();
    if (lines.size() > 0)
        h.oevelse = lines[0];
    if (lines.size() > 1)
        h.oevelseinfo = lines[1];
    // Only the first character after "=" reaches typeOf: "Startkorttype=3" passes "3".
    if (lines.size() > 2)
        typeOf(lines[2].section(QLatin1Char('='), 1).left(1), h.StartKortType);
    if (lines.size() > 3)
        readSettingsLine(h, lines[3]);
    folder.athletes.reserve(qMax(0, int(lines.size()) - 4));
    // Lines from the fifth on are athletes; blank ones are skipped.
    for (int i = 4; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            folder.athletes << TDeltakar::fromLine(lines[i]);
}

bool typeFromDigit(const QString &digit, TStartKortType &type) {
    const int n = intOr(digit, 0);
    if (n < 1 || n > 4)
        return false;
    // Digits 1 to 4 map to the enumerators in order, and folderHeaderLines writes int(type) + 1,
    // so a type written is read back the same.
    type = TStartKortType(n - 1);
    return true;
}

Status writeFolder(const FolderHeader &header, const QList<TDeltakar> &athletes,
                   const QString &path) {
    // An empty path writes nothing and reports success.
    if (path.isEmpty())
        return Status::success();
    Folder written{header, athletes};
    // Only LengdeKort and LopsKort2 fields are normalised; vertical jump and heat fields are
    // written as they stand.
    if (header.StartKortType == LengdeKort || header.StartKortType == LopsKort2)
        for (TDeltakar &a : written.athletes)
            a.Lister = normaliseAttemptGroups(a.Lister);
    FolderNote note(path, written); // synced beside the file, before it is renamed
    QStringList lines = folderHeaderLines(header);
    for (const TDeltakar &a : written.athletes)
        lines << a.toLine();
    // The note's wait runs as part of the write, so the file is put in place only after the
    // journal note has been synced.
    return writeFileBytes(path, encodeTextLines(lines), FileAccess::Shared,
                          [&note] { return note.wait(); });
}

} // namespace

QString newFolderSettingsLine(TStartKortType type, bool noteWind) {
    switch (type) {
    case HoydeKort:
        return QStringLiteral("Oppflytting=");
    case LengdeKort:
        return noteWind ? QStringLiteral("Noterevind=1") : QStringLiteral("Noterevind=0");
    case LopsKort:
        // A new running folder starts with 8 lanes, while reading a settings line with no lane
        // count falls back to 6.
        return QStringLiteral("Heatoppsett=0;Antalbanar=8;Finaleuttak=0");
    case LopsKort2:
        return QStringLiteral("Noterevind=0");
    }
    return {};
}

QStringList folderHeaderLines(const FolderHeader &h) {
    QString settings;
    switch (h.StartKortType) {
    case HoydeKort:
        settings = QStringLiteral("Oppflytting=") + h.Oppflytting;
        break;
    case LengdeKort:
    case LopsKort2:
        settings = QStringLiteral("Noterevind=") + (h.Noterevind ? u'1' : u'0');
        break;
    case LopsKort:
        settings = QStringLiteral("Heatoppsett=%1;AntalBanar=%2;Finaleuttak=%3")
                       .arg(h.Heatoppsett)
                       .arg(h.AntalBanar)
                       .arg(h.Finaleuttak);
        break;
    }
    // The settings line is rebuilt from the header fields, so whatever form was read, it is
    // written back in this form.
    return {h.oevelse, h.oevelseinfo,
            QStringLiteral("Startkorttype=%1").arg(int(h.StartKortType) + 1), settings};
}

QString normaliseAttemptGroups(const QString &field) {
    QString out;
    for (AttemptGroup group : attemptGroups(field)) {
        // Blanks are dropped from the text before each group, and a part with no digit, "-" or "x"
        // is emptied, but the group itself stays, so the number of groups is kept.
        group.before.remove(QLatin1Char(' '));
        if (!containsMarkChar(group.before))
            group.before.clear();
        if (!containsMarkChar(group.inside))
            group.inside.clear();
        out += group.before + u'(' + group.inside + u')';
    }
    return out;
}

Status Lagre_mappe(const Folder &folder, const QString &path) {
    return writeFolder(folder.header, folder.athletes, path);
}

Status Lagre_hoydemappe(const Folder &folder, const QString &path, bool onlyClass,
                        const QString &klasse) {
    FolderHeader header = folder.header;
    header.StartKortType = HoydeKort;
    QList<TDeltakar> chosen;
    for (const TDeltakar &a : folder.athletes)
        if ((a.Klasse == klasse) == onlyClass)
            chosen << a;
    return writeFolder(header, chosen, path);
}

Folder folderFromLines(const QStringList &lines) {
    Folder folder;
    readFolderLines(folder, lines, typeFromDigit);
    return folder;
}

Status writeFolderLines(const QString &path, const QStringList &lines) {
    // The journal note comes first; if it fails the file is not written.
    const Status noted = noteFolderSave(path, folderFromLines(lines));
    return noted.ok() ? writeTextLines(path, lines) : noted;
}

Status Opne_mappe(Folder &folder, const QString &path) {
    const Result<QStringList> read = readTextLines(path);
    if (!read.ok())
        return read.status;
    // Working on a copy means `folder` changes only when the check passes, and header fields the
    // file lacks keep `folder`'s earlier values.
    Folder fresh = folder;
    readFolderLines(fresh, read.value, typeFromDigit);
    const Status checked = checkFolderValues(read.value, fresh, path);
    if (checked.ok())
        folder = fresh;
    return checked;
}

Result<Folder> Les_inn_mappe(const QString &path) {
    const Result<QStringList> read = readTextLines(path);
    Result<Folder> result;
    result.status = read.status;
    if (!read.ok())
        return result;
    readFolderLines(result.value, read.value, [](const QString &digit, TStartKortType &type) {
        // A missing or unknown type digit gives HoydeKort rather than keeping a type from before.
        if (!typeFromDigit(digit, type))
            type = HoydeKort;
    });
    result.status = checkFolderValues(read.value, result.value, path);
    if (!result.ok())
        result.value = {};
    return result;
}
