// The stored preferences, as a new run reads them from its data folder and the game asks them for values.
#include "engine/core/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "fuzz/Fuzz.h"

namespace {

namespace fs = std::filesystem;

fs::path DataFolder() {
    std::string folder = (fs::temp_directory_path() / "wendrake-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) Fuzz::Fail("no folder for the preferences");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = DataFolder();
    const Stage::Log::Redirection quiet([](const Stage::Log::Entry&) {});
    // Written plainly: the game's own way waits for the disk, which would leave the fuzzer idle.
    std::ofstream(folder / "preferences.json", std::ios::binary | std::ios::trunc) << Fuzz::Bytes(data, size);

    const Stage::Runtime runtime(Stage::RuntimeOptions{{}, folder}, Stage::TypeRegistry());
    for (const char* key : {"globalGama", "Language", "FirstStr", ""}) {
        (void)Stage::Preferences::Has(key);
        (void)Stage::Preferences::Int(key);
        (void)Stage::Preferences::Float(key);
        (void)Stage::Preferences::String(key);
    }
    return 0;
}
