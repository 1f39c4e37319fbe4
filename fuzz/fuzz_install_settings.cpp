// The installation settings krimfeld.ini.
#include "fuzz/fuzz_support.h"
#include "store/install_settings.h"
#include "store/text_file.h"

// Any bytes are decoded to text lines and parsed; the problems the parser reports are collected
// and dropped, so only the parse itself is exercised.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QStringList problems;
    (void)parseInstallSettings(
        decodeTextLines(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))),
        problems);
    return 0;
}
