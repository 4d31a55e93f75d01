/*
 * Enters the listener with the audio service when enabled, and takes it out when disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace Stage {

void AudioListener::OnEnable() {
    Audio::Get().Add(*this);
}

void AudioListener::OnDisable() {
    Audio::Get().Remove(*this);
}

}  // namespace Stage
