#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

// For the events of a clip to call: they stand beside whatever plays it.
namespace Wendrake {

// Passes one named event on to the scene.
class AnimationEventReceiver : public Stage::Component {
public:
    static void Describe(Stage::Type<AnimationEventReceiver>& type);

    void ReceiveEvent(const std::string& eventName) const;

private:
    std::string m_eventName;
    Stage::SceneEvent m_onEvent;
};

// Reaches other objects, by their names.
class AnimationEvents : public Stage::Component {
public:
    static void Describe(Stage::Type<AnimationEvents>& type);

    // At a stroll, and into that object's pose. Does nothing without a player.
    void PlayerWalkTo(const std::string& transformName) const;
    // "Object/Trigger"
    void SetAnimatorTrigger(const std::string& parameters) const;
    // "Object/Clip"
    void PlayAnimation(const std::string& parameters) const;
};

}  // namespace Wendrake
