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

constexpr qint64 pieceSize = 256 * 1024;
const QByteArray utf8Bom("\xEF\xBB\xBF");

// The length of `bytes` up to a UTF-8 sequence cut off at its end, so that a file
// decoded piece by piece reads as it would whole.
qsizetype wholeSequences(QByteArrayView bytes) {
    qsizetype i = bytes.size();
    int continuations = 0;
    while (i > 0 && continuations < 3 && (uchar(bytes[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuations;
    }
    if (i == 0)
        return bytes.size();
    const uchar lead = uchar(bytes[i - 1]);
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return continuations + 1 < length ? i - 1 : bytes.size();
}

// The next piece of the file; with `utf8` it ends after its last whole UTF-8 sequence and
// the bytes of a sequence cut off wait in `carried` for the next piece. Nothing at the end.
std::optional<QByteArray> nextPiece(QFile &file, QByteArray &carried, bool utf8) {
    const QByteArray read = file.read(pieceSize);
    if (read.isEmpty() && carried.isEmpty())
        return std::nullopt;
    QByteArray bytes = carried + read;
    const qsizetype whole = utf8 && !read.isEmpty() ? wholeSequences(bytes) : bytes.size();
    carried = bytes.mid(whole);
    bytes.truncate(whole);
    return bytes;
}

// Whether the rest of the file is valid UTF-8, read a piece at a time.
bool restIsUtf8(QFile &file) {
    QByteArray carried;
    while (const std::optional<QByteArray> piece = nextPiece(file, carried, true)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(*piece); // decodes only as a QString
        if (utf8.hasError())
            return false;
    }
    return true;
}

// The separator the title line uses most outside quotes; ";" when it is a tie.
// Nothing while the text does not yet hold the whole title line.
std::optional<QChar> separatorOf(QStringView text) {
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'\n' && !quoted)
            return commas > semicolons ? QChar(u',') : QChar(u';');
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u',')
            ++commas;
    }
    return std::nullopt;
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

Status KommadeltLesar::open(const QString &path) {
    file_.setFileName(path);
    if (!file_.exists())
        return status_ = Status::failure(QStringLiteral("Filen eksisterer ikke."));
    const Status unreadable = Status::failure(
        QStringLiteral("Kan ikke lese påmeldingsfila \"%1\".").arg(QDir::toNativeSeparators(path)));
    if (!file_.open(QIODevice::ReadOnly))
        return status_ = unreadable;
    if (file_.peek(utf8Bom.size()) == utf8Bom) {
        pieceStart_ = utf8Bom.size();
    } else if (!restIsUtf8(file_)) {
        cp1252_.emplace("windows-1252");
    }
    if (file_.error() != QFileDevice::NoError || !file_.seek(pieceStart_))
        return status_ = unreadable;
    findSeparator();
    return status_;
}

// Reads on until the text holds the whole title line (or the file ends).
void KommadeltLesar::findSeparator() {
    std::optional<QChar> found;
    while (!(found = separatorOf(piece_)) && readPiece()) {
    }
    separator_ = found.value_or(QChar(u';'));
    if (!found && !piece_.isEmpty()) // a title line without an end
        separator_ = separatorOf(piece_ + u'\n').value();
}

// Decodes the next piece of the file after what is left of the text; false at the
// end of the file or when it cannot be read.
bool KommadeltLesar::readPiece() {
    const std::optional<QByteArray> bytes = nextPiece(file_, carried_, !cp1252_);
    if (file_.error() != QFileDevice::NoError)
        status_ = Status::failure(QStringLiteral("Kan ikke lese påmeldingsfila \"%1\" til endes.")
                                      .arg(QDir::toNativeSeparators(file_.fileName())));
    if (!bytes)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = cp1252_ ? QString((*cp1252_)(*bytes)) : QString(utf8(*bytes));
    pieceStart_ += pieceBytes_;
    pieceBytes_ = bytes->size();
    piece_ = piece_.mid(at_) + text;
    at_ = 0;
    return true;
}

qint64 KommadeltLesar::position() const {
    if (piece_.isEmpty())
        return pieceStart_ + pieceBytes_;
    return pieceStart_ + pieceBytes_ * at_ / piece_.size();
}

std::optional<KommadeltLinje> KommadeltLesar::next() {
    while (!finished_) {
        if (at_ == piece_.size() && !readPiece()) {
            finished_ = true;
            if (rowBegun_ || !field_.isEmpty())
                return endRow();
            return std::nullopt;
        }
        while (at_ < piece_.size())
            if (std::optional<KommadeltLinje> row = take(piece_[at_++]))
                return row;
    }
    return std::nullopt;
}

std::optional<KommadeltLinje> KommadeltLesar::take(QChar c) {
    if (quoteInQuotes_) {
        quoteInQuotes_ = false;
        if (c == u'"') { // a doubled quote is one quote in the field
            field_ += c;
            if (rowsKept_ < 2)
                row_.text += c;
            return std::nullopt;
        }
        quoted_ = false;
    }
    if (c == u'\r' && !quoted_)
        return std::nullopt;
    if (c == u'\n') {
        ++line_;
        if (!quoted_)
            return endRow();
    }
    rowBegun_ = true;
    if (rowsKept_ < 2) // the row as written is shown for the title and first row only
        row_.text += c;
    if (c == u'"') {
        if (quoted_)
            quoteInQuotes_ = true;
        else
            quoted_ = true;
    } else if (c == separator_ && !quoted_) {
        endField();
    } else {
        field_ += c;
    }
    return std::nullopt;
}

// The field is copied at its own size; the buffer keeps its room for the next one.
void KommadeltLesar::endField() {
    row_.fields << reparerTeikn(QStringView(field_).trimmed().toString());
    field_.resize(0);
}

std::optional<KommadeltLinje> KommadeltLesar::endRow() {
    endField();
    KommadeltLinje row = std::move(row_);
    row_ = KommadeltLinje{line_, {}, {}};
    rowBegun_ = false;
    if (row.fields.size() == 1 && row.fields.first().isEmpty())
        return std::nullopt;
    ++rowsKept_;
    row.text = reparerTeikn(row.text);
    return row;
}
