// The Qt part opened as a module when a command first needs it. It is looked for only beside
// the program's own file and in the installed library folder relative to it, never in the
// current folder or along a search path: a file placed there cannot run as part of the
// program. Once opened it stays for the life of the process (Qt cannot be unloaded).
#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "app/cli_qt.h"
#include "common/error.h"
#include "common/qt_reserve.h"

namespace brenvale {

namespace {

namespace fs = std::filesystem;

constexpr char ModuleName[] = "brenvale-cli-qt.so";

// About what the module and Qt's libraries map when they are opened (75 MB), with room to spare.
constexpr std::size_t ModuleBytes = std::size_t(96) << 20;

[[noreturn]] void CannotStart(const std::string& reason) {
    RaiseMessage("The graphics library cannot start: " + reason);
}

// The module's places: the program's folder, then the library folder it is installed in.
std::vector<fs::path> ModulePlaces() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        CannotStart("the program's own file is unknown: " + error.message());
    }
    const fs::path folder = program.parent_path();
    return {folder / ModuleName,
            (folder / BRENVALE_CLI_QT_INSTALL_DIR / ModuleName).lexically_normal()};
}

const CliQtExports* LoadModule() {
    const std::vector<fs::path> places = ModulePlaces();
    for (const fs::path& place : places) {
        if (::access(place.c_str(), F_OK) != 0) {
            continue;
        }
        // Qt's libraries are mapped only while Qt could start after them: a process short of
        // memory fails here as an allocation fails, as the part linked in would, and not inside
        // the loader (a library that cannot be mapped, a static constructor that cannot allocate).
        if (!AddressSpaceLeft(ModuleBytes + QtReserveBytes)) {
            throw std::bad_alloc();
        }
        void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            CannotStart(::dlerror());
        }
        using Entry = const CliQtExports* (*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(module, "BrenvaleCliQtExports"));
        if (entry == nullptr) {
            CannotStart(place.string() + ": no entry point BrenvaleCliQtExports");
        }
        return entry();
    }
    CannotStart(std::string(ModuleName) + " is neither in " + places[0].parent_path().string() +
                " nor in " + places[1].parent_path().string());
}

}  // namespace

const CliQtExports& StartCliQt() {
    static const CliQtExports* const exports = LoadModule();
    exports->StartGuiApplication();
    return *exports;
}

}  // namespace brenvale
