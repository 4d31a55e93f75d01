#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"
#include "interaction/interactables/Reaction.h"

namespace Stage {
class StateMachine;
}

namespace Wendrake {

class SceneController;

// Loads a scene beside the others and makes it the active one, or unloads it.
class LoadSceneAdditiveReaction : public Reaction {
public:
    static void Describe(Stage::Type<LoadSceneAdditiveReaction>& type);

    std::string scene;
    bool unload = false;

private:
    void ImmediateReaction(Interactor& interactor) override;

    Stage::Ref<SceneController> m_sceneController;
};

// Puts an object where another is or, without one, at a position.
class MoveObjectReaction : public Reaction {
public:
    static void Describe(Stage::Type<MoveObjectReaction>& type);

    Stage::Ref<Stage::Transform> objectToMove;
    Stage::Vec3 targetPosition;
    Stage::Ref<Stage::Transform> targetTransform;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Makes whatever calls the scene binds to it.
class SendMethodReaction : public Reaction {
public:
    static void Describe(Stage::Type<SendMethodReaction>& type);

    Stage::SceneEvent reaction;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Sends an event to a state machine.
class SendFsmEventReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<SendFsmEventReaction>& type);

    std::string ToString() const override;

    Stage::Ref<Stage::StateMachine> fsm;
    std::string eventName;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

// Switches objects on or off. With `destroy`, off destroys them and on leaves them as they are.
class SetActiveReaction : public DelayedReaction {
public:
    static void Describe(Stage::Type<SetActiveReaction>& type);

    std::string ToString() const override;

    std::vector<Stage::Ref<Stage::Object>> targets;
    bool value = true;
    bool destroy = false;

private:
    void ImmediateReaction(Interactor& interactor) override;
};

}  // namespace Wendrake
