// The settings screen's file of widget values, which keeps entries that no widget has.
#include "fuzz/Fuzz.h"
#include "toolkit/ui/GameSettingsManager.h"

// The manager's own map of entries.
using Entries = std::map<std::string, Helper::UI::Setting::Value>;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FuzzNrbf<Entries>(Fuzz::Bytes(data, size));
    return 0;
}
