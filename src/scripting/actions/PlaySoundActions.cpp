/*
 * Starts sounds and decides how long the state waits for them. Entering a PlayingAction calls the
 * subclass's Play, and the length it returns becomes the countdown that OnFrame runs down.
 * PlaySound and PlaySounds go through the audio manager, the effect actions through an FXManager.
 * A clip that cannot be played adds no length, so it holds nothing up.
 */
#include "scripting/actions/PlaySoundActions.h"

#include "engine/Stage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/machines/StateMachine.h"
#include "world/audio/AudioManager.h"
#include "world/audio/FXManager.h"

namespace Wendrake::Loomwork::Actions {
namespace {

// Reads the clip's name for the message, so callers have to test the clip with IsThere first.
bool IsGroupThere(const Stage::MixerGroup& group, const Clip& clip, const Stage::Entity& action) {
    if (!group) Stage::Log::Error(action, "There is no mixer group to play '{}' in", clip->Name());
    return static_cast<bool>(group);
}

// A source already on the object keeps its own blend and rolloff; only a newly added one gets the
// settings below.
Stage::Ref<Stage::AudioSource> PlacedSourceOn(Stage::Object& object) {
    if (const auto existing = object.GetComponent<Stage::AudioSource>()) return existing;
    return object.AddComponent<Stage::AudioSource>([](Stage::AudioSource& source) {
        source.spatialBlend = 1;
        source.rolloff = Stage::Rolloff::Linear;
    });
}

}  // namespace

// The bag is refilled only once it is empty, so a changed list counts from the next round. With
// three clips, three draws give each of them once; the fourth opens a new round and may repeat the
// third.
Clip ClipBag::Draw(const std::vector<Clip>& clips) {
    if (m_tempClips.empty()) m_tempClips = clips;
    if (m_tempClips.empty()) return nullptr;
    const auto drawn = m_tempClips.begin() + Stage::Random::Range(0, static_cast<int>(m_tempClips.size()));
    // Moved out before the erase, which invalidates drawn.
    Clip clip = std::move(*drawn);
    m_tempClips.erase(drawn);
    return clip;
}

void PlayingAction::Describe(Stage::Type<PlayingAction>& type) {
    type.Field("waitForEndOfSound", &PlayingAction::waitForEndOfSound).Field("delay", &PlayingAction::delay);
}

float PlayingAction::DrawDelay() const {
    return Stage::Random::Range(delay.x, delay.y);
}

bool PlayingAction::IsThere(const Clip& clip) const {
    if (!clip) Stage::Log::Error(*this, "There is no clip to play");
    return clip != nullptr;
}

void PlayingAction::OnEnter() {
    // When Contain answers false, the action finishes here and does not look at the length.
    if (!Stage::Contain(*this, [this] { m_fxLenght = Play(); })) return Finish();
    // Play answers the clip's length without the drawn delay, so a countdown from it would end too
    // early after a delayed start. Both ends of the range must therefore be 0 or less for the wait
    // to happen.
    const bool waits = waitForEndOfSound && delay.x <= 0 && delay.y <= 0 && m_fxLenght > 0;
    if (!waits) Finish();
}

void PlayingAction::OnFrame() {
    m_fxLenght -= Stage::Time::Delta();
    if (m_fxLenght <= 0) Finish();
}

void PlaySound::Describe(Stage::Type<PlaySound>& type) {
    type.Base<PlayingAction>()
        .Field("clips", &PlaySound::clips)
        .Field("outputGroup", &PlaySound::outputGroup)
        .Field("volume", &PlaySound::volume)
        .Field("fadeTime", &PlaySound::fadeTime)
        .Field("loop", &PlaySound::loop)
        .Field("is3D", &PlaySound::is3D)
        .Field("range3D", &PlaySound::range3D)
        .Field("soundPosition", &PlaySound::soundPosition);
}

void PlaySound::OnPrepare() {
    if (!is3D) return;
    // PlayFromItsPlace uses m_source without a test, so it must be filled in before the first
    // Play. A sound that is not 3D gets its source from the manager instead, each time it plays.
    m_source = PlacedSourceOn(soundPosition->GetObject());
    if (!loop || clips.empty() || !clips.front()) return;
    Stage::Log::Warning(
        Owner(),
        "You are playing a loop sound ({}) in 3D, when the scene is unloaded, the sound will stop brutaly, "
        "unless you stop it manually. From state '{}'",
        clips.front()->Name(), StateName());
}

// Finds the state whose list holds this very object, by comparing addresses, since other states
// may hold actions of the same type. The name is empty if no state does.
std::string PlaySound::StateName() const {
    for (const Stage::StateMachine::State& state : Machine().states) {
        if (std::ranges::count(state.actions, this, &std::unique_ptr<Action>::get) > 0) return state.name;
    }
    return {};
}

float PlaySound::Play() {
    const Clip clip = m_bag.Draw(clips);
    // The clip has already left the bag here, so one turned down for want of a group is not drawn
    // again in this round.
    if (!IsThere(clip) || !IsGroupThere(outputGroup, clip, *this)) return 0;
    if (is3D) {
        PlayFromItsPlace(clip);
    } else {
        m_source = AudioManager::instance()->PlaySoundGlobal(clip, outputGroup, loop, fadeTime, DrawDelay(), *volume);
    }
    m_source->volume = *volume;
    // This is the length of one pass, so a waiting action with loop set finishes while the sound
    // may go on.
    return clip->Length();
}

// The distances reach the sound only through the source, because PlaySoundLocal takes no range.
void PlaySound::PlayFromItsPlace(const Clip& clip) {
    m_source->outputGroup = outputGroup;
    m_source->clip = clip;
    m_source->loop = loop;
    m_source->minDistance = range3D.x;
    m_source->maxDistance = range3D.y;
    AudioManager::instance()->PlaySoundLocal(m_source, clip, outputGroup, loop, fadeTime, DrawDelay(), *volume);
}

void PlaySounds::Describe(Stage::Type<PlaySounds>& type) {
    type.Base<PlayingAction>()
        .Field("clips", &PlaySounds::clips)
        .Field("outputGroups", &PlaySounds::outputGroups)
        .Field("volume", &PlaySounds::volume)
        .Field("fadeTime", &PlaySounds::fadeTime)
        .Field("loop", &PlaySounds::loop);
}

float PlaySounds::Play() {
    // Called only for the error it logs, as the loop below would pass over an empty list in
    // silence.
    if (clips.empty()) IsThere(nullptr);
    float longest = m_fxLenght;  // what is left of a wait that was cut short is still playing
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // A clip beyond the end of outputGroups gets an empty group: it is reported and skipped,
        // and the loop goes on.
        const Stage::MixerGroup group = i < outputGroups.size() ? outputGroups[i] : Stage::MixerGroup();
        if (!IsThere(clips[i]) || !IsGroupThere(group, clips[i], *this)) continue;
        // Each clip draws its own delay, so with a range the sounds may start at different
        // moments.
        const auto source =
            AudioManager::instance()->PlaySoundGlobal(clips[i], group, loop, fadeTime, DrawDelay(), volume);
        source->volume = volume;
        // With 3 seconds left over and clips of 2 and 5 seconds the answer is 5; with the 2 second
        // clip alone it stays 3.
        longest = std::max(longest, clips[i]->Length());
    }
    return longest;
}

void EffectAction::Describe(Stage::Type<EffectAction>& type) {
    type.Base<PlayingAction>().Field("volume", &EffectAction::volume);
}

float EffectAction::PlayEffect(const Clip& clip) {
    if (!IsThere(clip)) return 0;
    // Looked up only when there is a clip to play, then kept for later plays.
    if (!m_manager) m_manager = Stage::FindComponent<FXManager>();
    m_manager->PlayClip(clip, *volume, DrawDelay());
    return clip->Length();
}

void PlayFX::Describe(Stage::Type<PlayFX>& type) {
    type.Base<EffectAction>().Field("clip", &PlayFX::clip).AsShorthand();
}

void PlayFXRandom::Describe(Stage::Type<PlayFXRandom>& type) {
    type.Base<EffectAction>().Field("clips", &PlayFXRandom::clips).AsShorthand();
}

}  // namespace Wendrake::Loomwork::Actions
