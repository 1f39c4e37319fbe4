/*
 * Reads and writes the installation's key=value settings file in the program folder. Loading
 * creates the file from a commented default text when it is missing. Otherwise it parses each
 * line, matching keys case-insensitively and skipping comments, empty values and unknown keys, and
 * then limits the file to its owner. Problems found along the way are joined into one failure
 * status, and the parsed settings are returned with it. Saving one key rereads the file, or starts
 * from the default text, rewrites each line of that key or appends one, and writes everything back
 * owner-only.
 */
#include "store/install_settings.h"

#include "store/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// These spellings are the ones written to the file; reading compares keys without regard to case.
const QString klubbKey = QStringLiteral("KlubbNamn");
const QString webRootKey = QStringLiteral("krimfeldweb");
const QString hostKey = QStringLiteral("FtpVert");
const QString portKey = QStringLiteral("FtpPort");
const QString userKey = QStringLiteral("FtpBrukar");
const QString passwordKey = QStringLiteral("FtpPassord");
const QString tlsKey = QStringLiteral("FtpTLS");
const QString webAddressKey = QStringLiteral("WebAdresse");
const QString caFileKey = QStringLiteral("FtpCAFil");
// The default text has no line for this key, so the first save appends one.
const QString lastMeetKey = QStringLiteral("SisteStevne");

QString setting(const QString &key, const QString &value) {
    return key + QLatin1Char('=') + value;
}

QStringList defaultLines() {
    // Placeholders come from a default-constructed InstallSettings, so the written text matches
    // the struct's defaults; TLS is written as "J", which reads back as on.
    const InstallSettings defaults;
    return {
        QStringLiteral("; Innstillingar for denne installasjonen av Krimfeld."),
        QStringLiteral("; Linjer som byrjar med \";\" eller \"#\" er kommentarar."),
        QStringLiteral("; Ein nøkkel som manglar eller står tom, får verdien som står her."),
        QString(),
        QStringLiteral(
            "; Klubben som arrangerer stevna, og namnet på klubbens område på FTP-kontoen."),
        setting(klubbKey, defaults.KlubbNamn),
        QStringLiteral("; Rotmappa for nettsidene, på FTP-kontoen og under programmappa."),
        setting(webRootKey, defaults.krimfeldweb),
        QString(),
        QStringLiteral("; FTP-kontoen for deling av stevne og publisering av resultat."),
        setting(hostKey, defaults.ftpHost),
        setting(portKey, QString::number(defaults.ftpPort)),
        setting(userKey, defaults.ftpUser),
        QStringLiteral("; Passordet blir aldri vist. Berre eigaren av fila kan lese henne."),
        setting(passwordKey, defaults.ftpPassword),
        QStringLiteral("; J for kryptert samband (FTPS), N for vanleg FTP."),
        setting(tlsKey, QStringLiteral("J")),
        QStringLiteral("; Sertifikatfil (PEM) å godkjenne FTP-tenaren med når sertifikatet"),
        QStringLiteral("; ikkje er utferda av ein kjend utferdar; tom for dei kjende."),
        setting(caFileKey, defaults.ftpCaFile),
        QString(),
        QStringLiteral("; Adressa til nettstaden som sidene blir viste frå, utan rotmappa,"),
        QStringLiteral("; til dømes https://www.klubben.no (sidene ligg då under"),
        QStringLiteral("; https://www.klubben.no/krimfeldweb/)."),
        setting(webAddressKey, defaults.webAddress),
    };
}

bool makePrivate(const QString &path) {
    // Sets read and write for the owner and clears every other permission; false when the
    // permissions cannot be set.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void readPort(InstallSettings &settings, const QString &value, int lineNumber,
              QStringList &problems) {
    bool ok = false;
    // Anything other than a whole number from 1 to 65535 ("0", "70000", "ftp") keeps the port
    // already held, 21 unless an earlier line set one, and adds a problem naming the line.
    const int port = value.toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        settings.ftpPort = port;
    else
        problems << QStringLiteral("Linje %1: \"%2\" er ikkje eit portnummer; %3 blir brukt.")
                        .arg(lineNumber)
                        .arg(value)
                        .arg(settings.ftpPort);
}

void readSetting(InstallSettings &settings, const QString &key, const QString &value,
                 int lineNumber, QStringList &problems) {
    // A key given twice takes the last line's value; an unknown key is ignored without a problem.
    auto is = [&key](const QString &name) { return key.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(klubbKey))
        settings.KlubbNamn = value;
    else if (is(webRootKey))
        settings.krimfeldweb = value;
    else if (is(hostKey))
        settings.ftpHost = value;
    else if (is(portKey))
        readPort(settings, value, lineNumber, problems);
    else if (is(userKey))
        settings.ftpUser = value;
    else if (is(passwordKey))
        settings.ftpPassword = value;
    else if (is(tlsKey))
        settings.ftpTls = value.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0;
    else if (is(webAddressKey))
        settings.webAddress = value;
    else if (is(caFileKey))
        settings.ftpCaFile = value;
    else if (is(lastMeetKey))
        settings.sisteStevne = value;
}

bool isComment(const QString &line) {
    // Callers pass trimmed text, so an indented ";" or "#" line also counts as a comment.
    return line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
}

// The key of a setting line, or an empty text for a comment or a line without "=".
QString keyOf(const QString &line) {
    const QString trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    // The key is the trimmed text before the first "=": " FtpPort = 2121 " gives "FtpPort", and a
    // line starting with "=" gives no key and is skipped.
    return isComment(trimmed) || equals < 0 ? QString() : trimmed.left(equals).trimmed();
}

} // namespace

QString installSettingsPath(const QString &progkat) {
    return QDir(progkat).filePath(QStringLiteral("krimfeld.ini"));
}

QString webRootAddress(const InstallSettings &settings) {
    QString base = settings.webAddress;
    if (base.isEmpty() && !settings.ftpHost.isEmpty())
        base = QStringLiteral("ftp://") + settings.ftpHost;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString root = settings.krimfeldweb + QLatin1Char('/');
    if (base.isEmpty())
        return root;
    return base.endsWith(QLatin1Char('/') + settings.krimfeldweb) ? base + QLatin1Char('/')
                                                                  : base + QLatin1Char('/') + root;
}

InstallSettings parseInstallSettings(const QStringList &lines, QStringList &problems) {
    InstallSettings settings;
    // Problem line numbers count from 1 over every line, comments and blank lines included.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        const QString key = keyOf(line);
        if (key.isEmpty())
            continue;
        // Everything after the first "=" is the value, so "FtpPassord=a=b" gives "a=b"; an empty
        // value is skipped and leaves the default.
        const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
        if (!value.isEmpty())
            readSetting(settings, key, value, int(i + 1), problems);
    }
    return settings;
}

Result<InstallSettings> loadInstallSettings(const QString &progkat) {
    const QString path = installSettingsPath(progkat);
    if (!QFileInfo::exists(path)) {
        // A missing file yields the defaults, and the status is only that of writing the default
        // file.
        return {InstallSettings(), writeTextLines(path, defaultLines(), FileAccess::OwnerOnly)};
    }
    const Result<QStringList> lines = readTextLines(path);
    if (!lines.ok())
        return {InstallSettings(), lines.status};
    QStringList problems;
    Result<InstallSettings> result{parseInstallSettings(lines.value, problems), {}};
    // Permissions are narrowed on every load, and failing to narrow them is reported with any
    // other problems without dropping the values read.
    if (!makePrivate(path))
        problems << QStringLiteral("Fila kunne ikkje gjerast privat.");
    if (!problems.isEmpty())
        result.status = Status::failure(QStringLiteral("Feil i fila \"%1\":\n").arg(path) +
                                        problems.join(QLatin1Char('\n')));
    return result;
}

namespace {

// Sets one key in the file (created with the defaults when missing): every active line
// of the key gets the new value, or one is added; every other line is kept as it stands
// and the file stays readable by its owner only.
Status saveSetting(const QString &progkat, const QString &key, const QString &value) {
    const QString path = installSettingsPath(progkat);
    QStringList lines = defaultLines();
    // An existing file that cannot be read stops the save, so its lines are never replaced by the
    // defaults.
    if (QFileInfo::exists(path)) {
        const Result<QStringList> stored = readTextLines(path);
        if (!stored.ok())
            return stored.status;
        lines = stored.value;
    }
    bool set = false;
    for (QString &line : lines) {
        // Commented-out lines give no key and stay as they are; a matching line is rewritten in
        // the constant's spelling, whatever case the file used.
        if (keyOf(line).compare(key, Qt::CaseInsensitive) == 0) {
            line = setting(key, value);
            set = true;
        }
    }
    if (!set)
        lines << setting(key, value);
    return writeTextLines(path, lines, FileAccess::OwnerOnly);
}

} // namespace

Status saveKlubbNamn(const QString &progkat, const QString &klubbNamn) {
    return saveSetting(progkat, klubbKey, klubbNamn);
}

Status saveSisteStevne(const QString &progkat, const QString &sisteStevne) {
    return saveSetting(progkat, lastMeetKey, sisteStevne);
}
