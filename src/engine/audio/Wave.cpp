/*
 * Decodes a WAV file in memory through SDL into 16-bit samples, and throws when it cannot.
 */
#include "engine/audio/Wave.h"

#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include <SDL.h>

namespace Stage {

Wave Wave::Decode(std::string_view file) {
    // SDL takes the size as an int, so a larger one is refused before the cast.
    if (file.empty() || file.size() > std::numeric_limits<int>::max()) throw std::runtime_error("not a WAV file");

    // Left to itself, SDL plays what there is of a file that was cut short.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the stream itself, also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &bytes, &size))
        throw std::runtime_error(SDL_GetError());
    // Frees SDL's bytes even when a check below throws.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, &SDL_FreeWAV);

    if (format.format != AUDIO_S16SYS || format.channels > 2)
        throw std::runtime_error("a sound must have 16-bit samples, in one or two channels");
    if (size == 0) throw std::runtime_error("the sound is empty");

    Wave wave{format.freq, format.channels, std::vector<std::int16_t>(size / sizeof(std::int16_t))};
    std::memcpy(wave.samples.data(), bytes, wave.samples.size() * sizeof(std::int16_t));
    return wave;
}

float Wave::Length() const {
    // The samples of both channels are counted together: 96000 in stereo at 48000 a second last 1
    // second.
    return static_cast<float>(static_cast<double>(samples.size()) / channels / sampleRate);
}

}  // namespace Stage
