#pragma once

#include "engine/assets/Reader.h"

namespace Stage {

// How many layers in front of "Default" one of the game's sorting layers lies; behind it they count down from -1.
// Data gives its name, or this number.
struct SortingLayer {
    constexpr SortingLayer(int layersAhead = 0) : value(layersAhead) {}
    constexpr operator int() const { return value; }

    int value;
};

template <>
struct Codec<SortingLayer> {
    static void Read(const Node& node, SortingLayer& layer, Reader& reader);
};

}  // namespace Stage
