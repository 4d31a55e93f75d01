#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/SceneEvent.h"
#include "toolkit/animation/AnimationBase.h"

namespace Stage {
class AudioClip;
class AudioSource;
}  // namespace Stage

namespace Helper::UI {

// One of a manager's panels. It slides in from the right, and swallows every touch while it moves or is covered.
class PanelItem : public Stage::Component {
public:
    static void Describe(Stage::Type<PanelItem>& type);

    // The callbacks come at the end of the slide, before the panel's own last step.
    void Activate(Stage::Callback<> callback = nullptr);
    void Deactivate(Stage::Callback<> callback = nullptr);

    void SetInteractable(bool value) { m_blocker->SetActive(!value); }
    void SetFull() { m_animation->SetFull(true); }
    void SetAnimationParameters(const Animation::AnimationBase::Settings& settings) {
        m_animation->Initialize(settings);
    }

    Stage::SceneEvent onEnable;   // once it has slid in
    Stage::SceneEvent onDisable;  // as it begins to slide out

private:
    void OnCreate() override;

    Stage::Ref<Stage::Object> m_blocker;
    Stage::Ref<Animation::AnimationBase> m_animation;
};

// Shows one at a time of the panels below it, stacked in hierarchy order: a later one slides in over the one shown, and
// slides out again to uncover an earlier one.
class PanelsManager : public Stage::Component {
public:
    static void Describe(Stage::Type<PanelsManager>& type);

    // Both do nothing during a slide, or for a panel that is shown already or does not exist.
    void ActivatePanel(const std::string& name);
    void ActivatePanel(int index);

    float duration = 0.3f;  // seconds
    Stage::Curve curve = Stage::Curve::Linear();
    Stage::Ref<Stage::AudioSource> source;
    Stage::Resource<Stage::AudioClip> forward;
    Stage::Resource<Stage::AudioClip> backward;

private:
    void OnCreate() override;
    void OnStart() override;

    void SlideForwardTo(int index);
    void SlideBackTo(int index);
    void ArriveAt(int index);

    std::vector<Stage::Ref<PanelItem>> m_items;
    int m_current = 0;
    bool m_isPlaying = false;
};

}  // namespace Helper::UI
