#pragma once

#include <cstdint>
#include <string_view>

namespace Stage {

// One of the layers that the game's settings name. The first, "Default", is where objects start.
struct Layer {
    static constexpr int limit = 32;

    // Throws for a name that the settings lack.
    static Layer Named(std::string_view name);
    std::string_view Name() const;

    bool operator==(const Layer&) const = default;

    int index = 0;
};

// A set of layers. Data gives one name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

    constexpr bool Contains(Layer layer) const { return bits & Of(layer).bits; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

}  // namespace Stage
