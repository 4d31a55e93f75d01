/*
 * Parses a hex colour by packing its digits into one 32-bit number and cutting that into four
 * channels.
 */
#include "engine/maths/Color.h"

#include <charconv>
#include <cstdint>

namespace Stage {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;

    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so stopping early means bad
    // input.
    if (std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: 102030 becomes 102030ff.
    if (digits.size() == 6) packed = packed << 8 | 0xff;

    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

}  // namespace Stage
