#pragma once

#include "world/audio/AudioManager.h"

// The components through which scenes have the audio manager start sounds.
namespace Wendrake {

// Gives scene events something to call.
class AudioCaller : public Stage::Component {
public:
    static void Describe(Stage::Type<AudioCaller>& type);

    void PlaySoundGlobal(const AudioManager::Clip& clip);
    void PlaySourceLocal(AudioManager::Source source);

    Stage::MixerGroup outputGroup;
};

// Starts several sources together, so that they stay in time.
class AudioSourceArrangement : public Stage::Component {
public:
    static void Describe(Stage::Type<AudioSourceArrangement>& type);

    void LaunchSources();

    std::vector<AudioManager::Source> sources;
    bool launchAtStart = false;
    float delay = 0;
    float fadeTime = 0;

private:
    void OnStart() override;
};

}  // namespace Wendrake
