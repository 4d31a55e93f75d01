#pragma once

#include <cmath>

namespace Stage {

// The range of a mixer's volumes.
inline constexpr float silentDecibels = -80;
inline constexpr float loudestDecibels = 20;

// The factor on a sound's amplitude.
inline float GainOf(float decibels) {
    return decibels > silentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace Stage
