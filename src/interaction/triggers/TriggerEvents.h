#pragma once

#include <string>

#include "engine/maths/Curve.h"
#include "interaction/triggers/Triggers.h"

namespace Stage {
class SpriteRenderer;
class StateMachine;
}  // namespace Stage

namespace Helper::Animation {
class SpriteRendererFade;
}

namespace RezazidEruraz::Engine {
class FictionStory;
}

namespace Wendrake {

// A story that plays for as long as the player stays.
class StoryTriggerEvent : public TriggerEvent {
public:
    static void Describe(Stage::Type<StoryTriggerEvent>& type);

    void OnCustomTriggerEnter() override;
    void OnCustomTriggerExit() override;

    Stage::Ref<RezazidEruraz::Engine::FictionStory> story;
};

// Tells a state machine. An empty event is not sent.
class FSMTriggerEvent : public TriggerEvent {
public:
    static void Describe(Stage::Type<FSMTriggerEvent>& type);

    void OnCustomTriggerEnter() override { Send(onTriggerEnterEvent); }
    void OnCustomTriggerExit() override { Send(onTriggerExitEvent); }

    Stage::Ref<Stage::StateMachine> fsm;
    std::string onTriggerEnterEvent;
    std::string onTriggerExitEvent;

private:
    void OnAuthoringReset() override;
    void Send(const std::string& event) const;
};

// A neighbouring scene that is loaded, beside the others, while the player is near.
class LoadSceneAdditiveTriggerEvent : public TriggerEvent {
public:
    static void Describe(Stage::Type<LoadSceneAdditiveTriggerEvent>& type);

    void OnCustomTriggerEnter() override;
    void OnCustomTriggerExit() override;

    std::string sceneToLoad;
    bool avoidSceneUnloadOnExit = false;
};

// A roof that fades away, and is switched off, while the player is under it.
class RoofTriggerEvent : public TriggerEvent {
public:
    static void Describe(Stage::Type<RoofTriggerEvent>& type);

    void OnCustomTriggerEnter() override;
    void OnCustomTriggerExit() override;

    Stage::Ref<Stage::SpriteRenderer> roof;
    float duration = 0.5f;  // seconds
    Stage::Curve curve = Stage::Curve::Linear();

private:
    void OnAuthoringReset() override;
    void OnCreate() override;

    Stage::Ref<Helper::Animation::SpriteRendererFade> m_animation;
};

}  // namespace Wendrake
