#pragma once

#include <optional>
#include <vector>

#include "engine/audio/MixerParts.h"
#include "engine/core/Component.h"
#include "engine/maths/Vectors.h"

namespace Stage {

class AudioClip;
struct Voice;
struct Voicing;

// How a placed sound fades between its two distances. Beyond the greater it fades no further.
enum class Rolloff { Inverse, Linear };

// Plays its clip, and any number of one-shots over it, in real time. Its fields may be changed while it plays.
// Disabling it stops it, and a disabled source does not start.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    // From where it was paused or sent with `SetTime`; when it is playing already, from the beginning.
    void Play();
    // A missing clip is silent.
    void PlayOneShot(const Resource<AudioClip>& oneShot, float volumeScale = 1);
    // One-shots play on.
    void Pause();
    // One-shots too.
    void Stop();
    // Its clip or a one-shot.
    bool IsPlaying() const;

    // Seconds into its clip, also when that was started as a one-shot.
    float Time() const;
    void SetTime(float seconds);

    Resource<AudioClip> clip;  // changing it ends the old one
    MixerGroup outputGroup;
    bool playOnEnable = false;
    bool loop = false;
    float volume = 1;        // 0..1
    float pitch = 1;         // the speed of play
    float spatialBlend = 0;  // 0 is heard the same everywhere, 1 comes from its place
    Rolloff rolloff = Rolloff::Inverse;
    float minDistance = 1;
    float maxDistance = 500;
    float spread = 0;  // degrees; at 180 a placed sound comes from no side
    float dopplerLevel = 1;

private:
    friend class Audio;

    struct Playback {
        Resource<AudioClip> clip;
        double time = 0;
        float volumeScale = 1;
        bool isOneShot = false;
        std::uint64_t voice = 0;  // 0 until it is first heard
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(Playback playback);
    const Playback* ClipPlayback() const;
    // Moves on by a frame and adds what is to be heard. `offset` is its place as the listener sees it.
    void Advance(float seconds, const Vec3& offset, std::vector<Voice>& voices);
    void TrackSpeed(float distance, float seconds);
    Voicing VoicingAt(const Vec3& offset) const;
    float Attenuation(float distance) const;

    std::vector<Playback> m_playbacks;
    double m_startTime = 0;
    std::optional<float> m_lastDistance;
    float m_recedingSpeed = 0;
};

}  // namespace Stage
