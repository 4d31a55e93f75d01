#pragma once

#include <vector>

#include "engine/animation/AnimatorBehaviour.h"
#include "engine/assets/Resource.h"
#include "engine/audio/MixerParts.h"

namespace Stage {
class AudioClip;
class AudioSource;
}  // namespace Stage

namespace Wendrake {

// A state behaviour that starts a loop at the animator's place. A source that is already there is played as it is.
class TorchSound : public Stage::AnimatorBehaviour {
public:
    static void Describe(Stage::Type<TorchSound>& type);

    void OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;

    std::vector<Stage::Resource<Stage::AudioClip>> audioClips;  // one is picked, once
    Stage::MixerGroup mixerGroup;
    float volume = 0;
    Stage::Ref<Stage::AudioSource> audioSource;
    float minDistance = 1;
    float maxDistance = 30;

private:
    void SetUp(Stage::AudioSource& source) const;
};

}  // namespace Wendrake
