#pragma once

#include "engine/assets/Reader.h"
#include "engine/maths/Random.h"

namespace Stage {

// A value that each particle draws anew. Data gives one number, or [min, max].
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float least, float most) : min(least), max(most) {}

    float Pick(RandomGenerator& random) const { return Lerp(min, max, random.Value()); }

    float min, max;
};

template <>
struct Codec<FloatRange> {
    static void Read(const Node& node, FloatRange& range, Reader& reader);
};

}  // namespace Stage
