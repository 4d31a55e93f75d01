#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Service.h"

namespace Stage {

class AudioListener;
class AudioMixer;
class AudioSource;

// Moves every playing source on by the frame's real time, and tells the output, if there is one, what is to be heard.
class Audio : public Service<Audio> {
public:
    Audio();

    // From now on sound goes to memory in place of the speakers. Throws when that cannot be set up.
    AudioOutput& UseLoopback();

private:
    friend class AudioListener;
    friend class AudioMixer;
    friend class AudioSource;

    void Add(Resource<AudioMixer> mixer);
    // It is dropped once it has nothing to play.
    void Add(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);
    std::uint64_t NewVoice() { return ++m_lastVoice; }

    void Advance();

    std::unique_ptr<AudioOutput> m_output;
    std::vector<Resource<AudioMixer>> m_mixers;
    std::vector<Ref<AudioSource>> m_sources;
    std::vector<Ref<AudioListener>> m_listeners;
    std::vector<Voice> m_voices;  // kept for its capacity
    std::uint64_t m_lastVoice = 0;
};

}  // namespace Stage
