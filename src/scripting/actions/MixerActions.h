#pragma once

#include "engine/machines/Action.h"

namespace Stage {
class AudioMixer;
}

namespace Wendrake {
class SnapshotsTransitions;
}

namespace Wendrake::Loomwork::Actions {

// Moves one exposed parameter of a mixer to a level, while the others recede. Level 0 is silence, 1 leaves the sound as
// it was mixed and 2 is 20 dB louder.
class SetMixerProperty : public Stage::Action {
public:
    static void Describe(Stage::Type<SetMixerProperty>& type);

    Stage::Resource<Stage::AudioMixer> mixer;
    std::string propertyName;
    Stage::Var<Stage::Curve> transition = Stage::Curve::Linear();
    Stage::Var<float> value = 1;
    Stage::Var<float> fadeTime = 1;  // seconds
    bool everyFrame = false;         // without a fade: holds the level until the state is left
    Stage::Var<bool> fadeOtherParam = true;
    Stage::Var<float> otherParamValue = 0;  // not used
    Stage::Var<Stage::Curve> otherParamsTransition = Stage::Curve::Linear(0, 1, 1, 0);
    std::vector<std::string> excludedOthers;
    Stage::EventName finishEvent;
    float delayFadeOut = 0.1f;  // how far the others lag, as a share of the fade

private:
    struct Parameter {
        std::string name;
        float initialLevel = 0;
    };

    void OnPrepare() override;
    void OnEnter() override;
    void OnFrame() override;

    std::vector<std::string> FindOtherParameters() const;
    Stage::Sequence OpenMasterVolume() const;
    float LevelOf(std::string_view name) const;
    void Apply();
    Stage::AudioMixer& Mixer() const;

    std::vector<std::string> m_otherPropertyNames;
    std::vector<Parameter> m_audibleOthers;
    float m_initialValue = 0;
    float m_othersValue = 0;
    float m_timer = 0;  // in fades
};

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

// Starts a blend to one of a mixer's snapshots.
class SnapshotSimpleTransition : public Stage::Action {
public:
    static void Describe(Stage::Type<SnapshotSimpleTransition>& type);

    Stage::Ref<Wendrake::SnapshotsTransitions> snapshotsTransitions;
    std::string snapshotName;
    Stage::Var<float> transitionTime = 1;  // seconds

private:
    void OnEnter() override;
};

}  // namespace Tamberlo::Loomwork::Actions
