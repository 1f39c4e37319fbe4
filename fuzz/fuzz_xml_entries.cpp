// An XML entry file, read into the entry table; every unknown event is answered
// with the same known one.
#include "fuzz/fuzz_support.h"
#include "import/unknown_events.h"
#include "import/xml_entry_reader.h"

namespace {

class SameAnswer : public UkjendtOvelseSporsmal {
  public:
    UkjendtVal velgOvelse(const QString &) override {
        return {QStringLiteral("2"), QStringLiteral("Kule")};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString path = fuzzInputFile(data, size, QStringLiteral("pamelding.xml"));
    SameAnswer answer;
    QuietDialogs dialogs;
    (void)Les_gjennom_fila(path, answer, dialogs);
    return 0;
}
