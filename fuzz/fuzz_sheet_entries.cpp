// A comma-separated (SHEET_XLSX 0) or spreadsheet (SHEET_XLSX 1) entry file, read
// into the entry table with the columns its title line gives; every unknown event
// is answered with the same known one.
#include "fuzz/fuzz_support.h"
#include "import/sheet_entries.h"

namespace {

class TakeColumns : public SjekkFormat {
  public:
    std::optional<Formatval> sjekk(const QStringList &, const QString &,
                                   const Kolonnar &kolonnar) override {
        return Formatval{kolonnar, QStringLiteral("Stevne"), QStringLiteral("Her"),
                         QDate(2026, 6, 14)};
    }
};

class SameAnswer : public UkjendtOvelseSporsmal {
  public:
    UkjendtVal velgOvelse(const QString &) override {
        return {QStringLiteral("3"), QStringLiteral("60 meter")};
    }
};

class GoOn : public Framdrift {
  public:
    bool vidare(int, int) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TakeColumns format;
    SameAnswer unknown;
    GoOn progress;
#if SHEET_XLSX
    const QString path = fuzzInputFile(data, size, QStringLiteral("pamelding.xlsx"));
    (void)Les_gjennom_xlsx_fila(path, {format, unknown, progress});
#else
    const QString path = fuzzInputFile(data, size, QStringLiteral("pamelding.csv"));
    (void)Les_gjennom_cvs_fila(path, {format, unknown, progress});
#endif
    return 0;
}
