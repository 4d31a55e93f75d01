/*
 * Passes sounds on to the AudioManager instance with the settings held by the component or its
 * sources. AudioCaller plays one sound per call, without delay or fade, while
 * AudioSourceArrangement starts all its sources in one loop with the same delay and fade.
 */
#include "world/audio/AudioCallers.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Type.h"

namespace Wendrake {

void AudioCaller::Describe(Stage::Type<AudioCaller>& type) {
    type.Field("outputGroup", &AudioCaller::outputGroup)
        .Operation("PlaySoundGlobal", &AudioCaller::PlaySoundGlobal)
        .Operation("PlaySourceLocal", &AudioCaller::PlaySourceLocal);
}

void AudioCaller::PlaySoundGlobal(const AudioManager::Clip& clip) {
    AudioManager::instance()->PlaySoundGlobal(clip, outputGroup);
}

void AudioCaller::PlaySourceLocal(AudioManager::Source source) {
    // outputGroup decides which StopGroup call will reach this sound; clip, loop and volume remain
    // the source's own.
    AudioManager::instance()->PlaySoundLocal(source, source->clip, outputGroup, source->loop, 0, 0, source->volume);
}

void AudioSourceArrangement::Describe(Stage::Type<AudioSourceArrangement>& type) {
    type.Field("sources", &AudioSourceArrangement::sources)
        .Field("launchAtStart", &AudioSourceArrangement::launchAtStart)
        .Field("delay", &AudioSourceArrangement::delay)
        .Field("fadeTime", &AudioSourceArrangement::fadeTime)
        .Operation("LaunchSources", &AudioSourceArrangement::LaunchSources);
}

void AudioSourceArrangement::OnStart() {
    if (launchAtStart) return LaunchSources();
    // Stopped directly and not through AudioManager::StopSource, which would clear the clip that
    // LaunchSources reads later.
    for (const AudioManager::Source& source : sources) source->Stop();
}

void AudioSourceArrangement::LaunchSources() {
    for (const AudioManager::Source& source : sources)
        AudioManager::instance()->PlaySoundLocal(source, source->clip, source->outputGroup, source->loop, fadeTime,
                                                 delay, source->volume);
}

}  // namespace Wendrake
