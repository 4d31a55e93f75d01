// The save file, as Continue reads it: the record, then the tags and counters that the narrative engine takes from it;
// and the file that the next save writes from it, zeros after the stream included.
#include "fuzz/Fuzz.h"
#include "toolkit/utilities/DataManager.h"
#include "world/save/GameDataManager.h"

namespace {

namespace DataManager = Helper::Utilities::DataManager;
using Data = Wendrake::GameDataManager::Data;

std::optional<Data> Read(std::string_view bytes) {
    std::optional<Data> record;
    Fuzz::Decodes([&] { record = DataManager::LoadBinaryData<Data>(DataManager::Buffer(bytes)); });
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Data> record = Read(Fuzz::Bytes(data, size));
    if (!record) return 0;
    if (const auto* tags = record->Find<std::vector<int>>("Tags")) (void)tags->size();
    if (const auto* counters = record->Find<std::map<int, int>>("Counters")) (void)counters->size();

    const std::string written = DataManager::ToBinaryData(*record);
    const std::optional<Data> again = Read(written);
    if (!again) Fuzz::Fail("the save written cannot be read back");
    if (DataManager::ToBinaryData(*again) != written || again->ToString() != record->ToString()) {
        Fuzz::Fail("the save written reads back otherwise");
    }
    return 0;
}
