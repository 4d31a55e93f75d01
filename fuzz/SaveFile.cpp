// The save file, as Continue reads it: the record, then the tags and counters that the narrative engine takes from it.
#include "fuzz/Fuzz.h"
#include "world/save/GameDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Data = Wendrake::GameDataManager::Data;
    Data record;
    if (!Fuzz::Decodes([&] { record = Stage::Nrbf::Decode<Data>(Fuzz::Bytes(data, size)); })) return 0;
    if (const auto* tags = record.Find<std::vector<int>>("Tags")) (void)tags->size();
    if (const auto* counters = record.Find<std::map<int, int>>("Counters")) (void)counters->size();
    (void)record.ToString();
    Fuzz::ExpectStableNrbf(record);
    return 0;
}
