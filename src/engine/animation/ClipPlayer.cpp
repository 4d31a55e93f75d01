/*
 * Plays one clip at a time: Play chooses an entry, and Animate advances its time, writes the pose
 * and then sends the events that were passed. Entries are made on first use and stay in a map
 * whose elements never move, so m_playing can point at one.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Object.h"

namespace Stage {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::clips)
        .Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("playAutomatically", &ClipPlayer::playAutomatically)
        .Operation("Play", Overload<>(&ClipPlayer::Play))
        .Operation("Play", Overload<const std::string&>(&ClipPlayer::Play))
        .Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play(const std::string& name) {
    Entry& entry = EntryNamed(name);
    if (m_playing == &entry) return;
    Stop();
    m_playing = &entry;
    // Another clip may have changed the same properties since this one last wrote them.
    if (entry.binding) entry.binding->ForgetWritten();
}

void ClipPlayer::Stop() {
    if (m_playing) m_playing->state.normalizedTime = 0;
    m_playing = nullptr;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (playAutomatically && !m_playing && !DefaultName().empty()) Play();
}

void ClipPlayer::OnDisable() {
    // Disabling only the component keeps the clip and its time; deactivating the object rewinds
    // it.
    if (!GetObject().IsActive()) Stop();
}

void ClipPlayer::Animate(float seconds) {
    if (!m_playing) return;
    Entry& entry = *m_playing;
    const AnimationClip& clip = *entry.placed.clip;
    const float from = entry.state.normalizedTime;
    // Progress counts in clip lengths: 0.1 seconds of a 2-second clip at speed 1 is 0.05.
    const float step = clip.length > 0 ? seconds * entry.state.speed / clip.length : 0;
    const float to = from + step;
    entry.state.normalizedTime = clip.loop ? Repeat(to, 1) : to;
    // Stop clears m_playing and the stored time, but `entry` and `to` still hold what the last
    // pose and events need.
    if (!clip.loop && ((step > 0 && to > 1) || (step < 0 && to < 0))) Stop();

    if (!entry.binding) entry.binding.emplace(entry.layout, GetTransform());
    m_pose = entry.binding->Rest();
    entry.placed.BlendInto(m_pose, &entry.binding->Rest(), to, 1);
    entry.binding->Write(m_pose);

    m_events.clear();
    // The end is not wrapped: a loop going from 0.95 to 1.05 stores 0.05 but collects events over
    // the whole step.
    clip.CollectEvents(from, to, m_events);
    for (const AnimationEvent* event : m_events) {
        // An event's receiver may end this component, so that is checked before each one.
        if (IsAlive()) event->SendTo(GetObject());
    }
}

const std::string& ClipPlayer::DefaultName() const {
    return defaultClip.empty() && clips.size() == 1 ? clips.begin()->first : defaultClip;
}

ClipPlayer::Entry& ClipPlayer::EntryNamed(const std::string& name) {
    if (const auto known = m_entries.find(name); known != m_entries.end()) return known->second;
    const auto clip = clips.find(name);
    if (clip == clips.end() || !clip->second)
        throw std::runtime_error(fmt::format("there is no clip '{}' to play", name));
    Entry& entry = m_entries[name];
    entry.placed = entry.layout.Place(clip->second);
    return entry;
}

}  // namespace Stage
