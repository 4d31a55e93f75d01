#pragma once

#include "engine/machines/Action.h"
#include "engine/machines/EventTarget.h"

namespace Stage {
class Collider;
}

// Actions that hold a state, branch on the build, or steer one of the engine's components.
namespace Wendrake::Loomwork::Actions {

// Keeps its state from finishing.
class DoNothing : public Stage::Action {};

// Switches a collider on or off. Without one it never finishes.
class EnableCollider : public Stage::Action {
public:
    static void Describe(Stage::Type<EnableCollider>& type);

    Stage::Var<Stage::Ref<Stage::Collider>> collider;
    bool enabled = false;

private:
    void OnEnter() override;
};

// Shows an animator's current state as it is so many seconds in.
class SetAnimatorTime : public Stage::RepeatableAction {
public:
    static void Describe(Stage::Type<SetAnimatorTime>& type);

    Stage::Var<Stage::Ref<Stage::Object>> gameObject;  // the machine's own when unset
    Stage::Var<float> playbackTime;

private:
    void Perform() override;
};

}  // namespace Wendrake::Loomwork::Actions

namespace Tamberlo::Loomwork::Actions {

// Sends an event when the running build is of a certain kind.
class CheckDefineSymbol : public Stage::Action {
public:
    enum class Symbol {
        Editor,
        Debug,
        Android,
        iOS,
        Windows,
        Mac,
        Linux,
        Switch,
        PC,
        Mobile,
        Demo,
        Showcase,
        DesktopStore
    };

    static void Describe(Stage::Type<CheckDefineSymbol>& type);

    Stage::EventTarget eventTarget;
    Stage::EventName sendEvent;
    Symbol DefineSymbol = Symbol::Editor;

private:
    void OnEnter() override;
};

}  // namespace Tamberlo::Loomwork::Actions
