#pragma once

#include "engine/animation/AnimatorBehaviour.h"
#include "engine/core/Component.h"

namespace Stage {
class StateMachine;
}

// Small things that help whoever builds a scene.
namespace Wendrake {

// The right-arrow key sends "Activate" to a machine, to push the carnival on.
class carnavalDebug : public Stage::Component {
public:
    static void Describe(Stage::Type<carnavalDebug>& type);

    Stage::Ref<Stage::StateMachine> fSM;

private:
    void OnFrame() override;
};

// Logs a message when its animator state is entered.
class DebugStateMachine : public Stage::AnimatorBehaviour {
public:
    static void Describe(Stage::Type<DebugStateMachine>& type);

    void OnStateEnter(Stage::Animator& animator, const Stage::AnimatorStateInfo& state) override;

    std::string message;
};

// Keeps an object that is only there for authoring out of the running game.
class KillOnAwakeInBuild : public Stage::Component {
    void OnCreate() override;
};

// A note for the authors.
class Commentaire : public Stage::Component {
public:
    static void Describe(Stage::Type<Commentaire>& type);

    std::string comment;
};

}  // namespace Wendrake
