// What a failed FTP request tells the user: Norwegian for every result curl can give,
// the cause named, the server's reply only where it refused, and curl's own words kept
// for the log.
#include "net/curl_failure.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

class TstCurlFailure : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Filtering out the krimfeld.ftp category for the whole run keeps anything the code under test
    // writes there out of the test output, which matters because the loop below builds a failure
    // for every curl result.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("krimfeld.ftp=false")); }

    void everyResultReadsAsNorwegian() {
        // Whole-word matches of common English words from curl's messages, case-insensitive, so a
        // Norwegian word that merely contains these letters does not count as English.
        const QRegularExpression english(QStringLiteral(R"(\b(the|failed|error|not|could)\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
        // Every curl result from the first failure code up to but not including CURL_LAST is
        // tried, each once with a general step and once with the rename step; CURLE_OK is left out
        // because it is not a failure.
        for (int code = CURLE_UNSUPPORTED_PROTOCOL; code < CURL_LAST; ++code)
            for (const FtpStep step : {FtpStep::Other, FtpStep::Rename}) {
                // The detail is deliberately English, so any English that reaches the user's text
                // could only have come from curl's own words.
                const CurlFailure failure{CURLcode(code), 0, step,
                                          QStringLiteral("Failed sending data to the peer")};
                const QString text = curlFailureText(failure);
                QVERIFY2(!text.isEmpty() && !text.contains(english),
                         qPrintable(QString::number(code) + u' ' + text));
                // The sentence form must be the text with its first letter raised and a full stop
                // added: a text "abc" must give "Abc.".
                QCOMPARE(curlFailureSentence(failure), text.left(1).toUpper() + text.mid(1) + u'.');
            }
    }

    void causesAreNamed_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("notSaid");
        // Each row gives a phrase the text must hold and one it must not; here reply 150 is not a
        // refusal, so no "svar" may be quoted.
        QTest::newRow("connection lost while sending")
            << int(CURLE_SEND_ERROR) << 150 << int(FtpStep::Other) << "brote under sendinga"
            << "svar";
        QTest::newRow("certificate not trusted")
            << int(CURLE_PEER_FAILED_VERIFICATION) << 0 << int(FtpStep::Other)
            << "sertifikatet til FTP-tenaren er ikkje godkjent"
            << "nettilgang";
        QTest::newRow("rename refused") << int(CURLE_QUOTE_ERROR) << 550 << int(FtpStep::Rename)
                                        << "nekta å gje fila det rette namnet"
                                        << "svarte ikkje";
        QTest::newRow("rename never answered")
            << int(CURLE_OPERATION_TIMEDOUT) << 350 << int(FtpStep::Rename)
            << "svarte ikkje då fila skulle få det rette namnet"
            << "svar 350";
        // The full disk quotes its reply 452 yet must not call it a refusal.
        QTest::newRow("disk full") << int(CURLE_UPLOAD_FAILED) << 452 << int(FtpStep::Other)
                                   << "ikkje meir plass på FTP-tenaren (svar 452)"
                                   << "nekta";
        QTest::newRow("short transfer")
            << int(CURLE_PARTIAL_FILE) << 226 << int(FtpStep::SizeCheck) << "storleiken var feil"
            << "svar";
    }
    void causesAreNamed() {
        QFETCH(int, code);
        QFETCH(int, reply);
        QFETCH(int, step);
        QFETCH(QString, named);
        QFETCH(QString, notSaid);
        // The detail is left empty, so the named phrase can only come from the code, the reply and
        // the step.
        const QString text = curlFailureText({CURLcode(code), reply, FtpStep(step), {}});
        QVERIFY2(text.contains(named), qPrintable(text));
        QVERIFY2(!text.contains(notSaid), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TstCurlFailure)
#include "tst_curl_failure.moc"
