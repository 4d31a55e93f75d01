#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resource.h"

namespace Stage {
class AudioMixer;
template <class T>
class Type;
}  // namespace Stage

namespace Wendrake {

// The names of every mixer's exposed parameters. The cook writes it; the game only reads it.
struct AudioMixersProperties {
    static constexpr std::string_view resourcePath = "Scriptables/AudioMixersProperties";
    static constexpr std::string_view masterVolume = "Master_Volume";

    struct MixerProperties {
        static void Describe(Stage::Type<MixerProperties>& type);

        MixerProperties() = default;
        explicit MixerProperties(Stage::Resource<Stage::AudioMixer> described);

        std::string name;
        Stage::Resource<Stage::AudioMixer> mixer;
        std::vector<std::string> properties;  // in the mixer's order, but with the master volume last
        std::vector<float> values;            // decibels, as `SnapshotReseter` found them
    };

    static void Describe(Stage::Type<AudioMixersProperties>& type);

    std::vector<MixerProperties> mixersNames;
};

}  // namespace Wendrake
