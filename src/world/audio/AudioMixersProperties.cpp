/*
 * Builds the record of one mixer from the asset itself and registers the fields of both types with
 * Stage::Type. The constructor leaves values empty.
 */
#include "world/audio/AudioMixersProperties.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Type.h"

namespace Wendrake {

AudioMixersProperties::MixerProperties::MixerProperties(Stage::Resource<Stage::AudioMixer> described)
    : name(described->Name()), mixer(std::move(described)), properties(mixer->ExposedParameters()) {
    std::ranges::stable_partition(properties, [](const std::string& property) { return property != masterVolume; });
}

void AudioMixersProperties::MixerProperties::Describe(Stage::Type<MixerProperties>& type) {
    type.Field("name", &MixerProperties::name)
        .Field("mixer", &MixerProperties::mixer)
        .Field("properties", &MixerProperties::properties)
        .Field("values", &MixerProperties::values);
}

void AudioMixersProperties::Describe(Stage::Type<AudioMixersProperties>& type) {
    type.Field("mixersNames", &AudioMixersProperties::mixersNames);
}

}  // namespace Wendrake
