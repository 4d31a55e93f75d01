#pragma once

#include <cstdint>
#include <string_view>

namespace Stage {

// The CRC-32 of a name's UTF-8 bytes. Stored files hold these values, so the function can never change.
std::int32_t NameHash(std::string_view name);

}  // namespace Stage
