/*
 * Plays voices through OpenAL. Play matches voices to channels by id, starts channels for new ones
 * and then ages every channel, so that one no longer named is silenced or rings out before it is
 * erased. The Library owns the device, its context, the buffers and the channels; a buffer is
 * shared by the channels of one wave and goes when that wave has no owner left. Speakers and
 * loopback differ in the device they open and the attributes they ask for.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <list>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/Wave.h"

namespace Stage {
namespace {

// Both the number of mono sources asked of the context and the limit that Play keeps to.
constexpr std::size_t maxChannels = 128;
constexpr float maxGain = 10;  // the mixer's +20 dB
// A sound that is cut off clicks. It is turned down first, and given this many updates to get there.
constexpr int releaseUpdates = 4;

// Owns the name of one OpenAL object.
template <auto Generate, auto Delete>
class Name {
public:
    // Needs a current context, and so does the destructor.
    Name() { Generate(1, &m_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &m_name); }

    operator ALuint() const { return m_name; }

private:
    ALuint m_name = 0;
};

struct Buffer {
    explicit Buffer(const std::shared_ptr<const Wave>& from) : wave(from) {
        // OpenAL copies the samples here, so the buffer can do with a weak reference to its wave.
        alBufferData(name, from->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, from->samples.data(),
                     static_cast<ALsizei>(from->samples.size() * sizeof(std::int16_t)), from->sampleRate);
    }

    std::weak_ptr<const Wave> wave;
    Name<alGenBuffers, alDeleteBuffers> name;
};

// A voice being played.
class Channel {
public:
    Channel(const Voice& voice, const Buffer& buffer) : m_id(voice.id), m_wave(voice.wave) {
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(buffer.name));
        // Positions count from the ear itself, so the pan set in Follow is all that places the
        // sound.
        alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
        // The limit is 1 unless it is set, which would cut off whatever a mixer raises above 0 dB.
        alSourcef(m_source, AL_MAX_GAIN, maxGain);
        alSourcef(m_source, AL_SEC_OFFSET, static_cast<float>(voice.time));
        alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        // Gain, pitch and filter must be in place before the first sample is played.
        Follow(voice);
        alSourcePlay(m_source);
    }

    std::uint64_t Id() const { return m_id; }

    void Follow(const Voice& voice) {
        const Voicing& voicing = voice.voicing;
        alSourcei(m_source, AL_LOOPING, voice.loop);
        alSourcef(m_source, AL_GAIN, voicing.gain);
        alSourcef(m_source, AL_PITCH, voicing.pitch);
        // Puts the sound on a unit circle before the ear, so its distance is 1 whatever the pan:
        // 0.6 gives (0.6, 0, -0.8). The max keeps a pan rounded past 1 from giving the root of a
        // negative number.
        alSource3f(m_source, AL_POSITION, voicing.pan, 0, -std::sqrt(std::max(0.0f, 1 - voicing.pan * voicing.pan)));
        // The filter takes 0 to 1, so treble can be cut but not raised.
        alFilterf(m_filter, AL_LOWPASS_GAINHF, std::min(voicing.trebleGain, 1.0f));
        // A source copies the filter's settings when it is attached, so it has to be attached
        // again after each change.
        alSourcei(m_source, AL_DIRECT_FILTER, static_cast<ALint>(m_filter));
        m_ringsOut = voice.ending;
        m_updatesUnnamed = 0;
    }

    // Ends an update; true once the channel has no more to play.
    bool Age() {
        // The update that named the voice finds 0 here and passes. Without a name, a channel that
        // is not ringing out is turned down at the first update and given up at the fourth, when
        // the count reaches 5.
        if (m_updatesUnnamed++ == 0) return false;
        if (m_ringsOut) return HasStopped();
        alSourcef(m_source, AL_GAIN, 0);
        return m_updatesUnnamed > releaseUpdates;
    }

private:
    bool HasStopped() const {
        // If the query fails, this value stands and the channel counts as stopped, so it cannot
        // linger.
        ALint state = AL_STOPPED;
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    }

    std::uint64_t m_id;
    std::shared_ptr<const Wave> m_wave;  // keeps its buffer from being released
    Name<alGenFilters, alDeleteFilters> m_filter;
    Name<alGenSources, alDeleteSources> m_source;
    bool m_ringsOut = false;
    int m_updatesUnnamed = 0;
};

struct Closer {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    void operator()(ALCcontext* context) const {
        // A context cannot be destroyed while it is current.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

}  // namespace

struct AudioOutput::Library {
    static std::unique_ptr<Library> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        auto library = std::make_unique<Library>();
        // Owned from here on, so a failure below closes the device.
        library->device.reset(device);
        // The list is made of pairs, and the last 0 ends it.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES, maxChannels, 0});
        library->context.reset(alcCreateContext(device, attributes.data()));
        if (!library->context || !alcMakeContextCurrent(library->context.get())) return nullptr;
        // The gain of a voice already allows for distance.
        alDistanceModel(AL_NONE);
        return library;
    }

    const Buffer& BufferOf(const std::shared_ptr<const Wave>& wave) {
        // Waves are compared by address, not content. An expired buffer locks to null and so
        // matches no living wave.
        const auto known = std::ranges::find(buffers, wave, [](const Buffer& buffer) { return buffer.wave.lock(); });
        return known != buffers.end() ? *known : buffers.emplace_back(wave);
    }

    // Each member needs those above it.
    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
    std::list<Buffer> buffers;
    std::list<Channel> channels;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    auto library = Library::Open(alcOpenDevice(nullptr), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    return std::unique_ptr<AudioOutput>(library ? new AudioOutput(std::move(library)) : nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    auto library = Library::Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                 {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, loopbackSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    return std::unique_ptr<AudioOutput>(library ? new AudioOutput(std::move(library)) : nullptr);
}

AudioOutput::AudioOutput(std::unique_ptr<Library> library) : m_library(std::move(library)) {}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Play(std::span<const Voice> voices) {
    std::list<Channel>& channels = m_library->channels;
    for (const Voice& voice : voices) {
        const auto channel = std::ranges::find(channels, voice.id, &Channel::Id);
        // With every channel taken, a new voice is skipped. Its id stays unknown, so the next call
        // tries again, from the time the voice has by then. An unknown voice that is already
        // ending is not started at all.
        if (channel != channels.end())
            channel->Follow(voice);
        else if (!voice.ending && channels.size() < maxChannels)
            channels.emplace_back(voice, m_library->BufferOf(voice.wave));
    }
    // Runs after all voices are matched, since Age takes a channel not followed in this call as
    // unnamed.
    for (auto channel = channels.begin(); channel != channels.end();)
        channel = channel->Age() ? channels.erase(channel) : std::next(channel);
    // Comes after the erasing, because a channel holds its wave, and a buffer cannot be deleted
    // while a source uses it.
    m_library->buffers.remove_if([](const Buffer& buffer) { return buffer.wave.expired(); });
}

std::vector<float> AudioOutput::Render(int frames) {
    // Two floats a frame: 480 frames are 960 floats, or 10 ms.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(m_library->device.get(), samples.data(), frames);
    return samples;
}

}  // namespace Stage
