#pragma once

#include <cstdint>

#include "engine/assets/Reader.h"

namespace Stage {

// A choice among a skeleton's slots: slot i has bit i modulo 64.
struct SlotMask {
    std::int64_t bits = 0;
};

// `all`, a list of slot numbers, or the bits as one number.
template <>
struct Codec<SlotMask> {
    static void Read(const Node& node, SlotMask& mask, Reader& reader);
};

}  // namespace Stage
