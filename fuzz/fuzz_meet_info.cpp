// The meet information file Rapport.ini: read, written back, and the day folders
// and day lines its dates give.
#include "fuzz/fuzz_support.h"
#include "store/day_names.h"
#include "store/meet_info.h"
#include "store/meet_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path = fuzzInputFile(data, size, QStringLiteral("Rapport.ini"));
    const Result<TMeetInfo> info = readMeetInfo(path, QStringLiteral("Krimfeld IL"), FuzzClock());
    (void)writeMeetInfo(fuzzOutputFile(QStringLiteral("Skrive.ini")), info.value);
    (void)startCardDirectories(QStringLiteral("/stevne"), info.value);
    (void)dayLines(info.value.firstDate, info.value.lastDate);
    return 0;
}
