/*
 * Keeps a list of playbacks, at most one of them for the clip and the others one-shots, and turns
 * them into voices frame by frame. Start adds a playback and hands the source to Audio; Advance
 * then moves the times on, works out one voicing for the whole source, and drops what has ended.
 * Time is counted here and not asked of the output. m_startTime is where the next Play begins, and
 * Pause, Stop and SetTime work through it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"

namespace Stage {
namespace {

// A pitch of 0 or less is raised to this, so a playback still moves forward.
constexpr float minPitch = 0.01f;
constexpr float maxPitch = 3;
constexpr float speedOfSound = 343;
constexpr float fastestMove = 100;    // units a second; anything faster was put there, and bends no pitch
constexpr float speedSmoothing = 10;  // a second: physics moves things in steps

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("outputGroup", &AudioSource::outputGroup)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("spread", &AudioSource::spread)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Operation("Play", &AudioSource::Play)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("Stop", &AudioSource::Stop)
        .Operation(
            "PlayOneShot", +[](AudioSource& source, Resource<AudioClip> sound) { source.PlayOneShot(sound); });
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // Takes out the clip's playback and leaves the one-shots.
    std::erase_if(m_playbacks, std::not_fn(&Playback::isOneShot));
    // The start time is used up here, so a further Play begins at 0.
    Start({.clip = clip, .time = std::exchange(m_startTime, 0)});
}

void AudioSource::PlayOneShot(const Resource<AudioClip>& oneShot, float volumeScale) {
    // The comparison turns a negative or NaN scale into 0.
    Start({.clip = oneShot, .volumeScale = volumeScale > 0 ? volumeScale : 0, .isOneShot = true});
}

void AudioSource::Start(Playback playback) {
    if (!playback.clip || !IsEnabled() || !GetObject().IsActive()) return;
    // The old distance dates from before the silence; measured against it, the first frame could
    // show a false speed.
    if (m_playbacks.empty()) m_lastDistance.reset();
    m_playbacks.push_back(std::move(playback));
    Audio::Get().Add(*this);
}

void AudioSource::Pause() {
    // Read before the erasing, since the pointer leads into m_playbacks.
    if (const Playback* playback = ClipPlayback()) m_startTime = playback->time;
    std::erase_if(m_playbacks, std::not_fn(&Playback::isOneShot));
}

void AudioSource::Stop() {
    m_playbacks.clear();
    m_startTime = 0;
}

bool AudioSource::IsPlaying() const {
    return ClipPlayback() || std::ranges::any_of(m_playbacks, &Playback::isOneShot);
}

// The pointer is good until m_playbacks changes. A playback of a clip that has since been replaced
// counts as none, even before Advance drops it.
const AudioSource::Playback* AudioSource::ClipPlayback() const {
    const auto found = std::ranges::find(m_playbacks, false, &Playback::isOneShot);
    return found != m_playbacks.end() && found->clip == clip ? &*found : nullptr;
}

float AudioSource::Time() const {
    if (const Playback* playback = ClipPlayback()) return static_cast<float>(playback->time);
    const auto oneShot = std::ranges::find(m_playbacks, clip, &Playback::clip);
    return static_cast<float>(oneShot != m_playbacks.end() ? oneShot->time : m_startTime);
}

void AudioSource::SetTime(float seconds) {
    m_startTime = Clamp(seconds, 0, clip ? clip->Length() : 0);
    // Play picks up the time just set. The new playback gets a new voice id, which makes the
    // output start it at that place.
    if (ClipPlayback()) Play();
}

void AudioSource::Advance(float seconds, const Vec3& offset, std::vector<Voice>& voices) {
    // Must precede VoicingAt, which reads the speed for its Doppler shift.
    TrackSpeed(Length(offset), seconds);
    const Voicing voicing = VoicingAt(offset);

    for (Playback& playback : m_playbacks) {
        if (!playback.isOneShot && playback.clip != clip) {
            // An empty clip marks the playback for removal after the loop. No voice is added for
            // it, so the output fades it out.
            playback.clip.reset();
            continue;
        }
        // The first frame gives the id and leaves the time alone, so the sound is heard from its
        // starting point. Later frames add played time: 0.02 seconds at pitch 2 add 0.04.
        if (playback.voice == 0)
            playback.voice = Audio::Get().NewVoice();
        else
            playback.time += seconds * voicing.pitch;

        const bool loops = loop && !playback.isOneShot;
        const double length = playback.clip->Length();
        // Wrapped before the end is tested, so a loop does not end: 2.25 in a clip of 2 seconds
        // becomes 0.25.
        if (loops) playback.time = std::fmod(playback.time, length);
        Voice& voice = voices.emplace_back(Voice{.id = playback.voice,
                                                 .wave = {playback.clip, &playback.clip->Samples()},
                                                 .time = playback.time,
                                                 .loop = loops,
                                                 .ending = playback.time >= length,
                                                 .voicing = voicing});
        voice.voicing.gain *= playback.volumeScale;
        // The voice is named this one last time, and its wave pointer shares ownership of the
        // clip, so letting go here is no loss to it.
        if (voice.ending) playback.clip.reset();
    }
    std::erase_if(m_playbacks, [](const Playback& playback) { return !playback.clip; });
}

void AudioSource::TrackSpeed(float distance, float seconds) {
    // Positive when moving away. With no former distance or no time passed, infinity fails the
    // test below and the speed becomes 0.
    const float speed = m_lastDistance && seconds > 0 ? (distance - *m_lastDistance) / seconds : infinity;
    // From 0, a speed of 10 over a frame of 0.05 seconds goes half the way, to 5.
    m_recedingSpeed = std::abs(speed) < fastestMove ? Lerp(m_recedingSpeed, speed, seconds * speedSmoothing) : 0;
    m_lastDistance = distance;
}

Voicing AudioSource::VoicingAt(const Vec3& offset) const {
    const float blend = Clamp01(spatialBlend);
    // Receding at 34.3 with full blend and level gives 0.9, a lower pitch.
    const float doppler = 1 - blend * dopplerLevel * m_recedingSpeed / speedOfSound;
    // At blend 0.5, an attenuation of 0.2 leaves 0.6 of the volume. The pan is the sideways part
    // of the direction, narrowed by the spread: 120 degrees halve it, as the cosine of 60 is 0.5.
    Voicing voicing{.gain = Clamp01(volume) * Lerp(1, Attenuation(Length(offset)), blend),
                    .pitch = Clamp(pitch * doppler, minPitch, maxPitch),
                    .pan = blend * Normalized(offset).x * std::cos(Radians(spread) / 2)};
    if (outputGroup) outputGroup.mixer->Shape(outputGroup.index, voicing);
    return voicing;
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    if (rolloff == Rolloff::Linear) return 1 - Progress(distance - minDistance, maxDistance - minDistance);
    // Minimum over distance: with a minimum of 1, a quarter is left at 4. The cap holds the value
    // beyond maxDistance, so it does not fall to 0 as Linear does.
    return Progress(minDistance, std::min(distance, maxDistance));
}

}  // namespace Stage
