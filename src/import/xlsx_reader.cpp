/*
 * Reads the first worksheet of an xlsx package into a Regneark of text cells. lesRegneark opens
 * the zip, finds the first sheet through workbook.xml and its relationships, and loads the shared
 * strings and date styles before SheetReader walks the sheet XML in one pass, turning each cell
 * into text by its type and style. Numbers become text with a decimal comma; date cells and
 * date-styled numbers become dd.MM.yyyy. A TaskProgress, when given, is stepped every 1000 rows
 * and can cancel the read, which is reported apart from a malformed file.
 */
#include "import/xlsx_reader.h"

#include "store/task_progress.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cmath>
#include <optional>

QString Regneark::cell(int row, int column) const {
    if (column < 1)
        return {};
    // Columns are 1-based; a missing row or column gives an empty string, so rows need not be
    // stored at full width.
    return rows_.value(row).value(column - 1);
}

QStringList Regneark::row(int row) const {
    QStringList cells;
    // Every row is padded to the widest row's column count, so all rows from row() have the same
    // length.
    for (int column = 1; column <= columns_; ++column)
        cells << cell(row, column);
    return cells;
}

void Regneark::setCell(int row, int column, const QString &value) {
    // Empty values are not stored, so a cell of empty text is the same as no cell; columns past
    // maxColumns are dropped.
    if (value.isEmpty() || column > maxColumns || row < 1 || column < 1)
        return;
    QStringList &cells = rows_[row];
    while (cells.size() < column)
        cells.append(QString());
    cells[column - 1] = value;
    columns_ = std::max(columns_, column);
}

namespace {

QString fileText(const QString &path) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
}

Status notWorkbook(const QString &path) {
    return Status::failure(
        QStringLiteral("Kan ikke lese regnearket %1: fila er ikke ei gyldig xlsx-fil.")
            .arg(fileText(path)));
}

// One part of the package; nothing when it is missing or cannot be read.
std::optional<QByteArray> part(QuaZip &zip, const QString &name) {
    // Part names may be given with a leading slash and in any case; the zip is searched without
    // the slash and case-insensitively.
    QString inside = name.startsWith(u'/') ? name.mid(1) : name;
    if (!zip.setCurrentFile(inside, QuaZip::csInsensitive))
        return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // The error is read after reading and again after close, which can report a failure of its
    // own; either drops the part.
    const bool ok = file.getZipError() == UNZ_OK;
    file.close();
    if (!ok || file.getZipError() != UNZ_OK)
        return std::nullopt;
    return bytes;
}

// The package-relative path of a relationship target given relative to `base`
// ("xl/"), or absolute.
QString targetPath(const QString &base, const QString &target) {
    // Example: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", "/xl/x.xml" becomes
    // "xl/x.xml", and "../x.xml" cleans to "x.xml".
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QDir::cleanPath(base + target);
}

struct Workbook {
    QString sheetPath;
    // These defaults stay when the relationships do not name the part.
    QString sharedStringsPath = QStringLiteral("xl/sharedStrings.xml");
    QString stylesPath = QStringLiteral("xl/styles.xml");
    bool date1904 = false;
};

// The relationship id of the first sheet and the 1904 date system flag.
bool readWorkbook(const QByteArray &xml, QString &firstSheetId, bool &date1904) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("workbookPr")) {
            const QStringView v = r.attributes().value("date1904");
            date1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (r.name() == QLatin1String("sheet") && firstSheetId.isEmpty()) {
            for (const QXmlStreamAttribute &a : r.attributes())
                if (a.name() == QLatin1String("id"))
                    firstSheetId = a.value().toString();
        }
    }
    return !r.hasError();
}

bool readRelationships(const QByteArray &xml, const QString &sheetId, Workbook &book) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement ||
            r.name() != QLatin1String("Relationship"))
            continue;
        const QString id = r.attributes().value("Id").toString();
        const QString type = r.attributes().value("Type").toString();
        const QString target =
            targetPath(QStringLiteral("xl/"), r.attributes().value("Target").toString());
        if (id == sheetId)
            book.sheetPath = target;
        else if (type.endsWith(QLatin1String("/sharedStrings")))
            book.sharedStringsPath = target;
        else if (type.endsWith(QLatin1String("/styles")))
            book.stylesPath = target;
    }
    return !r.hasError();
}

// The text of a string item: its <t> elements, runs included, phonetic hints left out.
QString stringItem(QXmlStreamReader &r) {
    // Reading stops at the end tag named like the element it started in, si or is.
    const QString end = r.name().toString();
    QString text;
    int phonetic = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Phonetic runs hold t elements of their own; the depth counter keeps them out of the
            // text.
            if (r.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (r.name() == QLatin1String("t") && phonetic == 0)
                text += r.readElementText();
        } else if (token == QXmlStreamReader::EndElement) {
            if (r.name() == QLatin1String("rPh"))
                --phonetic;
            else if (r.name() == end)
                break;
        }
    }
    return text;
}

bool readSharedStrings(const QByteArray &xml, QStringList &strings) {
    QXmlStreamReader r(xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("si"))
            strings << stringItem(r);
    return !r.hasError();
}

// Whether a number format code shows a date: it holds d, m or y outside quotes,
// brackets and escapes (but not only a time).
bool isDateFormatCode(const QString &code) {
    bool quoted = false;
    bool bracket = false;
    for (int i = 0; i < code.size(); ++i) {
        // Example: "dd.mm.yyyy" is a date at its first d; "[Red]0" is not, since its d is
        // bracketed, and neither is a quoted "Dato" before 0.
        const QChar c = code[i].toLower();
        if (quoted) {
            quoted = c != u'"';
        } else if (bracket) {
            bracket = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracket = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // An escape, padding or fill marker takes the next character literally, so that
            // character is skipped.
            ++i;
        } else if (c == u'd' || c == u'y' || c == u'm') {
            return true;
        }
    }
    return false;
}

bool isBuiltInDateFormat(int id) {
    // These built-in format ids count as dates without any numFmt entry in the styles.
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

// The cell style indexes (the s attribute) whose number format is a date.
QSet<int> readDateStyles(const QByteArray &xml) {
    QXmlStreamReader r(xml);
    QSet<int> dateFormats;
    QSet<int> dateStyles;
    bool inCellXfs = false;
    // Cell styles are numbered from 0 in the order of the xf elements inside cellXfs, the index a
    // cell's s attribute gives; xf elements elsewhere are not counted.
    int xf = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Custom date formats are known only once their numFmt has been read in this single pass.
        if (r.name() == QLatin1String("numFmt")) {
            if (isDateFormatCode(r.attributes().value("formatCode").toString()))
                dateFormats.insert(r.attributes().value("numFmtId").toInt());
        } else if (r.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (inCellXfs && r.name() == QLatin1String("xf")) {
            const int id = r.attributes().value("numFmtId").toInt();
            if (isBuiltInDateFormat(id) || dateFormats.contains(id))
                dateStyles.insert(xf);
            ++xf;
        }
    }
    return dateStyles;
}

QString dateOfSerial(double serial, bool date1904) {
    // The fraction is the time of day and is dropped.
    const qint64 days = qint64(std::floor(serial));
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61)
        date = QDate(1899, 12, 30).addDays(days);
    else
        date = QDate(1899, 12, 31).addDays(days); // before the false 29 February 1900
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString numberText(const QString &raw) {
    bool ok = false;
    const double value = raw.toDouble(&ok);
    if (!ok)
        return raw;
    // Whole numbers below 1e15 lose their decimals, e.g. "12.0" gives "12"; others keep 15
    // significant digits with a decimal comma, e.g. "3.5" gives "3,5". Text that is not a number,
    // empty included, comes back unchanged.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

// "C12" gives row 12, column 3; false when it is not a cell reference.
bool parseReference(QStringView ref, int &row, int &column) {
    int i = 0;
    int c = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        // Letters count in base 26 from A = 1: "AB" gives 1 × 26 + 2 = 28. Lower case counts as
        // upper.
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
        if (c > 16384)
            return false;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // A reference needs at least one letter and a row from 1 to 1048576; columns stop at 16384.
    if (i == 0 || !ok || r < 1 || r > 1048576)
        return false;
    row = r;
    column = c;
    return true;
}

class SheetReader {
  public:
    SheetReader(const QStringList &strings, const QSet<int> &dateStyles, bool date1904,
                const TaskProgress *progress)
        : strings_(strings), dateStyles_(dateStyles), date1904_(date1904), progress_(progress) {}

    // False when the sheet is not well-formed or the user cancelled (cancelled()).
    bool read(const QByteArray &xml, Regneark &out);
    bool cancelled() const { return progress_ && progress_->cancelled(); }

  private:
    void readCell(QXmlStreamReader &r, Regneark &out);

    const QStringList &strings_;
    const QSet<int> &dateStyles_;
    bool date1904_;
    const TaskProgress *progress_;
    // rowsRead_ counts row elements for progress; row_ is the current sheet row and column_ the
    // last cell's column.
    int rowsRead_ = 0;
    int row_ = 0;
    int column_ = 0;
};

void SheetReader::readCell(QXmlStreamReader &r, Regneark &out) {
    const QXmlStreamAttributes attributes = r.attributes();
    const QString type = attributes.value("t").toString();
    const int style = attributes.value("s").toInt();
    int row = row_;
    int column = column_ + 1;
    // A cell without a usable r attribute takes its row's number and the column after the previous
    // cell.
    if (attributes.hasAttribute("r") && !parseReference(attributes.value("r"), row, column))
        column = column_ + 1;
    column_ = column;
    QString raw;
    QString inlineText;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::EndElement && r.name() == QLatin1String("c"))
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("v"))
            raw = r.readElementText();
        else if (r.name() == QLatin1String("is"))
            inlineText = stringItem(r);
    }
    QString value;
    // Shared string cells hold an index into the shared strings; an index out of range gives an
    // empty value.
    if (type == QLatin1String("s"))
        value = strings_.value(raw.trimmed().toInt());
    else if (type == QLatin1String("inlineStr"))
        value = inlineText;
    else if (type == QLatin1String("str") || type == QLatin1String("e"))
        value = raw;
    else if (type == QLatin1String("b"))
        value =
            raw.trimmed() == QLatin1String("1") ? QStringLiteral("SANN") : QStringLiteral("USANN");
    else if (type == QLatin1String("d"))
        value = QDate::fromString(raw.left(10), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
    else if (!raw.isEmpty() && dateStyles_.contains(style))
        value = dateOfSerial(raw.toDouble(), date1904_);
    else
        value = numberText(raw);
    if (!value.isEmpty())
        out.setCell(row, column, value);
}

bool SheetReader::read(const QByteArray &xml, Regneark &out) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("row")) {
            bool ok = false;
            const int number = r.attributes().value("r").toInt(&ok);
            // A row without a usable r number follows the previous row; each row restarts the
            // column count.
            row_ = ok && number > 0 ? number : row_ + 1;
            column_ = 0;
            // Progress and the cancel check come every 1000 rows; a cancel returns false with
            // cancelled() true.
            if (progress_ && ++rowsRead_ % 1000 == 0) {
                progress_->step(QStringLiteral("Les rad %1 i regnearket …").arg(rowsRead_));
                if (cancelled())
                    return false;
            }
        } else if (r.name() == QLatin1String("c") && row_ > 0) {
            // Cells before any row element are ignored, since row_ is still 0.
            readCell(r, out);
        }
    }
    return !r.hasError();
}

} // namespace

QString regnearkAvbrote() {
    return QStringLiteral("Innlesinga vart avbroten.");
}

Result<Regneark> lesRegneark(const QString &path, const TaskProgress *progress) {
    if (!QFile::exists(path))
        return {{}, Status::failure(QStringLiteral("Filen eksisterer ikke."))};
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return {{}, notWorkbook(path)};
    // The workbook and its relationships are required; without them, or when either XML is
    // malformed, the file is not a workbook.
    const std::optional<QByteArray> workbookXml = part(zip, QStringLiteral("xl/workbook.xml"));
    const std::optional<QByteArray> relsXml =
        part(zip, QStringLiteral("xl/_rels/workbook.xml.rels"));
    Workbook book;
    QString sheetId;
    if (!workbookXml || !relsXml || !readWorkbook(*workbookXml, sheetId, book.date1904) ||
        !readRelationships(*relsXml, sheetId, book))
        return {{}, notWorkbook(path)};
    const std::optional<QByteArray> sheetXml =
        book.sheetPath.isEmpty() ? std::nullopt : part(zip, book.sheetPath);
    if (!sheetXml)
        return {{},
                Status::failure(
                    QStringLiteral("Regnearket %1 har ikke noe arbeidsark.").arg(fileText(path)))};
    QStringList strings;
    const std::optional<QByteArray> stringsXml = part(zip, book.sharedStringsPath);
    // A missing shared strings part is allowed, but a malformed one fails the read.
    if (stringsXml && !readSharedStrings(*stringsXml, strings))
        return {{}, notWorkbook(path)};
    const std::optional<QByteArray> stylesXml = part(zip, book.stylesPath);
    // Without a styles part no number is read as a date.
    const QSet<int> dateStyles = stylesXml ? readDateStyles(*stylesXml) : QSet<int>();
    Regneark sheet;
    SheetReader reader(strings, dateStyles, book.date1904, progress);
    if (!reader.read(*sheetXml, sheet))
        return {{}, reader.cancelled() ? Status::failure(regnearkAvbrote()) : notWorkbook(path)};
    return {sheet, {}};
}
