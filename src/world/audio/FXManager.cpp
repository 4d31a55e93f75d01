/*
 * Plays each clip on one of two sources, at once or after a delay. The first source is taken
 * unless it is playing, and then the second, even if that one is busy too. A delayed call waits in
 * a sequence and makes this choice when the wait ends, not when it was asked for.
 */
#include "world/audio/FXManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Wendrake {

void FXManager::CustomAudioSource::Describe(Stage::Type<CustomAudioSource>& type) {
    type.Field("source", &CustomAudioSource::source).AsShorthand();
}

bool FXManager::CustomAudioSource::isPlaying() const {
    return source->IsPlaying();
}

void FXManager::CustomAudioSource::PlayOneShot(const Clip& clip, float volume) {
    source->PlayOneShot(clip, volume);
    lastClipPlayed = clip;
}

void FXManager::Describe(Stage::Type<FXManager>& type) {
    type.Field("source1", &FXManager::source1)
        .Field("source2", &FXManager::source2)
        .Operation(
            "PlayClip", +[](FXManager& manager, Clip clip) { manager.PlayClip(clip); });
}

FXManager::CustomAudioSource& FXManager::PlayClip(const Clip& clip, float volume) {
    CustomAudioSource& chosen = source1.isPlaying() ? source2 : source1;
    // True only when both are busy, since source2 is chosen just while source1 plays.
    if (chosen.isPlaying()) Stage::Log::Info("Erase sound, maybe need to add more sound sources.");
    chosen.PlayOneShot(clip, volume);
    return chosen;
}

void FXManager::PlayClip(const Clip& clip, float volume, float delay) {
    if (delay == 0) {
        PlayClip(clip, volume);
    } else {
        StartSequence(WaitToPlayFX(clip, volume, delay));
    }
}

// Takes the clip by value, because the sequence outlives the call that started it and a reference
// could dangle by the end of the wait.
Stage::Sequence FXManager::WaitToPlayFX(Clip clip, float volume, float delay) {
    co_await Stage::Seconds(delay);
    PlayClip(clip, volume);
}

}  // namespace Wendrake
