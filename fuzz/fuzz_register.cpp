// The athlete register utoverliste.csv: loaded, written back, its club list and
// the search filter, as the main window uses them.
#include "fuzz/fuzz_support.h"
#include "store/athlete_register.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path = fuzzInputFile(data, size, QStringLiteral("utoverliste.csv"));
    const Result<AthleteRegister> reg = loadRegister(path);
    const Table &athletes = reg.value.StringGrid_Deltaktar_arkiv;
    (void)clubList(athletes);
    (void)filterRegister(
        athletes, {QStringLiteral("a"), QString(), QStringLiteral("L"), QStringLiteral("20")});
    (void)writeRegister(athletes, fuzzOutputFile(QStringLiteral("skrive.csv")));
    return 0;
}
