/*
 * Computes the checksum with zlib and keeps its 32 bits as signed, so 0xFFFFFFFF becomes -1.
 */
#include "engine/core/NameHash.h"

#include <zlib.h>

namespace Stage {

std::int32_t NameHash(std::string_view name) {
    return static_cast<std::int32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

}  // namespace Stage
