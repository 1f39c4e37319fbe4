#pragma once

#include "net/local_server/qr_code.h"
#include "reports/print/page_document.h"

// The sheet for the notice board: how to follow the results on the stadium's network,
// the address in large type and its QR code, on one A4 page.
Utskrift::Document stadiumSheet(const QString &meetName, const QString &address,
                                const QrCode &code);
