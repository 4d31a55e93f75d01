/*
 * Runs the sound phase: Advance moves the mixers on, lets each playing source add to a shared list
 * of voices, and hands that list to the output. Without an output all but the last step still
 * happens, so playback keeps its course in silence.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Stage {

Audio::Audio() {
    Join(Phase::Sound, &Audio::Advance);
    if (Runtime::Current().Options().headless) return;
    m_output = AudioOutput::OpenSpeakers();
    if (!m_output) Log::Info("No sound device: the game runs silent");
}

AudioOutput& Audio::UseLoopback() {
    m_output.reset();
    m_output = AudioOutput::OpenLoopback();
    if (!m_output) throw std::runtime_error("OpenAL offers no loopback device");
    return *m_output;
}

void Audio::Add(Resource<AudioMixer> mixer) {
    m_mixers.push_back(std::move(mixer));
}

void Audio::Add(AudioSource& source) {
    if (std::ranges::count(m_sources, &source, &Ref<AudioSource>::Get) == 0) m_sources.emplace_back(&source);
}

void Audio::Add(AudioListener& listener) {
    m_listeners.emplace_back(&listener);
}

void Audio::Remove(AudioListener& listener) {
    std::erase(m_listeners, Ref(&listener));
}

void Audio::Advance() {
    const float seconds = Time::RealDelta();
    for (const Resource<AudioMixer>& mixer : m_mixers) mixer->Advance(seconds);

    const Transform* ear = m_listeners.empty() ? nullptr : &m_listeners.front()->GetTransform();
    // Must precede the loop, which dereferences each source without a check. A source dropped for
    // having no playbacks has to be added again to be heard.
    std::erase_if(m_sources, [](const Ref<AudioSource>& source) { return !source || source->m_playbacks.empty(); });
    for (const Ref<AudioSource>& source : m_sources) {
        const Vec3 position = source->GetTransform().Position();
        // With the ear at (10, 0, 0) and the source at (13, 0, 0), the offset (3, 0, 0) is turned
        // into the ear's axes. Without a listener the world position serves.
        source->Advance(seconds, ear ? ear->DirectionToLocal(position - ear->Position()) : position, m_voices);
    }

    if (m_output) m_output->Play(m_voices);
    m_voices.clear();
}

}  // namespace Stage
