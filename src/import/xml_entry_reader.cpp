/*
 * Turns an XML entry file into the meet's name, place and date, plus a table with one row per
 * SingleEntry. Les_gjennom_fila loads the bytes and warns when they do not open with an XML
 * declaration. It re-encodes them to UTF-8 when no encoding is declared, then hands them to a
 * Reader made for this one file. Reader::read streams the tokens: elements outside an entry set
 * the meet values, elements inside one fill entry_, and the closing SingleEntry checks entry_ and
 * appends it as a row. Any failure returns an empty result, so a file is taken whole or not at
 * all.
 */
#include "import/xml_entry_reader.h"

#include "import/csv_reader.h"
#include "import/entry_table.h"
#include "store/catalogue.h"
#include "store/classes.h"
#include "store/name_check.h"
#include "store/user_dialogs.h"

#include <QDir>
#include <QXmlStreamReader>

namespace {

// The values of the entry being read. It is never cleared between entries, so a field an entry
// lacks keeps the value of the entry before.
struct Entry {
    QString Fornavn, Etternavn, Klubb, Aar, Kjonn, Klasse, Klassekode, Ovelse;
};

// Values go into ";"-separated lines: no ";" and no line breaks.
QString clean(QString value) {
    // simplified() also trims and turns each run of whitespace, line breaks included, into one
    // space: "a;\n  b" becomes "a b".
    return value.remove(u';').simplified();
}

// A missing attribute gives an empty string.
QString attribute(const QXmlStreamReader &xml, QLatin1StringView name) {
    return clean(xml.attributes().value(name).toString());
}

// Puts a hyphen after a leading G or J that lacks one: "G12" becomes "G-12", while "G-12" and
// "K12" are left as they are.
QString classCodeText(QString code) {
    if ((code.startsWith(u'G') || code.startsWith(u'J')) && code.mid(1, 1) != QLatin1String("-"))
        code.insert(1, u'-');
    return code;
}

// Tries the day.month.year form first and falls back to ISO year-month-day; text in neither form
// gives an invalid date, which read() reports with the Competition line.
QDate readDate(const QString &text) {
    const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    return date.isValid() ? date : QDate::fromString(text, Qt::ISODate);
}

// Builds the message for an error tied to a line, with the path in the platform's own separators.
QString lineMessage(const QString &path, qint64 line, const QString &what) {
    return QStringLiteral("Feil i påmeldingsfila \"%1\" på linje %2: %3")
        .arg(QDir::toNativeSeparators(path))
        .arg(line)
        .arg(what);
}

// Reads one file and is made fresh for each call of Les_gjennom_fila. The meet values, the table
// and the mapping memory minne_ therefore start empty and are shared by the entries of that file
// only. The sporsmal_ reference must outlive the Reader.
class Reader {
  public:
    Reader(const QString &path, UkjendtOvelseSporsmal &sporsmal)
        : path_(path), sporsmal_(sporsmal) {}

    Result<Pameldingar> read(const QByteArray &bytes);

  private:
    void startElement();
    void entryElement();
    Status addEntry();
    QString cutOffMessage() const;

    QString path_;
    UkjendtOvelseSporsmal &sporsmal_;
    QXmlStreamReader xml_;
    UkjendtMinne minne_;
    // Starts with the meet values empty and the table from newEntryTable(); addEntry appends rows
    // to it.
    Pameldingar out_{{}, {}, {}, {}, newEntryTable()};
    Entry entry_;
    // Set by the opening SingleEntry and cleared by its closing tag; while it is set, start
    // elements go to entryElement and never to the meet values.
    bool inEntry_ = false;
    // The line of the Competition element; 0 means none was seen, since lines count from 1.
    qint64 dateLine_ = 0;
    QString dateText_;
    QString lastEntry_; // the last complete entry and its line, for a cut-off file
};

// The attribute tests are independent, so one element can set several fields. The sex, shortName
// and classCode attributes are taken from any element inside the entry, clubName only from Person.
void Reader::entryElement() {
    const QStringView name = xml_.name();
    if (name == QLatin1String("Person") && xml_.attributes().hasAttribute("clubName"))
        entry_.Klubb = attribute(xml_, QLatin1StringView("clubName"));
    if (xml_.attributes().hasAttribute("sex"))
        entry_.Kjonn = TilJuniorBokstav(attribute(xml_, QLatin1StringView("sex")));
    if (name == QLatin1String("BirthDate"))
        entry_.Aar = attribute(xml_, QLatin1StringView("year"));
    if (xml_.attributes().hasAttribute("shortName"))
        entry_.Klasse = attribute(xml_, QLatin1StringView("shortName"));
    if (xml_.attributes().hasAttribute("classCode"))
        entry_.Klassekode = classCodeText(attribute(xml_, QLatin1StringView("classCode")));
    if (name == QLatin1String("Exercise"))
        entry_.Ovelse = attribute(xml_, QLatin1StringView("name"));
    // readElementText reads up to this element's end tag, so the reader then stands on that end
    // tag, which read() passes over as it is not SingleEntry. Of the given names only the one with
    // order 1 is kept.
    if (name == QLatin1String("Family"))
        entry_.Etternavn = clean(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
    else if (name == QLatin1String("Given") &&
             xml_.attributes().value("order") == QLatin1String("1"))
        entry_.Fornavn = clean(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
}

// Routes a start element: the entry's own opening tag and anything inside an entry never touch the
// meet values, so a Competition element inside an entry is not taken as the meet.
void Reader::startElement() {
    const QStringView name = xml_.name();
    if (name == QLatin1String("SingleEntry")) {
        inEntry_ = true;
        return;
    }
    if (inEntry_)
        return entryElement();
    if (name == QLatin1String("Competition")) {
        out_.meetName = attribute(xml_, QLatin1StringView("name"));
        dateText_ = attribute(xml_, QLatin1StringView("startDate"));
        // The line is kept for the messages about the meet name and date, which are checked only
        // after the whole file is read.
        dateLine_ = xml_.lineNumber();
    } else if (name == QLatin1String("CompetitionVenue")) {
        out_.place = attribute(xml_, QLatin1StringView("startingvenue"));
    }
}

// An empty year passes. A year isPlausibleBirthYear refuses, or a folder name that could not be a
// file name, stops the whole read with a message naming the current line.
Status Reader::addEntry() {
    if (!entry_.Aar.isEmpty() && !isPlausibleBirthYear(entry_.Aar))
        return Status::failure(
            lineMessage(path_, xml_.lineNumber(),
                        QStringLiteral("fødselsåret \"%1\" til %2 %3 kan ikke stemme (det må ligge "
                                       "mellom 1900 og 2099).")
                            .arg(entry_.Aar, entry_.Fornavn, entry_.Etternavn)));
    // The folder joins the raw event name and the class with a space, before any mapping: event
    // "60m" and class "G-12" give "60m G-12".
    const QString folder = entry_.Ovelse + u' ' + entry_.Klasse;
    if (!isSafeImportName(folder))
        return Status::failure(lineMessage(
            path_, xml_.lineNumber(),
            QStringLiteral("mappenavnet \"%1\" kan ikke brukes som filnavn.").arg(folder)));
    // Unknown event names go through minne_, which lives as long as this Reader, so one memory
    // serves every entry of the file.
    const UkjendtVal val = minne_.map(entry_.Ovelse, sporsmal_);
    out_.entries.insertRow(out_.entries.rowCount(),
                           {QString(), entry_.Fornavn, entry_.Etternavn, entry_.Klubb, entry_.Aar,
                            entry_.Kjonn, entry_.Klasse, entry_.Klassekode, val.ovelse, folder,
                            val.Startkort});
    // Set only after the row is in, so a cut-off message names the last entry that was whole.
    lastEntry_ = QStringLiteral("%1 %2 i \"%3\" (linje %4)")
                     .arg(entry_.Fornavn, entry_.Etternavn, folder)
                     .arg(xml_.lineNumber());
    return Status::success();
}

// A file cut off in transfer is refused whole: the entries after the cut would
// be missing without anyone noticing.
QString Reader::cutOffMessage() const {
    const QString last = lastEntry_.isEmpty()
                             ? QStringLiteral("Fila har ingen heil påmelding.")
                             : QStringLiteral("Siste heile påmelding er %1.").arg(lastEntry_);
    return QStringLiteral("Påmeldingsfila \"%1\" sluttar brått på linje %2, før alle "
                          "elementa er avslutta: fila er avkorta. %3 Ingenting er importert.")
        .arg(QDir::toNativeSeparators(path_))
        .arg(xml_.lineNumber())
        .arg(last);
}

// Reads all tokens first, then checks the file as a whole. The cut-off test comes before the
// general error test because a premature end is also an error and would otherwise get the plain
// invalid-XML message.
Result<Pameldingar> Reader::read(const QByteArray &bytes) {
    xml_.addData(bytes);
    while (!xml_.atEnd()) {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::StartElement) {
            startElement();
        } else if (token == QXmlStreamReader::EndElement && inEntry_ &&
                   xml_.name() == QLatin1String("SingleEntry")) {
            inEntry_ = false;
            // inEntry_ is cleared first so the next SingleEntry starts afresh; a refused entry
            // ends the read with no rows returned.
            const Status added = addEntry();
            if (!added.ok())
                return {{}, added};
        }
    }
    if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return {{}, Status::failure(cutOffMessage())};
    if (xml_.hasError())
        return {{},
                Status::failure(
                    lineMessage(path_, xml_.lineNumber(),
                                QStringLiteral("ugyldig XML (%1).").arg(xml_.errorString())))};
    // A file with entries but no Competition element is refused as well.
    if (dateLine_ == 0)
        return {{},
                Status::failure(QStringLiteral("Påmeldingsfila \"%1\" har ikkje noko stevne "
                                               "(elementet Competition med namn og dato). "
                                               "Ingenting er importert.")
                                    .arg(QDir::toNativeSeparators(path_)))};
    if (!isSafeImportName(out_.meetName))
        return {{},
                Status::failure(
                    lineMessage(path_, dateLine_,
                                QStringLiteral("stevnenavnet \"%1\" kan ikke brukes som mappenavn.")
                                    .arg(out_.meetName)))};
    // The file gives one start date, so the first and last day of the meet are the same.
    out_.firstDate = out_.lastDate = readDate(dateText_);
    if (!out_.firstDate.isValid())
        return {{},
                Status::failure(lineMessage(
                    path_, dateLine_,
                    QStringLiteral("startdatoen \"%1\" er ikke en gyldig dato.").arg(dateText_)))};
    return {out_, {}};
}

// Whether the XML declaration names an encoding; without one the parser takes
// UTF-8, and a file saved in Windows-1252 would be refused.
bool declaresEncoding(const QByteArray &bytes) {
    // A UTF-8 byte-order mark before the declaration is not looked past here, so such a file
    // counts as having no declaration.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true; // UTF-16 with its byte-order mark
    if (!bytes.startsWith("<?xml"))
        return false;
    // Only the declaration itself is searched, up to "?>", so the word "encoding" later in the
    // document does not count.
    const QByteArray declaration = bytes.left(bytes.indexOf("?>"));
    return declaration.contains("encoding");
}

} // namespace

bool isSafeImportName(const QString &name) {
    // The empty and dot tests use the trimmed name, so " .. " is refused as well as "..";
    // isValidName then sees the name as given.
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed != QLatin1String(".") && trimmed != QLatin1String("..") &&
           isValidName(name);
}

Result<Pameldingar> Les_gjennom_fila(const QString &path, UkjendtOvelseSporsmal &sporsmal,
                                     UserDialogs &dialogs) {
    const Result<QByteArray> lest = lesPameldingsfil(path);
    if (!lest.ok())
        return {{}, lest.status};
    QByteArray bytes = lest.value;
    // A file of nothing but whitespace counts as empty.
    if (bytes.trimmed().isEmpty())
        return {{},
                Status::failure(QStringLiteral("Påmeldingsfila \"%1\" er tom.")
                                    .arg(QDir::toNativeSeparators(path)))};
    // The UTF-8 byte-order mark is skipped before looking for the declaration. A file without a
    // declaration only gets a warning and is still parsed, so the parser's own error decides.
    const QByteArray bom("\xEF\xBB\xBF");
    if (!(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes).startsWith("<?xml"))
        dialogs.warning(QStringLiteral("Dette er ikke et XML-dokument"));
    // Re-encoding makes the bytes UTF-8, which is what the parser assumes when nothing is
    // declared.
    if (!declaresEncoding(bytes))
        bytes = decodeUtf8OrCp1252(bytes).toUtf8();
    return Reader(path, sporsmal).read(bytes);
}
