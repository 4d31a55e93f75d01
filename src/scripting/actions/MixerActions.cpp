/*
 * Moves one mixer parameter over time while others recede, and starts snapshot blends. Preparation
 * collects the names of the other parameters, entering the state reads where each level stands,
 * and from then on Apply writes interpolated levels until the timer runs out. Levels become
 * decibels only where the mixer is read or written, so the two conversions have to stay inverse to
 * each other.
 */
#include "scripting/actions/MixerActions.h"

#include "engine/Stage.h"
#include "engine/audio/AudioMixer.h"
#include "toolkit/utilities/MathsExtentions.h"
#include "world/audio/AudioMixersProperties.h"
#include "world/audio/SnapshotsTransitions.h"

namespace Wendrake::Loomwork::Actions {
namespace {

constexpr float quietest = -80;  // decibels
constexpr float loudest = 20;

// Two straight segments meet at level 1, which is 0 dB: level 0.5 gives -40 dB and 1.5 gives 10
// dB. Levels outside 0 to 2 are clamped first.
float ToDecibels(float level) {
    level = Stage::Clamp(level, 0, 2);
    return level < 1 ? MathsExtentions::Remap(level, 0, 1, quietest, 0)
                     : MathsExtentions::Remap(level, 1, 2, 0, loudest);
}

// Undoes ToDecibels segment by segment: -40 dB gives 0.5 and 10 dB gives 1.5.
float ToLevel(float decibels) {
    return decibels < 0 ? Stage::InverseLerp(quietest, 0, decibels) : 1 + Stage::InverseLerp(0, loudest, decibels);
}

}  // namespace

void SetMixerProperty::Describe(Stage::Type<SetMixerProperty>& type) {
    type.Field("mixer", &SetMixerProperty::mixer)
        .Field("propertyName", &SetMixerProperty::propertyName)
        .Field("transition", &SetMixerProperty::transition)
        .Field("value", &SetMixerProperty::value)
        .Field("fadeTime", &SetMixerProperty::fadeTime)
        .Field("everyFrame", &SetMixerProperty::everyFrame)
        .Field("fadeOtherParam", &SetMixerProperty::fadeOtherParam)
        .Field("otherParamValue", &SetMixerProperty::otherParamValue)
        .Field("otherParamsTransition", &SetMixerProperty::otherParamsTransition)
        .Field("excludedOthers", &SetMixerProperty::excludedOthers)
        .Field("finishEvent", &SetMixerProperty::finishEvent)
        .Field("delayFadeOut", &SetMixerProperty::delayFadeOut);
}

void SetMixerProperty::OnPrepare() {
    if (!mixer) return;
    // OnEnter tests fadeOtherParam again, so clearing it after this point still spares the others,
    // but setting it only then finds an empty list.
    if (*fadeOtherParam) m_otherPropertyNames = FindOtherParameters();
    if (propertyName == AudioMixersProperties::masterVolume) StartSequence(OpenMasterVolume());
}

std::vector<std::string> SetMixerProperty::FindOtherParameters() const {
    if (const auto described = Stage::Resources::Find<AudioMixersProperties>(AudioMixersProperties::resourcePath)) {
        const auto entry =
            std::ranges::find(described->mixersNames, mixer, &AudioMixersProperties::MixerProperties::mixer);
        if (entry != described->mixersNames.end()) {
            std::vector<std::string> names = entry->properties;
            // The parameter being moved must stay out of the list: Apply writes the others after
            // it and would overwrite its value.
            std::erase_if(names, [this](const std::string& name) {
                return name == propertyName || name == AudioMixersProperties::masterVolume ||
                       std::ranges::count(excludedOthers, name) > 0;
            });
            return names;
        }
    }
    Stage::Log::Error(Owner(),
                      "AudioMixerProperties not found. Please use the commant "
                      "'Tools/Audio Mixers/WriteExposedParametersToScriptable' to write it.");
    return {};
}

Stage::Sequence SetMixerProperty::OpenMasterVolume() const {
    co_await Stage::NextFrame();
    // This 0 is in decibels, not a level, so it leaves the sound as mixed instead of silencing it.
    Mixer().SetParameter(AudioMixersProperties::masterVolume, 0);
}

void SetMixerProperty::OnEnter() {
    m_timer = 0;
    m_initialValue = LevelOf(propertyName);
    m_audibleOthers.clear();
    for (const std::string& name : m_otherPropertyNames) {
        // Others at level 0 are skipped, since scaling 0 would only write silence again.
        if (const float level = LevelOf(name); level != 0 && *fadeOtherParam) m_audibleOthers.push_back({name, level});
    }
    Apply();
    if (!everyFrame && *fadeTime <= 0) FinishWith(finishEvent);
}

void SetMixerProperty::OnFrame() {
    Apply();
    // The others start late, so the action outlasts its own fade: with fadeTime 2 and delayFadeOut
    // 0.1 it ends after 2.2 seconds. Without a fade the timer stays at 0 and this end is not
    // reached at the default delay.
    if (m_timer >= 1 + delayFadeOut) FinishWith(finishEvent);
}

float SetMixerProperty::LevelOf(std::string_view name) const {
    // A parameter for which the mixer gives no value counts as silent, level 0.
    return ToLevel(Mixer().Parameter(name).value_or(quietest));
}

void SetMixerProperty::Apply() {
    float level = *value;
    if (*fadeTime > 0) {
        m_timer += Stage::Time::Delta() / *fadeTime;
        level = Stage::Lerp(m_initialValue, *value, transition.Get().Evaluate(m_timer));
        // With the default curve and delay, a timer of 0.6 reads the curve at 0.5, so an other
        // that began at level 0.8 is written as 0.4, or -48 dB.
        m_othersValue = otherParamsTransition.Get().Evaluate(m_timer - delayFadeOut);
    }
    Mixer().SetParameter(propertyName, ToDecibels(level));
    for (const Parameter& other : m_audibleOthers)
        Mixer().SetParameter(other.name, ToDecibels(m_othersValue * other.initialLevel));
}

// OnPrepare passes over an unset mixer, so its absence first shows here, when OnEnter reads a
// level.
Stage::AudioMixer& SetMixerProperty::Mixer() const {
    if (!mixer) Stage::MissingReference::Throw("AudioMixer", false);
    return *mixer;
}

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

void SnapshotSimpleTransition::Describe(Stage::Type<SnapshotSimpleTransition>& type) {
    type.Field("snapshotsTransitions", &SnapshotSimpleTransition::snapshotsTransitions)
        .Field("snapshotName", &SnapshotSimpleTransition::snapshotName)
        .Field("transitionTime", &SnapshotSimpleTransition::transitionTime);
}

// Only starts the blend: the state does not wait for transitionTime to pass.
void SnapshotSimpleTransition::OnEnter() {
    snapshotsTransitions->TransitionToOne(snapshotName, *transitionTime);
    Finish();
}

}  // namespace Tamberlo::Loomwork::Actions
