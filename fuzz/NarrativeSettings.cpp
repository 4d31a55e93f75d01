// The narrative engine's settings: the stories' encoding, their languages, the coded words' look.
#include "fuzz/Fuzz.h"
#include "narrative/files/EngineSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FuzzNrbf<RezazidEruraz::Engine::EngineSettingsContainer>(Fuzz::Bytes(data, size));
    return 0;
}
