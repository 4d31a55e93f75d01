/*
 * Declares a component that shares sounds out between two sources, each kept together with the
 * clip that it was last given.
 */
#pragma once

#include "engine/assets/Resource.h"
#include "engine/core/Component.h"

namespace Stage {
class AudioClip;
class AudioSource;
}  // namespace Stage

namespace Wendrake {

// Plays short effects on two sources of its own.
class FXManager : public Stage::Component {
public:
    using Clip = Stage::Resource<Stage::AudioClip>;

    struct CustomAudioSource {
        static void Describe(Stage::Type<CustomAudioSource>& type);

        bool isPlaying() const;
        void PlayOneShot(const Clip& clip, float volume);

        Stage::Ref<Stage::AudioSource> source;
        // Not cleared when the sound ends, so it can name a clip that is no longer heard.
        Clip lastClipPlayed;
    };

    static void Describe(Stage::Type<FXManager>& type);

    // The result refers to source1 or source2, so it must not outlive this component.
    CustomAudioSource& PlayClip(const Clip& clip, float volume = 1);
    void PlayClip(const Clip& clip, float volume, float delay);

    CustomAudioSource source1;
    CustomAudioSource source2;

private:
    Stage::Sequence WaitToPlayFX(Clip clip, float volume, float delay);
};

}  // namespace Wendrake
