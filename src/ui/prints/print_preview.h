#pragma once

#include "reports/print/page_document.h"

class QWidget;
class UserDialogs;

// Opens the print preview of a document: the user looks through the pages,
// prints them on paper or saves them as a PDF file ("Lagre som PDF ...", the
// file dialog starting at `pdfForslag`). Modal; returns when it is closed.
void visForhandsvisning(QWidget *parent, const Utskrift::Document &document, UserDialogs &dialogs,
                        const QString &pdfForslag);
