/*
 * Holds a colour as four floats and does its arithmetic by passing through a four-part vector.
 * Nothing here clamps, so results can leave the usual range until a caller limits them.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/maths/Vectors.h"

namespace Stage {

// Channels run from 0 to 1; alpha is not multiplied in.
struct Color {
    // Leaves all channels at 0, which is transparent, whereas the constructor from three channels
    // gives an opaque colour.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(const Vec4& channels) : Color(channels.x, channels.y, channels.z, channels.w) {}

    // From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Vec4 Channels() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    // These operators treat alpha like the other channels: adding two opaque colours gives an
    // alpha of 2, and multiplying by 0.5 also halves the opacity.
    Color operator+(const Color& other) const { return Color(Channels() + other.Channels()); }
    Color operator-(const Color& other) const { return Color(Channels() - other.Channels()); }
    Color operator*(const Color& other) const { return Color(Channels() * other.Channels()); }
    Color operator*(float factor) const { return Color(Channels() * factor); }

    float r = 0, g = 0, b = 0, a = 0;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return Color(Lerp(from.Channels(), to.Channels(), t));
}

namespace Colors {
// Alpha is written out here because leaving it off would make this opaque black.
constexpr Color clear{0, 0, 0, 0};
constexpr Color black{0, 0, 0};
constexpr Color grey{0.5f, 0.5f, 0.5f};
constexpr Color white{1, 1, 1};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color yellow{1, 1, 0};
constexpr Color cyan{0, 1, 1};
constexpr Color magenta{1, 0, 1};
}  // namespace Colors

}  // namespace Stage
