#include "import/csv_reader.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

QString decodeUtf8OrCp1252(const QByteArray &bytes) {
    const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    return cp1252(bytes);
}

QString reparerTeikn(QString text) {
    static const std::pair<const char *, const char *> pairs[] = {
        {"Ã¦", "æ"}, {"Ã¸", "ø"}, {"Ã¥", "å"}, {"Ã†", "Æ"},
        {"Ã˜", "Ø"}, {"Ã…", "Å"}, {"Ã¶", "ö"}, {"Ã©", "é"}};
    if (!text.contains(QChar(0xC3)))
        return text;
    for (const auto &[found, repaired] : pairs)
        text.replace(QString::fromUtf8(found), QString::fromUtf8(repaired));
    return text;
}

namespace {

// The separator the title line uses most outside quotes; ";" when it is a tie.
QChar separatorOf(QStringView text) {
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'\n' && !quoted)
            break;
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u',')
            ++commas;
    }
    return commas > semicolons ? QChar(u',') : QChar(u';');
}

// Splits the text into rows of fields, keeping each row's first line number and text.
QList<KommadeltLinje> splitRows(const QString &text, QChar separator) {
    QList<KommadeltLinje> rows;
    KommadeltLinje row{1, {}, {}};
    QString field;
    bool quoted = false;
    int line = 1;
    const auto endRow = [&] {
        row.fields << field.trimmed();
        field.clear();
        if (rows.size() > 1)
            row.text.clear(); // shown for the first data row only; a large file is not kept twice
        if (row.fields.size() > 1 || !row.fields.first().isEmpty())
            rows << row;
        row = KommadeltLinje{line, {}, {}};
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && !quoted)
            continue;
        if (c == u'\n') {
            ++line;
            if (!quoted) {
                endRow();
                continue;
            }
        }
        row.text += c;
        if (c == u'"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                row.text += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            row.fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    if (!row.text.isEmpty() || !field.isEmpty())
        endRow();
    return rows;
}

} // namespace

Result<QByteArray> lesPameldingsfil(const QString &path) {
    QFile file(path);
    if (!file.exists())
        return {{}, Status::failure(QStringLiteral("Filen eksisterer ikke."))};
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                Status::failure(QStringLiteral("Kan ikke lese påmeldingsfila \"%1\".")
                                    .arg(QDir::toNativeSeparators(path)))};
    return {file.readAll(), {}};
}

Result<Kommadelt> lesKommadeltFil(const QString &path) {
    const Result<QByteArray> bytes = lesPameldingsfil(path);
    if (!bytes.ok())
        return {{}, bytes.status};
    const QString text = reparerTeikn(decodeUtf8OrCp1252(bytes.value));
    Kommadelt out;
    out.separator = separatorOf(text);
    QList<KommadeltLinje> rows = splitRows(text, out.separator);
    if (rows.isEmpty())
        return {{},
                Status::failure(QStringLiteral("Påmeldingsfila \"%1\" er tom.")
                                    .arg(QDir::toNativeSeparators(path)))};
    out.title = rows.takeFirst();
    out.rows = rows;
    return {out, {}};
}
