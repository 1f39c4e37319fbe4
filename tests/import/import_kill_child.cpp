// Imports an entry table into a meet, as the program does, and is killed (SIGKILL)
// at its n-th rename (or link, by which a new file appears): the test then starts the program's
// start-up on what is left. Arguments: the program directory, n (0: never killed), "first" or
// "again" (which entries). Prints the number of renames made when it was not killed.

#include "import/entry_table.h"
#include "import/meet_import.h"
#include "tools/fakes.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

int renames = 0;
int killAt = 0;

void beforeRename() {
    if (++renames == killAt)
        ::kill(::getpid(), SIGKILL);
}

template <class F> F real(const char *name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

class KeepInfo : public StevneinfoStadfesting {
  public:
    bool stadfest(TMeetInfo &) override { return true; }
};

Pameldingar entries(bool again) {
    Pameldingar p{"Vårstevnet", "Ås", QDate(2026, 6, 5), QDate(2026, 6, 7), newEntryTable()};
    const auto add = [&p](const char *first, const char *club, const char *event,
                          const char *folder, const char *type, const char *date) {
        p.entries.insertRow(p.entries.rowCount(),
                            {"", QString::fromUtf8(first), "Li", club, "2012", "G", "G14", "G-14",
                             QString::fromUtf8(event), QString::fromUtf8(folder), type, date});
    };
    add("Ola", "Tind", "Høyde", "Høyde G14", "1", "05.06.2026");
    add("Kim", "Tind", "Kule", "Kule G14", "2", "06.06.2026");
    add("Per", "Aske", "60 meter", "60 meter G14", "3", "07.06.2026");
    if (again) {
        add("Ola", "Tind", "Kule", "Kule G14", "2", "06.06.2026");
        add("Siri", "Bryn", "Høyde", "Høyde G14", "1", "05.06.2026");
        add("Odd", "Aske", "60 meter", "60 meter G14", "3", "07.06.2026");
    } else {
        add("Eva", "Aske", "Høyde", "Høyde G14", "1", "05.06.2026");
    }
    return p;
}

} // namespace

extern "C" int rename(const char *from, const char *to) noexcept {
    beforeRename();
    return real<int (*)(const char *, const char *)>("rename")(from, to);
}

extern "C" int renameat(int fromDir, const char *from, int toDir, const char *to) noexcept {
    beforeRename();
    return real<int (*)(int, const char *, int, const char *)>("renameat")(fromDir, from, toDir,
                                                                           to);
}

// A new file written through a temporary file without a name appears by a link.
extern "C" int linkat(int fromDir, const char *from, int toDir, const char *to,
                      int flags) noexcept {
    beforeRename();
    return real<int (*)(int, const char *, int, const char *, int)>("linkat")(fromDir, from, toDir,
                                                                              to, flags);
}

extern "C" int renameat2(int fromDir, const char *from, int toDir, const char *to,
                         unsigned flags) noexcept {
    beforeRename();
    return real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2")(
        fromDir, from, toDir, to, flags);
}

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    killAt = std::atoi(argv[2]);
    ImportOppsett oppsett;
    oppsett.progkat = QString::fromLocal8Bit(argv[1]);
    KeepInfo keep;
    ScriptedDialogs dialogs;
    const ImportResultat made =
        Opprett_stevne_fra_pameldingar(entries(qstrcmp(argv[3], "again") == 0), oppsett, keep,
                                       dialogs, FixedClock(QDate(2026, 5, 1)));
    std::printf("%d\n", renames);
    return made.utfall == ImportUtfall::Oppretta ? 0 : 1;
}
