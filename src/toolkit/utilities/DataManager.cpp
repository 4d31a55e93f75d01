/*
 * Holds the parts of object storage that need no template: the padding of binary buffers, and XML
 * files whose type is handed in at run time.
 */
#include "toolkit/utilities/DataManager.h"

#include <bit>

namespace Helper::Utilities::DataManager {

std::string PadToCapacity(std::string stream) {
    constexpr std::size_t smallestCapacity = 256;
    // 300 bytes grow to 512 and 100 to 256, while exactly 512 stay as they are.
    stream.resize(std::bit_ceil(std::max(stream.size(), smallestCapacity)));
    return stream;
}

void SaveXmlData(const std::filesystem::path& path, Stage::XmlType type, const std::any& object, ExtraTypes extra) {
    Stage::Files::Replace(path, Stage::XmlSerializer(type, extra).Serialize(object));
}

std::any LoadXmlData(const std::filesystem::path& path, Stage::XmlType type, ExtraTypes extra) {
    const std::optional<std::string> bytes = Stage::Files::Read(path);
    return bytes ? Stage::XmlSerializer(type, extra).Deserialize(*bytes) : type.create();
}

}  // namespace Helper::Utilities::DataManager
