// A settings file read as the program reads it at start-up: the disclaimer key and the
// organisation of the report header.

#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "ui/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brenvale;
    // A name of its own for every input: Qt keeps a parsed file while its size and time stay.
    static unsigned long long count = 0;
    const std::string file =
        fuzz::WriteInput("brenvale-" + std::to_string(count++) + ".INI", fuzz::Text(data, size));
    const QString name = QString::fromStdString(file);
    DisclaimerRequired(ExternalSetting(name));
    OrganisationSetting(name);
    std::filesystem::remove(file);
    return 0;
}
