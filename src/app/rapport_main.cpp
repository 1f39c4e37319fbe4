// krimfeld-rapport: the result list of a meet without the window, as a PDF, as the
// statistics file, as the complete result-list web page or as plain text on standard output;
// or the journal of every change in the meet's folders as text.

#include "net/result_list_page.h"
#include "reports/journal_view.h"
#include "reports/meet_report.h"
#include "reports/print/pdf_output.h"
#include "reports/print/result_list_document.h"
#include "reports/result_lines.h"
#include "reports/statistics_file.h"
#include "store/meet_info.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char *const bruk = "Bruk: krimfeld-rapport STEVNEMAPPE [--dag dd-mm] --pdf FIL | "
                         "--statistikk FIL | --html FIL | --tekst | --endringar [--mappe NAMN]\n";

struct Val {
    QString stemnemappe, dag, pdf, statistikk, html, mappe;
    bool tekst = false;
    bool endringar = false;
};

// The options, or an empty meet folder when they make no sense.
Val lesVal(const QStringList &args) {
    Val val;
    int utdata = 0;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool harVerdi = i + 1 < args.size();
        if (a == u"--dag" && harVerdi) {
            val.dag = args[++i];
        } else if (a == u"--pdf" && harVerdi) {
            val.pdf = args[++i];
            ++utdata;
        } else if (a == u"--statistikk" && harVerdi) {
            val.statistikk = args[++i];
            ++utdata;
        } else if (a == u"--html" && harVerdi) {
            val.html = args[++i];
            ++utdata;
        } else if (a == u"--tekst") {
            val.tekst = true;
            ++utdata;
        } else if (a == u"--endringar") {
            val.endringar = true;
            ++utdata;
        } else if (a == u"--mappe" && harVerdi) {
            val.mappe = args[++i];
        } else if (!a.startsWith(QLatin1String("--")) && val.stemnemappe.isEmpty()) {
            val.stemnemappe = a;
        } else {
            return {};
        }
    }
    return utdata == 1 && (val.mappe.isEmpty() || val.endringar) ? val : Val{};
}

// Only the program's own messages reach the user, not the library's notes.
void utanBiblioteksmeldingar(QtMsgType type, const QMessageLogContext &, const QString &melding) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << melding << Qt::endl;
}

int feil(const QString &melding) {
    QTextStream(stderr) << melding << Qt::endl;
    return 1;
}

// The journal of the meet (or of one folder) as text, oldest change first.
int skrivEndringar(const Val &val) {
    const MeetJournal journal = readMeetJournal(val.stemnemappe);
    if (!journal.status.ok())
        return feil(journal.status.message);
    const QList<JournalEntry> entries =
        val.mappe.isEmpty() ? journal.entries : entriesOfFolder(journal.entries, val.mappe);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (const QString &line : journalText(entries))
        out << line << '\n';
    if (journal.damagedLines > 0)
        QTextStream(stderr) << QStringLiteral("%1 linjer i endringsloggane var avbrotne og er "
                                              "ikkje tekne med.")
                                   .arg(journal.damagedLines)
                            << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // The program never shows a window; fonts for the PDF need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(utanBiblioteksmeldingar);
    QGuiApplication app(argc, argv);
    const Val val = lesVal(app.arguments());
    if (val.stemnemappe.isEmpty()) {
        std::fputs(bruk, stderr);
        return 2;
    }
    if (val.endringar)
        return skrivEndringar(val);
    SystemClock clock;
    const Result<TStemneliste> liste = lesStemneliste(val.stemnemappe, val.dag, clock);
    if (!liste.ok())
        return feil(liste.status.message);
    for (const QString &melding : liste.value.rapport.feil)
        QTextStream(stderr) << melding << Qt::endl;
    const Table &grid = liste.value.rapport.StringGrid_Rapport;
    const TStemnefakta &fakta = liste.value.fakta;
    Status status;
    if (!val.statistikk.isEmpty()) {
        status = skrivStatistikkfil(val.statistikk, grid, fakta);
    } else if (!val.html.isEmpty()) {
        const FolderListHeader header = resultListHeader(liste.value.info, fakta.Sted, fakta.Dato);
        status = writePageLines(val.html, completeResultListPage(header, grid, false, clock));
    } else {
        const QList<TResultatlinje> linjer = LagResultatlinjer(grid, clock);
        if (val.tekst) {
            QTextStream out(stdout);
            out.setEncoding(QStringConverter::Utf8);
            for (const QString &line : Utskrift::resultatlisteTekst(linjer))
                out << line << '\n';
        } else {
            const Utskrift::Tittel tittel{fakta.StemneNamn, QStringLiteral("Resultatliste"),
                                          fakta.Sted, meetDateText(fakta.Dato)};
            status = Utskrift::skrivPdf(Utskrift::resultatlisteDokument(linjer, tittel), val.pdf);
        }
    }
    return status.ok() ? 0 : feil(status.message);
}
