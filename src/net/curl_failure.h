#pragma once

#include <QString>
#include <curl/curl.h>

// Where an upload or download failed beyond what curl's own result says.
enum class FtpStep {
    Other,
    SizeCheck, // the server held another size than was sent or announced
    Rename     // the finished upload could not be given its real name
};

// A failed request to the FTP account as curl and the server reported it.
struct CurlFailure {
    CURLcode code = CURLE_OK;
    long reply = 0; // the server's last reply code, 0 when none came
    FtpStep step = FtpStep::Other;
    QString detail; // curl's own description, in English
};

// The one place where a failed request becomes words for the user: a short Norwegian
// clause (no capital, no full stop) saying what failed, naming the server's reply where
// that tells the cause. Curl's own text never reaches the user; it goes to the log
// (category "krimfeld.ftp") together with the codes.
QString curlFailureText(const CurlFailure &failure);

// The clause as a sentence of its own: capital first letter and a full stop.
QString curlFailureSentence(const CurlFailure &failure);
