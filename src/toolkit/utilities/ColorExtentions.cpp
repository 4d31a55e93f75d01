/*
 * Writes colours as hexadecimal text, channel by channel.
 */
#include "toolkit/utilities/ColorExtentions.h"

#include <fmt/format.h>

namespace Wendrake::ColorExtentions {

std::string ToHexa(const Stage::Color& color) {
    return ToHexaFormated(color.r) + ToHexaFormated(color.g) + ToHexaFormated(color.b) + ToHexaFormated(color.a);
}

std::string ToHexaFormated(float channel) {
    // Clamping first keeps the result to two digits: 1.5 gives "FF" and -1 gives "00".
    return fmt::format("{:02X}", static_cast<int>(Stage::Clamp01(channel) * 255));
}

}  // namespace Wendrake::ColorExtentions
