#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Stage {

// Decoded sound: one or two interleaved channels of 16-bit samples.
struct Wave {
    // Throws when the bytes are not a whole WAV file with some sound in it.
    static Wave Decode(std::string_view file);

    float Length() const;  // seconds

    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

}  // namespace Stage
