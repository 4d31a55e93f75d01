// The stored preferences, as a new run reads them from its data folder and the game asks them for values; then the file
// that the game writes back after a change of its own, which must give every other key the same values.
#include "engine/core/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "fuzz/Fuzz.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* keys[] = {"globalGama", "Language", "FirstStr", ""};

fs::path DataFolder() {
    std::string folder = (fs::temp_directory_path() / "wendrake-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) Fuzz::Fail("no folder for the preferences");
    return folder;
}

struct Reading {
    bool has;
    int whole;
    float number;
    std::string text;

    bool operator==(const Reading&) const = default;
};

std::vector<Reading> ReadAll() {
    std::vector<Reading> readings;
    for (const char* key : keys) {
        readings.push_back({Stage::Preferences::Has(key), Stage::Preferences::Int(key), Stage::Preferences::Float(key),
                            Stage::Preferences::String(key)});
    }
    return readings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = DataFolder();
    const Stage::Log::Redirection quiet([](const Stage::Log::Entry&) {});
    // Written plainly: the game's own way waits for the disk, which would leave the fuzzer idle.
    std::ofstream(folder / "preferences.json", std::ios::binary | std::ios::trunc) << Fuzz::Bytes(data, size);

    std::vector<Reading> first;
    {
        const Stage::Runtime runtime(Stage::RuntimeOptions{{}, folder}, Stage::TypeRegistry());
        first = ReadAll();
        Stage::Preferences::SetInt("Touched", 1);
    }
    const Stage::Runtime runtime(Stage::RuntimeOptions{{}, folder}, Stage::TypeRegistry());
    if (ReadAll() != first) Fuzz::Fail("the preferences written back read otherwise");
    return 0;
}
