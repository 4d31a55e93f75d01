/*
 * Plays a looping sound from an audio source on the animator's object when the state is entered.
 * The source is looked up or added on the first entry and kept in `audioSource`, so later entries
 * just play it again.
 */
#include "interaction/animation/TorchSound.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/utilities/GenericExtensions.h"

namespace Wendrake {

void TorchSound::Describe(Stage::Type<TorchSound>& type) {
    type.Field("audioClips", &TorchSound::audioClips)
        .Field("mixerGroup", &TorchSound::mixerGroup)
        .Field("volume", &TorchSound::volume)
        .Field("audioSource", &TorchSound::audioSource)
        .Field("minDistance", &TorchSound::minDistance)
        .Field("maxDistance", &TorchSound::maxDistance);
}

void TorchSound::OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo&) {
    if (!audioSource) audioSource = animator.GetComponent<Stage::AudioSource>();
    if (!audioSource) {
        audioSource = animator.GetObject().AddComponent<Stage::AudioSource>();
        // Only a source that was added here gets these settings. One that was assigned or found
        // keeps its own clip, volume and distances.
        SetUp(*audioSource);
    }
    audioSource->Play();
}

void TorchSound::SetUp(Stage::AudioSource& source) const {
    // The pick is made once per added source, so entering the state again repeats the same clip.
    source.clip = GenericExtensions::GetRandom(audioClips);
    source.outputGroup = mixerGroup;
    source.volume = volume;
    source.loop = true;
    source.spatialBlend = 1;
    source.rolloff = Stage::Rolloff::Linear;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
}

}  // namespace Wendrake
