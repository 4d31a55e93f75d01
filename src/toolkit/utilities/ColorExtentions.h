#pragma once

#include <string>

#include "engine/maths/Maths.h"

namespace Wendrake::ColorExtentions {

// "RRGGBBAA".
std::string ToHexa(const Stage::Color& color);

// Two upper-case digits for a channel of 0 to 1, truncated: one half is "7F".
std::string ToHexaFormated(float channel);

}  // namespace Wendrake::ColorExtentions
